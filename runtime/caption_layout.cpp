// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_layout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr QChar kIdeographicSpace(0x3000);

bool isSpace(QChar c) { return c == u' ' || c == kIdeographicSpace; }

// Characters that never begin a line (closing marks, small kana, the long vowel mark) or never end one.
bool neverBegins(QChar c)
{
    static const QString marks = QStringLiteral("、。，．,.:;!?！？：；）)」』】〕〉》〗ー～々ゝゞヽヾ・…‥"
                                                "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ");
    return marks.contains(c);
}
bool neverEnds(QChar c) { return QStringLiteral("（(「『【〔〈《〖").contains(c); }

enum class Kind { Hiragana, Katakana, Kanji, Digit, Latin, Punctuation, Sign, Other };

Kind kindOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x3041 && u <= 0x309f)
        return Kind::Hiragana;
    if ((u >= 0x30a1 && u <= 0x30fa) || u == 0x30fc || (u >= 0xff66 && u <= 0xff9f))
        return Kind::Katakana;
    if ((u >= 0x4e00 && u <= 0x9fff) || (u >= 0x3400 && u <= 0x4dbf) || u == 0x3005)
        return Kind::Kanji;
    if (c.isDigit())
        return Kind::Digit;
    if (c.isLetter())
        return Kind::Latin;
    if (neverBegins(c) || neverEnds(c) || c.isPunct())
        return Kind::Punctuation;
    if (c.isSymbol())
        return Kind::Sign;
    return Kind::Other;
}

// Whether two characters may part at a line's end at all.
bool mayPart(QChar before, QChar after)
{
    if (neverBegins(after) || neverEnds(before))
        return false;
    const bool asciiWord =
        before.unicode() < 0x80 && after.unicode() < 0x80 && before.isLetterOrNumber() && after.isLetterOrNumber();
    return !asciiWord;
}

// Whether a phrase ends between the two: after punctuation, where kana gives way to a new word, and
// around signs such as arrows.
bool phraseBreak(QChar before, QChar after)
{
    if (!mayPart(before, after))
        return false;
    const Kind a = kindOf(before), b = kindOf(after);
    if (a == Kind::Punctuation)
        return true;
    if (a == Kind::Hiragana)
        return b != Kind::Hiragana;
    if (a == Kind::Sign || b == Kind::Sign)
        return a != b;
    return false;
}

class TableLayout {
public:
    TableLayout(const QString& text, const QFontMetricsF& fm, qreal width) : t_(text), fm_(fm), width_(width) {}

    QStringList run()
    {
        const int n = int(t_.size());
        int i = 0;
        while (i < n && isSpace(t_[i])) // a run at the very start indents the first line
            ++i;
        if (i == n)
            return {};
        start_ = 0;
        cur_ = i;
        while (i < n) {
            // The next group: text up to the next gap (a run of two or more ideographic spaces).
            const int groupStart = i;
            int groupEnd = i;
            int next = n;
            for (int j = i; j < n;) {
                if (!isSpace(t_[j])) {
                    groupEnd = ++j;
                    continue;
                }
                int ideographic = 0;
                while (j < n && isSpace(t_[j]))
                    ideographic += t_[j++] == kIdeographicSpace;
                if (ideographic >= 2 || j == n) {
                    next = j;
                    break;
                }
            }
            if (cur_ > contentStart() && groupStart > cur_) { // a gap stands between the line and the group
                if (cellsOnLine() < 2 && width(start_, groupEnd) <= width_) {
                    cur_ = groupEnd;
                    i = next;
                    continue;
                }
                closeLine(cur_);
                start_ = cur_ = groupStart;
            }
            place(groupStart, groupEnd);
            i = next;
        }
        closeLine(cur_);
        return lines_;
    }

private:
    qreal width(int from, int to) const { return fm_.horizontalAdvance(t_.mid(from, to - from)); }

    int contentStart() const
    {
        int s = start_;
        while (s < cur_ && isSpace(t_[s]))
            ++s;
        return s;
    }

    // Cells on the line so far: its text parts between ideographic spaces.
    int cellsOnLine() const
    {
        int cells = 0;
        bool inText = false;
        for (int k = contentStart(); k < cur_; ++k) {
            if (t_[k] == kIdeographicSpace)
                inText = false;
            else if (!inText && !isSpace(t_[k]))
                inText = true, ++cells;
        }
        return cells;
    }

    void closeLine(int end)
    {
        while (end > start_ && isSpace(t_[end - 1]))
            --end;
        lines_ << t_.mid(start_, end - start_);
    }

    // Puts the text from `from` to `to` on the line, wrapping where it does not fit.
    void place(int from, int to)
    {
        int p = from;
        while (p < to) {
            if (width(start_, to) <= width_) {
                cur_ = to;
                return;
            }
            int cut = lastBreak(p, to, true);
            if (cut < 0)
                cut = lastBreak(p, to, false);
            if (cut < 0) // not even one character fits: it goes on alone
                cut = p + 1;
            closeLine(cut);
            p = cut;
            while (p < to && isSpace(t_[p]))
                ++p;
            start_ = cur_ = p;
        }
    }

