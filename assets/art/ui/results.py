"""The battle's results: the glory behind a win, confetti, the defeat banner, the countdown ring and the action
icons (video, home, replay, next, heroes, conversion, revive); every screen's video button takes its icon here."""
from lib.cel import Part
from lib.paint import CYAN, GOLD, GREEN, INK, RED, WHITE, at, fill, grad, inked, line
from lib.shapes import box, oval, polar, poly, twinkle
from lib.sprite import Sprite
from panels import RIBBON, RIBBON_END
from lib.widgets import slab

SIZE = 76


def glory(r, n):
    """Broad rays from the middle, bright at the core and gone at the rim: the light a win stands in."""
    wedges = ' '.join(poly([(0, 0), polar(r, (k - .24) * 360 / n), polar(r, (k + .24) * 360 / n)]) for k in range(n))
    core = fill(oval(0, 0, r * .45), grad((0, '#ffe9a0', .55), (1, '#ffe9a0', 0), radial=True))
    return fill(wedges, grad((0, '#fff3c0', .5), (.7, '#b88cff', .12), (1, '#b88cff', 0), radial=True)) + core


def gloom(r, n):
    wedges = ' '.join(poly([(0, 0), polar(r, (k - .2) * 360 / n), polar(r, (k + .2) * 360 / n)]) for k in range(n))
    return fill(wedges, grad((0, '#8ab4ff', .28), (1, '#8ab4ff', 0), radial=True))


def defeat_ribbon():
    """The banner of a lost fight: the win's banner in cold steel."""
    end = inked(RIBBON_END, grad('#4a5a9c', '#24285c'), 10) + inked('M218,70 L272,54 L220,40Z', '#141838', 8)
    trim = line('M-280,-21 Q0,-51 280,-21 M-280,47 Q0,18 280,47', '#a8b8e8', 6)
    return end + at(0, 0, end, flip=-1) + slab(RIBBON, '#7c8ccc', '#3c4890', 8, trim, ink=12)


def clapper():
    p = Part().shape(box(-26, -10, 52, 36, 5), '#f4f4ff', fill('M-6,-2 L12,8 L-6,18Z', GREEN), 4)
    board = 'M-28,-14 L24,-30 L28,-18 L-24,-2Z'
    stripes = fill('M-18,-17 L-8,-20 L-4,-8 L-14,-5Z M2,-23 L12,-26 L16,-14 L6,-11Z', INK)
    return p.shape(board, '#f4f4ff', stripes, 2).alone()


def home():
    p = Part().shape('M-24,-2 L0,-26 L24,-2 L18,-2 L18,26 L-18,26 L-18,-2Z', '#ffd15c', inked(box(-6, 8, 12, 18, 2), '#8a4a2c'), 4)
    return p.shape('M-31,0 L0,-31 L31,0 L25,6 L0,-19 L-25,6Z', RED, depth=2).alone()


def replay():
    arc = 'M-20,8 A22,22 0 1 1 6,21 L3,12 A13,13 0 1 0 -11,8 L-3,8 L-17,26 L-30,8Z'
    return Part().shape(arc, grad('#7df0ff', '#1aa8e0'), depth=3).alone()


def next_arrow():
    d = 'M-26,-10 L4,-10 L4,-26 L30,0 L4,26 L4,10 L-26,10Z'
    return Part().shape(d, grad('#fffbd0', '#ffb020'), depth=4).alone()


def heroes():
    """A hero's head with its windswept hair: the roster."""
    p = Part().shape('M-20,-6 Q-22,26 0,28 Q22,26 20,-6 Q0,-16 -20,-6Z', '#f2b98a', fill(oval(-8, 6, 3, 4) + oval(8, 6, 3, 4), INK), 4)
    hair = 'M-24,-2 Q-30,-30 0,-30 Q26,-32 30,-10 L38,-18 L30,4 Q18,-12 -4,-10 Q-16,-6 -24,-2Z'
    return p.shape(hair, grad(WHITE, '#c4c8ff'), fill('M-4,-30 L8,-31 L2,-12Z', RED), 3).alone()


def convert():
    top = 'M-24,-6 Q-22,-26 2,-26 L2,-34 L20,-20 L2,-6 L2,-14 Q-12,-14 -14,-6Z'
    p = Part().shape(top, grad('#ffe070', '#f08a10'), depth=3)
    return p.shape('M24,6 Q22,26 -2,26 L-2,34 L-20,20 L-2,6 L-2,14 Q12,14 14,6Z', grad('#b0a8ff', '#6a50e8'), depth=3).alone()


def revive():
    """A heart with a wing on each side: the team gets up again."""
    heart = 'M0,26 C-34,4 -30,-22 -12,-24 C-4,-25 0,-18 0,-14 C0,-18 4,-25 12,-24 C30,-22 34,4 0,26Z'
    wing = Part().shape('M14,-6 L40,-22 L36,-8 L42,-6 L34,4 L38,8 L22,12Z', grad(WHITE, '#a8f0ff'), depth=2).alone()
    p = Part().shape(heart, grad('#ff7a8a', '#e8123c'), fill(oval(-12, -10, 5, 7), WHITE, .55), 4)
    return wing + at(0, 0, wing, flip=-1) + p.alone()


def ring(r, w, c):
    """A countdown ring; the game fills it part way around."""
    d = f'M{-r},0 A{r},{r} 0 1 1 {r},0 A{r},{r} 0 1 1 {-r},0Z M{-r + w},0 A{r - w},{r - w} 0 1 0 {r - w},0 A{r - w},{r - w} 0 1 0 {-r + w},0Z'
    inner = getattr(c, 'definition', '') + f'<path d="{d}" fill-rule="evenodd" fill="{c}"/>'
    return f'<path d="{d}" fill-rule="evenodd" fill="{INK}"/>' + at(0, 0, inner, .94)


def confetti(c, w, h, bend):
    d = f'M{-w / 2},{-h / 2} Q0,{-h / 2 - bend} {w / 2},{-h / 2} L{w / 2},{h / 2} Q0,{h / 2 - bend} {-w / 2},{h / 2}Z'
    return inked(d, c, 1.2, INK)


CONFETTI = (('#ff4f9a', 16, 7, 4), (GOLD, 12, 12, 0), (CYAN, 18, 6, -4), (GREEN, 14, 8, 3), (WHITE, 10, 6, 0),
            ('#b88cff', 16, 8, -3))

ICONS = {'video': clapper, 'home': home, 'replay': replay, 'next': next_arrow, 'heroes': heroes, 'convert': convert,
         'revive': revive}


def sprites():
    yield Sprite('result_glory', 400, 400, at(200, 200, glory(200, 18)))
    yield Sprite('result_gloom', 400, 400, at(200, 200, gloom(200, 14)))
    yield Sprite('ribbon_defeat', 360, 84, at(180, 33, defeat_ribbon(), .5), border=[112, 40, 112, 40])
    yield Sprite('ring_track', 200, 200, at(100, 100, ring(96, 26, '#120d3a')))
    yield Sprite('ring_fill', 200, 200, at(100, 100, ring(92, 18, grad('#fff3a0', '#ffb020'))))
    yield Sprite('result_sparkle', 40, 40, twinkle(20, 20, 18))
    for i, (c, w, h, bend) in enumerate(CONFETTI):
        yield Sprite(f'confetti_{i}', 24, 24, at(12, 12, confetti(c, w, h, bend)))
    for name, draw in ICONS.items():
        yield Sprite(f'icon_{name}', SIZE, SIZE, at(SIZE / 2, SIZE / 2, draw()))
