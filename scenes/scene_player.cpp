// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/scene_player.h"

#include "audio/audio.h"
#include "game/accessible_names.h"
#include "runtime/game.h"
#include "runtime/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace scene {

using namespace rt;

namespace {
constexpr int kSkipMs = 50; // twenty lines a second

// Closes the backlog when the wheel turns down at its end, and when it is clicked.
class WheelCloser : public QObject {
public:
    // The scroll area is its parent, so the filter is deleted along with it and does not outlive
    // the pointer it holds.
    WheelCloser(QScrollArea* scroll, std::function<void()> close) : QObject(scroll), scroll_(scroll), close_(close) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Wheel) {
            const auto* w = static_cast<QWheelEvent*>(e);
            QScrollBar* bar = scroll_->verticalScrollBar();
            // A log too short to scroll has value and maximum both 0, so the first notch down
            // closes it. Other wheel events pass through and scroll the log.
            if (w->angleDelta().y() < 0 && bar->value() >= bar->maximum()) {
                close_();
                return true;
            }
        } else if (e->type() == QEvent::MouseButtonPress) {
            close_();
            return true;
        }
        return false;
    }

private:
    QScrollArea* scroll_;
    std::function<void()> close_;
};
} // namespace

Text Text::count(std::function<int(const game::Run&)> value)
{
    Text t;
    t.kind_ = Kind::Count;
    t.count_ = std::move(value);
    return t;
}

QString Text::resolve(const game::Run& run) const
{
    switch (kind_) {
    case Kind::Player: return run.playerName;
    // Only Text::count() makes this kind, and it stores the function with it. An empty function
    // passed there would throw std::bad_function_call here.
    case Kind::Count: return QString::number(count_(run));
    case Kind::Literal: break;
    }
    return literal_;
}

std::optional<QString> Text::literal() const
{
    if (kind_ == Kind::Literal)
        return literal_;
    return std::nullopt;
}

namespace {
Action make(Action::Kind kind)
{
    Action a;
    a.kind = kind;
    return a;
}

// Keeps the address of the portrait, not its image. apply() looks the image up when the step
// plays, so the script does not depend on the layout having bound the handle first. The portrait
// must live as long as the script, which holds for members of the scene that caches it.
Action slotAction(Action::Kind kind, Slot slot, const Portrait* portrait = nullptr)
{
    Action a = make(kind);
    a.slot = slot;
    a.portrait = portrait;
    return a;
}

Action backdropAction(Action::Kind kind, const Backdrop& b, const Backdrop* next = nullptr)
{
    Action a = make(kind);
    a.backdrop = &b;
    a.next = next;
    return a;
}
} // namespace

Action say(Text speaker, Text first, Text second)
{
    Action a = make(Action::Kind::Say);
    a.speaker = std::move(speaker);
    a.first = std::move(first);
    a.second = std::move(second);
    return a;
}

Action narrate(Text first, Text second) { return say({}, std::move(first), std::move(second)); }
Action showLeft() { return slotAction(Action::Kind::ShowSlot, Slot::Left); }
Action hideLeft() { return slotAction(Action::Kind::HideSlot, Slot::Left); }
Action showRight() { return slotAction(Action::Kind::ShowSlot, Slot::Right); }
Action hideRight() { return slotAction(Action::Kind::HideSlot, Slot::Right); }
Action rightGets(const Portrait& stock) { return slotAction(Action::Kind::Copy, Slot::Right, &stock); }
Action leftGets(const Portrait& stock) { return slotAction(Action::Kind::Copy, Slot::Left, &stock); }
Action showBackdrop(const Backdrop& b) { return backdropAction(Action::Kind::ShowBackdrop, b); }
Action hideBackdrop(const Backdrop& b) { return backdropAction(Action::Kind::HideBackdrop, b); }
Action background(const Backdrop& from, const Backdrop& to) { return backdropAction(Action::Kind::Swap, from, &to); }

Action skip(int more)
{
    Action a = make(Action::Kind::Skip);
    a.amount = more;
    return a;
}

