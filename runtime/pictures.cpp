// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "language.h"
#include "twips.h"

#include <QBuffer>
#include <QFile>
#include <QFuture>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <cstring>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace rt {

// In logical pixels: a 2x copy counts half its pixels.
int Picture::widthTwips() const { return toTwips(qRound(image.deviceIndependentSize().width())); }
int Picture::heightTwips() const { return toTwips(qRound(image.deviceIndependentSize().height())); }

QImage inDrawingForm(QImage image)
{
    if (image.isNull())
        return image;
    bool seeThrough = false;
    if (image.hasAlphaChannel()) {
        image = std::move(image).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height() && !seeThrough; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            seeThrough = std::any_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) != 255; });
        }
    }
    return std::move(image).convertToFormat(seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

namespace {

QString pathOf(const QString& name) { return QStringLiteral(":/assets/") + name; }

// Decoded pictures take their memory in a mapping of their own, given back whole when the picture goes. On
// the heap, each large picture let go would leave a hole that the next, of another size, does not fill, and
// a game that shows one screen of pictures after another would keep growing.
#if __has_include(<sys/mman.h>)
struct Mapping {
    void* address;
    std::size_t bytes;
};

QImage mappedImage(QSize size, QImage::Format format)
{
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    void* address =
        bytes ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) : MAP_FAILED;
    if (address == MAP_FAILED)
        return QImage(size, format);
    return QImage(
        static_cast<uchar*>(address), size.width(), size.height(), bytesPerLine, format,
        [](void* info) {
            auto* m = static_cast<Mapping*>(info);
            munmap(m->address, m->bytes);
            delete m;
        },
        new Mapping{address, bytes});
}
#else
QImage mappedImage(QSize size, QImage::Format format) { return QImage(size, format); }
#endif

// A file decoded into its drawing form, in a mapping of its own: a JPEG straight into it, anything else
// through one copy, converted in place once the reader (which keeps its own copy of a GIF) has gone. Read
// from the file's bytes rather than the file, so that Qt does not copy the image to mark a 2x file's
// density by its name (decode() does).
QImage decodeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {}; // not embedded: the caller says which
    QImage decoded;
    {
        QImageReader reader(&file);
        if (reader.format() == "jpeg") {
            QImage image = mappedImage(reader.size(), QImage::Format_RGB32);
            if (reader.read(&image) && image.format() == QImage::Format_RGB32)
                return image;
            return inDrawingForm(QImage(path)); // a grey JPEG, say
        }
        const QByteArray format = reader.format();
        file.seek(0);
        QByteArray bytes = file.readAll();
        QBuffer buffer(&bytes);
        QImageReader fromBytes(&buffer, format);
        if (!fromBytes.read(&decoded))
            return {};
    }
    decoded = inDrawingForm(std::move(decoded));
    QImage image = mappedImage(decoded.size(), decoded.format());
    for (int y = 0; y < decoded.height(); ++y)
        std::memcpy(image.scanLine(y), decoded.constScanLine(y), std::size_t(decoded.width()) * 4);
    return image;
}

// The name of a picture's 2x copy: "range/sky@2x.jpg".
QString copyName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) + QStringLiteral("@2x") + name.mid(dot) : name;
}

// The picture's 2x copy where drawn above 100 %, which Qt draws at half its pixel size, else the file itself.
QImage decode(const QString& name, bool twice)
{
    const QString path = pathOf(name);
    if (twice) {
        const QString copyPath = pathOf(copyName(name));
        if (copyPath != path && QFile::exists(copyPath)) {
            QImage copy = decodeFile(copyPath);
            copy.setDevicePixelRatio(2);
            return copy;
        }
    }
    return decodeFile(path);
}

int pictureScale = 1;

bool doubleDensity() { return pictureScale > 1 || (qGuiApp && qGuiApp->devicePixelRatio() > 1.0); }

// The 2x copy drawn at 100 % is cached apart from the picture itself.
const QString kLargeCopy = QStringLiteral("@2x:");
QString nameOf(const QString& key) { return key.startsWith(kLargeCopy) ? key.mid(kLargeCopy.size()) : key; }

