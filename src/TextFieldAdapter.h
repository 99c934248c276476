#pragma once

#include "UnicodeTextField.h"

#include <QString>

namespace platform::text {
class TextEngine;
}

// The shaping engine's view of a real text field: the field's own formats
// travel through the engine unchanged, and a run the engine makes up (a line
// break) takes the format of the text before it.
class TextFieldAdapter : public UnicodeTextField
{
public:
    explicit TextFieldAdapter(platform::text::TextEngine& field,
                              QString description = QStringLiteral("[object TextField]"));

    double width() const override;
    double defaultFontSize() const override;
    void setWordWrap(bool on) override;

    QString text() const override;
    void setText(const QString& plain) override;
    void setHtmlText(const QString& html) override;

    std::optional<QRectF> charBoundaries(int index) const override;

    Fragment fragment(int begin, int end) const override;
    void appendFragment(const Fragment& fragment) override;

    QString describe() const override { return description; }

    double textHeight() const override;
    QString alignment() const override;
    void autoSizeAboutCentre() override;

private:
    platform::text::TextEngine& field;
    QString description;
};
