#include "post/ui/pages/SignInForm.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Contents.h"
#include "contents/LinkData.h"
#include "nativeClasses/sms/SMSEvents.h"
#include "nativeClasses/sms/SMSHandlerNative.h"
#include "platform/data/EcmaNumber.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "post/core/EventManager.h"
#include "post/core/UserManager.h"
#include "post/webservice/service/BaseCaller.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PreLoader.h"
#include "stageManager/StageManager.h"

#include <cmath>
#include <memory>

namespace post::ui::pages {

using appManager::AppEventContent;
using appManager::displayContentElemets::TitleText;
using nativeClasses::sms::SMSEvents;
using nativeClasses::sms::SMSHandlerNative;
using platform::display::Clip;
using platform::display::DisplayObject;
using platform::events::Callback;
using platform::events::Event;
using popForm::PopField;
using post::core::EventManager;
using post::core::UserManager;

namespace {

const QString numberKeyboard = QStringLiteral("number");
const QString defaultKeyboard = QStringLiteral("default");

// The session events the forms hear; each form answers those it knows.
const QStringList sessionEvents = {EventManager::LOGOUT,        EventManager::LOGGED,
                                   EventManager::RECOVERY_PASSWORD, EventManager::SET_PASS,
                                   EventManager::CREAT_PASS,    EventManager::ACTIVE,
                                   EventManager::GET_PASS,      EventManager::TRY_TO_LOGGED,
                                   EventManager::GET_ADDRESS,   EventManager::NULL_ADDRESS};

// A one-line field with an empty tag and Persian shaping; the hint shows
// greyed while the field is empty and is never part of its text.
void setUpField(PopField& field, const QString& hint, const QString& keyboard, bool masked, unsigned maxChars,
                bool asHint = true)
{
    field.setUp(QString(""), hint.isNull() ? QString("") : hint, keyboard, masked, true, true, 1, 1, 1, maxChars, {},
                asHint);
    field.setEnabled(true);
}

} // namespace

SignInForm::SignInForm()
    : box_mc(&platform::screens::part<Clip>(*this, "box_mc")),
      phone_mc(&platform::screens::part<PopField>(*box_mc, "phone_mc")),
      code_mc(&platform::screens::part<PopField>(*box_mc, "code_mc")),
      codeBgBox_mc(&platform::screens::part<DisplayObject>(*box_mc, "codeBgBox_mc")),
      btn_mc(&platform::screens::part<Clip>(*box_mc, "btn_mc")),
      btnTitle_mc(&platform::screens::part<TitleText>(*btn_mc, "btnTitle_mc")),
      changeUserPhone_mc(&platform::screens::part<TitleText>(*box_mc, "changeUserPhone_mc")),
      recoveryPassword_mc(Obj::get<TitleText>(QStringLiteral("recoveryPassword_mc"), box_mc)),
      linkSite_mc(&platform::screens::part<DisplayObject>(*this, "linkSite_mc")),
      loader(Obj::findThisClass<PreLoader>(this))
{
    if (loader == nullptr)
        platform::screens::missingPart(*this, QStringLiteral("PreLoader"), PreLoader::staticMetaObject);
    // Centred on a tall screen, with the foot link at the foot.
    const double extraHeight = stageManager::StageManager::stageDelta().height();
    box_mc->setY(box_mc->y() + extraHeight / 2);
    linkSite_mc->setY(linkSite_mc->y() + extraHeight);

    codeRowHeight = code_mc->y() - phone_mc->y();
    belowCodeField(btn_mc);
    belowCodeField(changeUserPhone_mc);
    Obj::setButton(btn_mc.data(), [this] { pressed(); });
    listen(true);
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &SignInForm::removedFromStage));
}

SignInForm::~SignInForm()
{
    listen(false);
}

QString SignInForm::codeOf(const QString& body, const QString& marker)
{
    if (body.isEmpty() || marker.isEmpty() || !body.contains(marker))
        return QString();
    const qsizetype first = body.indexOf(u':');
    if (first < 0)
        return QString();
    const qsizetype second = body.indexOf(u':', first + 1);
    QString code = body.mid(first + 1, second < 0 ? -1 : second - first - 1);
    code.removeIf([](QChar c) { return c.isSpace(); });
    return code;
}

