#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Task Stopper developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the start of the game as a screen reader sees it, over AT-SPI: the prologue, the title, the
application form with its name prompt and faces, and the first lines of the exam briefing. On each screen
it walks the tree of what is showing and checks names and roles in reading order; it presses the buttons
and choices through their accessible actions, types the name through the prompt's editable text, and
checks that each new scene line showed once as a notification with its text (what Orca reads out as it
shows) while OK kept the focus. It checks the tree and the events, not speech.

Run by run_on_bus.sh on a private display and accessibility bus: screen_reader_check.py <game program>.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PLAYER = "タロウ"
FACE = 1  # the second face

failures = []


DISPLAY_LOST = 75  # run_on_bus.sh tries again on a display of its own


class GameEnded(Exception):
    pass


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what, flush=True)


def pump(seconds):
    """Lets the bus deliver for a while."""
    ctx = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while ctx.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(test, what, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = test()
        except GameEnded:
            raise
        except Exception:  # an object gone as the screen changed: ask again
            value = None
        if value:
            return value
        pump(0.05)
    raise AssertionError("timed out waiting for " + what)


class Events:
    def __init__(self):
        self.log = []
        self.kinds = ["object:property-change:accessible-name",
                      "object:property-change:accessible-description",
                      "object:state-changed:showing"]
        pyatspi.Registry.registerEventListener(self.heard, *self.kinds)

    def heard(self, event):
        try:
            # The source as it is when the event arrives: its new name or description.
            self.log.append((event.type, event.source.name, event.source.getRoleName(), event.source.description,
                             event.detail1))
        except Exception:
            pass

    def of(self, kind):
        return [e for e in self.log if e[0].startswith(kind)]


def shown_notices(events, name=None):
    """The notifications that showed (what Orca reads out as they do), by name if one is given."""
    return [e for e in events.of("object:state-changed:showing") if e[2] == "notification" and e[4] == 1
            and (name is None or e[1] == name)]


def app_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for a in desktop:
        if a is not None and a.get_process_id() == pid:
            return a
    return None


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def screen_pane(app):
    """The screen in play: the game window's panel that is showing."""
    for frame in app:
        if frame is None or frame.getRole() != pyatspi.ROLE_FRAME or not showing(frame):
            continue
        for child in frame:
            if child is not None and child.getRole() == pyatspi.ROLE_PANEL and showing(child):
                return frame, child
    return None


def read(pane):
    """What a screen reader reads on the screen, in order: (role, name) of each child that shows."""
    return [(c.getRoleName(), c.name) for c in pane if c is not None and showing(c)]


def child_named(pane, name, role=None):
    for c in pane:
        if c is not None and showing(c) and c.name == name and (role is None or c.getRoleName() == role):
            return c
    raise AssertionError("nothing named %r on the screen: %r" % (name, read(pane)))


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names or "press" in names, "%r offers a press action: %r" % (obj.name, names))
    index = names.index("Press") if "Press" in names else names.index("press")
    action.doAction(index)


def screen_titled(app, title, seconds=10.0):
    def found():
        fp = screen_pane(app)
        return fp if fp and fp[0].name == title else None
    return wait_for(found, "the screen titled " + title, seconds)


def expect_reading(pane, want, where):
    got = read(pane)
    check(got == want, "%s reads %r, expected %r" % (where, got, want))


