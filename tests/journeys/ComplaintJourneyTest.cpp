// Signed in, file a complaint from the service desk and find it listed
// among the customer's complaints.
#include "JourneyTesting.h"

namespace {

// Walks the complaint form from sign-in to the customer's list. Both tests share walk; with
// dropOne the answer to the first sending is lost, and the form must keep its text so that the
// same complaint can be sent again.
class ComplaintJourney : public Journey
{
protected:
    static inline const QString complaint = QStringLiteral("بسته دیر رسید و جعبه آن آسیب دیده بود");
    static inline const QString filed = QStringLiteral("شکایت شما ثبت شد");

    void fillIn()
    {
        type(QStringLiteral("Description_mc"), complaint);
        type(QStringLiteral("firstName_mc"), QStringLiteral("سارا"));
        type(QStringLiteral("lastName_mc"), QStringLiteral("رضایی"));
        type(QStringLiteral("nationalCode_mc"), QStringLiteral("0012345679"));
        // Opens the choices; the two taps after it go in this order, since tapText fails on words
        // that don't show yet.
        tap(QStringLiteral("kind_mc"));
        tapText(QStringLiteral("شکایت از خدمات 10"));
        tapText(QStringLiteral("مورد خدمات 74"));
    }

    void walk(bool dropOne)
    {
        signIn();
        openServiceDesk();
        tapText(QStringLiteral("ثبت و پیگیری شکایات و تخلفات"));
        ASSERT_EQ(page(), "ComplaintsPage");
        tapText(QStringLiteral("ثبت شکایت جدید"));
        ASSERT_EQ(page(), "saveNewQvr");
        fillIn();
        // As the field keeps it (its letters as the application writes them).
        const QString typed = textOf(QStringLiteral("Description_mc"));
        // Set only once the form is filled, just before sending. noInternetShows later restores
        // the connection, so the retry gets through.
        if (dropOne)
            dropNext(QStringLiteral("/api/mainapi/savenewqvr"));
        tap(QStringLiteral("sendRequest_mc"));
        if (dropOne) {
            ASSERT_TRUE(noInternetShows());
            EXPECT_EQ(textOf(QStringLiteral("Description_mc")), typed) << "what was typed stays";
            EXPECT_EQ(textOf(QStringLiteral("nationalCode_mc")), QStringLiteral("0012345679"));
            // Nothing is typed again: the second sending relies on what the fields kept.
            retry(QStringLiteral("sendRequest_mc"));
        }
        ASSERT_TRUE(waitFor([&] { return message().startsWith(filed); }, "filed")) << message().toStdString();
        // The code is the last line of the message: "filed text\n123" gives "123".
        const QString code = message().section('\n', -1).trimmed();
        ASSERT_FALSE(code.isEmpty());
        closeMessage();

        tap(QStringLiteral("back_css"));
        ASSERT_EQ(page(), "ComplaintsPage");
        tapText(QStringLiteral("فهرست شکایات من"));
        ASSERT_EQ(page(), "listQvr");
        // The same number that signIn used.
        type(QStringLiteral("phone_mc"), mobile);
        tap(QStringLiteral("sendRequest_mc"));
        // The new complaint's row, first, under its code.
        ASSERT_TRUE(waitFor([&] { return showsText(typed) && showsText(code); }, "listed"))
            << "complaint " << code.toStdString();
        EXPECT_TRUE(message().isEmpty()) << message().toStdString();
    }
};

TEST_F(ComplaintJourney, FileAComplaintAndSeeItListed) { walk(false); }
TEST_F(ComplaintJourney, FileAComplaintAndSeeItListedThroughADroppedAnswer) { walk(true); }

} // namespace
