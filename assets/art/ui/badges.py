"""Marks: the red count badge, rank shields (the rank's letters are text, drawn by the game), stars, lock, check."""
from _ranks import RANKS, WINGED, prism
from lib.cel import Part
from lib.paint import GOLD, GREEN, INK, STEEL, WHITE, at, dark, fill, grad, inked, light
from lib.shapes import box, oval, polar, poly, star, twinkle
from lib.sprite import Sprite

SHIELD = 'M0,-28 L24,-19 L24,8 Q19,22 0,31 Q-19,22 -24,8 L-24,-19Z'
GOLD_LEAF = ((.2, '#fffbd0', 1), (.52, '#ffd93b', 1), (.85, '#ff9416', 1))


def rank_shield(rank):
    c = RANKS[rank]
    wing = Part().shape('M18,-16 L44,-24 L38,-9 L32,-7 L39,-4 L32,7 L27,7 L31,11 L18,18Z', GOLD, depth=3).alone()
    wings = wing + at(0, 0, wing, flip=-1) if rank in WINGED else ''
    inner = prism() if rank == 'O' else grad(light(c, .15), dark(c, .2))
    rim = grad(*GOLD_LEAF) if wings else grad(WHITE, STEEL)
    return (wings + inked(SHIELD, rim, 4) + at(0, 0, inked(SHIELD, inner, 2), .84)
            + fill('M0,-22 L19,-15 L19,-4 Q0,2 -19,-4 L-19,-15Z', WHITE, .22))


def big_star(earned):
    d = star(50, 27)
    if not earned:
        return inked(d, INK, 16) + inked(d, '#5a50b0', 7, '#5a50b0') + at(0, 1, fill(d, '#1d1658'), .86)
    facets = ''.join(fill(poly([(0, 0), polar(50, a), polar(27, a + 36)]), '#f07800', .5)
                     + fill(poly([(0, 0), polar(50, a), polar(27, a - 36)]), WHITE, .12) for a in range(-90, 270, 72))
    return inked(d, INK, 16) + inked(d, grad('#ffec3c', '#ffac00'), 7, '#ffd83c') + facets + twinkle(-13, -17, 13)


def lock():
    p = Part()
    shackle = 'M-13,-2 L-13,-14 C-13,-32 13,-32 13,-14 L13,-2 L6,-2 L6,-14 C6,-23 -6,-23 -6,-14 L-6,-2Z'
    p.shape(shackle, grad('#f0f4ff', '#8c98c0'), depth=3)
    p.shape(box(-20, -4, 40, 32, 6), grad('#ffe070', '#e08a10'), fill(box(-20, -4, 40, 8, 4), WHITE, .3), 5)
    p.paint(inked('M-4,16 L-2.5,7 A5,5 0 1 1 2.5,7 L4,16Z', '#5a2a08', 1, '#5a2a08'))
    return p.alone()


def check():
    d = 'M-22,2 L-12,-8 L-3,2 L17,-22 L27,-12 L-3,20Z'
    return Part().shape(d, grad('#b4ff58', '#1ca02c'), fill('M-22,2 L-12,-8 L-3,2 L17,-22 L21,-18 L-3,9Z', WHITE, .3), 4).alone()


def sprites():
    badge = box(3, 3, 30, 26, 13)
    yield Sprite('badge', 36, 32, inked(badge, WHITE, 3) + inked(badge, grad('#ff6a70', '#e8123c'), 0, '#e8123c')
                 + fill(box(8, 5, 20, 9, 4.5), WHITE, .28), border=[15, 15, 15, 15])
    for rank in RANKS:
        yield Sprite(f'rank_{rank}', 104, 72, at(52, 36, rank_shield(rank)))
    yield Sprite('star_earned', 116, 112, at(58, 58, big_star(True)))
    yield Sprite('star_empty', 116, 112, at(58, 58, big_star(False)))
    yield Sprite('lock', 56, 68, at(28, 40, lock()))
    yield Sprite('check', 64, 56, at(30, 28, check()))
