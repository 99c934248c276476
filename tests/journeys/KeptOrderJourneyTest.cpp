// Signed in, order a pick-up through the wizard, keep it for later, open it
// again from the orders ready to send and submit it; it then shows first in
// my orders.
#include "JourneyTesting.h"

#include "post/ui/pages/GetCitiesDropDownUi.h"

namespace {

class KeptOrderJourney : public Journey
{
protected:
    static inline const QString title = QStringLiteral("کتاب های درسی");
    static inline const QString contents = QStringLiteral("کتاب درسی و دفتر");
    static inline const QString receiverMobile = QStringLiteral("09131112233");
    static inline const QString tehran = QStringLiteral("تهران");
    static inline const QString isfahan = QStringLiteral("اصفهان");
    QString typedTitle;
    static inline const QString submitPath = QStringLiteral("/api/mainapi/SubmitRequest");

    // What a place box shows.
    QString placeShown(const char* box)
    {
        const auto* picker = qobject_cast<post::ui::pages::GetCitiesDropDownUi*>(shown(QString::fromLatin1(box)));
        return picker != nullptr ? picker->Title().trimmed() : QString();
    }

    // The next-step button of a wizard page, where the customer sees it.
    void next(const QString& gate)
    {
        ASSERT_TRUE(inSight(gate)) << "the button to the next step does not show on " << page().toStdString();
        tap(gate);
        ASSERT_EQ(page(), gate);
    }

    // The sender and receiver form drawn up by a finger on its empty margin
    // until the part shows.
    void drawUpTo(const QString& name)
    {
        // Clear of the next-step button over the form's foot.
        const auto clear = [&] {
            return inSight(name) && shown(name)->getBounds(&stage()).center().y() < 700;
        };
        for (int swipe = 0; swipe < 20 && !clear(); ++swipe)
            drag(QPointF(40, 600), QPointF(40, 480));
        step(QStringLiteral("the form drawn up"));
        ASSERT_TRUE(clear()) << name.toStdString() << " does not come into view";
    }

    // The wizard from the side menu to the review page.
    void orderAPickUp()
    {
        tap(QStringLiteral("menuSwitch_mc"));
        tapText(QStringLiteral("ثبت سفارش پستی"));
        ASSERT_EQ(page(), "submitrequest1");
        // Late in the day the wizard first says delivery takes a day longer.
        if (!message().isEmpty())
            closeMessage();
        tap(QStringLiteral("B2"));
        // Packed by the post office: the size is chosen next.
        closeMessage(0);
        ASSERT_NO_FATAL_FAILURE(next(QStringLiteral("submitrequest2")));

        type(QStringLiteral("Title_mc"), title);
        // As the field keeps it (its letters as the application writes them).
        typedTitle = textOf(QStringLiteral("Title_mc"));
        type(QStringLiteral("Weight_mc"), QStringLiteral("1200"));
        tap(QStringLiteral("unit_mc"));
        ASSERT_TRUE(waitFor([&] { return showsText(QStringLiteral("کارتن سایز ۲")); }, "the sizes"));
        tapText(QStringLiteral("کارتن سایز ۲"));
        ASSERT_NO_FATAL_FAILURE(next(QStringLiteral("submitrequest3")));

        type(QStringLiteral("Description_mc"), contents);
        tap(QStringLiteral("tick_mc"), QStringLiteral("Prohibited"));
        ASSERT_NO_FATAL_FAILURE(next(QStringLiteral("submitrequest5")));

        // The sender is the customer (from the profile), at a saved address.
        ASSERT_TRUE(waitFor([&] { return !textOf(QStringLiteral("FirstName_mc")).isEmpty(); }, "the sender"));
        drawUpTo(QStringLiteral("userAddressListShow_mc"));
        tap(QStringLiteral("userAddressListShow_mc"));
        ASSERT_TRUE(waitFor([&] { return showsText(QStringLiteral("تهران، خیابان آزادی، پلاک ۱۲")); }, "my addresses"));
        tapText(QStringLiteral("تهران، خیابان آزادی، پلاک ۱۲"));
        drawUpTo(QStringLiteral("RecieverMobileNumber_mc"));
        type(QStringLiteral("RecieverFirstName_mc"), QStringLiteral("مریم"));
        type(QStringLiteral("RecieverLastName_mc"), QStringLiteral("احمدی"));
        type(QStringLiteral("RecieverMobileNumber_mc"), receiverMobile);
        drawUpTo(QStringLiteral("ResiverAddressListShow_mc"));
        tap(QStringLiteral("ResiverAddressListShow_mc"));
        ASSERT_TRUE(waitFor([&] { return showsText(QStringLiteral("اصفهان، خیابان چهارباغ، کوچه ۵")); }, "my addresses"));
        tapText(QStringLiteral("اصفهان، خیابان چهارباغ، کوچه ۵"));
        ASSERT_NO_FATAL_FAILURE(next(QStringLiteral("submitrequest6")));

        tap(QStringLiteral("T1"));
        ASSERT_NO_FATAL_FAILURE(next(QStringLiteral("submitrequest7")));
        tap(QStringLiteral("tick_mc"), QStringLiteral("c_2"));
        ASSERT_NO_FATAL_FAILURE(next(QStringLiteral("submitrequest8")));
        tap(QStringLiteral("R1"));
        ASSERT_NO_FATAL_FAILURE(next(QStringLiteral("submitrequestPageّFinal")));
        ASSERT_TRUE(waitFor([&] { return showsText(title); }, "the review"));
    }

