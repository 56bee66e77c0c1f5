"""What the first fight's guide lays over the controls: a gold ring that circles the control to use next, and a fat
arrow that points down at it or at the opponent to fly to. Both are quiet inside, so the button under them still
reads."""
from lib.paint import GOLD, INK, WHITE, at, fill, inked, line
from lib.scenery import glow
from lib.shapes import oval, poly
from lib.sprite import Sprite


def ring():
    r = 60
    s = glow(0, 0, r + 22, GOLD, .55) + line(oval(0, 0, r + 3), INK, 12) + line(oval(0, 0, r), GOLD, 7)
    s += line(oval(0, 0, r - 5), WHITE, 2, .7)
    return Sprite('tutorial_ring', 2 * r + 48, 2 * r + 48, at(r + 24, r + 24, s), pivot=[.5, .5])


def arrow():
    head = poly([(-34, 0), (34, 0), (0, 40)])
    shaft = poly([(-15, -44), (15, -44), (15, 2), (-15, 2)])
    s = at(0, 5, fill(head + shaft, INK, .45)) + inked(head + shaft, GOLD, 5)
    s += fill(poly([(-9, -38), (-3, -38), (-3, -4), (-9, -4)]), WHITE, .6)
    return Sprite('tutorial_arrow', 84, 100, at(42, 52, s), pivot=[.5, 1])


def sprites():
    yield from (ring(), arrow())
