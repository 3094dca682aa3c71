// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "baked_pictures.h"
#include "twips.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>

namespace rt {

// In logical pixels: a 2x copy counts half its pixels.
int Picture::widthTwips() const { return toTwips(qRound(image.deviceIndependentSize().width())); }
int Picture::heightTwips() const { return toTwips(qRound(image.deviceIndependentSize().height())); }

namespace {
QHash<QString, QImage>& pictureCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

const BakedPicture* baked(const QString& name)
{
    static const QHash<QString, const BakedPicture*> index = [] {
        QHash<QString, const BakedPicture*> byName;
        for (const BakedPicture& p : bakedPictures())
            byName.insert(QString::fromUtf8(p.name), &p);
        return byName;
    }();
    return index.value(name);
}

bool doubleDensity() { return qGuiApp->devicePixelRatio() > 1.0; }

// At 100 % the baked pixels, read in place. Above, the picture's 2x copy (name@2x), which Qt draws at half
// its pixel size, or the picture itself where it has none, decoded.
QImage load(const QString& name)
{
    if (const BakedPicture* p = baked(name); p && !doubleDensity())
        return QImage(bakedPixels() + p->offset, p->width, p->height, p->bytesPerLine, p->format);
    const QString path = QStringLiteral(":/assets/") + name;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (doubleDensity() && dot > 0) {
        QImage twice(path.left(dot) + QStringLiteral("@2x") + path.mid(dot));
        if (!twice.isNull()) {
            twice.setDevicePixelRatio(2);
            return inDrawingForm(std::move(twice));
        }
    }
    return inDrawingForm(QImage(path));
}

// The pages of pictures let go are handed back: the baked pixels' and the embedded files', both read-only
// mappings of the program file, read again from the page cache when next needed. Only whole pages within
// the range are handed back.
void handBackPages(const uchar* from, qsizetype size)
{
#ifdef MADV_DONTNEED
    static const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(from) + page - 1) & ~(page - 1);
    const uintptr_t last = (reinterpret_cast<uintptr_t>(from) + uintptr_t(size)) & ~(page - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#endif
}

QHash<QString, QImage>::iterator letGo(QHash<QString, QImage>::iterator it)
{
    if (const BakedPicture* p = baked(it.key()); p && it.value().constBits() == bakedPixels() + p->offset)
        handBackPages(bakedPixels() + p->offset, p->bytesPerLine * p->height);
    return pictureCache().erase(it);
}

// The embedded files, once a 2x copy is decoded from them.
void handBackPictureFilePages()
{
    static const auto [first, last] = [] {
        auto from = std::numeric_limits<uintptr_t>::max();
        uintptr_t to = 0;
        for (QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QResource file(it.next());
            const auto start = reinterpret_cast<uintptr_t>(file.data());
            from = std::min(from, start);
            to = std::max(to, start + uintptr_t(file.size()));
        }
        return std::pair{from, to};
    }();
    if (last > first)
        handBackPages(reinterpret_cast<const uchar*>(first), qsizetype(last - first));
}
} // namespace

Picture picture(const QString& name)
{
    auto& cache = pictureCache();
    if (name.isEmpty())
        return {};
    auto it = cache.find(name);
    if (it == cache.end()) {
        it = cache.insert(name, load(name));
        if (it.value().isNull())
            qWarning("picture %s is not embedded", qPrintable(name));
    }
    return {it.value(), name};
}

void releaseIfUnused(const QString& name)
{
    auto& cache = pictureCache();
    auto it = cache.find(name);
    if (it != cache.end() && it.value().isDetached())
        letGo(it);
}

void releaseUnusedPictures()
{
    auto& cache = pictureCache();
    for (auto it = cache.begin(); it != cache.end();)
        it = it.value().isDetached() ? letGo(it) : std::next(it);
    if (doubleDensity()) // at 100 % nothing reads the files
        handBackPictureFilePages();
}

QSize pictureSize(const QString& name)
{
    if (const BakedPicture* p = baked(name))
        return QSize(p->width, p->height);
    const QSize size = QImageReader(QStringLiteral(":/assets/") + name).size();
    if (!size.isValid())
        qWarning("picture %s is not embedded", qPrintable(name));
    return size;
}

} // namespace rt
