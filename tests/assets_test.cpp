// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture the manifest names is embedded twice, at its listed size and at twice that size for
// high-density screens (name@2x.ext), each in its stored format, at its exact size, with a transparent
// colour where it lies over other pictures, and (JPEG) in baseline 4:4:4 form. The 2x copy shows the same
// picture, and the pictures that lie over their scene are exact crops of it, at both sizes.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

const QString kRoot = QStringLiteral(":/assets/");

struct Row {
    int line = 0;
    QString path;
    QString format; // GIF or JPEG
    int width = 0, height = 0;
    QString transparent; // yes, no or checker
    QString problem;     // set when the manifest line itself is malformed
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.path.toStdString(); }

// The embedded name of a picture at a scale: range/sky.jpg, range/sky@2x.jpg.
QString atScale(const QString& path, int scale)
{
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

QImage load(const QString& path)
{
    QImage img(kRoot + path);
    return img.isNull() ? img : img.convertToFormat(QImage::Format_ARGB32);
}

// One manifest row at one of its two sizes.
struct Case {
    Row row;
    int scale = 1;
};

void PrintTo(const Case& c, std::ostream* os) { *os << atScale(c.row.path, c.scale).toStdString(); }

std::vector<Row> readManifest()
{
    std::vector<Row> rows;
    QFile f(kRoot + QStringLiteral("manifest.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return rows;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cols = lines[i].split(QLatin1Char('\t'));
        Row r;
        r.line = i + 1;
        r.path = cols.value(0).trimmed();
        r.format = cols.value(1);
        bool okW = false, okH = false;
        r.width = cols.value(2).toInt(&okW);
        r.height = cols.value(3).toInt(&okH);
        r.transparent = cols.value(4);
        if (cols.size() != 7)
            r.problem = QStringLiteral("has %1 columns, want 7").arg(cols.size());
        else if (r.format != QLatin1String("GIF") && r.format != QLatin1String("JPEG"))
            r.problem = QStringLiteral("format '%1' is neither GIF nor JPEG").arg(r.format);
        else if (!okW || !okH || r.width <= 0 || r.height <= 0)
            r.problem = QStringLiteral("size '%1 x %2' is not two positive numbers").arg(cols[2], cols[3]);
        else if (r.transparent != QLatin1String("yes") && r.transparent != QLatin1String("no")
                 && r.transparent != QLatin1String("checker"))
            r.problem = QStringLiteral("transparent '%1' is not yes, no or checker").arg(r.transparent);
        else if (r.format == QLatin1String("JPEG") && r.transparent != QLatin1String("no"))
            r.problem = QStringLiteral("a JPEG cannot have a transparent colour");
        rows.push_back(r);
    }
    return rows;
}

const std::vector<Row>& manifest()
{
    static const std::vector<Row> rows = readManifest();
    return rows;
}

// Walks the JPEG segments up to the scan. Returns the start-of-frame marker (0xC0 baseline, 0xC2
// progressive, ...) and whether every component is sampled 1x1, or nothing if the stream is broken.
struct Frame {
    int marker = 0;
    bool fullChroma = true;
};
std::optional<Frame> jpegFrame(const QByteArray& d)
{
    auto at = [&](qsizetype i) { return static_cast<unsigned char>(d[i]); };
    std::optional<Frame> frame;
    qsizetype i = 2;
    while (i + 4 <= d.size()) {
        if (at(i) != 0xFF)
            return std::nullopt;
        const int m = at(i + 1);
        if (m == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (m == 0xD9 || m == 0xDA) // end of image, start of scan
            break;
        const qsizetype len = (at(i + 2) << 8) | at(i + 3);
        if (len < 2 || i + 2 + len > d.size())
            return std::nullopt;
        // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC)
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            Frame f{m, true};
            const int components = len >= 8 ? at(i + 9) : 0;
            for (int c = 0; c < components && i + 11 + 3 * c < d.size(); ++c)
                f.fullChroma = f.fullChroma && at(i + 11 + 3 * c) == 0x11;
            frame = f;
        }
        i += 2 + len;
    }
    return frame;
}

class Picture : public ::testing::TestWithParam<Case> {};

TEST_P(Picture, MatchesManifest)
{
    const Row& r = GetParam().row;
    const int scale = GetParam().scale;
    const QString path = atScale(r.path, scale);
    const std::string name = path.toStdString();
    ASSERT_TRUE(r.problem.isEmpty()) << "manifest line " << r.line << " (" << r.path.toStdString() << ") "
                                     << r.problem.toStdString();

    QFile f(kRoot + path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name << ": not embedded";
    const QByteArray data = f.readAll();

    if (r.format == QLatin1String("GIF")) {
        ASSERT_TRUE(data.startsWith("GIF87a") || data.startsWith("GIF89a")) << name << ": not a GIF";
    } else {
        ASSERT_TRUE(data.startsWith("\xFF\xD8\xFF")) << name << ": not a JPEG";
        const std::optional<Frame> frame = jpegFrame(data);
        ASSERT_TRUE(frame.has_value()) << name << ": broken JPEG segments or no frame header";
        EXPECT_EQ(frame->marker, 0xC0) << name << ": not baseline (SOF marker 0x" << std::hex << frame->marker << ")";
        EXPECT_TRUE(frame->fullChroma) << name << ": chroma subsampled, want 4:4:4";
    }

    QImage img;
    ASSERT_TRUE(img.loadFromData(data)) << name << ": does not decode";
    EXPECT_EQ(img.width(), r.width * scale) << name << ": width";
    EXPECT_EQ(img.height(), r.height * scale) << name << ": height";

    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    auto opaque = [&](int x, int y) { return qAlpha(argb.pixel(x, y)) != 0; };
    int clear = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            clear += !opaque(x, y);
    if (r.transparent == QLatin1String("no")) {
        EXPECT_EQ(clear, 0) << name << ": should be opaque but has transparent pixels";
        return;
    }
    EXPECT_TRUE(img.hasAlphaChannel()) << name << ": no transparent colour";
    EXPECT_GT(clear, 0) << name << ": no transparent pixel";
    EXPECT_LT(clear, argb.width() * argb.height()) << name << ": nothing but transparent pixels";
    if (r.transparent == QLatin1String("checker")) {
        // see-through: of any two neighbouring pixels at least one is transparent (the 2x copy too: its
        // checker keeps the one-pixel pitch)
        int touching = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                if (opaque(x, y)
                    && ((x + 1 < argb.width() && opaque(x + 1, y)) || (y + 1 < argb.height() && opaque(x, y + 1))))
                    ++touching;
        EXPECT_EQ(touching, 0) << name << ": not an every-other-pixel checker";
    }
}

// The 2x copy is the same drawing at twice the density: halved again (each 2 x 2 block averaged) it
// matches the 1x picture up to edge smoothing and compression, so a copy left over from an older drawing
// or cut from the wrong place shows. Transparent pictures also keep their outline.
class BothSizes : public ::testing::TestWithParam<Row> {};

TEST_P(BothSizes, ShowTheSamePicture)
{
    const Row& r = GetParam();
    ASSERT_TRUE(r.problem.isEmpty()) << "manifest line " << r.line << " " << r.problem.toStdString();
    const QImage one = load(r.path), two = load(atScale(r.path, 2));
    ASSERT_FALSE(one.isNull() || two.isNull()) << r.path.toStdString() << ": a copy does not decode";
    ASSERT_EQ(two.size(), one.size() * 2) << r.path.toStdString();
    double diff = 0;
    int both = 0, outlineMismatch = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            int opaque = 0, sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = two.pixel(2 * x + dx, 2 * y + dy);
                    if (qAlpha(p) == 0)
                        continue;
                    ++opaque;
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p);
                }
            const QRgb q = one.pixel(x, y);
            // a checker panel is opaque on every other pixel at either size: compare colours only
            if (r.transparent == QLatin1String("yes") && (qAlpha(q) != 0) != (opaque >= 2))
                ++outlineMismatch;
            if (qAlpha(q) == 0 || opaque == 0)
                continue;
            ++both;
            diff += std::abs(qRed(q) - sum[0] / double(opaque)) + std::abs(qGreen(q) - sum[1] / double(opaque))
                + std::abs(qBlue(q) - sum[2] / double(opaque));
        }
    ASSERT_GT(both, 0) << r.path.toStdString() << ": no pixel shown at both sizes";
    const double meanDiff = diff / (3.0 * both);
    EXPECT_LT(meanDiff, 6.0) << r.path.toStdString() << ": the 2x copy differs from the 1x picture by " << meanDiff
                             << " per channel on average";
    EXPECT_LT(outlineMismatch, one.width() * one.height() / 12)
        << r.path.toStdString() << ": the 2x copy's outline differs from the 1x picture's in " << outlineMismatch
        << " pixels";
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const Row& r : manifest())
        for (int scale : {1, 2})
            all.push_back({r, scale});
    return all;
}

