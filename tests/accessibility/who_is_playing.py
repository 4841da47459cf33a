#!/usr/bin/python3
"""Reads "Who is playing?" off the real accessibility bus, as a child's screen
reader would: two children are added from the command line, and the game,
started in Ukrainian, asks "Хто грає?" as its window's name and description,
with each child's tile a push button named by the child, in the alphabet,
the first one with the focus. A press of the second button, as a screen
reader's own action does it, plays that child: the board follows.

    who_is_playing.py <game>
"""

import subprocess
import sys
import tempfile

import pyatspi

from atspi_reading import find, focused, has, pump, walk

QUESTION = "Хто грає?"
CHILDREN = ["Тарас", "Оленка"]
DEADLINE = 60

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what, flush=True)


def application_of(process):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app.get_process_id() == process.pid:
                return app
        except Exception:
            pass
    return None


def tiles(app):
    return [n for n in walk(app) if n.getRoleName() == "push button"]


def main():
    game = sys.argv[1]
    for child in CHILDREN:
        subprocess.run([game, "--add-player", child], check=True, stdout=subprocess.DEVNULL)
    process = subprocess.Popen([game, "--language", "uk"], cwd=tempfile.mkdtemp())
    try:
        app = None

        def asked():
            nonlocal app
            app = application_of(process)
            return app is not None and find(app, lambda n: n.name == QUESTION) is not None

        if not pump(DEADLINE, asked):
            sys.exit("The question never came onto the accessibility bus.")
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "Хто грає"],
            capture_output=True, text=True, timeout=30).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)

        frame = find(app, lambda n: n.getRoleName() in ("frame", "window"))
        check(frame is not None and frame.name == QUESTION,
              f"the window is named by the question, not '{frame.name if frame else ''}'")
        check(frame is not None and frame.description == QUESTION,
              f"the window's description is the question, not "
              f"'{frame.description if frame else ''}'")
        names = [n.name for n in tiles(app)]
        check(names == ["Оленка", "Тарас"],
              f"a push button for each child in the alphabet, not {names}")
        check(pump(DEADLINE, lambda: (focused(app) or app).name == "Оленка"),
              "the first child's tile has the focus")

        taras = next((n for n in tiles(app) if n.name == "Тарас"), None)
        if taras is not None:
            taras.queryAction().doAction(0)
            check(pump(DEADLINE, lambda: find(application_of(process) or app,
                                              lambda n: n.name == "Zorvik 2.0") is not None),
                  "the board follows the press of Тарас's button")
            check(pump(DEADLINE, lambda: not any(
                      n.name == QUESTION and has(n, pyatspi.STATE_SHOWING)
                      for n in walk(application_of(process) or app))),
                  "the question is gone once a child is picked")
    finally:
        process.terminate()
        process.wait(10)
    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print("All checks passed.")


main()