    void walk(bool dropOne)
    {
        signIn();
        orderAPickUp();
        if (HasFatalFailure())
            return;
        // Kept for later: the application says so and goes home.
        tap(QStringLiteral("submitLater_mc"));
        // It is priced first.
        ASSERT_TRUE(waitFor([&] { return !message().isEmpty(); }, "kept")) << "keeping the order says nothing";
        closeMessage();
        ASSERT_EQ(page(), "home");

        // Opened again from the orders ready to send, and walked through as kept.
        tap(QStringLiteral("menuSwitch_mc"));
        tapText(QStringLiteral("سفارشات آماده ارسال"));
        ASSERT_EQ(page(), "submitRequestListUi");
        ASSERT_TRUE(waitFor([&] { return showsText(title); }, "the kept order"));
        EXPECT_TRUE(inSight(QStringLiteral("slectItemList_mc")) && inSight(QStringLiteral("deleteItemList_mc")))
            << "the kept orders' send and delete buttons do not show";
        tap(QStringLiteral("editRequest_mc"));
        ASSERT_EQ(page(), "submitrequest1");
        for (const QString gate : {QStringLiteral("submitrequest2"), QStringLiteral("submitrequest3"),
                                   QStringLiteral("submitrequest5"), QStringLiteral("submitrequest6"),
                                   QStringLiteral("submitrequest7"), QStringLiteral("submitrequest8"),
                                   QStringLiteral("submitrequestPageّFinal")}) {
            ASSERT_NO_FATAL_FAILURE(next(gate));
            if (gate == QStringLiteral("submitrequest2"))
                EXPECT_EQ(textOf(QStringLiteral("Title_mc")), typedTitle) << "the kept order comes back";
            if (gate == QStringLiteral("submitrequest5"))
                EXPECT_TRUE(waitFor(
                    [&] { return placeShown("group1_state") == tehran && placeShown("group2_state") == isfahan; },
                    "the kept places"))
                    << "the province boxes show " << placeShown("group1_state").toStdString() << " and "
                    << placeShown("group2_state").toStdString();
        }
        ASSERT_TRUE(waitFor([&] { return showsText(title); }, "the review of the kept order"));

        if (dropOne)
            dropNext(submitPath);
        tap(QStringLiteral("submitRequestBtn_mc"));
        if (dropOne) {
            ASSERT_TRUE(noInternetShows());
            EXPECT_EQ(page(), "submitrequestPageّFinal") << "the order stays on its review";
            retry(QString());
            ASSERT_TRUE(showsText(title)) << "the order is kept";
            tap(QStringLiteral("submitRequestBtn_mc"));
        }
        ASSERT_TRUE(waitFor([&] { return message().contains(QStringLiteral("ثبت شد")); }, "submitted"))
            << message().toStdString();
        closeMessage();
        EXPECT_EQ(requestsTo(submitPath), dropOne ? 2 : 1);

        // My orders, where the new order shows first.
        ASSERT_EQ(page(), "userrequestUi");
        ASSERT_TRUE(waitFor([&] { return showsText(title); }, "my orders")) << "the submitted order is not listed";
        EXPECT_TRUE(message().isEmpty()) << message().toStdString();

        // Kept no more.
        tap(QStringLiteral("menuSwitch_mc"));
        tapText(QStringLiteral("سفارشات آماده ارسال"));
        ASSERT_EQ(page(), "submitRequestListUi");
        wait(1000);
        step(QStringLiteral("nothing kept"));
        EXPECT_FALSE(showsText(title)) << "the submitted order is still kept";
    }
};

TEST_F(KeptOrderJourney, OrderAPickUpKeepItAndSubmitItLater) { walk(false); }
TEST_F(KeptOrderJourney, OrderAPickUpKeepItAndSubmitItLaterThroughADroppedAnswer) { walk(true); }

} // namespace