def main():
    game = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    proc = subprocess.Popen([game, "--mute", "--lang", "ja"], env=env)  # the names checked are the Japanese edition's
    events = Events()
    try:
        def started():
            if proc.poll() is not None:
                raise GameEnded()
            return app_of(proc.pid)
        try:
            app = wait_for(started, "the game on the accessibility bus", 20)
        except GameEnded:
            print("the game ended before it showed (status %d): the display may be gone" % proc.returncode)
            return DISPLAY_LOST

        # Prologue: the first line, then OK reveals the others one by one; the fifth press opens the title.
        frame, pane = screen_titled(app, "Form1")
        expect_reading(pane, [("label", "戦いは今に始まったことではない。"), ("push button", "OK")], "the prologue")
        ok = child_named(pane, "OK", "push button")
        check(ok.getState().contains(pyatspi.STATE_FOCUSED), "the prologue's OK holds the focus")
        for k in range(1, 5):
            press(ok)
            wait_for(lambda: len(read(pane)) == k + 2, "prologue line %d" % (k + 1))
        press(ok)

        # Title: the game's name, where it is, then the two buttons.
        frame, pane = screen_titled(app, "Form5")
        expect_reading(pane, [("label", "タスク・ストッパ"), ("image", "作戦司令室"), ("push button", "開始"),
                              ("push button", "やめる")], "the title")
        title = child_named(pane, "タスク・ストッパ")
        check("ノン" in title.description, "the title tells the struck word: %r" % title.description)
        start = child_named(pane, "開始", "push button")
        check(start.getState().contains(pyatspi.STATE_FOCUSED), "開始 holds the focus")
        check(start.description != "", "開始 says what it does")
        press(start)

        # The application form, down the page; the name through the prompt.
        frame, pane = screen_titled(app, "Form3")
        expect_reading(pane, [("label", "入隊申込書"), ("label", "名前：未記入"), ("push button", "記入"),
                              ("image", "顔：未記入"), ("push button", "記入"), ("push button", "完了")],
                       "the application form")
        fill = [c for c in pane if c is not None and showing(c) and c.name == "記入"]
        check(len(fill) == 2 and fill[0].description != fill[1].description and all(f.description for f in fill),
              "the two 記入 buttons say what each fills in")
        press(fill[0])
        dialog = wait_for(lambda: next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_DIALOG
                                        and showing(w)), None), "the name prompt")
        check(dialog.name == "名前入力", "the prompt's title: %r" % dialog.name)
        found = {}

        def walk(o):
            for c in o:
                if c is None:
                    continue
                if c.getRole() == pyatspi.ROLE_TEXT:
                    found.setdefault("entry", c)
                if c.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                    found.setdefault("buttons", []).append(c)
                if c.getRole() == pyatspi.ROLE_LABEL:
                    found.setdefault("labels", []).append(c.name)
                walk(c)
        walk(dialog)
        entry = found.get("entry")
        check(entry is not None and entry.name == "名前を入力してください",
              "the prompt's entry is named by its question: %r" % (entry.name if entry else None))
        check([b.name for b in found.get("buttons", [])] == ["OK", "キャンセル"],
              "the prompt's buttons, in order: %r" % [b.name for b in found.get("buttons", [])])
        entry.queryEditableText().setTextContents(PLAYER)
        pump(0.2)
        press(next(b for b in found["buttons"] if b.name == "OK"))
        wait_for(lambda: any(c.name == "名前：" + PLAYER for c in pane if c is not None), "the name on the form")

        # The faces: buttons named by who they show; a press picks one.
        press(fill[1])
        faces = wait_for(lambda: [c for c in pane if c is not None and showing(c) and c.getRoleName() == "push button"
                                  and c.name not in ("記入", "完了")], "the faces")
        check(len(faces) == 3 and all(f.name for f in faces), "three faces, named: %r" % [f.name for f in faces])
        chosen_name = faces[FACE].name
        press(faces[FACE])
        wait_for(lambda: any(c.name == "顔：" + chosen_name for c in pane if c is not None and showing(c)),
                 "the chosen face on the form")
        events.log.clear()
        press(child_named(pane, "完了", "push button"))

        # The exam briefing: the narration, OK, the room; each OK brings a line that shows as a notification,
        # once, with its speaker, while OK keeps the focus.
        frame, pane = screen_titled(app, "Form6")
        narration = "　某傭兵育成所にて・・・"
        wait_for(lambda: shown_notices(events, narration), "the narration told as the scene shows")
        reading = read(pane)
        check(reading[0] == ("notification", narration), "the scene opens on its narration: %r" % (reading,))
        check(("image", "傭兵育成所") in reading, "the scene says where it is: %r" % (reading,))
        ok = child_named(pane, "OK", "push button")
        line = pane[[c.name for c in pane].index(reading[0][1])]
        want = [
            "試験官A、昨日の筆記試験、合格おめでとう。合格者は皆、なかなかの出来だったようだ。",
            "試験官A、これより諸君には、実技試験を受けてもらう。",
            "試験官A、この試験に合格した者だけが傭兵訓練生になれる。",
        ]
        check(ok.description != "", "OK says what it does")
        for k, text in enumerate(want):
            events.log.clear()
            press(ok)
            wait_for(lambda: shown_notices(events, text), "line %d told" % (k + 1))
            pump(0.3)
            check(len(shown_notices(events, text)) == 1 and len(shown_notices(events)) == 1,
                  "line %d told once, alone: %r" % (k + 1, events.log))
            check(line.name == text, "line %d is the notice's name: %r" % (k + 1, line.name))
            check(ok.getState().contains(pyatspi.STATE_FOCUSED), "OK keeps the focus after line %d" % (k + 1))
        reading = read(pane)
        check(("image", "白髪まじりの角刈りに口ひげの年配の教官") in reading,
              "the examiner's portrait is named by who it shows: %r" % (reading,))
        check(any(r == ("image", "あなた：" + chosen_name) for r in reading),
              "the player's portrait is the face chosen: %r" % (reading,))
    except AssertionError as e:
        failures.append(str(e))
        print("FAIL: " + str(e), flush=True)
    finally:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("the tree and the events hold on every screen of the route")
    return 0


if __name__ == "__main__":
    sys.exit(main())
