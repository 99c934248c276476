#pragma once

#include "platform/display/Clip.h"

#include <QPointer>
#include <QString>

namespace platform::display {
class TextField;
}

namespace appManager::displayContentElemets {

// One line of shaped text in a field drawn in the editor: titles, captions,
// labels and amounts. The field gives font, size, colour and box; the text
// putter shapes the text, shrinks it to the box and replaces the field by a
// snapshot.
class TitleText : public platform::display::Clip
{
    Q_OBJECT
public:
    static inline const QString LEFT = QStringLiteral("LEFT");
    static inline const QString RIGHT = QStringLiteral("RIGHT");

    // Takes the child "text_txt", else the first text field among its
    // children; a clip without one is a layout fault.
    Q_INVOKABLE TitleText();

    void setUp(const QString& title, bool arabicText = true, bool splitIfToLong = false, unsigned resolution = 0,
               bool replaceWithBitmap = true, bool dynamicWidth = false);
    // A number in groups (of splitRange_p characters joined by car_p); the
    // title of the last setUp stays the one a later layout shows.
    void setUp2(const QString& title, bool arabicText = true, bool splitIfToLong = false, unsigned resolution = 0,
                bool replaceWithBitmap = true, int splitRange_p = 0, const QString& car_p = QStringLiteral(","),
                const QString& direction_p = RIGHT, bool reverse_p = false);
    void setUpMultiline(const QString& content, bool arabicText = true, unsigned resolution = 0);

    // The shaped text as the field holds it; setting it is setUp with the defaults.
    QString text() const;
    void setText(const QString& value) { setUp(value); }
    // Resize the field and lay the stored title out again.
    void setWidth(double w) override;
    void setHeight(double h) override;
    void color(unsigned colorNum);
    void changeFontSize(int newFontSize, bool updateInterfaceInstantly = false);

    static QString split(const QString& value, int range, const QString& separator, const QString& direction,
                         bool reverse);

    platform::display::TextField* txt_txt() const { return myText; }

private:
    void layOut();

    QPointer<platform::display::TextField> myText;
    QString title;
    bool arabicText = true;
    bool splitIfToLong = false;
    unsigned resolution = 0;
    bool replaceWithBitmap = true;
    bool dynamicWidth = false;
};

} // namespace appManager::displayContentElemets
