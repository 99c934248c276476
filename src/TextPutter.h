#pragma once

#include <QPointer>
#include <QString>

namespace platform::display {
class Container;
class TextField;
}

// How display elements, dialogs and form fields put text into the text
// fields drawn in the editor: one-line captions shrunk to their box, and
// multi-line areas with server HTML, links, justification and vertical
// centring. Either can replace the live field by a snapshot of its
// container, which draws faster and looks the same on every device. The
// sizes of the text just placed stay readable in the lastInfo members until
// the next call, whichever field it is for.
class TextPutter
{
public:
    // A putter for one element clip and its field: its first text-field
    // child, none when it has none. Both are forgotten when they are deleted.
    explicit TextPutter(platform::display::Container& targ);

    QPointer<platform::display::Container> target;
    QPointer<platform::display::TextField> txt;

    // The name of a container's snapshot of its one-line field.
    static inline const QString snapshotName = QStringLiteral("removeThis");

    // Snapshot resolution for calls that pass 0 or less.
    static double defaultResolution;
    static unsigned lastInfo_numLines;
    static double lastInfo_textWidth;
    static double lastInfo_textHeidth;
    // Set by onTextArea only: the first line's height times the lines
    // without the empty ones at the end.
    static double lastInfo_realTextHeight;

    static void OnButton(platform::display::TextField& textField, const QString& text, bool arabic = false,
                         bool replaceWithBitmap = false, bool useCash = false, bool arabicNumber = false,
                         double captureResolution = 0, bool splitTheExtraText = false, bool dynamicWidth = false);
    // Returns the field's text width.
    static double onTextArea(platform::display::TextField& textField, const QString& text, bool arabic = false,
                             bool replaceWithBitmap = false, bool useCash = false, double captureResolution = 0,
                             bool align = true, bool convertSerevHTML = false, qint64 linksColor = -1,
                             bool generateLinksForURLs = false, double VerticalAlign_verticalHeight = 0,
                             bool splitIfToLong = false);
    static void OnBigField(platform::display::TextField& textField, const QString& text, bool arabic = false,
                           bool captureBitmap = false, double captureResolution = 0);
    static void onStaticArea(platform::display::TextField& textField, const QString& text, bool arabic = false,
                             bool replaceWithBitmap = false, bool useCash = false, double captureResolution = 0,
                             bool justify = true);

private:
    static double resolutionOr(double captureResolution);
    static void putLine(platform::display::TextField& field, const QString& text, bool arabic, bool useCash,
                        bool arabicNumber);
    static void fitLine(platform::display::TextField& field, const QString& text, bool arabic, bool useCash,
                        bool arabicNumber, bool splitTheExtraText);
    static void removeSnapshot(platform::display::TextField& field);
    static void addSnapshot(platform::display::TextField& field, double resolution);
    static void putArea(platform::display::TextField& field, const QString& text, bool arabic, bool useCash,
                        bool justify, bool autoSize);
    static void keepSizes(const platform::display::TextField& field);
};
