#pragma once

#include "platform/display/Stage.h"
#include "platform/screens/Library.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace platform::screens {

// Pictures of every screen, to check them by eye (tools/screens): each symbol
// of a library alone on the stage at each of its labels (frame 1 when it has
// none), cropped to what it draws, and one sheet of them all with their names.
class ContactSheet {
public:
    struct Shot {
        QString symbol;
        QString frame;  // the label, or "1"
        QImage image;  // none when the symbol could not be built
        QString fault;  // why not
        // "Symbol.png", or "Symbol-label.png" for a symbol with labels.
        QString fileName() const;
    };

    // The pictures of every symbol, on the background colour.
    static std::vector<Shot> take(const Library& library, display::Stage& stage, QColor background);
    // The pictures shrunk into a grid, each with its symbol and frame under it
    // (and a fault in red in place of a picture).
    static QImage sheet(const std::vector<Shot>& shots, QColor background);
    // Writes every picture, the sheet as "sheet.png" and a page of all the
    // pictures as "index.html" into the folder. False, and logged, when a
    // file could not be written.
    static bool write(const std::vector<Shot>& shots, const QString& folder, QColor background);

private:
    static Shot shoot(const Library& library, display::Stage& stage, const QString& symbol, const QString& frame,
                      QColor background);
};

}  // namespace platform::screens