Action sound(audio::Sound s)
{
    Action a = make(Action::Kind::Sound);
    a.sound = s;
    return a;
}

// If two steps share a number, the first one is found. The pointer leads into `steps` and is void
// once script() rebuilds the script.
const Step* Script::find(int number) const
{
    for (const Step& s : steps)
        if (s.number == number)
            return &s;
    return nullptr;
}

// --- Layout rows

namespace {
// An image row; handlers reach it through the handle the scene binds to it, if any.
Ctl imageRow(const QString& name, const QString& picture, int left, int top, int width, int height,
             rt::Image** handle = nullptr)
{
    Ctl row(Ctl::Kind::Image, name);
    row.text = picture;
    row.left = left, row.top = top, row.width = width, row.height = height;
    // The lambda keeps the address of the handle's own pointer and fills it when the control is
    // created. The cast relies on the row being of kind Image, as set above.
    if (handle)
        row.bindControl = [handle](Control* c) { *handle = static_cast<rt::Image*>(c); };
    return row;
}
} // namespace

Ctl Scene::okButton(const QString& name, int left, int top)
{
    return button(ok_, name, QStringLiteral("OK"), left, top, 1095, 495).font(18, true).click([this] { okClick(); });
}

Ctl Scene::speakerLabel(int left, int top, const QString& caption)
{
    return label(speaker_, QStringLiteral("Label1"), caption, left, top, kSpeakerWidth, 375)
        .font(18, true)
        .transparentBack()
        .shrinkToFit();
}

Ctl Scene::firstLine(int left, int top, int width, const QString& caption)
{
    return label(first_, QStringLiteral("Label2"), caption, left, top, width, 375)
        .font(15.75, true)
        .transparentBack()
        .shrinkToFit();
}

Ctl Scene::secondLine(int left, int top, int width, const QString& caption)
{
    return label(second_, QStringLiteral("Label3"), caption, left, top, width, 375)
        .font(15.75, true)
        .transparentBack()
        .shrinkToFit();
}

Ctl Scene::leftSlot(int left, int top) { return image(left_, "Image1", {}, left, top, 1125, 1185).hidden(); }
Ctl Scene::rightSlot(int left, int top) { return image(right_, "Image2", {}, left, top, 1125, 1185).hidden(); }

Ctl Scene::panel(int left, int top, int width, int height)
{
    Ctl row = imageRow(QStringLiteral("Image3"), pic::panel, left, top, width, height);
    const QSize own = pictureSize(pic::panel);
    row.stretch = !(width == toTwips(own.width()) && height == toTwips(own.height()));
    return row;
}

Ctl Scene::backdrop(const QString& name, const QString& picture, int left, int top, int width, int height)
{
    return imageRow(name, picture, left, top, width, height).stretched();
}

Ctl Scene::backdrop(Backdrop& b, const QString& name, const QString& picture, int left, int top, int width, int height)
{
    return imageRow(name, picture, left, top, width, height, &b.image_).stretched();
}

Ctl Scene::stock(Portrait& p, const QString& name, const QString& picture, int left, int top)
{
    const QSize own = pictureSize(picture);
    return imageRow(name, picture, left, top, toTwips(own.width()), toTwips(own.height()), &p.image_).hidden();
}

// Each scene's layout has to go through here: it also creates the two timers, which onLoad(),
// okClick() and the key handler use without a null check. The faces keep the order of the run's
// face numbers, 0 to 2.
Layout Scene::withFaces(Layout rows)
{
    rows.push_back(stock(faces_[0], QStringLiteral("Image6"), pic::face1));
    rows.push_back(stock(faces_[1], QStringLiteral("Image7"), pic::face2));
    rows.push_back(stock(faces_[2], QStringLiteral("Image8"), pic::face3));
    // The reading controls' clocks, off until the player asks for them.
    rows.push_back(timer(skipTimer_, QStringLiteral("Skip"), kSkipMs, false).tick([this] { onSkipTick(); }));
    // The 1000 ms is not used as a wait: scheduleAuto() sets an interval for the line before it
    // turns the timer on.
    rows.push_back(timer(autoTimer_, QStringLiteral("Auto"), 1000, false).tick([this] { onAutoTick(); }));
    return rows;
}

