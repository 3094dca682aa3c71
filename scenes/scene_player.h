// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The scene player: one base class for the eleven dialogue screens.
//
// A scene is a still stage (backgrounds, a left and a right portrait slot, a see-through message panel
// with a speaker label and two lines, an OK button) plus a script. Each OK click adds 1 to `step` and
// plays that step; the script's last step shows the next screen and does nothing more (showing it
// unloads the scene). A number with no step, or beyond the last, does nothing.
//
// Writing a scene (see exam_briefing.cpp for a complete one):
//
//   class ExamBriefing : public scene::Scene {
//   public:
//       ExamBriefing(rt::Game& g, Run& run) : Scene(g, run, ScreenId::ExamBriefing) {}
//       Form form() const override;                     // back colour, place, client size
//   protected:
//       rt::Layout layout() override;                    // the stage, with the row helpers below
//       scene::Script makeScript() const override;       // the play
//   private:
//       scene::Portrait examinerA, examinerB;            // the pictures the script names
//   };
//
//   rt::Layout ExamBriefing::layout()
//   {
//       return withFaces({
//           okButton("Command1", 7440, 3720),
//           speakerLabel(960, 3840),
//           firstLine(960, 4320, 6975, "　某傭兵育成所にて・・・"),
//           secondLine(960, 4800, 6975),
//           leftSlot(1320, 840),
//           rightSlot(5640, 840),
//           panel(240, 3480, 8655, 2055),
//           backdrop("Image9", pic::school, 0, 0, 9120, 5640),
//           stock(examinerA, "Image4", pic::examinerA),
//           stock(examinerB, "Image5", pic::examinerB),
//       });
//   }
//
//   scene::Script ExamBriefing::makeScript() const
//   {
//       return {
//           .start = scene::keep,                   // or a number: the load step sets `step` to it
//           .opening = {},                          // actions of the load step (after the face rule)
//           .steps = {
//               at(1, say(cast::role::examinerA, "…", "…"), showLeft(), showRight(), rightGets(examinerA)),
//               at(10, say(player, "はっ！")),
//           },
//           .last = 11,
//           .exit = to(ScreenId::BalloonRange),
//       };
//   }
//
// The script names the stage's pictures by the scene's own members (Portrait, Backdrop), which the layout
// binds to their rows: a name the scene does not have fails to compile. The rows keep the game's control
// ids ("Image4") as data. A scene builds its script once, the first time it is asked for it.
//
// Texts: a literal (shown exactly), `player` (the name typed on the enlistment application, read when
// the step plays; always plain text), or count(...) (a number in plain decimal digits, read when the
// step plays). say() sets the speaker label and both lines; a line left out is the empty text.
// Everything a step does not set stays as it was.
//
// Load step (run by show): arrive() (the screen's own extras, e.g. the run's arrival rules); `step` set if
// the script says so; the player's face (the run's face: Image6, Image7, Image8) copied into the left
// slot, which stays hidden; then the script's opening actions.
//
// Sizes that fit (IPAPGothic, checked by tests/scene_data_test.cpp against every literal): the speaker
// label (18 pt bold) holds seven full-width characters; a line (15.75 pt bold) about 22 in 6975 twips and
// 25 in 7935 twips.

#include "audio/sound.h"
#include "game/game_screen.h"
#include "game/cast.h"

#include "runtime/language.h"
#include "runtime/overlays.h"
#include "runtime/settings.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace scene {

// The pictures of the scenes, by their names under assets/.
namespace pic {
inline constexpr char face1[] = "faces/face1.gif";
inline constexpr char face2[] = "faces/face2.gif";
inline constexpr char face3[] = "faces/face3.gif";
inline constexpr char examinerA[] = "portraits/examiner_a.gif"; // also the instructor of mission2, the principal
inline constexpr char examinerB[] = "portraits/examiner_b.gif";
inline constexpr char instructor[] = "portraits/instructor.gif";
inline constexpr char partner[] = "portraits/partner.gif";
inline constexpr char coach[] = "portraits/coach.gif";
inline constexpr char friend_[] = "portraits/friend.gif";
inline constexpr char boss[] = "portraits/boss.gif";
inline constexpr char eliteGuard[] = "portraits/elite_guard.gif";
inline constexpr char panel[] = "scenes/panel.gif";
inline constexpr char school[] = "scenes/school.jpg";
inline constexpr char meetingRoom[] = "scenes/meeting_room.jpg";
inline constexpr char dormitory[] = "scenes/dormitory.jpg";
inline constexpr char office[] = "scenes/office.jpg";
inline constexpr char courtyard[] = "scenes/courtyard.jpg";
inline constexpr char alley[] = "scenes/alley.jpg";
} // namespace pic

