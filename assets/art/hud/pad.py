"""The move pad under the left thumb, and the pause button: both quiet, so that they never hide the fight."""
from lib.paint import INK, PANEL, WHITE, at, fade, fill, grad, inked, line
from lib.shapes import box, oval
from lib.sprite import Sprite
from lib.widgets import slab


def pad_base():
    r = 98
    s = fill(oval(0, 0, r), PANEL, .38) + line(oval(0, 0, r), WHITE, 3, .5) + line(oval(0, 0, 62), WHITE, 1.5, .2)
    s += ''.join(at(0, 0, fill('M88,0 L72,-13 L72,13Z', WHITE, .7), r=a) for a in (0, 90, 180, 270))
    return Sprite('pad_base', 2 * r + 8, 2 * r + 8, at(r + 4, r + 4, s), pivot=[.5, .5])


def pad_knob():
    s = fade(.85, inked(oval(0, 0, 40), grad('#f4f4ff', '#8880d0'), 3) + fill(oval(0, 0, 27), grad('#9c94dc', '#e8e8ff')))
    return Sprite('pad_knob', 90, 90, at(45, 45, fill(oval(0, 4, 41), INK, .35) + s), pivot=[.5, .5])


def pause():
    d = box(6, 4, 56, 52, 10)
    s = slab(d, '#4a3fb8', PANEL, 4) + inked(box(21, 17, 9, 27, 2) + box(38, 17, 9, 27, 2), WHITE, 2)
    return Sprite('pause', 68, 68, s, pivot=[.5, .45])


def sprites():
    yield from (pad_base(), pad_knob(), pause())