// --- Load step and clicks

const Script& Scene::script() const
{
    // Rebuilding replaces the stored script, so a reference or Step pointer taken earlier must not
    // be kept across a change of language.
    if (!script_ || scriptLanguage_ != rt::currentLanguage()) {
        script_ = makeScript(); // its lines in the language spoken now
        scriptLanguage_ = rt::currentLanguage();
    }
    return *script_;
}

Image* Scene::slot(Slot which) const { return which == Slot::Left ? left_ : right_; }

template <class Handle> Image* Scene::placed(const Handle* h) const
{
    if (!h->placed())
        qWarning("%s: the script names a picture that its stage does not place", qPrintable(name()));
    return h->placed();
}

void Scene::onLoad()
{
    arrive();
    const Script& s = script();
    if (s.start)
        step = *s.start;
    // Portrait rule: the face picked on the enlistment application, the first one if none was.
    const int face = run().face;
    // Faces 0 to 2 pick their own picture, while -1 or 3 falls back to faces_[0].
    if (Image* picked = placed(&faces_[face >= 0 && face < 3 ? face : 0]))
        left_->setPicture(picked->picture());
    apply(s.opening);
    said_.clear();
    // Records the captions left by the layout and the opening actions as the first entry, before
    // any click.
    remember();
    // Auto-advance is kept by the runtime, not the scene, so a scene entered with it on needs its
    // own mark and timer started here.
    if (runtime().autoAdvance())
        setAuto(true);
}

// Plays one step, whether the click comes from the player, the skip timer or the auto timer.
void Scene::okClick()
{
    step += 1;
    const Script& s = script();
    // Tested before the lookup, so a step numbered `last` would not play. With last at 45, the
    // click that raises step from 44 shows the next screen.
    if (step == s.last) {
        show(s.exit.next(run())); // unloads this scene: touch nothing after it
        return;
    }
    if (const Step* st = s.find(step))
        apply(st->actions);
    remember();
    // Restarts the wait for the new line, also after a click by hand. If auto-advance was turned
    // off while the timer ran, scheduleAuto() stops it.
    if (autoTimer_->enabled() || runtime().autoAdvance())
        scheduleAuto();
}

// --- Reading controls

bool Scene::atLastLine() const { return step + 1 >= script().last; }

// Compares with the newest entry only. A step that changes just pictures or sound adds nothing and
// is not announced, while a line that returns after a different one is recorded again.
void Scene::remember()
{
    const Line now{speaker_->caption(), first_->caption(), second_->caption()};
    if (said_.empty() || said_.back().speaker != now.speaker || said_.back().first != now.first
        || said_.back().second != now.second) {
        said_.push_back(now);
        // Told to a screen reader as it appears, while OK keeps the focus: the line's label is a notice.
        first_->announce(now.spoken());
    }
}

QString Scene::Line::spoken() const { return game::spokenLine(speaker, first, second); }

std::optional<rt::Accessibility> Scene::accessibilityOf(const QString& control, int index) const
{
    if (auto shared = game::sceneAccessibilityOf(control, index))
        return shared;
    return GameScreen::accessibilityOf(control, index);
}

// The timer exists only once the layout is built; before that the answer is false.
bool Scene::skipping() const { return skipTimer_ && skipTimer_->enabled(); }

void Scene::onSkipTick()
{
    // Once stopped here, skipping needs Ctrl released and pressed again, since key repeats do not
    // restart it.
    if (atLastLine() || backlogOpen()) {
        skipTimer_->setEnabled(false);
        return;
    }
    okClick();
}

