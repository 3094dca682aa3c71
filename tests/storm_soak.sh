#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Task Stopper developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Soaks the random-input storm over many seeds, far longer than the check does, and prints the counts.
#
#   tests/storm_soak.sh              Release build: at least 1,000,000 events over at least 20 seeds
#   tests/storm_soak.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer: at least 300,000 events
#
# SOAK_EVENTS, SOAK_SEEDS and SOAK_GAMES (games per seed: with twice as many games as ways between screens,
# each seed starts a game at the end of every way) change the amounts. Longer games: SOAK_GAME_EVENTS is the
# most events a game takes (600 unless given), and SOAK_PLAY_ON=1 keeps each game going until play ends it or
# those run out (the storm then neither closes the window nor aims at a quit button), e.g.
#   SOAK_PLAY_ON=1 SOAK_GAME_EVENTS=3000 tests/storm_soak.sh
# Exits non-zero when a storm fails or a screen of the game is never reached; each failing seed is printed
# with the command that replays it. The longest game's events are reported.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=release
case "${1:-}" in
    "") ;;
    --sanitize) mode=sanitize ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac

source tools/setup.sh
install_missing "${PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi

if [ "$mode" = sanitize ]; then
    dir=build/asan
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_TESTS=ON >/dev/null
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    target_events=${SOAK_EVENTS:-300000}
    games=${SOAK_GAMES:-60}
else
    dir=build/soak
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=ON >/dev/null
    target_events=${SOAK_EVENTS:-1000000}
    games=${SOAK_GAMES:-120}
fi
cmake --build "$dir" -j"$(nproc)" --target storm_test
storm="$dir/tests/storm_test"
min_seeds=${SOAK_SEEDS:-20}
knobs=(GAME_STORM_PLAY_ON="${SOAK_PLAY_ON:-0}")
[ -n "${SOAK_GAME_EVENTS:-}" ] && knobs+=(GAME_STORM_EVENTS="$SOAK_GAME_EVENTS")
all_screens=$(grep -c '^    {ScreenId::' game/screen_table.h)

seeds=0 total_games=0 total_events=0 failures=0 longest=0
declare -A reached=()
start=$(date +%s)
while [ "$seeds" -lt "$min_seeds" ] || [ "$total_events" -lt "$target_events" ]; do
    seeds=$((seeds + 1))
    seed=$((1000 * seeds + 1)) # a thousand apart: each game of a storm plays the seed after the one before
    status=0
    out=$(env "${knobs[@]}" GAME_STORM_SEED=$seed GAME_STORM_GAMES=$games "$storm" --gtest_brief=1 2>&1) || status=$?
    line=$(grep -m1 '^storm: ' <<<"$out" || true)
    g=$(sed -n 's/^storm: \([0-9]*\) games, \([0-9]*\) events.*/\1/p' <<<"$line")
    e=$(sed -n 's/^storm: \([0-9]*\) games, \([0-9]*\) events.*/\2/p' <<<"$line")
    l=$(sed -n 's/.*longest game \([0-9]*\) events.*/\1/p' <<<"$line")
    total_games=$((total_games + ${g:-0}))
    total_events=$((total_events + ${e:-0}))
    [ "${l:-0}" -gt "$longest" ] && longest=$l
    for s in $(sed -n 's/.*screens reached ([0-9]*): //p' <<<"$line"); do
        reached[$s]=1
    done
    if [ "$status" -ne 0 ] || [ -z "$line" ]; then
        failures=$((failures + 1))
        echo "seed $seed: FAILED (status $status); replay: ${knobs[*]} GAME_STORM_SEED=$seed GAME_STORM_GAMES=$games $storm"
        grep -E -A4 'Failure|ERROR|runtime error|storm game' <<<"$out" | head -n 30 | sed 's/^/    /'
    else
        echo "seed $seed: ${g} games, ${e} events, longest game ${l} events"
    fi
done

names=$(printf '%s\n' "${!reached[@]}" | sort | tr '\n' ' ')
echo "soak ($mode): $seeds seeds, $total_games games, $total_events events, longest game $longest events," \
    "$failures failures, $(($(date +%s) - start)) s; screens reached (${#reached[@]} of $all_screens): $names"
[ "$failures" -eq 0 ] && [ "${#reached[@]}" -eq "$all_screens" ]
