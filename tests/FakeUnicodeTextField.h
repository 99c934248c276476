/*
 * Stands in for a real text field with arithmetic in place of font metrics, so a line break can be
 * worked out by hand. The text and a list of formats run in parallel, one entry per character;
 * setText, setHtmlText and appendFragment keep them equally long, and fragment and formatAt rely
 * on that.
 */
#pragma once

#include "UnicodeTextField.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

// A field laid out on one line with fixed advances, for the line breaker.
// Its rich text knows only tags: each run's format is the list of tags open
// around it. It counts the box queries the breaker makes.
class FakeUnicodeTextField : public UnicodeTextField
{
public:
    explicit FakeUnicodeTextField(double width, double advance = 10) : fieldWidth(width), advance(advance) {}

    // Characters of another width than the rest, such as a wide glyph.
    QHash<QChar, double> advances;
    // When false, charBoundaries has no box for any character, so callers can be tested without
    // measurements.
    bool embeddedFonts = true;
    bool wordWrap = true;
    int boxQueries = 0;

    double width() const override { return fieldWidth; }
    double defaultFontSize() const override { return 20; }
    void setWordWrap(bool on) override { wordWrap = on; }
    QString text() const override { return plain; }

    void setText(const QString& text) override
    {
        plain = text;
        formats = QStringList(int(text.size()), QString());
    }

    void setHtmlText(const QString& html) override
    {
        lastHtml = html;
        setText(QString());
        // The tags open at this point, outermost first. "<b>a</b>c" gives the text "ac" with the
        // formats "<b>" and an empty string.
        QStringList open;
        for (qsizetype i = 0; i < html.size(); ++i) {
            // A "<" with no ">" after it is kept as an ordinary character.
            const qsizetype close = html.at(i) == u'<' ? html.indexOf(u'>', i) : -1;
            if (close < 0) {
                plain += html.at(i);
                formats << open.join(QString());
                continue;
            }
            const QString tag = html.mid(i, close + 1 - i);
            // A closing tag removes the innermost open one without comparing names, so the markup
            // must be properly nested.
            if (tag.startsWith(QStringLiteral("</")))
                open.removeLast();
            else
                open << tag;
            i = close;
        }
    }

    std::optional<QRectF> charBoundaries(int index) const override
    {
        ++const_cast<FakeUnicodeTextField*>(this)->boxQueries;
        if (!embeddedFonts || index < 0 || index >= plain.size())
            return std::nullopt;
        // With one common width the left edge is a product. Otherwise the advances before the
        // index are added: with a "W" of 20, the "b" in "aWb" starts at 10 + 20 = 30.
        double left = advances.isEmpty() ? index * advance : 0;
        for (int i = 0; advances.size() && i < index; ++i)
            left += advanceOf(plain.at(i));
        return QRectF(left, 0, advanceOf(plain.at(index)), 20);
    }

    Fragment fragment(int begin, int end) const override
    {
        Fragment runs;
        for (int i = begin; i < end; ++i) {
            // A new run starts only where the format changes, so neighbours with the same tags
            // stay in one run.
            if (runs.isEmpty() || runs.last().format != formats[i])
                runs.append(Run{QString(), formats[i]});
            runs.last().text += plain.at(i);
        }
        return runs;
    }

    void appendFragment(const Fragment& fragment) override
    {
        for (const Run& run : fragment) {
            plain += run.text;
            for (qsizetype i = 0; i < run.text.size(); ++i)
                formats << run.format.toString();
        }
    }

    QString describe() const override { return QStringLiteral("[object TextField]"); }

    // Wrapping as a field would: each line as wide as the field holds.
    double textHeight() const override
    {
        double lines = 0;
        for (const QString& line : plain.split(u'\n')) {
            double width = 0;
            for (QChar ch : line)
                width += advanceOf(ch);
            // Twelve characters of 10 in a field 100 wide make ceil(120/100) = 2 lines, so 40
            // high. An empty line has width 0 and still counts as one.
            lines += wordWrap ? std::max(1.0, std::ceil(width / fieldWidth)) : 1;
        }
        return lines * 20;
    }
    QString alignment() const override { return QStringLiteral("RIGHT"); }
    void autoSizeAboutCentre() override { autoSized = true; }
    bool autoSized = false;
    QString lastHtml;

    QStringList lines() const { return plain.split(u'\n'); }
    QString formatAt(int index) const { return formats[index]; }

private:
    double advanceOf(QChar ch) const { return advances.value(ch, advance); }

    double fieldWidth;
    double advance;
    QString plain;
    QStringList formats;
};
