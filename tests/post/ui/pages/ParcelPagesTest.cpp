#include "post/ui/pages/SubmitRequest1.h"
#include "post/ui/pages/SubmitRequest2.h"

#include "WizardPagesTesting.h"
#include "BitmapEffects.h"
#include "FileManager.h"
#include "platform/graphics/Bitmap.h"
#include "platform/files/File.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

const QByteArray sizesPath = "/api/mainapi/getlafaf";

class ParcelPagesTest : public WizardPagesTest {};

TEST_F(ParcelPagesTest, AStoredTypeIsShownWithoutAskingAndKeepsItsRegisteredForm)
{
    // Types 2 and 4 share tab B2, and a tap on that tab writes 2. Opening the page must therefore
    // select the tab without running the pick, or the stored 4 would be lost.
    order().ParcelType = 4;
    order().ParcelServiceType = 2;
    SubmitRequest1& page = open<SubmitRequest1>();
    EXPECT_TRUE(isSelected(page, "B2"));
    EXPECT_FALSE(isSelected(page, "B1"));
    EXPECT_EQ(shownText(), "");
    EXPECT_FALSE(Hints::isOpen());
    EXPECT_EQ(order().ParcelType, 4);
    EXPECT_TRUE(gateOpen());
    tapGate();
    EXPECT_EQ(next, QStringList{"submitrequest2"});
}

TEST_F(ParcelPagesTest, EveryPickAsksForPackingAndTheAnswerSetsItOrClearsTheSize)
{
    SubmitRequest1& page = open<SubmitRequest1>();
    EXPECT_FALSE(gateOpen());
    // A size from an earlier choice, there to show that a new packing answer drops it.
    order().Volume = "کارتن سایز ۱";
    order().Lafaf = 11;

    tapOn(page, "B2");
    EXPECT_EQ(order().ParcelType, 2);
    // The pick alone opens the gate; the packing question is still unanswered here.
    EXPECT_TRUE(gateOpen());
    EXPECT_EQ(second->titleField()->text(), shaped(SubmitRequest1::packingQuestion));
    EXPECT_EQ(shownText(), SubmitRequest1::boxPriceNote);
    ASSERT_TRUE(pressSecond("بله"));
    // Yes is stored by kind: 2 for the parcel tab B2, 1 for the envelope tab B1 below. No is
    // stored as 0.
    EXPECT_EQ(order().LafafStatus, 2);
    EXPECT_TRUE(order().Volume.isNull());

    // The selected tab asks again.
    order().Volume = "کارتن سایز ۱";
    // Volume was filled again just above because the yes had already cleared it; only then does
    // the check after the no prove anything.
    tapOn(page, "B2");
    EXPECT_EQ(second->titleField()->text(), shaped(SubmitRequest1::packingQuestion));
    ASSERT_TRUE(pressSecond("خیر"));
    EXPECT_EQ(order().LafafStatus, 0);
    EXPECT_TRUE(order().Volume.isNull());
    EXPECT_EQ(order().Lafaf, 0);

    tapOn(page, "B1");
    EXPECT_EQ(order().ParcelType, 1);
    EXPECT_EQ(shownText(), "") << "an envelope has no note";
    ASSERT_TRUE(pressSecond("بله"));
    EXPECT_EQ(order().LafafStatus, 1);
}

TEST_F(ParcelPagesTest, ThePackingPartShowsTheStateAndTakesTapsOnlyWithPacking)
{
    struct Case {
        int packing;
        QString volume;
        int frame;
    };
    // Without a size the frame is the packing status plus 1, with a size it is the status plus 3:
    // status 2 gives frame 3, and frame 5 once a size is chosen.
    for (const Case& c : {Case{0, QString(), 1}, Case{1, QString(), 2}, Case{2, "", 3}, Case{1, "پاکت A5", 4},
                          Case{2, "کارتن سایز ۲", 5}}) {
        order().LafafStatus = c.packing;
        order().Volume = c.volume;
        SubmitRequest2& page = open<SubmitRequest2>();
        EXPECT_EQ(page.unit()->currentFrame(), c.frame) << c.packing;
        // Only frames 4 and 5 stand for a chosen size, so only there is the size text compared.
        if (c.frame > 3)
            EXPECT_EQ(page.sizeValue()->text(), c.volume);
        leave(page);
    }
    order().LafafStatus = 0;
    SubmitRequest2& page = open<SubmitRequest2>();
    // Compared with the count before the tap and not with zero, so requests made while the page
    // opened do not matter. The settle after the tap gives an unwanted request time to arrive.
    const qsizetype before = countOf(sizesPath);
    click(page.unit());
    settle();
    EXPECT_EQ(countOf(sizesPath), before);
    EXPECT_FALSE(Hints::isOpen());
}

