/*
 * Lays out one text field with optional further paragraphs, pictures and a scroller. setUp and the
 * size setters store their values and call updateInterface, which removes the last pass and builds
 * a new one from them. The first piece of text is put into the field at once; later pieces and
 * pictures are filled in through callAsyncOnFrame, so their first offsets are provisional and
 * updateImagePositions corrects them as heights become known. splitedParags and
 * splitedTextsInSprite are parallel lists that must grow and empty together.
 */
#include "appManager/displayContentElemets/TextParag.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "TamriskLogger.h"
#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "appManager/displayContentElemets/FieldFormat.h"
#include "darkBox/DarkBox.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "platform/system/UrlOpener.h"
#include "velqor/FuncManager.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace appManager::displayContentElemets {

using platform::display::DisplayObject;
using platform::display::make;
using platform::display::Ref;
using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(appManager::displayContentElemets::TextParag)

namespace {

// Moves a child without its own listeners hearing that it left its place.
void moveQuietly(DisplayObject& child, platform::display::Container& to)
{
    // Handing a child to another parent reports its removal from the old one. At the highest
    // priority this listener runs ahead of lower ones and keeps the event from them, such as one
    // that would unload the child. It is taken off afterwards, so a real removal is heard again.
    const Callback hush([](Event* e) { e->stopImmediatePropagation(); });
    constexpr int first = std::numeric_limits<int>::max();
    child.addEventListener(Event::REMOVED, hush, false, first);
    child.addEventListener(Event::REMOVED_FROM_STAGE, hush, false, first);
    to.addChild(&child);
    child.removeEventListener(Event::REMOVED, hush);
    child.removeEventListener(Event::REMOVED_FROM_STAGE, hush);
}

// Links of server texts and data files open only as web, mail or phone addresses.
bool opensSafely(const QString& link)
{
    static const QStringList schemes{"http", "https", "mailto", "tel"};
    // A link without a scheme, such as page.html, gives an empty one and is refused; TEL and tel
    // count alike.
    return schemes.contains(QUrl(link).scheme().toLower());
}

} // namespace

TextParag::TextParag() : TextParag(0, nullptr) {}

TextParag::TextParag(double moreHight, TextField* myText_) : forScrollContainer(make<Container>())
{
    if (myText_ != nullptr) {
        addChild(myText_);
        myText_->setX(0);
        myText_->setY(0);
        myTextTF = myText_;
    } else {
        myTextTF = Obj::findThisClass<TextField>(this);
        if (myTextTF == nullptr)
            platform::screens::missingPart(*this, QStringLiteral("txt_txt"), TextField::staticMetaObject);
        myTextTF->setText(QString(""));
    }
    txt_txt_ = Obj::get<TextField>(QStringLiteral("txt_txt"), this);
    // Taking index 0 until none is left keeps the children's order. The loop has to end before
    // forScrollContainer is added, or it would try to move the container into itself.
    while (numChildren() > 0)
        moveQuietly(*getChildAt(0), *forScrollContainer);
    addChild(forScrollContainer);
    // W and H are the frame of the block rather than of its text: each non-native pass compares
    // the content with H, and a scroller gets both as its window.
    W = Clip::width();
    H = Clip::height() + moreHight;
    fontSize0 = fieldFontSize(*myTextTF);
    myTextTF->engine().setMultiline(true);
}

void TextParag::setUp(const QString& myText_, bool isArabic_, bool align_, bool knownAsHTML_, bool activateLinks_,
                      bool useNativeText_, bool addScroller_, bool generateLinksForURLs_, bool scrollEffect_,
                      bool userBitmap_, bool VerticalAlign_, bool useCash_, unsigned captureResolution_,
                      bool splitIfToLong_, const QString& textSplitter_, const QStringList& imagesList_)
{
    // Everything is stored, so a later change of width, height or font size can lay out the same
    // content again without the caller.
    myText = myText_;
    isArabic = isArabic_;
    align = align_;
    knownAsHTML = knownAsHTML_;
    activateLinks = activateLinks_;
    useNativeText = useNativeText_;
    addScroller = addScroller_;
    generateLinksForURLs = generateLinksForURLs_;
    scrollEffect = scrollEffect_;
    userBitmap = userBitmap_;
    VerticalAlign = VerticalAlign_;
    useCash = useCash_;
    captureResolution = captureResolution_;
    splitIfToLong = splitIfToLong_;
    textSplitter = textSplitter_;
    imagesList = imagesList_;
    updateInterface();
}

QString TextParag::text() const
{
    return myTextTF->text();
}

void TextParag::color(unsigned colorNum)
{
    setFieldColor(*myTextTF, colorNum);
}

void TextParag::setWidth(double w)
{
    myTextTF->setWidth(w);
    W = w;
    updateInterface();
}

double TextParag::height() const
{
    // Once a scroller has been built the block counts as H tall, however long its content is.
    return scrollerWasBuilt_ ? H : forScrollContainer->height();
}

