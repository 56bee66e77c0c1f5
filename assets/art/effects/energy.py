"""The pictures of energy skills: beams, balls, the rising sphere, lightning and sparks, in the heroes' glow colours."""
import math
import random

from lib.paint import CYAN, GOLD, INK, STEEL, VIOLET, WHITE, additive, dark, fill, grad, inked, light, line
from lib.shapes import box, oval, poly, star
from lib.sprite import Sprite
from _energy import band, glow, orb, ragged_ring

COLOURS = dict(cyan=CYAN, gold=GOLD, violet=VIOLET, green='#7dffc8', rose='#ff7ad0')


def bolt(w, h, seed):
    """A lightning segment: a zigzag of white over a violet-blue halo, tiling from left to right."""
    rnd = random.Random(seed)
    pts = [(0, h / 2)] + [(w * i / 6, h / 2 + rnd.uniform(-h * .3, h * .3)) for i in range(1, 6)] + [(w, h / 2)]
    d = 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in pts)
    return (additive(line(d, '#8a7bff', h * .35, .6)) + line(d, '#c9c2ff', h * .14) + line(d, WHITE, h * .06))


def block(w, h):
    """A slab of sky-stone that falls on the opponent: a rough-hewn block, cracked, its carved runes glowing, dust
    breaking off its lower edge."""
    body = poly([(10, 14), (w * .3, 4), (w * .72, 8), (w - 8, 18), (w - 4, h * .7), (w * .82, h - 10), (w * .55, h - 4),
                 (w * .3, h - 12), (8, h * .75)])
    top = poly([(10, 14), (w * .3, 4), (w * .72, 8), (w - 8, 18), (w * .7, 30), (w * .3, 26)])
    runes = f'M{w * .25},{h * .5} l8,-14 l8,14 M{w * .45},{h * .42} v20 m-8,-10 h16 M{w * .65},{h * .5} l10,-10 l0,20z'
    return (inked(body, grad('#9aa6c8', '#3a4368'), 5) + fill(top, light(STEEL, .4), .8)
            + line(f'M{w * .3},{h * .3} L{w * .38},{h * .55} L{w * .32},{h * .85}', INK, 3)
            + line(f'M{w * .75},{h * .3} L{w * .68},{h * .6}', INK, 3)
            + additive(line(runes, CYAN, 6, .5)) + line(runes, '#dffaff', 2.4)
            + fill(poly([(w * .2, h - 8), (w * .24, h + 4), (w * .28, h - 8)]), '#5a6288')
            + fill(poly([(w * .6, h - 6), (w * .65, h + 6), (w * .7, h - 6)]), '#5a6288'))


def blade(w, h):
    """A thrown blade of the rain: a long bright sliver with an ink edge and a cold trail."""
    d = f'M0,{h / 2} L{w * .75},{h * .15} L{w},{h / 2} L{w * .75},{h * .85}Z'
    return (additive(fill(f'M0,{h * .35} H{w * .7} V{h * .65} H0Z', grad((0, CYAN, 0), (1, CYAN, .7), across=True)))
            + inked(d, grad(WHITE, STEEL), 2.5) + line(f'M{w * .2},{h / 2} H{w * .9}', WHITE, 2))


def fist(s):
    """The flying fist's impact: a burst star round a pale core."""
    c = s / 2
    return (glow(c, c, c, GOLD) + fill(star(c * .9, c * .45, 8, c, c), light(GOLD, .3))
            + fill(star(c * .6, c * .3, 8, c, c), WHITE))


def spark(s, c):
    """A hit spark: a white star over a glow, opened by the hero's colour."""
    m = s / 2
    return glow(m, m, m, c) + fill(star(m * .85, m * .2, 4, m, m), light(c, .6)) + fill(star(m * .5, m * .12, 4, m, m), WHITE)


def sprites():
    for name, c in COLOURS.items():
        yield Sprite(f'beam_body_{name}', 64, 48, band(64, 48, c, 3))
        yield Sprite(f'beam_head_{name}', 64, 64, orb(32, 32, 30, c, 5))
        yield Sprite(f'ki_ball_{name}', 32, 32, orb(16, 16, 15, c, 7))
        yield Sprite(f'spark_{name}', 48, 48, spark(48, c))
    yield Sprite('sphere', 160, 160, orb(80, 80, 76, VIOLET, 11) + fill(oval(80, 80, 40), dark(VIOLET, .6), .35))
    yield Sprite('bolt', 96, 40, bolt(96, 40, 13))
    yield Sprite('block', 160, 120, block(160, 120))
    yield Sprite('blade', 72, 16, blade(72, 16))
    yield Sprite('fist', 72, 72, fist(72))
