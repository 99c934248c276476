#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/LaterOwned.h"
#include "post/core/Manager.h"
#include "post/webservice/service/AdminQuestionList.h"
#include "post/webservice/service/PostAdminQuestion.h"
#include "post/webservice/type/PostAdminQuestionRequest.h"

#include <QList>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>

namespace contents::displayPages {
class DynamicLinks;
}
namespace popForm {
class PopField;
}
namespace post::core {
class EventManager;
}

namespace post::ui::pages {

class PreLoader;

// The survey page: the general survey (content "0", from the service desk),
// answered with a mobile number or an e-mail address as contact and kept on
// the device once the server has taken it, from then on shown read-only; or
// the survey of one order (content "1", from the order's card), without
// contact, every answer naming the order. The questions come from the
// server, one row each: stars, a text, or a choice of options.
class SurvayPage : public post::core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    using Question = webservice::type::AdminQuestionListRespondResultModel;
    using Record = std::shared_ptr<Question>;
    using Answer = webservice::type::PostAdminQuestionRequest;

    // Whoever opens the page names the order the next order survey is about
    // first (0 for the general survey); every answer carries that id.
    static inline std::int32_t userRequestID = 0;

    // The general survey's questions with their answers, once the server took them.
    static inline const QString storeKey = QStringLiteral("saveLocalQuestionListId");
    // The room the contact fields take below the list.
    static constexpr double contactHeight = 144.65;
    static constexpr double readOnlyAlpha = 0.5;

    static inline const QString noSurvey = QStringLiteral("در این لحظه سوالی برای نظرسنجی در نظر نگرفته شده است");
    static inline const QString noContact = QStringLiteral("لطفا ایمیل و یا شماره موبایل خود را وارد نمایید");
    static inline const QString badEmail = QStringLiteral("لطفا ایمیل خود را به طور صحیح وارد نمایید");
    static inline const QString unanswered = QStringLiteral("لطفا همه موارد را پاسخ دهید");
    static inline const QString thanks = QStringLiteral("با تشکر از مشارکت شما در نظرسنجی");

    Q_INVOKABLE SurvayPage();
    ~SurvayPage() override;

    void setUp(const contents::PageData& pageData) override;

    // The question reply's step: the questions in the list, or the reply's
    // message (or the no-survey one) and the way back.
    void answerQuestions(const webservice::type::AdminQuestionListRespond& reply);

    bool isOrderSurvey() const { return orderSurvey; }
    // The records the rows show and fill in, in question order.
    const QList<Record>& questions() const { return questionList; }
    // The stored general survey; empty when nothing is stored.
    static QList<Question> storedQuestions();

protected:
    // Answers lost after they left are not sent again: they may have been
    // counted. The user, told so, sends them when the connection is back.
    void notSentAgain(webservice::service::BaseCaller& caller) override;

private:
    void showQuestions();
    void questionsAnswered();
    void send();
    // The answers as they stand, with the contact given; none while a
    // question is unanswered.
    std::optional<QList<Answer>> answers(const QString& mobile, const QString& email) const;
    void answersAnswered();
    void goBack();
    void showError(post::core::EventManager* event);
    void listenToHub(bool on);
    void unload();

    QPointer<contents::displayPages::DynamicLinks> listSurvey_mc;
    QPointer<PreLoader> loader_mc;
    QPointer<platform::display::InteractiveObject> sendRequest_mc;
    QPointer<platform::display::DisplayObject> userInformationBg_mc;
    QPointer<popForm::PopField> MobileNumber_mc;
    QPointer<popForm::PopField> Email_mc;
    QList<Record> questionList;
    bool orderSurvey = false;
    platform::runtime::LaterOwned<webservice::service::AdminQuestionList> questionCall;
    platform::runtime::LaterOwned<webservice::service::PostAdminQuestion> answerCall;
};

} // namespace post::ui::pages
