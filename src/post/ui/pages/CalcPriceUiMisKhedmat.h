#pragma once

#include "post/ui/pages/PricePage.h"

#include <QPointer>
#include <QStringList>

#include <optional>

namespace contents::displayPages {
class DynamicLinks;
}

namespace post::ui::pages {

// The price calculator's result: it asks the server to price the form's
// model and lists the cost components that the form's flags allow, under
// the total. A reply without a price sends the user back to the form.
class CalcPriceUiMisKhedmat : public PricePage
{
    Q_OBJECT
public:
    using Model = webservice::type::UserRequestRespondResultModel;

    // One component of the price: the reply's field (none for an entry that
    // never makes a row) and its caption.
    struct Component {
        const char* field;
        const char* caption;
    };
    static const std::vector<Component>& components();

    Q_INVOKABLE CalcPriceUiMisKhedmat();

    void setUp(const contents::PageData& pageData) override;

private:
    void showAmounts(const Reply& reply) override;
    contents::PageData rows(const Reply& reply) const;

    QPointer<contents::displayPages::DynamicLinks> list;
    QStringList flags;
    std::optional<Model> model;
};

} // namespace post::ui::pages
