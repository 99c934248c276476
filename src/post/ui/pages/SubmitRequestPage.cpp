/*
 * Gives the wizard's pages their common machinery through inheritance. The gate is looked up on
 * the page at construction, setUpGate hands it the shared order with the fields it requires, and
 * checkGate evaluates it again after an edit. The tab listener sits on the one TabMenuManager
 * dispatcher, so it has to be taken off when the page leaves the stage or is destroyed. The photo
 * travels between pages through the shared tempFile: keepPhoto writes it, keptPhoto reads it back
 * and dropPhoto deletes it.
 */
#include "post/ui/pages/SubmitRequestPage.h"

#include "FileManager.h"
#include "PopMenu1.h"
#include "TamriskLogger.h"
#include "platform/files/Folders.h"
#include "platform/events/Event.h"
#include "platform/screens/Parts.h"
#include "popForm/Hints.h"
#include "popForm/PopField.h"
#include "popForm/PopMenuContent.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/SubmitReauestBttonLevels.h"
#include "post/ui/pages/SubmitRequestImage.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

#include <cmath>
#include <limits>

namespace post::ui::pages {

using platform::events::Callback;
using tabMenu::TabMenuEvent;
using tabMenu::TabMenuManager;

namespace {

const QString blankContents = QStringLiteral("لطفا محتوای مرسوله را وارد نمایید");

// The number the text spells with any script's decimal digits.
QString withLatinDigits(const QString& text)
{
    // ASCII digits stay as they are; U+066B and U+060C both become the decimal point. So "۱۲٫۵"
    // turns into "12.5", while any other sign is left in place and makes readNumber answer NaN.
    QString latin = text.trimmed();
    for (QChar& c : latin) {
        if (c.isDigit() && c.unicode() >= 128)
            c = QChar(u'0' + c.digitValue());
        else if (c == QChar(0x066B) || c == QChar(0x060C))
            c = u'.';
    }
    return latin;
}

} // namespace

SubmitRequestPage::SubmitRequestPage(const QString& nextPage)
    : gate_(&platform::screens::part<SubmitReauestBttonLevels>(*this, nextPage))
{
    addEventListener(platform::events::Event::REMOVED_FROM_STAGE, Callback::bind(this, &SubmitRequestPage::stopTabs));
}

SubmitRequestPage::~SubmitRequestPage()
{
    stopTabs();
}

void SubmitRequestPage::setUp(const contents::PageData&) {}

void SubmitRequestPage::setUpGate(const QStringList& required, const Callback& check)
{
    SubmitReauestBttonLevels::setup(DataSubmitRequest, required, false, check);
}

bool SubmitRequestPage::checkGate() const
{
    return SubmitReauestBttonLevels::cheker();
}

void SubmitRequestPage::goNext()
{
    // The gate was found under the next page's id, so its own name serves as the target.
    if (gate_ != nullptr)
        gate_->gotoLevel(gate_->name());
}

int SubmitRequestPage::baseParcelType(int parcelType)
{
    return parcelType > 2 ? parcelType - 2 : parcelType;
}

void SubmitRequestPage::applyServiceToParcelType(Order& order)
{
    if (order.ParcelType < 1 || order.ParcelType > 4)
        return;
    // Going back to the base first makes repeated calls harmless: type 4 with service 2 becomes 2
    // and then 4 again, not 6.
    const int base = baseParcelType(order.ParcelType);
    order.ParcelType = order.ParcelServiceType == 2 ? base + 2 : base;
}

double SubmitRequestPage::readNumber(const QString& text)
{
    const QString latin = withLatinDigits(text);
    if (latin.isEmpty())
        return 0;
    bool isNumber = false;
    const double value = latin.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

void SubmitRequestPage::listenToTabs(const QString& group)
{
    // The name must not be null: stopTabs takes a null group_ as "not listening" and would leave
    // the listener registered.
    group_ = group;
    TabMenuManager::event().addEventListener(TabMenuEvent::SELECT, Callback::bind(this, &SubmitRequestPage::tabSelected));
}

void SubmitRequestPage::stopTabs()
{
    if (group_.isNull())
        return;
    TabMenuManager::event().removeEventListener(TabMenuEvent::SELECT,
                                                Callback::bind(this, &SubmitRequestPage::tabSelected));
    group_ = QString();
}

void SubmitRequestPage::tabSelected(TabMenuEvent*) {}

void SubmitRequestPage::select(const QString& group, const QString& name, const QString& sender)
{
    TabMenuManager::event().dispatchEvent(TabMenuEvent(TabMenuEvent::SELECT, group, name, sender));
}

int SubmitRequestPage::valueOf(const QString& tabName)
{
    // "a12" gives 12. A rest that is not wholly a number, as in "a1b", also gives 0, so 0 cannot
    // be told apart from a tab named "a0".
    return tabName.mid(1).toInt();
}

bool SubmitRequestPage::contentsAccepted(const QString& text, const QString& tooShort)
{
    // Tested before the length, so a single space gets the blank message and not tooShort.
    if (text.trimmed().isEmpty()) {
        Hints::show(blankContents);
        return false;
    }
    if (text.size() < 2) {
        Hints::show(tooShort);
        return false;
    }
    return true;
}

void SubmitRequestPage::showText(const QString& key)
{
    const std::vector<popForm::PopButtonEntry> buttons = {popForm::Hints::text(QStringLiteral("back"))};
    PopMenu1::popUp(QString(""), std::nullopt, std::make_shared<popForm::PopMenuContent>(text(key), nullptr, buttons));
}

QString SubmitRequestPage::text(const QString& key)
{
    return popForm::Hints::text(key);
}

void SubmitRequestPage::onChange(popForm::PopField& field, const Callback& changed)
{
    field.addEventListener(popForm::PopField::RENDER, changed);
}

std::optional<QByteArray> SubmitRequestPage::keptPhoto()
{
    if (!tempFile || !tempFile->exists())
        return std::nullopt;
    const FileManager::Bytes bytes = FileManager::loadFile(*tempFile);
    return bytes ? std::optional<QByteArray>(*bytes) : std::nullopt;
}

void SubmitRequestPage::setUpPhoto(SubmitRequestImage& widget, const std::optional<QByteArray>& bytes)
{
    // The callback can outlive the widget, so it holds a guarded pointer that turns null instead
    // of a dangling reference.
    const QPointer<SubmitRequestImage> shown(&widget);
    widget.setup(QString(""), bytes, false, Callback(&SubmitRequestPage::dropPhoto), Callback([shown] {
                     if (shown != nullptr)
                         keepPhoto(*shown);
                 }));
}

void SubmitRequestPage::keepPhoto(const SubmitRequestImage& widget)
{
    if (!widget.photo)
        return;
    // Handed out by the file manager, so a run that ends early leaves nothing behind.
    tempFile = FileManager::createNewFile(platform::files::File(platform::files::Folders::temporary()));
    const QString failed = FileManager::seveFile(*tempFile, *widget.photo);
    if (!failed.isEmpty())
        TamriskLogger::log(QStringLiteral("The order's photo could not be kept:"), failed);
}

void SubmitRequestPage::dropPhoto()
{
    // tempFile still names the deleted file; keptPhoto tests for existence and therefore reports
    // no photo.
    if (tempFile && tempFile->exists())
        FileManager::deleteFile(*tempFile);
}

} // namespace post::ui::pages
