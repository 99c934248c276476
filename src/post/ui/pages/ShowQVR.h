#pragma once

#include "appManager/PageContentBaseClass.h"
#include "post/ui/pages/QvrTree.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace appManager::displayContentElemets {
class TextParag;
}
namespace popForm {
class PopField;
}

namespace post::ui::pages {

// The details of one complaint of the list: its tracking code, date, kind,
// service, package serial, text and status, the ids turned back into the
// captions of the shipped lists. It makes no call.
class ShowQVR : public appManager::PageContentBaseClass
{
    Q_OBJECT
public:
    // By status code, 0 to 9; any other code shows no status.
    static const QStringList statusTexts;

    Q_INVOKABLE ShowQVR();

    void setUp(const contents::PageData& pageData) override;

    static QString statusText(double stat);

protected:
    // With the two lists already read.
    ShowQVR(QvrTree kinds, QvrTree services);

private:
    QPointer<appManager::displayContentElemets::TextParag> paragQVR_mc;
    QPointer<popForm::PopField> code_mc;
    QPointer<popForm::PopField> date_mc;
    QPointer<popForm::PopField> kind_mc;
    QPointer<popForm::PopField> service_mc;
    QPointer<popForm::PopField> serial_mc;
    QPointer<popForm::PopField> status_mc;
    QvrTree kinds;
    QvrTree services;
};

} // namespace post::ui::pages
