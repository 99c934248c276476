#pragma once

#include <QString>

// Tidies an address or path typed or stored by hand before it is loaded.
class URLCorrector
{
public:
    URLCorrector() = delete;

    // Blanks (only U+0020) off both ends, every backslash turned into "/".
    static QString correct(const QString& url);
};
