#pragma once

#include "FarsiInputCorrection.h"
#include "ScrollVQ.h"
#include "appManager/displayContentElemets/LightImage.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

namespace appManager::displayContentElemets {

// A block of shaped Persian paragraphs in a fixed box, drawn in the editor
// around one text field. Only the first paragraph is shaped during setUp;
// the later ones (the text split at a separator) and the pictures placed
// between them follow one per frame. The block scrolls on its own when its
// content is taller than the box or holds pictures; a paragraph that leaves a
// link open makes the picture after it open that address.
class TextParag : public platform::display::Clip
{
    Q_OBJECT
public:
    using TextField = platform::display::TextField;
    using Container = platform::display::Container;

    // The colour of the links of server HTML and of links made from addresses; -1 keeps the text's.
    static inline qint64 linkColor = -1;

    Q_INVOKABLE TextParag();
    // With a field given, that field is the block's text; else the first text
    // field among the clip's children, emptied. A clip without one is a layout fault.
    explicit TextParag(double moreHight, TextField* myText = nullptr);

    void setUp(const QString& myText, bool isArabic = true, bool align = true, bool knownAsHTML = false,
               bool activateLinks = false, bool useNativeText = false, bool addScroller = true,
               bool generateLinksForURLs = false, bool scrollEffect = true, bool userBitmap = true,
               bool VerticalAlign = false, bool useCash = false, unsigned captureResolution = 0,
               bool splitIfToLong = false, const QString& textSplitter = QString(),
               const QStringList& imagesList = {});

    TextField* getTextField() const { return myTextTF; }
    TextField* txt_txt() const { return txt_txt_; }
    // The main field's text, as shaped.
    QString text() const;
    void color(unsigned colorNum);

    double width() const { return W; }
    void setWidth(double w) override;
    // The content's height until a scroller was first built, the box's from then on.
    double height() const;
    void setHeight(double h) override;
    // The size relative to the one the field was drawn with, or the size itself.
    void increase(int newFontSize, bool updateInterfaceInstantly = false);
    void changeFontSize(int newFontSize, bool updateInterfaceInstantly = false);
    // For an item already in the content: the rest moves down to make room at the top.
    void addChildToTop(platform::display::DisplayObject* addedItem);

    // The address of the last link a piece of text opens without closing it
    // ("[[" and "]]" standing for angle brackets), or "".
    static QString getLastLinkOfParag(const QString& piece);

    // What the layout made: the content the scroller moves, the containers
    // of the later paragraphs, the pictures, the scroller of this pass.
    Container* content() const { return forScrollContainer.get(); }
    const std::vector<platform::display::Ref<Container>>& paragraphs() const { return splitedParags; }
    const std::vector<platform::display::Ref<LightImage>>& images() const { return lightImagesList; }
    ScrollVQ* scroller() const { return scrollMC; }
    // The native view's overlay in the native mode, else none.
    FarsiInputCorrection* nativeTextView() const { return nativeText.get(); }

protected:
    void updateInterface();

    QString myText;
    bool isArabic = true;
    bool align = true;
    bool knownAsHTML = false;
    bool activateLinks = false;
    // The text shown read-only by the platform's native view over the field.
    bool useNativeText = false;
    bool addScroller = true;
    bool generateLinksForURLs = false;
    bool scrollEffect = true;
    bool userBitmap = true;
    bool VerticalAlign = false;
    bool useCash = false;
    unsigned captureResolution = 0;
    bool splitIfToLong = false;
    QString textSplitter;
    QStringList imagesList;

private:
    // What the text putter is given for every piece of one pass.
    struct PutArguments {
        bool isArabic, userBitmap, useCash;
        unsigned captureResolution;
        bool align, links, generateLinksForURLs;
        double verticalHeight;
        bool splitIfToLong;
    };

    static void put(TextField& field, const QString& piece, const PutArguments& arguments);
    void clearPass();
    // The native mode: the text in a read-only native view, no pieces, pictures or scroller.
    void showNatively();
    void addLaterPiece(const QString& piece, const PutArguments& arguments, double y);
    void addImage(const QString& address, const QStringList& pieces, double y);
    void updateImagePositions();

    QPointer<TextField> myTextTF;
    QPointer<TextField> txt_txt_;
    double W = 0;
    double H = 0;
    int fontSize0 = 0;
    platform::display::Ref<Container> forScrollContainer;
    std::vector<platform::display::Ref<Container>> splitedParags;
    std::vector<platform::display::Ref<TextField>> splitedTextsInSprite;
    std::vector<platform::display::Ref<LightImage>> lightImagesList;
    QPointer<ScrollVQ> scrollMC;
    std::shared_ptr<FarsiInputCorrection> nativeText;
    bool scrollerWasBuilt_ = false;
};

} // namespace appManager::displayContentElemets