// The wait is a base plus a time for each character of the two lines; the speaker is not counted.
// At the normal pace 10 Japanese characters give 1100 + 90 * 10 = 2000 ms. In English 21 letters
// count as (21 + 1) / 2 = 11, which gives 2090 ms. The pace is the index into the table, so its
// values must stay 0 to 2 in the order slow, normal, fast.
int Scene::autoAdvanceMs(const Line& line, Settings::Pace pace)
{
    struct Timing {
        int base, perCharacter;
    };
    static constexpr Timing kTimings[] = {{1600, 130}, {1100, 90}, {700, 55}}; // slow, normal, fast
    const Timing t = kTimings[int(pace)];
    // A line of English is read about two letters in the time of one Japanese character.
    const int characters = int(line.first.size() + line.second.size());
    const int read = rt::currentLanguage() == rt::Language::English ? (characters + 1) / 2 : characters;
    return t.base + t.perCharacter * read;
}

void Scene::scheduleAuto()
{
    // The check for an empty log also guards the back() below.
    if (!runtime().autoAdvance() || atLastLine() || said_.empty()) {
        autoTimer_->setEnabled(false);
        return;
    }
    autoTimer_->setEnabled(false);
    autoTimer_->setInterval(autoAdvanceMs(said_.back(), runtime().settings().autoAdvance));
    autoTimer_->setEnabled(true);
}

void Scene::onAutoTick()
{
    if (backlogOpen())
        return; // the line waits while the player reads back
    // okClick() turns the timer on again for the next line through scheduleAuto(). At the last
    // line it stays off.
    autoTimer_->setEnabled(false);
    if (!atLastLine())
        okClick();
}

// Safe to repeat with the same value, as onLoad() does: the mark is made only if there is none.
// autoMark_ is a QPointer, so it turns null when the label is deleted, here or together with its
// parent window.
void Scene::setAuto(bool on)
{
    runtime().setAutoAdvance(on);
    if (on && !autoMark_) {
        auto* mark = new QLabel(QStringLiteral("AUTO ▶"), window());
        mark->setTextFormat(Qt::PlainText);
        mark->setFont(panelFont(9, true));
        mark->setAlignment(Qt::AlignCenter);
        mark->setAutoFillBackground(true);
        QPalette p = mark->palette();
        p.setColor(QPalette::Window, QColor(24, 30, 38, 220));
        p.setColor(QPalette::WindowText, QColor(255, 214, 120));
        mark->setPalette(p);
        mark->adjustSize();
        mark->resize(mark->width() + 12, mark->height() + 4);
        // Placed after the resize, because the right margin of 6 pixels is measured from the final
        // width.
        mark->move(window()->width() - mark->width() - 6, 6);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->show();
        autoMark_ = mark;
    } else if (!on && autoMark_) {
        delete autoMark_.data();
    }
    if (on)
        scheduleAuto();
    else
        autoTimer_->setEnabled(false);
}

bool Scene::onPriorityKey(QKeyEvent& e)
{
    const bool press = e.type() == QEvent::KeyPress;
    const bool plain = !(e.modifiers() & (Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier));
    // While the log is open, Ctrl, A and Page Up are swallowed, so they neither skip nor toggle
    // anything behind it. Other keys, apart from the two that close it, go on as usual.
    if (backlogOpen()) {
        if (press && (e.key() == Qt::Key_Escape || e.key() == Qt::Key_PageDown)) {
            closeBacklog();
            return true;
        }
        return e.key() == Qt::Key_Control || e.key() == Qt::Key_A || e.key() == Qt::Key_PageUp;
    }
    switch (e.key()) {
    case Qt::Key_Control: // held: skip
        // Repeats are ignored for press and release alike, since a held key may send both and
        // would switch skipping off and on.
        if (press && !e.isAutoRepeat() && !atLastLine())
            skipTimer_->setEnabled(true);
        else if (!press && !e.isAutoRepeat())
            skipTimer_->setEnabled(false);
        return false; // Ctrl with another key is still that key's
    case Qt::Key_A:
        // Shift+A, Alt+A or Ctrl+A is left to others. Repeats and the release of a plain A are
        // consumed below without toggling again.
        if (!plain || (e.modifiers() & Qt::ControlModifier))
            return false;
        if (press && !e.isAutoRepeat())
            setAuto(!runtime().autoAdvance());
        return true;
    case Qt::Key_PageUp:
        if (press)
            openBacklog();
        return true;
    default: return false;
    }
}

