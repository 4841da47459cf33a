"""Reading the game off the real accessibility bus, as a screen reader does:
the bus's events pumped, the tree of an application walked, a node's states.
Every wait is for a state, never for a time."""

import time

import pyatspi
from gi.repository import GLib


def holds(condition):
    """A condition read off the bus; an object that goes while it is read (a
    cell that hides) counts as not yet."""
    try:
        return bool(condition())
    except Exception:
        return False


def pump(seconds, until=lambda: False):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if holds(until):
            return True
        time.sleep(0.02)
    return holds(until)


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
