#pragma once

#include "post/ui/pages/PricePage.h"

#include <optional>

namespace post::ui::pages {

// The price of one order: a row of the user's orders handed over by its
// card, or, without one, the order being built in the wizard. Every cost
// component has its own place in the details; the page changes neither
// the row nor the order.
class CalcPriceUi : public PricePage
{
    Q_OBJECT
public:
    static inline const QString pageId = QStringLiteral("calcpriceUi");

    // An amount element of the details and the reply's field it shows.
    struct Amount {
        const char* element;
        const char* field;
    };
    static const std::vector<Amount>& amounts();
    // The one amount shown as plain text, not in groups.
    static constexpr const char* plainAmount = "OuttwoReceiptantAmount_mc";

    Q_INVOKABLE CalcPriceUi();

    void setUp(const contents::PageData& pageData) override;

private:
    void showAmounts(const Reply& reply) override;
};

} // namespace post::ui::pages
