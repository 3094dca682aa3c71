// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "baked_pictures.h"
#include "caption_layout.h"
#include "game.h"
#include "screen.h"
#include "twips.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResource>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>

namespace rt {

namespace {
// The installed family of that name as the font database spells it (substitutes come lower-cased), or
// nothing.
QString installedFamily(const QString& name)
{
    if (!QFontDatabase::hasFamily(name))
        return {};
    for (const QString& family : QFontDatabase::families())
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    return name;
}
} // namespace

QString fontFamily(const QString& face)
{
    static QHash<QString, QString> resolved;
    auto it = resolved.constFind(face);
    if (it != resolved.cend())
        return *it;
    QString family = installedFamily(face);
    const QStringList substitutes = QFont::substitutes(face);
    for (auto s = substitutes.begin(); family.isEmpty() && s != substitutes.end(); ++s)
        family = installedFamily(*s);
    return *resolved.insert(face, family.isEmpty() ? face : family);
}

namespace {

QFont makeFont(const Font& f)
{
    QFont font(fontFamily(f.face));
    font.setPixelSize(pointsToPixels(f.points));
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strike);
    return font;
}

struct LabelLook {
    bool shrink = false;
    QColor strike; // the strike-through in its own colour; invalid: the font's own
    QColor halo;   // a band of this colour around the letters; invalid: none
    qreal haloWidth = 0;
};

// Draws its caption as layOutCaption() lays it out; QLabel keeps the text for accessibility.
class LabelWidget : public QLabel {
public:
    LabelWidget(QWidget* parent, std::function<void()> click, LabelLook look)
        : QLabel(parent), click_(std::move(click)), look_(std::move(look))
    {
        setTextFormat(Qt::PlainText); // the player's name is shown as typed, never as markup
        setMargin(0);
        setIndent(0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const CaptionLayout l = layOutCaption(text(), font(), width(), height(), look_.shrink);
        QPainter p(this);
        QFont letters = l.font;
        const bool ownStrike = look_.strike.isValid() && letters.strikeOut();
        if (ownStrike)
            letters.setStrikeOut(false);
        p.setFont(letters);
        const QFontMetricsF fm(letters);
        for (int k = 0; k < l.lines.size(); ++k) {
            const QString& line = l.lines[k];
            const qreal advance = fm.horizontalAdvance(line);
            qreal left = 0;
            if (alignment() & Qt::AlignHCenter)
                left = (width() - advance) / 2;
            else if (alignment() & Qt::AlignRight)
                left = width() - advance;
            const QPointF baseline(left, l.ascent + k * l.lineHeight);
            if (look_.halo.isValid()) {
                QPainterPath path;
                path.addText(baseline, letters, line);
                p.setRenderHint(QPainter::Antialiasing);
                p.strokePath(path, QPen(look_.halo, 2 * look_.haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            }
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(baseline, line);
            if (ownStrike) {
                const qreal thickness = qMax<qreal>(1, fm.lineWidth());
                p.fillRect(QRectF(left, baseline.y() - fm.strikeOutPos() - thickness / 2, advance, thickness),
                           look_.strike);
            }
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        e->accept(); // a label without a click action swallows the click
        if (e->button() == Qt::LeftButton && click_)
            click_();
    }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }

private:
    std::function<void()> click_;
    LabelLook look_;
};

class ImageWidget : public QWidget {
public:
    ImageWidget(QWidget* parent, std::function<void()> click) : QWidget(parent), click_(std::move(click)) {}
    void setImage(const QImage& image, bool stretch)
    {
        image_ = image;
        stretch_ = stretch;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image_.isNull())
            return;
        QPainter p(this);
        // A 2x copy on a 150 % display is scaled too, so smoothly.
        if (stretch_ || image_.devicePixelRatio() != devicePixelRatioF())
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (stretch_) {
            p.drawImage(rect(), image_);
        } else {
            p.drawImage(0, 0, image_);
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        e->accept();
        if (e->button() == Qt::LeftButton && click_)
            click_();
    }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }

private:
    QImage image_;
    bool stretch_ = false;
    std::function<void()> click_;
};

class LineWidget : public QWidget {
public:
    LineWidget(QWidget* parent, QLine line, int pen, QColor colour)
        : QWidget(parent), line_(line), pen_(pen), colour_(colour)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(colour_, pen_, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(line_);
    }

private:
    QLine line_;
    int pen_;
    QColor colour_;
};

} // namespace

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

void Image::releasePicture()
{
    picture_.image = QImage();
    pending_ = false;
    if (auto* w = static_cast<ImageWidget*>(widget_.data())) // hidden already, deleted later
        w->setImage(QImage(), stretch_);
}

Control::~Control() = default;

void Control::attach(QWidget* w)
{
    widget_ = w;
    applyGeometry();
    w->setVisible(visible_);
}

void Control::applyGeometry()
{
    if (widget_)
        widget_->setGeometry(toPixels(left_), toPixels(top_), toPixels(width_), toPixels(height_));
}

void Control::setVisible(bool v)
{
    const bool hadFocus = hasFocus();
    visible_ = v;
    if (widget_)
        widget_->setVisible(v);
    if (hadFocus && !v)
        screen_->passFocusOn(this);
}

// The window's focus widget, active or not: that is where the window system routes its keys.
bool Control::hasFocus() const { return widget_ && widget_->window()->focusWidget() == widget_; }

void Control::move(int left, int top)
{
    left_ = left;
    top_ = top;
    if (widget_)
        widget_->move(toPixels(left_), toPixels(top_));
}

void Control::resize(int width, int height)
{
    width_ = width;
    height_ = height;
    applyGeometry();
}

// --- Label

QWidget* Label::create(QWidget* parent)
{
    auto* w = new LabelWidget(
        parent, click_ ? std::function<void()>([this] { screen_->dispatch(click_); }) : std::function<void()>(),
        {shrink_, font_.strikeColour, halo_, qreal(haloPixels_)});
    w->setFont(makeFont(font_));
    Qt::Alignment a = Qt::AlignTop;
    a |= align_ == Align::Center ? Qt::AlignHCenter : align_ == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    w->setAlignment(a);
    w->setAutoFillBackground(!transparent_);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back_);
    pal.setColor(QPalette::WindowText, fore_);
    w->setPalette(pal);
    w->setText(caption_);
    return w;
}

CaptionLayout Label::drawn() const
{
    return layOutCaption(caption_, makeFont(font_), toPixels(width_), toPixels(height_), shrink_);
}

void Label::setCaption(const QString& text)
{
    caption_ = text;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setText(text);
}

void Label::setForeColor(const QColor& c)
{
    fore_ = c;
    if (widget_) {
        QPalette pal = widget_->palette();
        pal.setColor(QPalette::WindowText, c);
        widget_->setPalette(pal);
    }
}

// --- Image

QWidget* Image::create(QWidget* parent)
{
    auto* w = new ImageWidget(parent,
                              click_ ? std::function<void()>([this] { screen_->dispatch([this] { click_(index_); }); })
                                     : std::function<void()>());
    w->setImage(picture_.image, stretch_);
    return w;
}

const Picture& Image::picture() const
{
    decodePending();
    return picture_;
}

void Image::decodePending() const
{
    if (!pending_)
        return;
    pending_ = false;
    picture_ = rt::picture(picture_.name);
    if (auto* w = static_cast<ImageWidget*>(widget_.data()))
        w->setImage(picture_.image, stretch_);
}

void Image::setVisible(bool v)
{
    if (v)
        decodePending();
    Control::setVisible(v);
    if (!v)
        letGoOfPicture();
}

void Image::letGoOfPicture()
{
    if (!widget_ || picture_.isNull() || picture_.name.isEmpty())
        return; // unloaded, or nothing decoded
    picture_.image = QImage();
    pending_ = true;
    static_cast<ImageWidget*>(widget_.data())->setImage(QImage(), stretch_);
    releaseIfUnused(picture_.name);
}

void Image::setPicture(const Picture& p)
{
    pending_ = false;
    picture_ = p;
    if (!stretch_ && !p.isNull()) {
        width_ = p.widthTwips();
        height_ = p.heightTwips();
        applyGeometry();
    }
    if (auto* w = static_cast<ImageWidget*>(widget_.data()))
        w->setImage(p.image, stretch_);
}

// --- Button

QWidget* Button::create(QWidget* parent)
{
    auto* w = new QPushButton(caption_, parent);
    w->setFont(makeFont(font_));
    w->setFocusPolicy(Qt::StrongFocus);
    w->setAutoDefault(true); // Enter clicks the focused button
    w->setEnabled(enabled_);
    QObject::connect(w, &QPushButton::clicked, w, [this] {
        if (click_)
            screen_->dispatch(click_);
    });
    return w;
}

void Button::setCaption(const QString& text)
{
    caption_ = text;
    if (auto* w = static_cast<QPushButton*>(widget_.data()))
        w->setText(text);
}

void Button::setEnabled(bool e)
{
    const bool hadFocus = hasFocus();
    enabled_ = e;
    if (widget_)
        widget_->setEnabled(e);
    if (hadFocus && !e)
        screen_->focusFirstButton();
}

void Button::setVisible(bool v)
{
    Control::setVisible(v); // hidden with the focus: another button takes it, or the window, so keys reach the screen
    if (!widget_)
        return;
    if (v && enabled_ && !screen_->buttonHasFocus())
        widget_->setFocus(Qt::OtherFocusReason); // a visible button takes the focus
}

// --- Line

QWidget* Line::create(QWidget* parent)
{
    // The widget covers the line's box; the line is drawn in its local coordinates.
    const int x1 = toPixels(x1_), y1 = toPixels(y1_), x2 = toPixels(x2_), y2 = toPixels(y2_);
    const int half = (penPixels_ + 1) / 2;
    const QRect box = QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2)))
                          .adjusted(-half, -half, half, half);
    left_ = toTwips(box.left());
    top_ = toTwips(box.top());
    width_ = toTwips(box.width());
    height_ = toTwips(box.height());
    return new LineWidget(parent, QLine(x1 - box.left(), y1 - box.top(), x2 - box.left(), y2 - box.top()), penPixels_,
                          colour_);
}

// --- Timer

Timer::~Timer()
{
    if (timer_)
        timer_->stop();
}

void Timer::attach(QTimer* t)
{
    timer_ = t;
    if (t) {
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, t, [this] { fire(); });
    }
    sync();
}

void Timer::sync()
{
    if (!timer_)
        return;
    if (enabled_ && interval_ > 0 && !screen_->runtime().virtualTime()) {
        if (!timer_->isActive() || timer_->interval() != interval_)
            timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

void Timer::setEnabled(bool e)
{
    if (e == enabled_)
        return;
    enabled_ = e;
    sync();
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    if (timer_)
        timer_->stop(); // a new interval starts afresh
    sync();
}

void Timer::fire()
{
    if (!enabled_ || interval_ <= 0 || !tick_)
        return;
    screen_->dispatch(tick_);
}

} // namespace rt