void TextParag::setHeight(double h)
{
    myTextTF->setHeight(h);
    // H is set before the pass, which uses it for vertical alignment, for the overflow test and as
    // the scroller's height.
    H = h;
    updateInterface();
}

void TextParag::increase(int newFontSize, bool updateInterfaceInstantly)
{
    // Counted from the size at construction, not the present one: starting at 14, increase(2)
    // gives 16 however often it is called, and increase(-20) stops at 0.
    changeFontSize(std::max(0, fontSize0 + newFontSize), updateInterfaceInstantly);
}

void TextParag::changeFontSize(int newFontSize, bool updateInterfaceInstantly)
{
    TamriskLogger::log("Old text size : " + QString::number(fieldFontSize(*myTextTF)));
    TamriskLogger::log("New text size : " + QString::number(newFontSize));
    setFieldFontSize(*myTextTF, newFontSize);
    // With false, paragraphs and pictures keep their places until the next pass, so several
    // changes can share one.
    if (updateInterfaceInstantly)
        updateInterface();
}

void TextParag::addChildToTop(DisplayObject* addedItem)
{
    const double room = addedItem->height();
    for (const auto& item : forScrollContainer->children())
        if (item.get() != myTextTF && item.get() != addedItem)
            item->setY(item->y() + room);
    addedItem->setY(0);
}

void TextParag::updateInterface()
{
    // Whatever hangs on the block leaving the display lets go of the old pass.
    dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
    if (nativeText != nullptr) {
        nativeText->unLoad();
        nativeText.reset();
    }
    clearPass();
    // The native view gets the whole text: textSplitter, imagesList and the scroller play no part
    // in this mode.
    if (useNativeText) {
        showNatively();
        return;
    }

    // One set of values serves all pieces of the pass. Later pieces are put from a queued call and
    // take a copy, so a field changed in between cannot mix into them.
    const PutArguments arguments{isArabic, userBitmap, useCash, captureResolution, align,
                                 activateLinks || knownAsHTML, generateLinksForURLs, VerticalAlign ? H : 0,
                                 splitIfToLong};
    const QString whole = myText.isNull() ? QString("") : myText;
    // An empty separator would cut the text into single characters, so it means one whole piece
    // instead. split returns at least one entry, which first() relies on.
    const QStringList pieces = textSplitter.isEmpty() ? QStringList{whole} : whole.split(textSplitter);
    put(*myTextTF, pieces.first(), arguments);
    // These values describe the latest put, so they are read before another one replaces them. A
    // single line never counts as too tall, whatever its height.
    const bool firstPieceTooTall =
        TextPutter::lastInfo_numLines > 1 && TextPutter::lastInfo_realTextHeight > H;
    updateImagePositions();

    const double Y0 = myTextTF->height();
    double Y = Y0;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        addLaterPiece(pieces[i], arguments, Y);
        Y += splitedTextsInSprite.back()->height();
    }
    for (const QString& address : imagesList)
        addImage(address, pieces, Y0);

    // Pictures call for a scroller by themselves, since their heights are unknown until they load.
    // Otherwise the content must pass H: with H at 250 and three pieces each 100 high, Y ends at
    // 300 and the scroller is built.
    if (!splitIfToLong && addScroller && (firstPieceTooTall || Y > H || !imagesList.isEmpty())) {
        scrollMC = new ScrollVQ(forScrollContainer.get(), QRectF(0, 0, W, H), std::nullopt, true, false,
                                scrollEffect);
        scrollerWasBuilt_ = true;
    }
}

void TextParag::showNatively()
{
    myTextTF->setText(UnicodeStatic::KaafYe(myText.isNull() ? QString("") : myText));
    TamriskLogger::log("TextParag: the native text is normalised");
    nativeText = FarsiInputCorrection::setUp(myTextTF, QString(), true, true, false, true, false);
    TamriskLogger::log("TextParag: the native text view lies over the field");
}

void TextParag::clearPass()
{
    // Removal does more than hide: a paragraph that has lost its parent tells its queued call that
    // it was replaced, and an image on the stage unloads itself on leaving it.
    for (const auto& paragraph : splitedParags)
        forScrollContainer->removeChild(paragraph.get());
    for (const auto& image : lightImagesList)
        forScrollContainer->removeChild(image.get());
    splitedParags.clear();
    splitedTextsInSprite.clear();
    lightImagesList.clear();
    if (scrollMC != nullptr) {
        scrollMC->setPose(0, 0);
        scrollMC->unLoad();
        scrollMC = nullptr;
    }
}

void TextParag::put(TextField& field, const QString& piece, const PutArguments& a)
{
    TextPutter::onTextArea(field, piece, a.isArabic, a.userBitmap, a.useCash, a.captureResolution, a.align, a.links,
                           linkColor, a.generateLinksForURLs, a.verticalHeight, a.splitIfToLong);
}

