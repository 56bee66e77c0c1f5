"""The fight's big calls and the skill cut-in, in the combo counter's brush language.

`banner_ribbon` is the wide red sweep under FIGHT!, K.O. and the result, a gold stroke above and below. `cutin_band`
is the strip that crosses the view when a beam or an ultimate takes the stage: ink-edged, red to gold, with speed
streaks; the caster's portrait and name are laid over it. Both are drawn small and stretched: their edges are soft.
"""
from lib.paint import GOLD, INK, WHITE, at, fill, grad, inked
from lib.shapes import brush, poly
from lib.sprite import Sprite


def ribbon():
    sweep = brush(INK, (-300, -6, 300, -18, 92), o=.4) + brush('#e8244e', (-296, -8, 296, -18, 86), o=.94)
    sweep += brush('#ff6a7a', (-220, -36, 250, -42, 10), o=.55) + brush(GOLD, (-250, 34, 270, 22, 4))
    sweep += brush(GOLD, (-270, -52, 200, -60, 3), o=.8)
    return Sprite('banner_ribbon', 640, 150, at(320, 78, sweep, r=-4), pivot=[.5, .5])


def band():
    w, h, lean = 600, 120, 40
    shape = poly([(lean, 0), (w, 0), (w - lean, h), (0, h)])
    s = at(0, 6, fill(shape, INK, .5)) + inked(shape, grad('#ff3550', '#ffc531', across=True), 5)
    for i, (y, length) in enumerate(((22, 260), (48, 380), (80, 200), (100, 320))):
        x = 90 + (i * 137) % 220
        s += fill(poly([(x, y), (x + length, y - 3), (x + length, y + 1), (x, y + 4)]), WHITE, .45)
    return Sprite('cutin_band', w + 10, h + 14, at(5, 4, s), pivot=[.5, .5])


def sprites():
    yield from (ribbon(), band())
