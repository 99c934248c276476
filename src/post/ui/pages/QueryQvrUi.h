#pragma once

#include "post/ui/pages/QvrPage.h"
#include "post/webservice/service/QueryQvr.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace platform::display {
class Clip;
}
namespace popForm {
class PopField;
}

namespace post::ui::pages {

// The state of one complaint by its tracking code, in the server's words.
// Every answer, an error too, is shown on the page's one line, never in a
// dialog.
class QueryQvrUi : public QvrPage
{
    Q_OBJECT
public:
    static inline const QString notFound = QStringLiteral("شکایتی با این کد رهگیری یافت نشد");

    Q_INVOKABLE QueryQvrUi();

    void setUp(const contents::PageData& pageData) override;

private:
    void query();
    void result();

    QPointer<popForm::PopField> barCode_mc;
    QPointer<appManager::displayContentElemets::TitleText> Description_mc;
    QPointer<platform::display::Clip> sendRequest_mc;
    Owned<webservice::service::QueryQvr> caller;
};

} // namespace post::ui::pages