// Window back colour of every scene; the backgrounds cover it.
inline QColor backColour() { return QColor(0xf0, 0xf0, 0xf0); }

// The player's name, as a speaker or a line.
struct PlayerName {};
inline constexpr PlayerName player{};

// What a step puts into the speaker label or a line.
class Text {
public:
    Text() = default; // the empty text
    Text(const char* literal) : literal_(QString::fromUtf8(literal)) {}
    Text(const QString& literal) : literal_(literal) {}
    Text(const cast::Name& name) : literal_(name) {}
    Text(PlayerName) : kind_(Kind::Player) {}

    // A number read from the run when the step plays, written in plain decimal digits.
    static Text count(std::function<int(const game::Run&)> value);

    QString resolve(const game::Run& run) const;
    // For checks: the fixed text, or nothing when the text is read from the run.
    std::optional<QString> literal() const;

private:
    enum class Kind { Literal, Player, Count };
    Kind kind_ = Kind::Literal;
    QString literal_;
    std::function<int(const game::Run&)> count_;
};

inline Text count(std::function<int(const game::Run&)> value) { return Text::count(std::move(value)); }

// A picture kept in stock on the stage, never seen itself: the script copies it into a portrait slot.
class Portrait {
public:
    // The image of its layout row, once the scene is loaded; null while unloaded or never placed.
    rt::Image* placed() const { return image_; }

private:
    friend class Scene;
    rt::Image* image_ = nullptr;
};

// A background of the stage, which the script shows and hides.
class Backdrop {
public:
    rt::Image* placed() const { return image_; }

private:
    friend class Scene;
    rt::Image* image_ = nullptr;
};

// The two portrait slots every scene has: the left one holds the player.
enum class Slot { Left, Right };

// One thing a step (or the load step) does.
struct Action {
    enum class Kind {
        Say,          // speaker, first, second into Label1, Label2, Label3
        ShowSlot,     // make `slot` visible
        HideSlot,     // hide `slot`
        Copy,         // give `portrait`'s picture to `slot`
        ShowBackdrop, // make `backdrop` visible
        HideBackdrop, // hide `backdrop`
        Swap,         // hide `backdrop`, show `next` (one background for another)
        Skip,         // add `amount` more to step
        Sound,        // play `sound`: a line that is a sound plays it as it shows
    };
    Kind kind = Kind::Say;
    Slot slot = Slot::Right;
    const Portrait* portrait = nullptr;
    const Backdrop* backdrop = nullptr;
    const Backdrop* next = nullptr;
    Text speaker, first, second;
    int amount = 0;
    audio::Sound sound = audio::Sound::Click;
};

// The speaker label is as wide as the enlistment application's name field, so that every speaker shows
// whole in the substituted gothic: the longest role names ("ザコ衛兵たち", "エリート衛兵") and a player's
// name of seven full-width characters. At 1575 twips it would cut them after four. The label is
// transparent, and nothing lies to its right on the panel but the OK button, far off.
inline constexpr int kSpeakerWidth = 2550;

Action say(Text speaker, Text first, Text second = {});
Action narrate(Text first, Text second = {}); // empty speaker label
Action showLeft();
Action hideLeft();
Action showRight();
Action hideRight();
Action rightGets(const Portrait& stock); // copy a stock picture into the right slot
Action leftGets(const Portrait& stock);
Action showBackdrop(const Backdrop& b); // e.g. a background the load step brings forward
Action hideBackdrop(const Backdrop& b);
Action background(const Backdrop& from, const Backdrop& to); // hide one background, show another
Action skip(int more);
Action sound(audio::Sound s); // at(27, narrate("ドガッ！（ドアを蹴破る音）"), sound(audio::Sound::DoorKicked))

struct Step {
    int number;
    std::vector<Action> actions;
};

// at(5, say(...), rightGets(...)): what step 5 does.
template <class... A> Step at(int number, A&&... actions)
{
    return Step{number, {Action(std::forward<A>(actions))...}};
}

class Scene;

// Where the last step goes: the screen to show, chosen from the run when the step plays.
struct Exit {
    std::function<game::ScreenId(const game::Run&)> next;
};
inline Exit to(game::ScreenId next)
{
    return Exit{[next](const game::Run&) { return next; }};
}

