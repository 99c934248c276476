#pragma once

#include <QString>
#include <QStringView>

// The lam-alef ligatures of a shaped line, formed after the letters got their
// joining forms, and the removal of no-break spaces, which fields would draw.
class UnicodeLaCorrector
{
public:
    UnicodeLaCorrector() = delete;

    static QString laCorrection(QStringView str);
};