// range/balloon0.gif -> range_balloon0_gif, and with its size range_balloon0_gif_2x; a path listed twice
// gets its line number too, so that the duplicate is reported by the test below instead of stopping the
// whole program.
std::string pathName(const Row& r, std::set<std::string>& taken, const std::string& suffix)
{
    std::string s;
    for (const QChar c : r.path)
        s += c.isLetterOrNumber() && c.unicode() < 128 ? static_cast<char>(c.unicode()) : '_';
    s += suffix;
    if (!taken.insert(s).second)
        s += "_line" + std::to_string(r.line);
    return s;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    static std::set<std::string> taken;
    return pathName(info.param.row, taken, "_" + std::to_string(info.param.scale) + "x");
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    static std::set<std::string> taken;
    return pathName(info.param, taken, "");
}

INSTANTIATE_TEST_SUITE_P(Manifest, Picture, ::testing::ValuesIn(cases()), caseName);
INSTANTIATE_TEST_SUITE_P(Manifest, BothSizes, ::testing::ValuesIn(manifest()), rowName);

// The strips of the range and the covers of the gunfight lie over their scene where the screen shows them:
// they must be the scene's own pixels there, at both sizes, or hiding one would change the view.
TEST(Crops, AreTheScenesOwnPixelsAtBothSizes)
{
    struct Crop {
        const char* piece;
        const char* scene;
        int x, y; // where the piece lies on the scene, in 1x pixels
    };
    const Crop crops[] = {
        {"range/sky.jpg", "range/range.jpg", 0, 0},
        {"range/beam.jpg", "range/range.jpg", 0, 32},
        {"range/floor.jpg", "range/range.jpg", 0, 392}, // its last rows reach below the scene
        {"gunfight/cover_left.jpg", "gunfight/forest.jpg", 0, 0},
        {"gunfight/cover_right.jpg", "gunfight/forest.jpg", 264, 0},
        {"gunfight/cover_middle.jpg", "gunfight/forest.jpg", 136, 208}, // likewise
    };
    for (const Crop& c : crops)
        for (int scale : {1, 2}) {
            const QString piecePath = atScale(QString::fromLatin1(c.piece), scale);
            const QImage piece = load(piecePath), scene = load(atScale(QString::fromLatin1(c.scene), scale));
            ASSERT_FALSE(piece.isNull() || scene.isNull()) << piecePath.toStdString() << ": not embedded";
            const QRect over = QRect(c.x * scale, c.y * scale, piece.width(), piece.height()) & scene.rect();
            ASSERT_GT(over.height(), piece.height() * 9 / 10) << piecePath.toStdString() << ": lies off its scene";
            double diff = 0;
            for (int y = over.top(); y <= over.bottom(); ++y)
                for (int x = over.left(); x <= over.right(); ++x) {
                    const QRgb p = piece.pixel(x - c.x * scale, y - c.y * scale), q = scene.pixel(x, y);
                    diff +=
                        std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
                }
            const double meanDiff = diff / (3.0 * over.width() * over.height());
            EXPECT_LT(meanDiff, 2.0) << piecePath.toStdString() << " differs from " << c.scene << " by " << meanDiff
                                     << " per channel on average";
        }
}