inline constexpr std::nullopt_t keep = std::nullopt; // the load step leaves `step` as it is

struct Script {
    std::optional<int> start;    // the load step sets `step` to this
    std::vector<Action> opening; // the screen's own load actions, after the face rule
    std::vector<Step> steps;     // in step order
    int last;                    // the step that shows the next screen
    Exit exit;

    const Step* find(int number) const;
};

// Reading controls, beside OK: hold Ctrl to skip (each line still shown, twenty a second, up to the scene's
// last line, never into the next screen); A turns auto-advance on and off (a line stays for a time that grows
// with its length, at the pace the settings choose, and the scene waits at its last line; a mark shows it is
// on); the mouse wheel up or Page Up shows the lines so far with their speakers, and the wheel down at their
// end, Page Down there, Esc or a click closes them. None of it changes a scene played with OK alone.
class Scene : public game::GameScreen {
    Q_DECLARE_TR_FUNCTIONS(Scene)

public:
    int step = 0; // the step played last

    // The play, built the first time it is asked for (and again in another language).
    const Script& script() const;

    // A line of the scene as it was shown.
    struct Line {
        QString speaker, first, second;
        // As a screen reader says it: the speaker, then the two lines as one.
        QString spoken() const;
    };
    // The lines shown since the scene loaded, the one on show last.
    const std::vector<Line>& linesSoFar() const { return said_; }
    bool backlogOpen() const { return !backlog_.isNull(); }
    bool skipping() const;
    // How long auto-advance leaves a line on show, at a pace.
    static int autoAdvanceMs(const Line& line, rt::Settings::Pace pace);

protected:
    Scene(rt::Game& g, game::Run& run, game::ScreenId id) : GameScreen(g, run, id) {}

    virtual Script makeScript() const = 0;
    // What the screen's own load does first, before the script's load step.
    virtual void arrive() {}

    // Layout rows with the conventions every scene shares. Positions and sizes in twips.
    rt::Ctl okButton(const QString& name, int left, int top);
    rt::Ctl speakerLabel(int left, int top, const QString& caption = {});
    rt::Ctl firstLine(int left, int top, int width, const QString& caption = {});
    rt::Ctl secondLine(int left, int top, int width, const QString& caption = {});
    rt::Ctl leftSlot(int left, int top);
    rt::Ctl rightSlot(int left, int top);
    // Stretched, unless the control is exactly the panel picture's own size.
    rt::Ctl panel(int left, int top, int width, int height);
    // A background; bound to a Backdrop where the script shows or hides it.
    rt::Ctl backdrop(const QString& name, const QString& picture, int left, int top, int width, int height);
    rt::Ctl backdrop(Backdrop& b, const QString& name, const QString& picture, int left, int top, int width,
                     int height);
    // A stock picture: never seen, only copied. Hidden, left of the client area, unless placed.
    rt::Ctl stock(Portrait& p, const QString& name, const QString& picture, int left = -1200, int top = 0);
    // Appends the player's three faces (Image6 to Image8), hidden outside the client area.
    rt::Layout withFaces(rt::Layout rows);

    bool onPriorityKey(QKeyEvent& e) override;
    void onWheel(int delta) override;
    std::optional<rt::Accessibility> accessibilityOf(const QString& control, int index) const override;

private:
    void onLoad() final;
    void okClick();
    // Whether the next OK would leave the scene.
    bool atLastLine() const;
    void remember();
    void onSkipTick();
    void onAutoTick();
    void setAuto(bool on);
    void scheduleAuto();
    void openBacklog();
    void closeBacklog();
    void apply(const std::vector<Action>& actions);
    rt::Image* slot(Slot which) const;
    // The handle's image, or null (with a warning) where the stage does not place it.
    template <class Handle> rt::Image* placed(const Handle* h) const;

    rt::Button* ok_{};
    rt::Label* speaker_{};
    rt::Label* first_{};
    rt::Label* second_{};
    rt::Image* left_{};
    rt::Image* right_{};
    Portrait faces_[3]; // the player's three faces, Image6 to Image8
    mutable std::optional<Script> script_;
    mutable rt::Language scriptLanguage_ = rt::Language::Japanese;
    rt::Timer *skipTimer_{}, *autoTimer_{};
    std::vector<Line> said_;
    QPointer<QWidget> autoMark_;
    QPointer<rt::Overlay> backlog_;
};

} // namespace scene
