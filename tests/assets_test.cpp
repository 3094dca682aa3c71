// Every picture the manifest names is embedded, in its stored format, at its exact size, with a
// transparent colour where it lies over other pictures, and (JPEG) in baseline 4:4:4 form.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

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
    QString format;      // GIF or JPEG
    int width = 0, height = 0;
    QString transparent; // yes, no or checker
    QString problem;     // set when the manifest line itself is malformed
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.path.toStdString(); }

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

class Picture : public ::testing::TestWithParam<Row> {};

TEST_P(Picture, MatchesManifest)
{
    const Row& r = GetParam();
    const std::string name = r.path.toStdString();
    ASSERT_TRUE(r.problem.isEmpty()) << "manifest line " << r.line << " (" << name << ") "
                                     << r.problem.toStdString();

    QFile f(kRoot + r.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name << ": not embedded";
    const QByteArray data = f.readAll();

    if (r.format == QLatin1String("GIF")) {
        ASSERT_TRUE(data.startsWith("GIF87a") || data.startsWith("GIF89a")) << name << ": not a GIF";
    } else {
        ASSERT_TRUE(data.startsWith("\xFF\xD8\xFF")) << name << ": not a JPEG";
        const std::optional<Frame> frame = jpegFrame(data);
        ASSERT_TRUE(frame.has_value()) << name << ": broken JPEG segments or no frame header";
        EXPECT_EQ(frame->marker, 0xC0) << name << ": not baseline (SOF marker 0x" << std::hex
                                       << frame->marker << ")";
        EXPECT_TRUE(frame->fullChroma) << name << ": chroma subsampled, want 4:4:4";
    }

    QImage img;
    ASSERT_TRUE(img.loadFromData(data)) << name << ": does not decode";
    EXPECT_EQ(img.width(), r.width) << name << ": width";
    EXPECT_EQ(img.height(), r.height) << name << ": height";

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
        // see-through: of any two neighbouring pixels at least one is transparent
        int touching = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                if (opaque(x, y) && ((x + 1 < argb.width() && opaque(x + 1, y))
                                     || (y + 1 < argb.height() && opaque(x, y + 1))))
                    ++touching;
        EXPECT_EQ(touching, 0) << name << ": not an every-other-pixel checker";
    }
}

// range/balloon0.gif -> range_balloon0_gif; a path listed twice gets its line number too, so that
// the duplicate is reported by the test below instead of stopping the whole program.
std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    static std::set<std::string> taken;
    std::string s;
    for (const QChar c : info.param.path)
        s += c.isLetterOrNumber() && c.unicode() < 128 ? static_cast<char>(c.unicode()) : '_';
    if (s.empty() || !taken.insert(s).second)
        s += "_line" + std::to_string(info.param.line);
    return s;
}

INSTANTIATE_TEST_SUITE_P(Manifest, Picture, ::testing::ValuesIn(manifest()), rowName);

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
        EXPECT_TRUE(listed.contains(path)) << path.toStdString() << ": embedded but not in the manifest";
    }
    EXPECT_GT(embedded, 0) << "no picture embedded under " << kRoot.toStdString();
}

} // namespace