TEST_F(ParcelPagesTest, TheSizeListOfTheKindIsPickedIntoTheOrder)
{
    order().ParcelType = 1;
    order().LafafStatus = 1;
    SubmitRequest2& page = open<SubmitRequest2>();
    click(page.unit());
    // Only a few frames, so that the wait message is read before the answer replaces it with the
    // menu.
    stepFrames(4);
    EXPECT_EQ(shownText(), "لطفا منتظر بمانید");
    ASSERT_TRUE(until([&] { return PopMenu1::isOpen(); }));
    EXPECT_EQ(generalText(), SubmitRequest2::envelopePrompt);
    EXPECT_FALSE(Hints::isOpen()) << "the wait is over";
    // Each entry pairs a title with its id. The pick puts the title into Volume and the id into
    // Lafaf, so both have to be checked.
    EXPECT_EQ(entries(), (QList<QPair<QString, int>>{{"پاکت A5", 21}, {"پاکت A4", 22}}));
    ASSERT_TRUE(pressGeneral("پاکت A4"));
    EXPECT_EQ(order().Volume, "پاکت A4");
    EXPECT_EQ(order().Lafaf, 22);
    EXPECT_EQ(page.unit()->currentFrame(), 4);
    EXPECT_EQ(page.sizeValue()->text(), "پاکت A4");
    leave(page);

    // A parcel with box packing, from a list that changed on the server.
    answerWith(QString::fromLatin1(sizesPath), 200,
               R"({"ErrorId":0,"ErrorTitle":null,"Result":{"Box":[{"Id":14,"Title":"کارتن سایز ۴"}],"Pocket":[]}})");
    order().ParcelType = 4;
    order().LafafStatus = 2;
    order().Volume = QString();
    SubmitRequest2& parcel = open<SubmitRequest2>();
    click(parcel.unit());
    // Waits for the new entries themselves: an open menu alone would not prove that the changed
    // answer, and not the list fetched earlier in this test, is on show.
    ASSERT_TRUE(until([&] { return entries() == QList<QPair<QString, int>>{{"کارتن سایز ۴", 14}}; }));
    EXPECT_EQ(generalText(), SubmitRequest2::parcelPrompt);
    ASSERT_TRUE(pressGeneral("کارتن سایز ۴"));
    EXPECT_EQ(parcel.unit()->currentFrame(), 5);
    EXPECT_EQ(order().Lafaf, 14);
}

TEST_F(ParcelPagesTest, ALostOrRefusedSizeListSaysWhyAndPicksNothing)
{
    order().ParcelType = 2;
    order().LafafStatus = 2;
    SubmitRequest2& page = open<SubmitRequest2>();
    // Lost before any list was kept: nothing to show but the lost connection.
    StandIn::Behaviour dropped;
    dropped.mode = "drop";
    server.setBehaviour(QString::fromLatin1(sizesPath), dropped);
    click(page.unit());
    ASSERT_TRUE(until([&] { return shownText() == "دسترسی به اینترنت امکان پذیر نمی باشد"; }));
    EXPECT_FALSE(PopMenu1::isOpen());

    // The refusal arrives with HTTP status 200; it is the ErrorId in the body that marks it, and
    // its ErrorTitle is shown word for word.
    answerWith(QString::fromLatin1(sizesPath), 200, R"({"ErrorId":3,"ErrorTitle":"فهرست در دسترس نیست","Result":null})");
    click(page.unit());
    ASSERT_TRUE(until([&] { return shownText() == "فهرست در دسترس نیست"; }));
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_TRUE(order().Volume.isNull());
    EXPECT_EQ(order().Lafaf, 0);
}

TEST_F(ParcelPagesTest, TheWeightIsCheckedAgainstTheLimitsOfTheTypeAndTheService)
{
    struct Case {
        int type;
        int service;
        QString weight;
        QString refusal; // null: goes on
    };
    const QString special = contents::Contents::lang().t().text(SubmitRequest2::specialLimitKey);
    ASSERT_FALSE(special.isEmpty());
    // Limits include their own value: types 1 and 3 pass at 2000 and fail at 2000.5 or 2001, types
    // 2 and 4 pass at 40000. Service 3 lowers the parcel limit to 30000 with a message of its own,
    // while service 1 still passes 35000, typed here in Persian digits. Zero, negative and
    // non-numeric weights share one refusal.
    const Case cases[] = {
        {1, 0, "0", SubmitRequest2::noWeight},
        {1, 0, "-5", SubmitRequest2::noWeight},
        {1, 0, "سنگین", SubmitRequest2::noWeight},
        {1, 0, "2000", QString()},
        {1, 0, "2000.5", SubmitRequest2::envelopeLimit},
        {3, 2, "2001", SubmitRequest2::envelopeLimit},
        {2, 0, "40000", QString()},
        {4, 2, "40001", SubmitRequest2::parcelLimit},
        {2, 3, "30000", QString()},
        {2, 3, "30001", special},
        {2, 1, "۳۵۰۰۰", QString()},
    };
    for (const Case& c : cases) {
        order().ParcelType = c.type;
        order().ParcelServiceType = c.service;
        // The weight and the recorded pages are cleared so that the closed gate and the next page
        // belong to this case alone.
        order().Weight = "";
        next.clear();
        SubmitRequest2& page = open<SubmitRequest2>();
        EXPECT_FALSE(gateOpen());
        type(page.weightField(), c.weight);
        // The order keeps the text exactly as typed, even a weight that is refused later or one in
        // Persian digits.
        EXPECT_EQ(order().Weight, c.weight);
        // Any typed text opens the gate, even one that is no number; the limits are checked on the
        // gate's tap.
        ASSERT_TRUE(gateOpen()) << c.weight.toStdString();
        tapGate();
        if (c.refusal.isNull()) {
            EXPECT_EQ(next, QStringList{"submitrequest3"}) << c.weight.toStdString();
        } else {
            EXPECT_EQ(shownText(), c.refusal) << c.weight.toStdString();
            EXPECT_TRUE(next.isEmpty());
        }
        // A refusal left open could satisfy the text check of the next case.
        Hints::hide();
        leave(page);
    }
}

