"""The HUD's slanted frames: the hit point and ki bars, the ki number's tag, the leader's portrait frame and the
reserves' small ones, each with the fill that slides inside it.

Drawn for the left team; the right team's HUD mirrors them. Frames stretch by their borders; a fill is cropped from
its right end as it drains (the slant is in the picture, so the cut edge is the only straight one).
"""
from lib.paint import INK, PANEL, WELL, WHITE, clip, fill, grad, inked, line, mix
from lib.shapes import box
from lib.sprite import Sprite
from lib.widgets import slab

BEVEL = '#4a3fb8'


def frame(name, w, h, slant, well_inset, r=10):
    """A panel with a dark well sunk in it, where the fill goes."""
    d = box(4 + slant / 2, 4, w - 8 - slant, h - 12, r, slant)
    x, y, ww, wh = well_inset
    well = box(x, y, ww, wh, 3, slant * wh / (h - 12))
    s = slab(d, BEVEL, PANEL, 4) + inked(well, WELL, 6) + fill(well, WELL)
    s += line(f'M{x + 6},{y + 3} H{x + ww - 6}', INK, 2, .5)
    border = [slant + 14, 10, slant + 14, 14]
    return Sprite(name, w, h, s, border=border)


def fill_bar(name, w, h, slant, top, bottom, ticks=0):
    d = box(slant / 2, 0, w - slant, h, 3, slant)
    s = fill(d, grad(top, bottom)) + clip(d, fill(box(0, 2, w, h * .28), WHITE, .42))
    s += ''.join(line(f'M{(w - slant) * i / ticks + slant:.1f},0 l{-slant},{h}', INK, 2, .6) for i in range(1, ticks))
    return Sprite(name, w, h, s)


def portrait_frame(name, w, h, slant, top, bottom):
    d = box(4 + slant / 2, 4, w - 8 - slant, h - 10, 10, slant)
    inner = box(9 + slant / 2, 9, w - 18 - slant, h - 20, 7, slant * (h - 20) / (h - 10))
    s = slab(d, top, bottom, 3) + inked(inner, mix(WELL, PANEL, .5), 2.4)
    return Sprite(name, w, h, s)


def sprites():
    yield frame('bar_hp', 470, 46, 16, (24, 9, 430, 24))
    yield frame('bar_ki', 328, 32, 10, (22, 8, 284, 13))
    yield frame('ki_tag', 62, 34, 10, (12, 8, 38, 14), 6)
    yield fill_bar('bar_hp_fill', 430, 24, 12, '#b4ff58', '#22b83a')
    yield fill_bar('bar_hp_trail', 430, 24, 12, '#f0ffd8', '#e8ffc0')
    yield fill_bar('bar_ki_fill', 284, 13, 8, '#9cf8ff', '#1290ff', ticks=5)
    yield fill_bar('reserve_hp_fill', 52, 6, 2, '#b4ff58', '#22b83a')
    yield portrait_frame('portrait_frame', 112, 106, 18, '#ffeb90', '#e88a14')
    yield portrait_frame('reserve_frame', 62, 58, 9, '#d8d8ff', '#6a62b8')