bool SignInForm::isMobileNumber(const QString& text)
{
    return text.size() == qsizetype(mobileLength) && text.startsWith(u'0')
           && !std::isnan(platform::data::EcmaNumber::fromText(text));
}

bool SignInForm::hasSpace(const QString& text)
{
    return text.contains(u' ');
}

bool SignInForm::isSessionCall(int servicId)
{
    using webservice::service::BaseCaller;
    return servicId == BaseCaller::activationServiceId || servicId == BaseCaller::LoginServiceId
           || servicId == BaseCaller::logOffServiceId || servicId == BaseCaller::setPassServerId;
}

QString SignInForm::text(const QString& key)
{
    return contents::Contents::lang().t().text(key);
}

void SignInForm::setAction(std::function<void()> onPress)
{
    action = std::move(onPress);
}

void SignInForm::pressed()
{
    // A copy: the action may give the button another one.
    if (const std::function<void()> run = action)
        run();
}

void SignInForm::setCaption(const QString& key)
{
    putLine(*btnTitle_mc, text(key));
}

void SignInForm::putLine(TitleText& line, const QString& value)
{
    // Kept as a live field, not a snapshot: the form changes its captions with its states.
    line.setUp(value, true, false, 0, false);
}

void SignInForm::showBusy(bool shown)
{
    loader->setVisible(shown);
}

void SignInForm::showCodeField(bool shown)
{
    code_mc->setVisible(shown);
    codeBgBox_mc->setVisible(shown);
    const double lift = shown ? 0 : codeRowHeight;
    for (const auto& [part, y] : belowCode)
        if (part != nullptr)
            part->setY(y - lift);
}

void SignInForm::showRecovery(bool shown)
{
    if (recoveryPassword_mc == nullptr)
        return;
    recoveryPassword_mc->setVisible(shown);
    if (shown)
        putLine(*recoveryPassword_mc, text(QStringLiteral("recoveryPassword")));
}

void SignInForm::belowCodeField(DisplayObject* part)
{
    if (part != nullptr)
        belowCode.emplace_back(part, part->y());
}

void SignInForm::showChangeNumber(bool shown)
{
    changeUserPhone_mc->setVisible(shown);
    if (shown)
        putLine(*changeUserPhone_mc, text(QStringLiteral("changeUserPhone")));
}

void SignInForm::askMobile(const QString& number)
{
    if (number.isEmpty())
        setUpField(*phone_mc, text(QStringLiteral("defaultLoginPopField")), numberKeyboard, false, mobileLength);
    else
        setUpField(*phone_mc, number, numberKeyboard, false, mobileLength, false);
    showCodeField(false);
    showRecovery(false);
}

void SignInForm::askCode()
{
    setUpField(*phone_mc, UserManager::userMobile(), numberKeyboard, false, mobileLength);
    phone_mc->setEnabled(false);
    setUpField(*code_mc, text(QStringLiteral("activeINputTextTitle")), numberKeyboard, false, 0);
    showCodeField(true);
    showRecovery(false);
}

void SignInForm::askPassword()
{
    setUpField(*phone_mc, UserManager::userMobile(), numberKeyboard, false, mobileLength);
    phone_mc->setEnabled(false);
    setUpField(*code_mc, text(QStringLiteral("activeINputTextPassTitle")), defaultKeyboard, true, 0);
    showCodeField(true);
    setCaption(QStringLiteral("activeBtnTitle"));
    setAction([this] { signInWithPassword(); });
    showChangeNumber(true);
    showRecovery(true);
    showBusy(false);
}

void SignInForm::askNewPassword(unsigned firstMaxChars)
{
    setUpField(*phone_mc, text(QStringLiteral("activeINputTextPassTitle")), defaultKeyboard, true, firstMaxChars);
    setUpField(*code_mc, text(QStringLiteral("reINputTextPassTitle")), defaultKeyboard, true, 0);
    showCodeField(true);
    setCaption(QStringLiteral("id_submit"));
}

bool SignInForm::checkMobile() const
{
    if (isMobileNumber(phone_mc->text()))
        return true;
    Hints::show(invalidMobileText);
    return false;
}

