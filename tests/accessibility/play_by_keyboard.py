#!/usr/bin/python3
"""Plays the game by keyboard alone against the real accessibility bus, as a
blind child with a screen reader would: a table with a mistake, then the same
table without one, in Ukrainian, then a perfect table in English, and then a
practice round in English, which brings back the fact answered wrong. It hears
what a screen reader hears (the events on the bus) and checks after every
answer that the question, right or wrong and the focus are there to be read.

    play_by_keyboard.py <game>
"""

import re
import subprocess
import sys
import tempfile

import pyatspi

from atspi_reading import find, focused, has, holds, pump, walk

QUESTION = re.compile(r"^(\d) x (\d) = ?$")
RIGHT = {"uk": "Правильно!", "en": "Right!"}
WRONG = {"uk": "Помилка.", "en": "Wrong."}
MOST_KEYS_FOR_A_TABLE = 30
QUESTIONS_IN_A_TABLE = 9
# Every wait is for a state, never for a time; the deadline only ends a wait
# that will never be met, and is long enough for a machine busy with builds.
DEADLINE = 60

failures = []
heard = []  # (event type, role, name, detail1, any_data) as they came


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what, flush=True)


def read_off(source, read):
    """What an event's object says when the event is read, which on a busy
    machine may be long after it was sent; None for an object gone by then."""
    try:
        return read(source)
    except Exception:
        return None


def hear(event):
    heard.append((event.type, read_off(event.source, lambda s: s.getRoleName()),
                  read_off(event.source, lambda s: s.name) or "", event.detail1,
                  str(event.any_data)))


class Game:
    def __init__(self, binary, *options):
        self.process = subprocess.Popen([binary, *options], cwd=tempfile.mkdtemp())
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
            if holds(lambda: app.get_process_id() == self.process.pid
                     and find(app, lambda n: n.name == "Zorvik 2.0")):
                self.app = app
        return self.app is not None

    def end(self):
        self.process.terminate()
        self.process.wait(10)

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
    announced = pump(DEADLINE, lambda: announced_since_typing(game, word))
    check(announced, f"'{word}' announced after answering {number} to '{before}'")
    check(pump(DEADLINE, lambda: focus_shows(game)),
          f"the focus is on a showing control after answering {number}")
    return announced


def announced_since_typing(game, word):
    """The notice was shown after the keys, and says the word. What it says is
    read from the event when it came in time, else from the notice itself,
    which keeps its words until the next answer."""
    shown = [e for e in heard if e[0].startswith("object:state-changed:showing")
             and e[1] in ("notification", None)]
    if any(e[1] == "notification" and e[2].startswith(word) for e in shown):
        return True
    notice = find(game.app, lambda n: n.getRoleName() == "notification")
    return bool(shown) and notice is not None and (notice.name or "").startswith(word)


def focus_shows(game):
    focus = focused(game.app)
    return focus is not None and has(focus, pyatspi.STATE_SHOWING)


def cell_ready(game):
    """The question stands and the cell with its product shows: a cell still
    blinking from a wrong answer is hidden half the time and takes no answer."""
    question = game.question()
    return question is not None and any(c.name == str(game.product()) for c in game.cells())


class Attempt:
    """What a table or a practice round took and said."""

    def __init__(self):
        self.keys = 0
        self.questions = []
        self.wrong_at = None
        self.message = ""


def play_table(game, language, mistake):
    """Answers every question of a table or a practice round by typing, the
    first one wrong first when asked to, and goes on with Enter at the end."""
    attempt = Attempt()
    game.keys = 0
    check(pump(DEADLINE, lambda: QUESTION.match((focused(game.app) or game.app).name or "")
               is not None),
          "the question has the focus when the table starts")
    if mistake:
        product = game.product()
        wrong = next(int(c.name) for c in game.cells() if int(c.name) != product)
        attempt.wrong_at = game.question().name
        type_answer(game, wrong, language, right=False)
    for answer in range(1, QUESTIONS_IN_A_TABLE + 1):
        if not pump(DEADLINE, lambda: cell_ready(game)):
            check(False, f"question {answer} of the table stands with its cell showing")
            break
        before = game.question().name
        attempt.questions.append(before)
        if not type_answer(game, game.product(), language, right=True):
            break
        if answer == QUESTIONS_IN_A_TABLE:
            break
        check(pump(DEADLINE, lambda: game.question() is not None
                   and game.question().name != before),
              f"a new question follows '{before}'")
        question = game.question()
        check(question is not None
              and (any(e[1] == "notification" and e[2].endswith(question.name) for e in heard)
                   or focused(game.app) == question),
              f"the new question '{question.name if question else ''}' is signalled")
    message = pump(DEADLINE, lambda: (focused(game.app) or game.app).getRoleName() == "label"
                   and "\n" in (focused(game.app).name or ""))
    check(message, "the message area has the focus at the end of the table")
    attempt.message = (focused(game.app) or game.app).name or ""
    print("Message: " + attempt.message.replace("\n", " / "), flush=True)
    game.press("Return")
    attempt.keys = game.keys
    return attempt


def dealt_in(game):
    """A new attempt's nine numbers all show and its first question stands."""
    return len(game.cells()) == QUESTIONS_IN_A_TABLE and cell_ready(game)


def practise(binary, weak):
    """A practice round is read as a table is: the question, the verdicts and
    the message with its count; Enter deals the next round, and no table is
    marked passed on the way."""
    game = Game(binary, "--practice", "--language", "en")
    check(pump(DEADLINE, lambda: dealt_in(game)), "the practice round is dealt in")
    practice_round = play_table(game, "en", mistake=True)
    check(weak in practice_round.questions, f"the fact answered wrong, '{weak}', comes back in practice")
    check(practice_round.message.startswith("Practice: 8 of 9 right"),
          f"the round's message gives its count: '{practice_round.message}'")
    check(pump(DEADLINE, lambda: dealt_in(game)), "Enter deals the next practice round")
    check(pump(DEADLINE, lambda: not any(n.name.endswith("passed") for n in walk(game.app))),
          "a practice round marks no table passed")
    game.end()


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

    weak = play_table(game, "uk", mistake=True).wrong_at
    check(pump(DEADLINE, lambda: game.gauge("Правильні відповіді") == 0
               and game.gauge("Помилки") == 0),
          "the gauges start again at 0")
    check(pump(DEADLINE, lambda: dealt_in(game)), "the table is dealt in again")
    keys = play_table(game, "uk", mistake=False).keys
    print(f"A perfect table by keyboard: {keys} key presses", flush=True)
    check(keys <= MOST_KEYS_FOR_A_TABLE, f"a perfect table takes {keys} keys, at most 30")

    english = find(game.app, lambda n: n.getRoleName() == "menu item" and n.name == "English")
    english.queryAction().doAction(0)
    check(pump(DEADLINE, lambda: has(english, pyatspi.STATE_CHECKED)),
          "English is marked once chosen")
    check(pump(DEADLINE, lambda: dealt_in(game)), "the table of 3 is dealt in")
    type_answer(game, game.product(), "en", right=True)
    check(pump(DEADLINE, lambda: game.gauge("Right answers") == 1),
          "the right-answer gauge has the value 1 of 9")
    check(pump(DEADLINE, lambda: any(n.name.startswith("Table of 2") and n.name.endswith("passed")
                                     for n in walk(game.app))),
          "the passed table of 2 says so")

    game.end()

    practise(sys.argv[1], weak)
    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print("All checks passed.")


main()