void TextParag::addLaterPiece(const QString& piece, const PutArguments& arguments, double y)
{
    // The text putter lays a field's snapshot into the field's parent, so
    // each paragraph has a container of its own.
    const Ref<TextField> field = Obj::copyTextField(*myTextTF);
    const Ref<Container> holder = make<Container>();
    holder->addChild(field);
    holder->setY(y);
    forScrollContainer->addChild(holder);
    splitedParags.push_back(holder);
    splitedTextsInSprite.push_back(field);
    const QPointer<TextParag> self(this);
    // The captured Refs keep field and holder alive until the call runs, even if clearPass has
    // dropped them; the block itself is only watched through the QPointer.
    velqor::FuncManager::callAsyncOnFrame([self, field, holder, piece, arguments] {
        if (self == nullptr)
            return;
        // A later pass has replaced this paragraph: nothing shows it any more.
        if (holder->parent() == self->forScrollContainer.get())
            put(*field, piece, arguments);
        // The height of the put text is known only now, so what lies below is placed again.
        self->updateImagePositions();
    });
}

void TextParag::addImage(const QString& address, const QStringList& pieces, double y)
{
    const Ref<LightImage> image = make<LightImage>();
    // The height follows the picture, so the rows below have to move once it is there.
    image->addEventListener(LightImage::COMPLETE, Callback::bind(this, &TextParag::updateImagePositions));
    image->setY(y);
    forScrollContainer->addChild(image);
    const double fullWidth = myTextTF->width();
    // The whole width, and the height the picture's proportions give.
    velqor::FuncManager::callAsyncOnFrame(
        [image, address, fullWidth] { image->setUp(address, true, fullWidth, -1, 0, 0, true); });

    // Picture i belongs to piece i and takes its link from it. With two pieces, a third picture
    // has index 2: it is shown but gets no button.
    const qsizetype index = qsizetype(lightImagesList.size());
    lightImagesList.push_back(image);
    if (index >= pieces.size())
        return;
    const QString link = getLastLinkOfParag(pieces[index]);
    // Without a link the picture opens alone in the media viewer.
    if (link.isEmpty()) {
        Obj::setButton(image.get(), [address] {
            darkBox::DarkBox::showSingleImage(std::make_shared<darkBox::ImageFile>(address, QString(""),
                                                                                   darkBox::ImageFile::TYPE_FLAT));
        });
        return;
    }
    if (!opensSafely(link)) {
        TamriskLogger::log("A link that is no web, mail or phone address is not opened : " + link);
        return;
    }
    Obj::setButton(image.get(), [link] { platform::system::UrlOpener::open(QUrl(link)); });
}

void TextParag::updateImagePositions()
{
    // The order is field, picture 0, paragraph 1, picture 1 and so on. With a text of 40, a first
    // picture of 100 and a next paragraph of 30, they start at 0, 40 and 140, and picture 1 at
    // 170. A list that runs out is skipped and the other goes on.
    double Y = myTextTF->textHeight();
    if (!lightImagesList.empty()) {
        lightImagesList.front()->setY(Y);
        Y += lightImagesList.front()->height();
    }
    const std::size_t rows = std::max(splitedParags.size(), lightImagesList.size());
    for (std::size_t i = 0; i < rows; ++i) {
        if (i < splitedParags.size()) {
            splitedParags[i]->setY(Y);
            Y += splitedTextsInSprite[i]->textHeight();
        }
        if (i + 1 < lightImagesList.size()) {
            lightImagesList[i + 1]->setY(Y);
            Y += lightImagesList[i + 1]->height();
        }
    }
}

QString TextParag::getLastLinkOfParag(const QString& piece)
{
    QString text = piece;
    // Double square brackets are another way to write a tag: [[a href='tel:5']] is read like the
    // same tag in angle brackets and yields tel:5.
    text.replace(QStringLiteral("[["), QStringLiteral("<")).replace(QStringLiteral("]]"), QStringLiteral(">"));
    const qsizetype opened = text.lastIndexOf(QStringLiteral("<a"), -1, Qt::CaseInsensitive);
    if (opened < 0)
        return QString("");
    // A closing tag after the last opening one means that the link has its own text. Only a link
    // left open at the end of the piece is given to the picture.
    if (text.lastIndexOf(QStringLiteral("</a"), -1, Qt::CaseInsensitive) > opened)
        return QString("");
    // href has to be the first attribute, and the address ends at a quote or a caret. Matching
    // starts at the last opening tag, so earlier links of the piece are passed over.
    static const QRegularExpression tag(QStringLiteral(R"(<a\s+href=["']([^"'^]*)["'])"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = tag.match(text, opened);
    if (!match.hasMatch())
        return QString("");
    // Addresses are case-sensitive past the host: kept as written.
    const QString link = match.captured(1);
    TamriskLogger::log("Link is : " + link);
    return link;
}

} // namespace appManager::displayContentElemets
