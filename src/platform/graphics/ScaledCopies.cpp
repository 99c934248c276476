/*
 * Keeps scaled pictures in a per-thread QCache, keyed by QImage::cacheKey() and target size;
 * find() looks there and make() fills it.
 */
#include "platform/graphics/ScaledCopies.h"

#include <QCache>
#include <QHashFunctions>

namespace platform::graphics {

namespace {

struct Key {
    qint64 picture;
    QSize size;
    friend bool operator==(const Key& a, const Key& b) { return a.picture == b.picture && a.size == b.size; }
};

size_t qHash(const Key& key, size_t seed = 0)
{
    return qHashMulti(seed, key.picture, key.size.width(), key.size.height());
}

QCache<Key, QImage>& copies()
{
    thread_local QCache<Key, QImage> kept(ScaledCopies::budgetBytes);
    return kept;
}

}  // namespace

const QImage* ScaledCopies::find(const QImage& picture, QSize size)
{
    // The cache owns the result, and a later make() on this thread may delete it.
    return copies().object(Key{picture.cacheKey(), size});
}

QImage ScaledCopies::make(const QImage& picture, QSize size)
{
    QImage copy = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Cost is counted in bytes: a 1024 by 1024 copy takes 4 MiB, so eight fill the budget.
    // insert() may delete its object at once, hence the separate `copy` to return.
    copies().insert(Key{picture.cacheKey(), size}, new QImage(copy), copy.sizeInBytes());
    return copy;
}

}  // namespace platform::graphics
