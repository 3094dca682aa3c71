// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_model.h"

#include "graph.h"

#include "enlistment/enlistment_application.h"
#include "game/screen_table.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace test {

using game::Run;
using game::ScreenId;
using game::Tally;

namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

struct Range {
    int lo = 0, hi = 0; // inclusive
    bool holds(qint64 v) const { return v >= lo && v <= hi; }
    QString text() const
    {
        return hi == kNoLimit ? QStringLiteral("%1 or more").arg(lo) : QStringLiteral("%1 to %2").arg(lo).arg(hi);
    }
};

// What one attempt at a stage adds to its tally.
struct Span {
    Range kills, hits;
};

struct Exit {
    ScreenId to;
    Span adds; // the whole attempt, once it has ended this way
};

QString screenName(ScreenId id) { return QString::fromLatin1(game::screenEntry(id).name); }

const char* tallyName(Tally Run::*tally)
{
    if (tally == &Run::fieldBattle)
        return "fieldBattle";
    if (tally == &Run::withGunfight)
        return "withGunfight";
    return "withDuel";
}

QString checkpointName(game::Checkpoint c)
{
    switch (c) {
    case game::Checkpoint::Exam: return QStringLiteral("Exam");
    case game::Checkpoint::FieldBattle: return QStringLiteral("FieldBattle");
    case game::Checkpoint::Gunfight: return QStringLiteral("Gunfight");
    case game::Checkpoint::Endgame: return QStringLiteral("Endgame");
    }
    return QStringLiteral("Checkpoint(%1)").arg(int(c));
}

// Keeps drawn attempts near what a player scores where a stage sets no bound of its own.
constexpr int kDrawSpan = 40;

int drawIn(const Range& r, QRandomGenerator& rng)
{
    const int hi = int(std::min<qint64>(r.hi, qint64(r.lo) + kDrawSpan));
    return r.lo + int(rng.bounded(quint32(hi - r.lo + 1)));
}

QString profileProblem(const Run& r)
{
    if (r.face < 0 || r.face > 2)
        return QStringLiteral("face %1 is none of the three").arg(r.face);
    if (game::EnlistmentApplication::plainName(r.playerName) != r.playerName)
        return QStringLiteral("the name \"%1\" is not as the name clean-up leaves one").arg(r.playerName);
    return {};
}

} // namespace

// A stage: the tally it adds to, where that starts from when it loads, and what one attempt can add.
struct Stage {
    ScreenId screen;
    Tally Run::*tally;
    Tally Run::*startsFrom; // copied in by the load; null: the tally goes on from the earlier attempts
    Span inPlay;
    std::vector<Exit> exits; // won, lost
};

namespace {

const std::vector<Stage>& stages()
{
    // clang-format off
    static const std::vector<Stage> all = {
        // The field battle: 300 enemies, who give up at 3 left at the lowest; three hit points.
        {ScreenId::FieldBattle, &Run::fieldBattle, nullptr, {{0, 297}, {0, 3}},
         {{ScreenId::ReturnToBase, {{0, 297}, {0, 2}}}, {ScreenId::GameOver, {{0, 297}, {3, 3}}}}},
        // The gunfight: won at the number of kills drawn on load, 15 to 24; ten hit points.
        {ScreenId::Gunfight, &Run::withGunfight, &Run::fieldBattle, {{0, 24}, {0, 10}},
         {{ScreenId::Infiltration, {{15, 24}, {0, 9}}}, {ScreenId::GameOver, {{0, 23}, {10, 10}}}}},
        // The boss duel: every key while a word shows counts, so nothing bounds an attempt from above. Eleven
        // shots win; eleven wrong or missed answers lose, and lose first.
        {ScreenId::BossDuel, &Run::withDuel, &Run::withGunfight, {{0, kNoLimit}, {0, kNoLimit}},
         {{ScreenId::Escape, {{11, kNoLimit}, {0, 10}}}, {ScreenId::GameOver, {{0, kNoLimit}, {11, kNoLimit}}}}},
    };
    // clang-format on
    return all;
}

const Stage* stageOn(const QString& screen)
{
    for (const Stage& s : stages())
        if (screenName(s.screen) == screen)
            return &s;
    return nullptr;
}

QString spanProblem(const char* what, const Tally& from, const Tally& now, const Span& span)
{
    const qint64 kills = qint64(now.kills) - from.kills, hits = qint64(now.hits) - from.hits;
    if (span.kills.holds(kills) && span.hits.holds(hits))
        return {};
    const QString went = QStringLiteral("%1 went from %2 kills, %3 hits to %4, %5")
                             .arg(QLatin1String(what))
                             .arg(from.kills)
                             .arg(from.hits)
                             .arg(now.kills)
                             .arg(now.hits);
    if (span.kills.hi == 0 && span.hits.hi == 0)
        return went + QStringLiteral(" away from its stage");
    return went + QStringLiteral(": play adds %1 kills and %2 hits").arg(span.kills.text(), span.hits.text());
}

} // namespace

RunModel::RunModel() : screen_(screenName(ScreenId::Prologue)) {}

