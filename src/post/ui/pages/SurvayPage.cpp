/*
 * Runs a survey from loading its questions to sending the answers, for the general survey or for
 * one order. setUp chooses the kind and takes the questions from the device or the server; each
 * becomes a shared record that its row fills in, so sending reads the answers from those same
 * records. An accepted general survey is stored with its answers, and that store makes the next
 * opening read-only. setUp must run before anything is sent, since it creates the answer call;
 * leaving the stage or destruction cancels the calls and detaches the listeners.
 */
#include "post/ui/pages/SurvayPage.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/AppEventContent.h"
#include "com/velqorapp/StringFunctions.h"
#include "contents/displayPages/DynamicLinks.h"
#include "dataManager/GlobalStorage.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "post/core/EventManager.h"
#include "post/ui/linkItem/SurveyLinkItem.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/SendButton.h"
#include "restPymService/RestPymEvent.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;
using linkItem::SurveyLinkItem;
using platform::display::DisplayObject;
using platform::display::InteractiveObject;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;
using popForm::PopField;
using restPymService::RestPymEvent;
using webservice::service::AdminQuestionList;
using webservice::service::PostAdminQuestion;

PLATFORM_REGISTER_CLASS(post::ui::pages::SurvayPage)

namespace {

// Compared with the page's content as text; any other content is handled as the general survey.
const QString orderContent = QStringLiteral("1");

} // namespace

SurvayPage::SurvayPage()
    : listSurvey_mc(&partOfClass<DynamicLinks>(*this)),
      loader_mc(&partOfClass<PreLoader>(*this)),
      sendRequest_mc(&part<InteractiveObject>(*this, QStringLiteral("sendRequest_mc"))),
      userInformationBg_mc(&part<DisplayObject>(*this, QStringLiteral("userInformationBg_mc"))),
      MobileNumber_mc(&part<PopField>(*this, QStringLiteral("MobileNumber_mc"))),
      Email_mc(&part<PopField>(*this, QStringLiteral("Email_mc")))
{
    // The parts below the list move down by the full extra stage height, matching the height the
    // list gains in setUp.
    const double extraHeight = stageManager::StageManager::stageDelta().height();
    for (DisplayObject* below : std::initializer_list<DisplayObject*>{sendRequest_mc, userInformationBg_mc,
                                                                       MobileNumber_mc, Email_mc})
        below->setY(below->y() + extraHeight);
    // Contacts are numbers and addresses: typed as they are, never shaped.
    MobileNumber_mc->setUp(QStringLiteral("شماره موبایل:"), QString(""), QStringLiteral("number"), false, true, false);
    Email_mc->setUp(QStringLiteral("ایمیل:"), QString(""), QStringLiteral("email"), false, true, false);
    Obj::setButton(sendRequest_mc, Callback::bind(this, &SurvayPage::send));
    listenToHub(true);
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &SurvayPage::unload));
}

// Covers a page destroyed without a removal from the stage; after a removal this is a second run,
// which unload allows for.
SurvayPage::~SurvayPage()
{
    unload();
}

// A failed load gives an empty list, which setUp takes as "not answered yet" and so asks the
// server.
QList<SurvayPage::Question> SurvayPage::storedQuestions()
{
    QVariant catcher = QVariant::fromValue(QList<Question>());
    if (!GlobalStorage::loadObject(storeKey, catcher).isValid())
        return {};
    return catcher.value<QList<Question>>();
}

void SurvayPage::setUp(const contents::PageData& pageData)
{
    orderSurvey = pageData.content == orderContent;
    const QRectF delta = stageManager::StageManager::stageDelta();
    listSurvey_mc->setWidth(listSurvey_mc->width() + delta.width());
    // The general survey gives up room for the contact fields, while the order survey hides them
    // and keeps it. With 200 extra height the list grows by 200 for an order, but by 200 - 144.65
    // = 55.35 for the general survey.
    listSurvey_mc->setHeight(listSurvey_mc->height() + delta.height() - (orderSurvey ? 0 : contactHeight));
    for (DisplayObject* contact : std::initializer_list<DisplayObject*>{userInformationBg_mc, MobileNumber_mc, Email_mc})
        contact->setVisible(!orderSurvey);

    // Emptied first so that a repeated setUp doesn't mix two surveys. An order survey never looks
    // at the store, so it goes to the server each time.
    questionList.clear();
    if (!orderSurvey)
        for (const Question& stored : storedQuestions())
            questionList << std::make_shared<Question>(stored);

    if (!questionList.isEmpty()) {
        // Answered on this device already: shown as sent, and not sent again.
        loader_mc->setVisible(false);
        allowSend(*sendRequest_mc, false, readOnlyAlpha);
        showQuestions();
    } else {
        questionCall.reset(new AdminQuestionList(true, false));
        addServecCalled(questionCall.get());
        // The listeners are attached before load, so no outcome can arrive unheard.
        questionCall->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &SurvayPage::connectionError));
        questionCall->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &SurvayPage::questionsAnswered));
        questionCall->load(pageData.content);
    }

    // A repeated setUp cancels the earlier answer call before replacing it, so its late reply
    // isn't taken for the new survey's.
    cancelServic(answerCall.get());
    answerCall.reset(new PostAdminQuestion(false, false));
    addServecCalled(answerCall.get());
    answerCall->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &SurvayPage::connectionError));
    answerCall->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &SurvayPage::answersAnswered));
}

