#pragma once

#include "post/ui/pages/QvrPage.h"
#include "post/webservice/service/ListQvr.h"

#include <QPointer>

namespace contents::displayPages {
class DynamicLinks;
}
namespace platform::display {
class Clip;
}
namespace popForm {
class PopField;
}

namespace post::ui::pages {

// The complaints filed under a mobile number, one row each; a row opens the
// complaint's details. The number starts as the signed-in user's and may be
// changed; which complaints the server shows for it is the server's to decide.
class ListQvrUi : public QvrPage
{
    Q_OBJECT
public:
    static inline const QString badNumber = QStringLiteral("شماره همراه صحیح نیست");
    static inline const QString noComplaints = QStringLiteral("شکایتی یافت نشد");

    Q_INVOKABLE ListQvrUi();

    void setUp(const contents::PageData& pageData) override;

private:
    void search();
    void result();

    QPointer<popForm::PopField> phone_mc;
    QPointer<platform::display::Clip> sendRequest_mc;
    QPointer<contents::displayPages::DynamicLinks> list;
    Owned<webservice::service::ListQvr> caller;
};

} // namespace post::ui::pages
