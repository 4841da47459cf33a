#!/usr/bin/python3
"""Plays the game by keyboard alone against the real accessibility bus, as a
blind child with a screen reader would: a table with a mistake, then the same
table without one, in Ukrainian, then a perfect table in English. It hears
what a screen reader hears (the events on the bus) and checks after every
answer that the question, right or wrong and the focus are there to be read.

    play_by_keyboard.py <game>
"""

import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

QUESTION = re.compile(r"^(\d) x (\d) = ?$")
RIGHT = {"uk": "Правильно!", "en": "Right!"}
WRONG = {"uk": "Помилка.", "en": "Wrong."}
MOST_KEYS_FOR_A_TABLE = 30

failures = []
heard = []  # (event type, role, name, detail1, any_data) as they came


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what, flush=True)


def hear(event):
    try:
        heard.append((event.type, event.source.getRoleName(), event.source.name or "",
                      event.detail1, str(event.any_data)))
    except Exception:  # an object gone by the time the event is read
        pass


def pump(seconds, until=lambda: False):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if until():
            return True
        time.sleep(0.02)
    return until()


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(app, predicate):
    return next((node for node in walk(app) if predicate(node)), None)


def has(node, state):
    return node.getState().contains(state)


def focused(app):
    return find(app, lambda n: has(n, pyatspi.STATE_FOCUSED))


class Game:
    def __init__(self, binary):
        self.process = subprocess.Popen([binary], cwd=tempfile.mkdtemp())
        self.app = None
        pump(30, self._found)
        if not self.app:
            sys.exit("The game never came onto the accessibility bus.")
        self.window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", r"^Zorvik 2\.0$"],
            capture_output=True, text=True, timeout=30).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True)
        self.keys = 0

    def _found(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and find(app, lambda n: n.name == "Zorvik 2.0"):
                self.app = app
        return self.app is not None

    def press(self, *keys):
        self.keys += len(keys)
        subprocess.run(["xdotool", "key", "--delay", "30"] + list(keys), check=True)

    def question(self):
        return find(self.app, lambda n: n.getRoleName() == "label" and QUESTION.match(n.name))

    def product(self):
        factors = QUESTION.match(self.question().name)
        return int(factors.group(1)) * int(factors.group(2))

    def cells(self):
        return [n for n in walk(self.app)
                if n.getRoleName() == "push button" and has(n, pyatspi.STATE_SHOWING)
                and n.name.isdigit()]

    def gauge(self, name):
        gauge = find(self.app, lambda n: n.getRoleName() == "progress bar" and n.name == name)
        return int(gauge.queryValue().currentValue) if gauge else None


def type_answer(game, number, language, right):
    heard.clear()
    before = game.question().name
    game.press(*list(str(number)), "Return")
    word = RIGHT[language] if right else WRONG[language]
    check(pump(10, lambda: any(e[0].startswith("object:state-changed:showing")
                              and e[1] == "notification" and e[2].startswith(word) for e in heard)),
          f"'{word}' announced after answering {number} to '{before}'")
    focus = focused(game.app)
    check(focus is not None and has(focus, pyatspi.STATE_SHOWING),
          f"the focus is on a showing control after answering {number}")


def play_table(game, language, mistake):
    """Answers every question of a table by typing; returns the keys it took."""
    game.keys = 0
    check(pump(10, lambda: QUESTION.match((focused(game.app) or game.app).name or "") is not None),
          "the question has the focus when the table starts")
    if mistake:
        product = game.product()
        wrong = next(int(c.name) for c in game.cells() if int(c.name) != product)
        type_answer(game, wrong, language, right=False)
    while game.question() is not None and game.product() and any(
            c.name == str(game.product()) for c in game.cells()):
        before = game.question().name
        type_answer(game, game.product(), language, right=True)
        question = game.question()
        if question is None or not game.cells():
            break
        if question.name != before:
            check(any(e[1] == "notification" and e[2].endswith(question.name) for e in heard)
                  or focused(game.app) == question,
                  f"the new question '{question.name}' is signalled")
    message = pump(10, lambda: (focused(game.app) or game.app).getRoleName() == "label"
                   and "\n" in (focused(game.app).name or ""))
    check(message, "the message area has the focus at the end of the table")
    print("Message: " + (focused(game.app).name or "").replace("\n", " / "), flush=True)
    game.press("Return")
    return game.keys


def main():
    game = Game(sys.argv[1])
    for event in ("object:state-changed:showing", "object:state-changed:focused",
                  "object:property-change:accessible-name",
                  "object:property-change:accessible-value"):
        pyatspi.Registry.registerEventListener(hear, event)
    pump(2)  # the time a screen reader takes to read the window out

    marked = [n.name for n in walk(game.app)
              if n.getRoleName() == "menu item" and has(n, pyatspi.STATE_CHECKED)]
    check(marked == ["Українська"], f"the current language alone is marked, not {marked}")

    play_table(game, "uk", mistake=True)
    check(pump(5, lambda: game.gauge("Правильні відповіді") == 0), "the gauges start again at 0")
    pump(10, lambda: len(game.cells()) >= 9)
    keys = play_table(game, "uk", mistake=False)
    print(f"A perfect table by keyboard: {keys} key presses", flush=True)
    check(keys <= MOST_KEYS_FOR_A_TABLE, f"a perfect table takes {keys} keys, at most 30")

    english = find(game.app, lambda n: n.getRoleName() == "menu item" and n.name == "English")
    english.queryAction().doAction(0)
    pump(1, lambda: has(english, pyatspi.STATE_CHECKED))
    check(has(english, pyatspi.STATE_CHECKED), "English is marked once chosen")
    pump(10, lambda: len(game.cells()) >= 9)
    type_answer(game, game.product(), "en", right=True)
    check(game.gauge("Right answers") == 1, "the right-answer gauge has the value 1 of 9")
    box = find(game.app, lambda n: n.name.startswith("Table of 2"))
    check(box is not None and box.name.endswith("passed"), "the passed table of 2 says so")

    game.process.terminate()
    game.process.wait(10)
    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print("All checks passed.")


main()
