/*
 * Opens the stock dialogs over a sample page, renders the stage and checks where their parts land.
 * The constructor puts the page and header beneath the two dialogs that the base fixture has
 * placed. A test then opens a dialog through Hints or popUp and calls look(), which runs the
 * opening frames before it renders, so pixels and bounds are read after that call. The texts and
 * the tall-content height are shared static state, so they are set before a dialog opens.
 */
#include "DialogEngineFixture.h"

#include "platform/render/Renderer.h"
#include "popForm/Hints.h"
#include "Obj.h"
#include "popForm/PopButton.h"
#include "popForm/PopMenuFields.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <functional>

namespace {

using popForm::Hints;
using popForm::PopButtonEntry;

// The stock dialogs over a page, as a user sees them once they are open.
// With POST_LOOK_DIR set, each picture is also written there as a PNG.
class DialogScreenTest : public DialogEngineTest
{
protected:
    DialogScreenTest()
    {
        stage().setColor(0xECEFF3);
        auto page = library.create(QStringLiteral("HomePage"));
        page->setY(120);
        // The base constructor has already added both dialogs, so the page goes in at index 0 and
        // the header at 1. A plain addChild would draw them over the dialogs.
        stage().addChildAt(page, 0);
        stage().addChildAt(library.create(QStringLiteral("Header")), 1);
        // Without a language file the button texts would fall back to English, so the Persian ones
        // are stored by hand.
        contents::Contents::lang().t().saveValue(Hints::id_yes, QString::fromUtf8("بله"));
        contents::Contents::lang().t().saveValue(Hints::id_no, QString::fromUtf8("خیر"));
        contents::Contents::lang().t().saveValue(Hints::id_back, QString::fromUtf8("بازگشت"));
        contents::Contents::lang().t().saveValue(Hints::id_search, QString::fromUtf8("جستجو"));
    }

    QImage look(const QString& name)
    {
        // Four frames more than open() runs, so the dialog is open when the picture is taken.
        stepFrames(12);
        const QImage image = platform::render::Renderer::renderToImage(stage());
        const QString folder = qEnvironmentVariable("POST_LOOK_DIR");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(name + ".png"));
        return image;
    }
    // The page shows through the veil, blurred: no sharp edge between two
    // tiles' neighbouring pixels far from the card.
    static bool blurredPageAt(const QImage& image, QPoint at)
    {
        const QColor a = image.pixelColor(at), b = image.pixelColor(at + QPoint(1, 0));
        // Lightness runs from 0 to 255: neighbours of 230 and 221 differ by 9 and pass as blurred,
        // while 255 and 239 differ by 16 and count as an edge.
        return std::abs(a.lightness() - b.lightness()) < 12;
    }
};

TEST_F(DialogScreenTest, AMessage)
{
    // A delay of 0 starts no timer, so the message cannot close while the frames run.
    Hints::show(QString::fromUtf8("درخواست شما با موفقیت ثبت شد"), true, 0, nullptr, QString::fromUtf8("پیام"));
    const QImage image = look("dialog-message");
    EXPECT_EQ(image.pixelColor(384, 600), QColor(Qt::white)) << "the card";
    EXPECT_TRUE(blurredPageAt(image, {24, 144})) << "the edge of a tile";
    EXPECT_TRUE(general->cancelButton()->visible() == false) << "no cancel names in this test";
}

TEST_F(DialogScreenTest, AOneLineQuestion)
{
    Hints::ask(QString::fromUtf8("حذف"), QString::fromUtf8("آیا این سفارش حذف شود؟"), [] {});
    look("dialog-question");
    const auto& buttons = general->myContent->buttonSlots();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_DOUBLE_EQ(buttons[0]->y(), buttons[1]->y()) << "yes and no share a row";
    EXPECT_LT(buttons[0]->x(), buttons[1]->x());
}

TEST_F(DialogScreenTest, APickListOfThreeHundredCities)
{
    // The base fixture turns the tall-content rule off with 0. It is turned on here for the long
    // list, and the base destructor turns it off again.
    PopMenu1::makeHeightDynamic(1024, 1024);
    std::vector<PopButtonEntry> cities;
    for (int i = 1; i <= 300; ++i)
        cities.emplace_back(QString::fromUtf8("شهر ") + QString::number(i));
    Hints::selector(QString::fromUtf8("انتخاب شهر"), QString::fromUtf8("شهر مبدا را انتخاب کنید"), cities, [] {},
                    [](const QString&) {});
    look("dialog-cities");
    EXPECT_NEAR(general->titleWrapper()->localToGlobal(QPointF()).y(), 0, 0.001) << "the title at the top";
    EXPECT_GE(general->myContent->scroller()->maskRect().bottom(), 1000);
    EXPECT_FALSE(general->myContent->scroller()->isLocked());
}

