"""The guide's frame for a wide button: the gold ring of the first fight's guide, drawn as a rounded box that
stretches to the button it circles, with the same ink edge, white inner line and soft glow."""
from lib.paint import GOLD, INK, WHITE, blur, fade, line
from lib.shapes import box
from lib.sprite import Sprite

SIZE, INSET, CORNER = 140, 24, 30


def frame():
    d = box(INSET, INSET, SIZE - 2 * INSET, SIZE - 2 * INSET, CORNER)
    inner = box(INSET + 5, INSET + 5, SIZE - 2 * INSET - 10, SIZE - 2 * INSET - 10, CORNER - 5)
    s = blur(6, fade(.6, line(d, GOLD, 16)))
    return s + line(d, INK, 12) + line(d, GOLD, 7) + line(inner, WHITE, 2, .7)


def sprites():
    yield Sprite('guide_frame', SIZE, SIZE, frame(), border=[56, 56, 56, 56])