void SignInForm::signIn()
{
    if (!checkMobile())
        return;
    showBusy(true);
    session().login(phone_mc->text(), QString(""));
}

void SignInForm::requestRecovery()
{
    if (!checkMobile())
        return;
    showBusy(true);
    session().recoveryPassword(phone_mc->text());
}

void SignInForm::signInWithPassword()
{
    const QString password = code_mc->text();
    if (hasSpace(password)) {
        Hints::show(invalidPasswordText);
        return;
    }
    showBusy(true);
    session().activation(QString(""), password, false);
}

void SignInForm::sendCode()
{
    showBusy(true);
    session().activation(code_mc->text(), QString(""), UserManager::recovery);
    stopSMSReader();
}

bool SignInForm::sendNewPassword(bool separateMessages)
{
    const QString first = phone_mc->text();
    const QString repeated = code_mc->text();
    if (first != repeated) {
        Hints::show(text(separateMessages ? QStringLiteral("rechekPass") : QStringLiteral("chekPass")));
        return false;
    }
    if (hasSpace(repeated)) {
        Hints::show(text(QStringLiteral("chekPass")));
        return false;
    }
    session().setPass(repeated);
    return true;
}

void SignInForm::leaveBy(const AppEventContent& change)
{
    if (stage() != nullptr) {
        AppEventContent now = change;
        dispatchEvent(now);
        return;
    }
    // Made by a page change that is still running: go once it has ended.
    auto waiting = std::make_shared<Callback>();
    QPointer<SignInForm> self(this);
    *waiting = Callback([self, waiting, change] {
        if (self == nullptr)
            return;
        self->removeEventListener(Event::ADDED_TO_STAGE, *waiting);
        platform::runtime::Runtime::current()->clock().callNextTurn([self, change] {
            AppEventContent later = change;
            if (self != nullptr && self->stage() != nullptr)
                self->dispatchEvent(later);
        });
    });
    addEventListener(Event::ADDED_TO_STAGE, *waiting);
}

void SignInForm::changePage(const QString& pageId, int level)
{
    contents::LinkData link;
    link.id = pageId;
    link.level = level;
    leaveBy(link.event());
}

void SignInForm::startSMSReader()
{
    SMSHandlerNative::listenToGetMessage();
}

void SignInForm::stopSMSReader()
{
    SMSHandlerNative::canselListenToGetMessage();
}

UserManager& SignInForm::session()
{
    return *Manager::userManager;
}

void SignInForm::smsArrived(SMSEvents* event)
{
    if (event == nullptr || !event->sms)
        return;
    if (codeFromMessage && event->sms->id <= codeMessageId)
        return;
    const QString found = codeOf(event->sms->body, contents::Contents::config().smsCodeMarker);
    if (found.isNull())
        return;
    codeFromMessage = true;
    codeMessageId = event->sms->id;
    TamriskLogger::log("A code was taken from an SMS");
    code_mc->setText(found);
    codeArrived();
}

void SignInForm::listen(bool on)
{
    const Callback onSession = Callback::bind(this, &SignInForm::sessionEvent);
    const Callback onError = Callback::bind(this, &SignInForm::error);
    const Callback onSMS = Callback::bind(this, &SignInForm::smsArrived);
    if (on) {
        heardSession = Manager::userManager.get();
        heardHub = Manager::eventDispacher.get();
        if (heardSession != nullptr)
            for (const QString& type : sessionEvents)
                heardSession->addEventListener(type, onSession);
        if (heardHub != nullptr)
            heardHub->addEventListener(EventManager::ERROR, onError);
        SMSHandlerNative::dispatcher().addEventListener(SMSEvents::NEW_SMS, onSMS);
        return;
    }
    if (heardSession != nullptr)
        for (const QString& type : sessionEvents)
            heardSession->removeEventListener(type, onSession);
    if (heardHub != nullptr)
        heardHub->removeEventListener(EventManager::ERROR, onError);
    heardSession = nullptr;
    heardHub = nullptr;
    SMSHandlerNative::dispatcher().removeEventListener(SMSEvents::NEW_SMS, onSMS);
}

void SignInForm::removedFromStage()
{
    listen(false);
}

} // namespace post::ui::pages