// A decoded picture, or one being decoded on the worker.
struct Entry {
    QImage image;
    QFuture<QImage> prepared;

    // The image, waiting for the worker if it is still at it.
    const QImage& ready()
    {
        if (prepared.isValid()) {
            image = prepared.result();
            prepared = {};
        }
        return image;
    }
    bool unused() const { return prepared.isValid() ? true : image.isDetached(); }
};

QHash<QString, Entry>& cache()
{
    static QHash<QString, Entry> pictures;
    return pictures;
}

// One thread, so that preparing never takes more than one core from the screen in play.
QThreadPool& worker()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(5000);
        return p;
    }();
    return *pool;
}

QHash<QString, Entry>::iterator letGo(QHash<QString, Entry>::iterator it)
{
    it->prepared.cancel(); // one not yet started is not decoded at all
    return cache().erase(it);
}

} // namespace

QString inEdition(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (currentLanguage() != Language::English || dot <= 0)
        return name;
    const QString english = name.left(dot) + QStringLiteral(".en") + name.mid(dot);
    return QFile::exists(pathOf(english)) ? english : name;
}

Picture picture(const QString& name)
{
    if (name.isEmpty())
        return {};
    auto it = cache().find(name);
    if (it == cache().end()) {
        it = cache().insert(name, Entry{decode(name, doubleDensity()), {}});
        if (it->image.isNull())
            qWarning("picture %s is not embedded", qPrintable(name));
    }
    return {it->ready(), name};
}

QString pictureKey(const QString& name, qreal scale)
{
    // Closest on a log scale: the 2x copy once the drawing is more than sqrt(2) times the 1x copy's size.
    if (name.isEmpty() || doubleDensity() || scale <= M_SQRT2 || !QFile::exists(pathOf(copyName(name))))
        return name;
    return kLargeCopy + name;
}

Picture picture(const QString& name, qreal scale)
{
    const QString key = pictureKey(name, scale);
    if (key == name)
        return picture(name);
    auto it = cache().find(key);
    if (it == cache().end())
        it = cache().insert(key, Entry{decode(name, true), {}});
    return {it->ready(), name};
}

void preparePictures(const QStringList& keys)
{
    for (const QString& key : keys)
        if (!key.isEmpty() && !cache().contains(key))
            cache().insert(key,
                           Entry{{},
                                 QtConcurrent::run(&worker(), decode, nameOf(key),
                                                   doubleDensity() || key.startsWith(kLargeCopy))});
}

bool pictureInCache(const QString& name) { return cache().contains(name); }
void keepOnlyPictures(const QSet<QString>& names)
{
    for (auto it = cache().begin(); it != cache().end();)
        it = !names.contains(it.key()) && !names.contains(nameOf(it.key())) && it->unused() ? letGo(it) : std::next(it);
}

void releaseUnusedPictures() { keepOnlyPictures({}); }

void releaseIfUnused(const QString& name)
{
    for (const QString& key : {name, kLargeCopy + name}) {
        auto it = cache().find(key);
        if (it != cache().end() && it->unused())
            letGo(it);
    }
}

void setPictureScale(int scale)
{
    if (scale == pictureScale)
        return;
    pictureScale = scale;
    for (auto it = cache().begin(); it != cache().end();) // what is held stays until its image asks again
        it = letGo(it);
}

void stopPreparingPictures()
{
    for (Entry& e : cache())
        e.prepared.cancel();
    worker().waitForDone();
    cache().clear();
}

qreal stretchOf(const QString& name, QSize drawn)
{
    const QSize own = pictureSize(name);
    return own.isEmpty() ? 1 : qMin(qreal(drawn.width()) / own.width(), qreal(drawn.height()) / own.height());
}

QSize pictureSize(const QString& name)
{
    const QSize size = QImageReader(pathOf(name)).size();
    if (!size.isValid())
        qWarning("picture %s is not embedded", qPrintable(name));
    return size;
}

} // namespace rt
