/*
 * Finds the text between the outer spaces by index, then copies that part once and converts it.
 */
#include "URLCorrector.h"

QString URLCorrector::correct(const QString& url)
{
    qsizetype start = 0;
    qsizetype end = url.size();
    while (start < end && url[start] == u' ')
        ++start;
    while (end > start && url[end - 1] == u' ')
        --end;
    return url.mid(start, end - start).replace(u'\\', u'/');
}
