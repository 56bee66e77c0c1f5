"""The skill buttons' icons, one per kind of skill, inked like the fighters so that they read under a cooldown."""
from lib.cel import Part
from lib.paint import CYAN, GOLD, INK, STEEL, VIOLET, WHITE, at, fill, grad, light, line
from lib.shapes import box, oval, poly, star
from lib.sprite import Sprite

SIZE = 96


def beam():
    p = Part()
    p.shape('M-34,-10 L22,-16 L34,0 L22,16 L-34,10Z', CYAN, line('M-30,0 L26,0', WHITE, 6), 3)
    p.shape(oval(-30, 0, 12), light(CYAN, .5), fill(oval(-30, 0, 6), WHITE), 2)
    return p.alone()


def strike():
    p = Part()
    for x, y in ((-18, -14), (10, -20), (20, 12), (-12, 18)):
        p.shape(star(13, 5, 4, x, y), GOLD, fill(star(7, 3, 4, x, y), WHITE), 2)
    return p.alone()


def sphere():
    p = Part()
    p.shape(oval(0, -6, 26), VIOLET, fill(oval(-8, -14, 9), light(VIOLET, .6)), 6)
    p.shape('M-20,28 L0,16 L20,28', STEEL, depth=0)
    return p.alone() + line('M-14,34 L-14,22 M0,34 L0,20 M14,34 L14,22', WHITE, 3)


def falling_block():
    p = Part()
    p.shape(box(-26, -34, 52, 38, 6), grad('#b8c2e0', '#5a6288'), line('M-6,-28 L2,-14 L-4,0', INK, 3), 5)
    p.shape(poly([(-30, 30), (30, 30), (22, 20), (-22, 20)]), '#8a5a3c', depth=2)
    return p.alone() + line('M-20,10 L-20,16 M0,8 L0,16 M20,10 L20,16', WHITE, 3)


def blade_rain():
    p = Part()
    for x, y in ((-22, -20), (4, -28), (-8, 6), (18, -2)):
        p.shape(f'M{x - 14},{y} L{x + 8},{y - 4} L{x + 16},{y} L{x + 8},{y + 4}Z', grad(WHITE, STEEL), depth=2)
    return p.alone()


def lightning():
    p = Part()
    p.shape('M8,-36 L-16,4 L-2,4 L-10,36 L18,-8 L4,-8 L14,-36Z', '#c9c2ff', fill('M6,-30 L-8,0 L2,0Z', WHITE), 4)
    return p.alone()


def volley():
    p = Part()
    for x, y, r in ((-18, 12, 10), (0, -6, 12), (20, -22, 9)):
        p.shape(oval(x, y, r), CYAN, fill(oval(x - r * .3, y - r * .3, r * .4), WHITE), 3)
    return p.alone()


def dash():
    p = Part()
    p.shape('M-34,-6 L18,-6 L18,-16 L36,0 L18,16 L18,6 L-34,6Z', GOLD, line('M-28,0 L22,0', WHITE, 3), 3)
    return p.alone() + line('M-30,-18 L-8,-18 M-26,18 L-4,18', WHITE, 3)


ICONS = dict(beam=beam, strike=strike, sphere=sphere, falling_block=falling_block, blade_rain=blade_rain,
             lightning=lightning, volley=volley, dash=dash)


def sprites():
    for name, draw in ICONS.items():
        yield Sprite(f'skill_{name}', SIZE, SIZE, at(SIZE / 2, SIZE / 2, draw(), s=1.1))