    // The last place after `from` and before `to` where the line may end and still fit: between phrases,
    // or else between any two characters that may part. -1 if there is none.
    int lastBreak(int from, int to, bool phrases) const
    {
        for (int k = to - 1; k > from; --k) {
            const bool breakHere = isSpace(t_[k]) ? !isSpace(t_[k - 1])
                : isSpace(t_[k - 1])              ? false
                : phrases                         ? phraseBreak(t_[k - 1], t_[k])
                                                  : mayPart(t_[k - 1], t_[k]);
            if (breakHere && width(start_, k) <= width_)
                return k;
        }
        return -1;
    }

    const QString& t_;
    const QFontMetricsF& fm_;
    qreal width_;
    int start_ = 0; // where the open line starts in the caption
    int cur_ = 0;   // where what is on it ends
    QStringList lines_;
};

} // namespace

namespace {

// Sets a one-line caption tighter, then narrower, until it fits `width`; false if even the tightest is too wide.
bool tighten(CaptionLayout& l, const QString& caption, qreal width)
{
    const bool latin =
        std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); });
    const qreal em = l.font.pixelSize();
    const qreal closest = -(latin ? em / 20 : em / 10);
    const qreal letters = caption.size();
    // Tracking: as little as fits, in quarter pixels.
    const qreal needed = std::floor((width - l.widest) / letters * 4) / 4;
    l.font.setLetterSpacing(QFont::AbsoluteSpacing, std::max(needed, closest));
    l.widest = QFontMetricsF(l.font).horizontalAdvance(caption);
    for (int stretch = 99; l.widest > width && stretch >= 88; --stretch) {
        l.font.setStretch(stretch);
        l.widest = QFontMetricsF(l.font).horizontalAdvance(caption);
    }
    return l.widest <= width;
}

// Whether line `k` of a table heads a group: a single cell, with a gap and more text after it.
bool headsGroup(const QString& caption, const QString& line, qsizetype end)
{
    if (line.trimmed().contains(kIdeographicSpace))
        return false;
    int ideographic = 0;
    qsizetype j = end;
    for (; j < caption.size() && isSpace(caption[j]); ++j)
        ideographic += caption[j] == kIdeographicSpace;
    return ideographic >= 2 && j < caption.size();
}

// Spreads a titled table's lines over `height`: some air between lines, three times as much after the title
// and before each group's heading, and half as much again above and below the whole.
void spread(CaptionLayout& l, const QString& caption, qreal height)
{
    const int n = int(l.lines.size());
    qsizetype at = 0;
    for (int k = 0; k < n; ++k) {
        at = caption.indexOf(l.lines[k], at);
        if (k > 0 && at >= 0 && headsGroup(caption, l.lines[k], at + l.lines[k].size()))
            l.headings << k;
        at = at < 0 ? 0 : at + l.lines[k].size();
    }
    const int gaps = (n - 1) + 2 * (1 + int(l.headings.size())) + 3;
    const qreal air = std::clamp((height - n * l.lineHeight) / gaps, qreal(0), l.lineHeight / 4);
    qreal y = std::ceil(air * 1.5 + (height - n * l.lineHeight - air * gaps) / 2) + l.ascent;
    for (int k = 0; k < n; ++k) {
        if (k > 0)
            y += l.lineHeight + air * (k == 1 || l.headings.contains(k) ? 3 : 1);
        l.baselines << qRound(y);
    }
}

} // namespace

std::pair<QString, QString> tableRow(const QString& line)
{
    const QString text = line.trimmed();
    const qsizetype gap = text.indexOf(kIdeographicSpace);
    if (gap < 0)
        return {text, {}};
    return {text.left(gap).trimmed(), text.mid(gap).trimmed()};
}

CaptionLayout layOutCaption(const QString& caption, const QFont& font, qreal width, qreal height, CaptionFit fit)
{
    CaptionLayout l;
    l.font = font;
    const QFontMetricsF design(font);
    l.ascent = design.ascent();
    // Lines one em apart, as in the gothic that the layouts were drawn for.
    l.lineHeight = font.pixelSize() > 0 ? font.pixelSize() : design.height();
    if (caption.isEmpty())
        return l;
    if (height < 2 * l.lineHeight) {
        l.lines = QStringList{caption};
        l.baselines = {l.ascent};
        l.widest = design.horizontalAdvance(caption);
        if (fit.tighten && l.widest > width && tighten(l, caption, width))
            return l;
        if (fit.shrink && l.widest > width && font.pixelSize() > 1) {
            int size = qMax(1, int(font.pixelSize() * width / l.widest));
            for (;; --size) {
                l.font.setPixelSize(size);
                l.widest = QFontMetricsF(l.font).horizontalAdvance(caption);
                if (l.widest <= width || size == 1)
                    break;
            }
        }
        return l;
    }
    l.lines = TableLayout(caption, design, width).run();
    for (const QString& line : l.lines)
        l.widest = qMax(l.widest, design.horizontalAdvance(line));
    const bool titled = caption.front().isSpace() && l.lines.size() > 1;
    if (fit.spaced && titled) {
        spread(l, caption, height);
    } else {
        for (int k = 0; k < l.lines.size(); ++k)
            l.baselines << l.ascent + k * l.lineHeight;
    }
    return l;
}

} // namespace rt