// The links get the shared records, not copies, so what a row writes is seen by answers() and by
// the later save.
void SurvayPage::showQuestions()
{
    contents::PageData rows;
    for (const Record& question : questionList)
        rows.links1 << SurveyLinkItem::linkTo(question);
    listSurvey_mc->setUp(rows);
}

void SurvayPage::questionsAnswered()
{
    answerQuestions(questionCall->data());
}

// Acceptance is tested before the open survey, so a refused request shows the server's own message
// rather than noSurvey. Both failures leave the page with questionList untouched; only a usable
// reply replaces it.
void SurvayPage::answerQuestions(const webservice::type::AdminQuestionListRespond& reply)
{
    loader_mc->setVisible(false);
    if (!reply.accepted()) {
        Hints::show(reply.ErrorTitle.toString());
        return goBack();
    }
    if (!reply.hasOpenSurvey()) {
        Hints::show(noSurvey, true, Hints::showTimer);
        return goBack();
    }
    questionList.clear();
    for (const Question& question : reply.Result)
        questionList << std::make_shared<Question>(question);
    showQuestions();
}

// The checks go from contact to answers, and the first that fails shows its hint and ends the
// attempt before anything is loaded. For the general survey a mobile number alone is enough, but
// an e-mail address that is filled in must be valid even beside a number.
void SurvayPage::send()
{
    // The order survey has no contact: its hidden fields send their empty texts.
    const QString mobile = orderSurvey ? QString("") : MobileNumber_mc->text();
    const QString email = orderSurvey ? QString("") : Email_mc->text();
    if (!orderSurvey && mobile.isEmpty() && email.isEmpty())
        return Hints::show(noContact);
    if (!orderSurvey && !email.isEmpty() && !com::velqorapp::StringFunctions::isEmail(email))
        return Hints::show(badEmail);
    const std::optional<QList<Answer>> given = answers(mobile, email);
    if (!given)
        return Hints::show(unanswered);
    loader_mc->setVisible(true);
    answerCall->load(*given);
}

// All or nothing: the first unanswered question of a known type drops the whole list, so a partial
// survey is never sent. The result follows question order, and each answer repeats the order id
// and the contact; a general survey with userRequestID 0 sends "0" as the order.
std::optional<QList<SurvayPage::Answer>> SurvayPage::answers(const QString& mobile, const QString& email) const
{
    const QString order = QString::number(userRequestID);
    QList<Answer> given;
    for (const Record& question : questionList) {
        Answer answer = Answer::answerTo(*question, order, mobile, email);
        if (!SurveyLinkItem::isKnownType(*question)) {
            // No part could answer it: it goes as asked, and asks nothing of the user.
            answer.UserAnswer = QString("");
            answer.UserAnswerId = 0;
        } else if (question->isUnanswered()) {
            return std::nullopt;
        }
        given << answer;
    }
    return given;
}

void SurvayPage::notSentAgain(webservice::service::BaseCaller&)
{
    // The records keep their answers, so another tap on send submits them again without retyping.
    loader_mc->setVisible(false);
    Hints::noInternet();
}

// Storing waits for the server's acceptance, so after a refusal the page stays open with its
// answers and the next visit isn't read-only. Order surveys are not stored: storeKey is a single
// slot that names no order, so one would replace the general survey.
void SurvayPage::answersAnswered()
{
    loader_mc->setVisible(false);
    const auto& reply = answerCall->data();
    if (!reply.accepted())
        return Hints::show(reply.ErrorTitle.toString());
    if (!orderSurvey) {
        // The records are copied out of their shared pointers because storedQuestions reads back a
        // plain list of questions.
        QList<Question> answered;
        for (const Record& question : questionList)
            answered << *question;
        GlobalStorage::saveObject(storeKey, QVariant::fromValue(answered));
    }
    Hints::show(thanks);
    goBack();
}

void SurvayPage::goBack()
{
    appManager::AppEventContent back = appManager::AppEventContent::lastPage();
    dispatchEvent(back);
}

void SurvayPage::showError(post::core::EventManager* event)
{
    Hints::show(event->errorMessage());
}

// Removal builds the callback again instead of keeping it, so it must name the same object and
// method as the one that was added.
void SurvayPage::listenToHub(bool on)
{
    if (eventDispacher == nullptr)
        return;
    const Callback shown = Callback::bind(this, &SurvayPage::showError);
    if (on)
        eventDispacher->addEventListener(post::core::EventManager::ERROR, shown);
    else
        eventDispacher->removeEventListener(post::core::EventManager::ERROR, shown);
}

// Can run twice, on removal from the stage and again on destruction, and also before setUp has
// created any call, hence the null checks. The error listener is common to both calls and goes in
// the loop; the result listeners differ, so each is removed by its own handler.
void SurvayPage::unload()
{
    listenToHub(false);
    for (Caller* call : std::initializer_list<Caller*>{questionCall.get(), answerCall.get()}) {
        if (call == nullptr)
            continue;
        cancelServic(call);
        call->removeEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &SurvayPage::connectionError));
    }
    if (questionCall)
        questionCall->removeEventListener(RestPymEvent::SERVER_RESULT,
                                          Callback::bind(this, &SurvayPage::questionsAnswered));
    if (answerCall)
        answerCall->removeEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &SurvayPage::answersAnswered));
}

} // namespace post::ui::pages