void Scene::onWheel(int delta)
{
    if (delta > 0 && !backlogOpen())
        openBacklog();
}

void Scene::openBacklog()
{
    if (backlogOpen() || !window())
        return;
    // Only skipping stops here. The auto timer may keep ticking, but onAutoTick() ignores it until
    // the log is closed.
    skipTimer_->setEnabled(false);
    auto* panel = new Overlay(window(), tr("これまでの会話"));
    QStringList text;
    for (const Line& l : said_) {
        // Trimming also drops the full-width space that indents some captions. Entries with no
        // words left are passed over.
        const QString words = game::joinedLine(l.first.trimmed(), l.second.trimmed());
        if (words.isEmpty())
            continue;
        // Both values go into one arg() call, so a "%2" typed in the player's name is not taken
        // for a placeholder.
        text << (l.speaker.isEmpty() ? words
                                     : tr("%1「%2」", "a speaker and his words in the log").arg(l.speaker, words));
    }
    auto* lines = new QLabel(text.join(QLatin1Char('\n')));
    lines->setTextFormat(Qt::PlainText); // the player's name is shown as typed, never as markup
    lines->setWordWrap(true);
    lines->setFont(panelFont(10.5));
    lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = lines->palette();
    p.setColor(QPalette::WindowText, QColor(244, 238, 222));
    lines->setPalette(p);
    auto* scroll = new QScrollArea;
    scroll->setWidget(lines);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedSize(window()->width() * 3 / 4, window()->height() * 3 / 5);
    scroll->viewport()->setAutoFillBackground(false);
    lines->setAutoFillBackground(false);
    panel->add(scroll);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum()); // the newest line
    // The wheel down at the end, or a click anywhere, closes it.
    auto* closer = new WheelCloser(scroll, [this] { closeBacklog(); });
    // Wheel turns and clicks over the log reach the viewport and so the filter; clicks elsewhere
    // on the overlay come through `clicked`.
    scroll->viewport()->installEventFilter(closer);
    panel->clicked = [this] { closeBacklog(); };
    backlog_ = panel;
}

void Scene::closeBacklog()
{
    if (!backlog_)
        return;
    backlog_->hide();
    // Deleted later, not now, because the call may come from the filter or the click handler of
    // this same overlay, which are still running. Clearing backlog_ at once makes backlogOpen()
    // false for the code below.
    backlog_->deleteLater();
    backlog_ = nullptr;
    if (ok_)
        ok_->widget()->setFocus(Qt::OtherFocusReason);
    // The line gets its full wait again after the reading back.
    if (runtime().autoAdvance())
        scheduleAuto();
}

// Actions run in the order written, within one click. One whose picture is not placed is passed
// over, and the rest still run.
void Scene::apply(const std::vector<Action>& actions)
{
    for (const Action& a : actions) {
        switch (a.kind) {
        case Action::Kind::Say:
            speaker_->setCaption(a.speaker.resolve(run()));
            first_->setCaption(a.first.resolve(run()));
            second_->setCaption(a.second.resolve(run()));
            break;
        case Action::Kind::ShowSlot:
        case Action::Kind::HideSlot: slot(a.slot)->setVisible(a.kind == Action::Kind::ShowSlot); break;
        case Action::Kind::Copy:
            if (Image* from = placed(a.portrait))
                slot(a.slot)->setPicture(from->picture());
            break;
        case Action::Kind::ShowBackdrop:
        case Action::Kind::HideBackdrop:
            if (Image* b = placed(a.backdrop))
                b->setVisible(a.kind == Action::Kind::ShowBackdrop);
            break;
        case Action::Kind::Swap:
            if (Image* from = placed(a.backdrop))
                from->setVisible(false);
            if (Image* to = placed(a.next))
                to->setVisible(true);
            break;
        // Takes effect on the next click: a step 10 with skip(2) leaves step at 12, so the next OK
        // plays 13. Later actions of the same step still run.
        case Action::Kind::Skip: step += a.amount; break;
        case Action::Kind::Sound: audio::play(a.sound); break;
        }
    }
}

} // namespace scene