TEST(Manifest, NamesEveryEmbeddedPictureOnce)
{
    ASSERT_FALSE(manifest().empty()) << "assets/manifest.tsv is not embedded or has no rows";
    QSet<QString> listed;
    for (const Row& r : manifest()) {
        EXPECT_FALSE(listed.contains(r.path)) << r.path.toStdString() << ": listed twice";
        listed.insert(r.path);
    }
    QDirIterator it(kRoot, QDir::Files, QDirIterator::Subdirectories);
    int embedded = 0;
    while (it.hasNext()) {
        const QString path = it.next().mid(kRoot.size());
        if (path == QLatin1String("manifest.tsv"))
            continue;
        ++embedded;
        QString base = path;
        base.replace(QLatin1String("@2x."), QLatin1String("."));
        EXPECT_TRUE(listed.contains(base)) << path.toStdString() << ": embedded but not in the manifest";
    }
    EXPECT_GT(embedded, 0) << "no picture embedded under " << kRoot.toStdString();
}

// The build embeds what the manifest lists: a picture under assets/ without its row would be left out.
TEST(Manifest, ListsEveryPictureUnderAssets)
{
    QSet<QString> listed;
    for (const Row& r : manifest())
        listed.insert(r.path);
    const QString folder = QStringLiteral(GAME_SOURCE_DIR "/assets/");
    int pictures = 0;
    for (QDirIterator it(folder, {"*.gif", "*.jpg", "*.jpeg", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QString path = it.next().mid(folder.size());
        ++pictures;
        path.replace(QLatin1String("@2x."), QLatin1String("."));
        EXPECT_TRUE(listed.contains(path)) << "assets/" << path.toStdString() << " is in no manifest row";
    }
    EXPECT_GT(pictures, 0) << "no picture under " << folder.toStdString();
}

} // namespace