std::optional<RunModel> RunModel::walkTo(const Edge& way, QRandomGenerator& rng, const QStringList& names)
{
    // Few walks end with a record for the bad ending (a few in a thousand): walk until one does.
    for (int walk = 0; walk < 100000; ++walk) {
        RunModel m;
        for (int step = 0; step < 200; ++step) {
            std::vector<const Edge*> open;
            for (const Edge& e : screenGraph())
                if (e.from == m.screen_ && !e.to.isEmpty() && (!e.when || e.when(m.run_)))
                    open.push_back(&e);
            // There, with the way open: stop, or now and then go round once more (after a Continue, say).
            const bool there = std::find(open.begin(), open.end(), &way) != open.end();
            if (there && (open.size() == 1 || rng.bounded(2) == 0))
                return m;
            if (open.empty())
                break; // only the end of the game is left
            const Edge& next = *open[rng.bounded(quint32(open.size()))];
            m.draw(next, rng, names);
            m.arrive(next);
        }
    }
    return std::nullopt;
}

// What the screen being left writes before the way is taken, as play could have written it.
void RunModel::draw(const Edge& way, QRandomGenerator& rng, const QStringList& names)
{
    if (screen_ == screenName(ScreenId::EnlistmentApplication)) {
        run_.playerName = game::EnlistmentApplication::plainName(names.at(rng.bounded(quint32(names.size()))));
        run_.face = int(rng.bounded(3));
    }
    if (!playing_)
        return;
    for (const Exit& x : playing_->exits) {
        if (screenName(x.to) != way.to)
            continue;
        Tally& t = run_.*(playing_->tally);
        t.kills += drawIn(x.adds.kills, rng);
        t.hits += drawIn(x.adds.hits, rng);
    }
}

QString RunModel::follow(const QString& screen, const Run& actual)
{
    if (screen != screen_) {
        const Edge* way = nullptr;
        bool closed = false;
        for (const Edge& e : screenGraph()) {
            if (e.from != screen_ || e.to != screen)
                continue;
            // The run as it stood on the screen left opens the way.
            if (!e.when || e.when(run_)) {
                way = &e;
                break;
            }
            closed = true;
        }
        if (!way)
            return closed ? QStringLiteral("%1 led to %2, a way its run (checkpoint %3) does not open")
                                .arg(screen_, screen, checkpointName(run_.checkpoint))
                          : QStringLiteral("%1 led to %2, which the screen graph has no way for").arg(screen_, screen);
        if (QString why = leave(*way, actual); !why.isEmpty())
            return QStringLiteral("leaving %1 for %2: %3").arg(screen_, screen, why);
        arrive(*way);
    }
    if (QString why = holds(actual); !why.isEmpty())
        return QStringLiteral("on %1: %2").arg(screen_, why);
    return {};
}

// The screen being left fixes what it wrote: the profile, or a stage's tally once the attempt is over.
QString RunModel::leave(const Edge& way, const Run& actual)
{
    if (screen_ == screenName(ScreenId::EnlistmentApplication)) {
        if (QString why = profileProblem(actual); !why.isEmpty())
            return why;
        run_.playerName = actual.playerName;
        run_.face = actual.face;
    }
    if (!playing_)
        return {};
    Tally Run::*tally = playing_->tally;
    for (const Exit& x : playing_->exits) {
        if (screenName(x.to) != way.to)
            continue;
        if (QString why = spanProblem(tallyName(tally), run_.*tally, actual.*tally, x.adds); !why.isEmpty())
            return why;
        run_.*tally = actual.*tally;
        return {};
    }
    return QStringLiteral("%1 is no way out of the stage").arg(way.trigger);
}

void RunModel::arrive(const Edge& way)
{
    screen_ = way.to;
    if (way.checkpoint)
        run_.checkpoint = *way.checkpoint;
    playing_ = stageOn(screen_);
    if (playing_ && playing_->startsFrom)
        run_.*(playing_->tally) = run_.*(playing_->startsFrom);
}

QString RunModel::holds(const Run& actual) const
{
    if (actual.checkpoint != run_.checkpoint)
        return QStringLiteral("checkpoint %1 where play leaves %2")
            .arg(checkpointName(actual.checkpoint), checkpointName(run_.checkpoint));
    if (screen_ == screenName(ScreenId::EnlistmentApplication)) {
        if (QString why = profileProblem(actual); !why.isEmpty())
            return why;
    } else if (actual.playerName != run_.playerName || actual.face != run_.face) {
        return QStringLiteral("the profile changed to \"%1\", face %2, from \"%3\", face %4 as the application left it")
            .arg(actual.playerName)
            .arg(actual.face)
            .arg(run_.playerName)
            .arg(run_.face);
    }
    for (Tally Run::*tally : {&Run::fieldBattle, &Run::withGunfight, &Run::withDuel}) {
        const Span unchanged{};
        const Span& span = playing_ && playing_->tally == tally ? playing_->inPlay : unchanged;
        if (QString why = spanProblem(tallyName(tally), run_.*tally, actual.*tally, span); !why.isEmpty())
            return why;
    }
    return {};
}

} // namespace test
