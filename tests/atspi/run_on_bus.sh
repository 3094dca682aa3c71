#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Task Stopper developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the screen reader's check on a display and an accessibility bus of its own: Xvfb, a D-Bus session,
# the AT-SPI bus launcher, then the game with Qt's bridge on and the checker beside it.
#   run_on_bus.sh <game program> <checker>
# Exits 77 (skipped) where one of them cannot be had, saying which.
game=$1
checker=$2
skip() {
    echo "skipped: $1"
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (package dbus-daemon)"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "$launcher is not installed (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed for /usr/bin/python3 (package python3-pyatspi)"

if [ -z "${RUN_ON_BUS_INNER:-}" ]; then
    dbus-run-session -- true >/dev/null 2>&1 || skip "a D-Bus session cannot start here"
    scratch=$(mktemp -d)
    xvfb_pid=
    trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$scratch"' EXIT
    # A display of its own, on a number the server picks free; none to be had is a skip, a failing check is
    # not. Where the game cannot open the display as it starts, the check runs again on a new one.
    for attempt in 1 2 3; do
        Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
        xvfb_pid=$!
        tries=0
        until [ -s "$scratch/display" ]; do
            tries=$((tries + 1))
            if [ $tries -gt 100 ] || ! kill -0 $xvfb_pid 2>/dev/null; then
                cat "$scratch/xvfb.log"
                skip "Xvfb cannot start here"
            fi
            sleep 0.1
        done
        DISPLAY=:$(head -n 1 "$scratch/display")
        export DISPLAY
        RUN_ON_BUS_INNER=1 dbus-run-session -- sh "$0" "$game" "$checker"
        status=$?
        kill $xvfb_pid 2>/dev/null
        wait $xvfb_pid 2>/dev/null # gone, with its socket, before another takes a number
        : >"$scratch/display"
        [ $status -eq 75 ] || exit $status
        echo "attempt $attempt: the display went away; again on another"
    done
    exit 1
fi

# Inside the display and the session: the accessibility bus, then the check, with the game's settings as a
# first run has them.
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$scratch}"
export XDG_CONFIG_HOME="$scratch/config"
"$launcher" --launch-immediately &
launcher_pid=$!
trap 'kill $launcher_pid 2>/dev/null; rm -rf "$scratch"' EXIT
tries=0
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -gt 100 ] && skip "the accessibility bus did not start"
    sleep 0.1
done
export QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY_OFF
/usr/bin/python3 "$checker" "$game"
