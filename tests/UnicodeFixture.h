#pragma once

#include "Unicode.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <string>

// Code points make a failing line readable, as glyphs would not be.
inline std::string hex(const QString& text)
{
    QStringList units;
    for (QChar ch : text)
        units << QString::number(ch.unicode(), 16).toUpper();
    return units.join(u' ').toStdString();
}

// An engine as the running application has it: the entry class takes "/",
// "\" and ":" out of the never-left-to-right set and puts "." in, before any
// text is shaped. The class-wide options are put back after each test.
class UnicodeFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedEstesna = Unicode::estesna;
        Unicode::estesna = QStringLiteral(u"-[]\u00BB\u00AB)(\".");
        engine = std::make_unique<Unicode>();
    }
    void TearDown() override
    {
        Unicode::estesna = savedEstesna;
        Unicode::convertToArabicNumber = false;
        Unicode::newFontMode = false;
        Unicode::smartTextAlign = false;
        Unicode::forceToEnglish.clear();
    }

    static QString codes(std::initializer_list<char16_t> units)
    {
        return QString::fromUtf16(units.begin(), qsizetype(units.size()));
    }

    std::unique_ptr<Unicode> engine;

private:
    QString savedEstesna;
};