// Both dialogs of the layout, as the stock message and pick list fill them:
// the title stays on its band, the text and the leading button on the card.
TEST_F(DialogScreenTest, TheTitleTextAndButtonsStandOnTheCardOfEitherDialog)
{
    std::vector<PopButtonEntry> provinces{QString::fromUtf8("بازگشت"), QString("")};
    for (int i = 1; i <= 31; ++i)
        provinces.emplace_back(QString::fromUtf8("استان ") + QString::number(i));
    // Both helpers build a new content on each call, so no two cases share a content object.
    const auto message = [] { return content(QString::fromUtf8("درخواست شما با موفقیت ثبت شد"), {QString::fromUtf8("بازگشت")}); };
    const auto pickList = [&] {
        return std::make_shared<popForm::PopMenuContent>(QString::fromUtf8("استان را انتخاب کنید"),
                                                         std::make_shared<popForm::PopMenuFields>(), provinces,
                                                         nullptr, std::vector<unsigned>{1, 1, 2});
    };
    struct Case {
        const char* name;
        popForm::PopMenu* dialog;
        std::function<void()> open;
        double stageHeight = 0; // the general dialog's tall-content rule, off with 0
    };
    const Case cases[] = {
        {"message on the second dialog", second, [&] { PopMenu2::popUp(QString::fromUtf8("پیام"), std::nullopt, message()); }},
        {"pick list on the second dialog", second,
         [&] { PopMenu2::popUp(QString::fromUtf8("انتخاب استان"), std::nullopt, pickList()); }},
        {"message on the general dialog", general,
         [&] { PopMenu1::popUp(QString::fromUtf8("پیام"), std::nullopt, message()); }},
        {"pick list on the general dialog", general,
         [&] { PopMenu1::popUp(QString::fromUtf8("انتخاب استان"), std::nullopt, pickList()); }},
        {"tall pick list on the general dialog", general,
         [&] { PopMenu1::popUp(QString::fromUtf8("انتخاب استان"), std::nullopt, pickList()); }, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on every pass, so the tall rule holds for its own case alone. The last two cases
        // differ in nothing but this height.
        PopMenu1::makeHeightDynamic(c.stageHeight, 1024);
        c.open();
        look(QString::fromLatin1(c.name).replace(' ', '-'));
        // All bounds are taken in stage coordinates, because the parts have different parents and
        // their local rectangles could not be compared.
        const QRectF card = c.dialog->panel()->getBounds(&stage());
        const QRectF band = Obj::get(QStringLiteral("title_cont"), c.dialog)->getBounds(&stage());
        const auto& body = *c.dialog->myContent;
        EXPECT_TRUE(band.contains(c.dialog->titleField()->getBounds(&stage()))) << "the title on its band";
        EXPECT_TRUE(card.contains(body.mainText()->getBounds(&stage()))) << "the text on the card";
        // A slot can be empty and the next lines dereference this one, so a failure has to end the
        // test here.
        ASSERT_TRUE(body.buttonSlots().front());
        EXPECT_TRUE(card.contains(body.buttonSlots().front()->getBounds(&stage()))) << "the back button on the card";
        EXPECT_GE(body.buttonSlots().front()->getBounds(&stage()).top(), band.bottom()) << "under the title";
        // The title's icon and cancel button stay on its band.
        using platform::display::DisplayObject;
        // Either part may be absent and is then skipped. With the band's centre at y 60, a part
        // centred anywhere from 52 to 68 passes.
        for (const DisplayObject* onTheBand : {static_cast<const DisplayObject*>(c.dialog->icon()),
                                               static_cast<const DisplayObject*>(c.dialog->cancelButton())})
            if (onTheBand != nullptr)
                EXPECT_NEAR(onTheBand->getBounds(&stage()).center().y(), band.center().y(), 8) << onTheBand->name().toStdString();
        const QRectF window = body.scroller()->maskRect();
        // The scroll window is converted through the body's parent, so its lower edge can be
        // compared with the card's.
        EXPECT_LE(body.parent()->localToGlobal(window.bottomLeft()).y(), card.bottom()) << "no row beside the card";
        // The dialog gets frames to finish closing before the next case opens one.
        c.dialog->close();
        stepFrames(12);
    }
}

} // namespace
