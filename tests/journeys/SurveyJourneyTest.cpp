// From the service desk, answer the general survey; opened again it shows
// the answers given and sends nothing more.
#include "JourneyTesting.h"

namespace {

class SurveyJourney : public Journey
{
protected:
    static inline const QString opinion = QStringLiteral("پیک به موقع آمد");
    static inline const QString thanks = QStringLiteral("با تشکر از مشارکت شما در نظرسنجی");
    static inline const QString answersPath = QStringLiteral("/api/mainapi/postadminquestion");

    void openSurvey()
    {
        openServiceDesk();
        tap(QStringLiteral("SurvayPage_mc"));
        ASSERT_EQ(page(), "SurvayPage");
        ASSERT_TRUE(waitFor([&] { return showsText(QStringLiteral("کدام گزینه؟")); }, "the questions"));
    }

    void walk(bool dropOne)
    {
        openSurvey();
        tap(QStringLiteral("s_4"));
        type(QStringLiteral("answerText_mc"), opinion);
        // As the field keeps it (its letters as the application writes them).
        const QString typed = textOf(QStringLiteral("answerText_mc"));
        // The last question's options lie below the list's foot: the list is drawn up.
        drag(QPointF(40, 540), QPointF(40, 200));
        step(QStringLiteral("the last question"));
        tapText(QStringLiteral("متوسط"));
        type(QStringLiteral("MobileNumber_mc"), mobile);
        if (dropOne)
            dropNext(answersPath);
        tap(QStringLiteral("sendRequest_mc"));
        if (dropOne) {
            ASSERT_TRUE(noInternetShows());
            EXPECT_EQ(textOf(QStringLiteral("answerText_mc")), typed) << "what was typed stays";
            EXPECT_EQ(textOf(QStringLiteral("MobileNumber_mc")), mobile);
            retry(QStringLiteral("sendRequest_mc"));
        }
        ASSERT_TRUE(waitFor([&] { return message() == thanks; }, "thanks")) << message().toStdString();
        EXPECT_EQ(requestsTo(answersPath), dropOne ? 2 : 1);
        closeMessage();

        openSurvey();
        EXPECT_EQ(textOf(QStringLiteral("answerText_mc")), typed) << "the answers given show";
        tap(QStringLiteral("sendRequest_mc"));
        wait(1000);
        EXPECT_EQ(requestsTo(answersPath), dropOne ? 2 : 1) << "answered once";
    }
};

TEST_F(SurveyJourney, AnswerTheGeneralSurvey) { walk(false); }
TEST_F(SurveyJourney, AnswerTheGeneralSurveyThroughADroppedAnswer) { walk(true); }

} // namespace
