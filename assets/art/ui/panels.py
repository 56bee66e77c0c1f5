"""Panels: the indigo panel, a recess, the big dialog frame, the header ribbon and the slanted card panel."""
from lib.paint import BEVEL, GOLD, PANEL, at, fill, grad, inked, line
from lib.shapes import box
from lib.sprite import Sprite
from lib.widgets import face, slab, well

RIBBON = 'M-276,-32 Q0,-62 276,-32 L270,56 Q0,28 -270,56Z'
RIBBON_END = 'M220,-6 L350,6 L320,42 L346,84 L216,70Z'


def ribbon():
    """A red banner whose ends fold back behind it, trimmed in gold; drawn at twice its sprite size."""
    end = inked(RIBBON_END, grad('#d81c48', '#8c1240'), 10) + inked('M218,70 L272,54 L220,40Z', '#5c0c30', 8)
    trim = line('M-280,-21 Q0,-51 280,-21 M-280,47 Q0,18 280,47', GOLD, 6)
    shade = fill('M-280,30 Q0,2 280,30 L280,60 L-280,60Z', '#8c1240', .3)
    return end + at(0, 0, end, flip=-1) + slab(RIBBON, '#ff6a70', '#d0143f', 8, shade + trim, ink=12)


def dialog_frame(w, h):
    outer = box(4, 4, w - 8, h - 18, 26)
    inner = box(12, 12, w - 24, h - 34, 19)
    return slab(outer, '#ffeb90', '#d87c14', 7) + inked(inner, grad(BEVEL, PANEL), 3) + line(inner, '#8c84e8', 1.5, .5)


def sprites():
    yield Sprite('panel', 96, 96, slab(face(96, 96, 4, r=14), BEVEL, PANEL, 4), border=[22, 22, 22, 28])
    yield Sprite('panel_well', 64, 40, well(box(4, 4, 56, 32, 10)), border=[16, 16, 16, 16])
    yield Sprite('dialog_frame', 200, 200, dialog_frame(200, 200), border=[44, 44, 44, 52])
    yield Sprite('header_ribbon', 360, 84, at(180, 33, ribbon(), .5), border=[112, 40, 112, 40])
    yield Sprite('card_panel', 180, 60, slab(face(180, 60, 4, slant=12, r=7), BEVEL, PANEL, 4), border=[26, 16, 26, 22])
