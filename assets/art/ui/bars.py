"""Progress bars: a recessed frame and the fills that slide inside it, and the ki bar with its segment ticks."""
from lib.paint import INK, WELL, WHITE, clip, fill, grad, inked, line
from lib.shapes import box
from lib.sprite import Sprite

FILLS = {
    'green': ('#b4ff58', '#22b83a'),
    'gold': ('#ffe860', '#ff9a14'),
    'cyan': ('#8ff4ff', '#129ef0'),
    'purple': ('#e0a0ff', '#9040f0'),
}
KI = (240, 30, 10)  # width, height and slant of the ki bar
KI_SEGMENTS = 5


def frame(d):
    return inked(d, INK, 6) + fill(d, WELL) + clip(d, line(d, INK, 6, .6)) + line(d, '#3c3494', 1.2, .9)


def bar_fill(d, top, bottom, w, h, slant=0):
    sheen = fill(box(-4, 2, w + 8, h * .3, 2, slant * .3), WHITE, .42)
    return fill(d, grad(top, bottom)) + clip(d, sheen + fill(box(-4, h - 3, w + 8, 3), INK, .18))


def ki_bar():
    w, h, slant = KI
    x, inner = 4 + slant / 2, w - 8 - slant
    d = box(x, 4, inner, h - 8, 3, slant)
    ticks = ''.join(f'M{x + inner * i / KI_SEGMENTS + slant / 2:.2f},4 l{-slant},{h - 8}' for i in range(1, KI_SEGMENTS))
    body = fill(d, grad('#e8ffff', '#2fe0ff', '#0a78e0'))
    shine = fill(box(x, 6, inner, (h - 8) * .3, 0, slant * .3), WHITE, .5)
    yield Sprite('bar_ki_frame', w, h, frame(d))
    yield Sprite('bar_ki_fill', w, h, clip(d, body + shine))
    yield Sprite('bar_ki_ticks', w, h, line(ticks, INK, 3.5) + line(ticks, '#5ae8ff', 1, .6))


def sprites():
    yield Sprite('bar_frame', 160, 28, frame(box(4, 4, 152, 20, 6)), border=[10, 10, 10, 10])
    for name, (top, bottom) in FILLS.items():
        yield Sprite(f'bar_fill_{name}', 100, 20, bar_fill(box(0, 0, 100, 20, 5), top, bottom, 100, 20),
                     border=[8, 8, 8, 8])
    yield from ki_bar()