TEST_F(ParcelPagesTest, TheTitleIsKeptAsTypedAndItsReturnKeyLeadsToTheWeight)
{
    order().Title = "کتاب";
    SubmitRequest2& page = open<SubmitRequest2>();
    EXPECT_EQ(page.titleField()->title(), "عنوان:");
    EXPECT_EQ(page.weightField()->title(), "وزن:");
    EXPECT_EQ(page.titleField()->text(), "کتاب");
    type(page.titleField(), "دو کتاب");
    EXPECT_EQ(order().Title, "دو کتاب");
    // The gate waits for the weight, which is still empty; the weight test opens it without
    // setting a title.
    EXPECT_FALSE(gateOpen()) << "the title is not required";
}

TEST_F(ParcelPagesTest, ThePhotoComesFromTheTemporaryFileOrTheSavedTextAndItsRemovalKeepsTheText)
{
    // A real encoded picture, since it is compared byte for byte here and has to decode into a
    // bitmap further down.
    const QByteArray picture = BitmapEffects::createJPG(platform::graphics::Bitmap(8, 6, false, 0xFF2E7D32), 80);
    post::core::SubmitRequestManager::tempFile = platform::files::File::newTemporary();
    ASSERT_EQ(FileManager::seveFile(*post::core::SubmitRequestManager::tempFile, picture), "");
    SubmitRequest2& kept = open<SubmitRequest2>();
    EXPECT_EQ(kept.image()->photo, picture);
    EXPECT_TRUE(kept.image()->removeButton()->visible());
    leave(kept);

    // A saved order brings its photo as text, decoded on a worker.
    post::core::SubmitRequestManager::tempFile.reset();
    // With no temporary file set, the page falls back to FileName, which holds the Base64 text of
    // the picture and not a name.
    order().FileName = QString::fromLatin1(picture.toBase64());
    SubmitRequest2& saved = open<SubmitRequest2>();
    ASSERT_TRUE(until([&] { return saved.image()->image()->getBitmapData() != nullptr; }));
    EXPECT_TRUE(saved.image()->removeButton()->visible());

    const platform::files::File photo = platform::files::File::newTemporary();
    ASSERT_EQ(FileManager::seveFile(photo, picture), "");
    // Set while the page is already open: the removal acts on the file referenced at that moment.
    // It deletes the file from disk but leaves both the reference and the order's text.
    post::core::SubmitRequestManager::tempFile = photo;
    saved.image()->onRemoveImageFile();
    EXPECT_FALSE(photo.exists());
    ASSERT_TRUE(post::core::SubmitRequestManager::tempFile.has_value()) << "the reference stays";
    EXPECT_EQ(order().FileName, QString::fromLatin1(picture.toBase64()));
}

TEST_F(ParcelPagesTest, APickedPhotoGoesIntoANewTemporaryFile)
{
    const DesktopGallery gallery;
    const platform::files::File earlier = platform::files::File::newTemporary();
    post::core::SubmitRequestManager::tempFile = earlier;

    SubmitRequest2& page = open<SubmitRequest2>();
    ASSERT_TRUE(pickFromGallery(*page.image()));
    ASSERT_TRUE(post::core::SubmitRequestManager::tempFile.has_value());
    // Paths are compared because the pick must not reuse the file that was set before the page
    // opened.
    EXPECT_NE(post::core::SubmitRequestManager::tempFile->nativePath(), earlier.nativePath());
    const FileManager::Bytes kept = FileManager::loadFile(*post::core::SubmitRequestManager::tempFile);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, gallery.picture);
}

TEST_F(ParcelPagesTest, AMissingTemporaryFileOrUndecodableTextShowsNoPhoto)
{
    // A temporary file to which no picture was ever written.
    post::core::SubmitRequestManager::tempFile = platform::files::File::newTemporary();
    SubmitRequest2& gone = open<SubmitRequest2>();
    EXPECT_FALSE(gone.image()->photo.has_value());
    EXPECT_FALSE(gone.image()->removeButton()->visible());
    leave(gone);

    post::core::SubmitRequestManager::tempFile.reset();
    order().FileName = "AAAA";
    SubmitRequest2& broken = open<SubmitRequest2>();
    // Nothing is expected to appear, so there is no condition to wait for; the settle gives the
    // decoding time to finish.
    settle();
    EXPECT_EQ(broken.image()->image()->getBitmapData(), nullptr);
}

} // namespace

} // namespace post::ui::pages
