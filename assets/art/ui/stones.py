"""Stones, tiers 0-6: cut crystals in the colours of the ranks C to O, larger and more faceted as they rise."""
from _ranks import RANKS
from lib.cel import Part
from lib.paint import WHITE, at, dark, fill, grad, light
from lib.shapes import polar, poly, twinkle
from lib.sprite import Sprite

TIERS = ('C', 'B', 'A', 'AA', 'S', 'SS', 'O')


def crystal(tier, c):
    sides = 6 + (tier >= 3) * 2
    r = 22 + tier * 1.2
    rim = [polar(r * (1 if i % 2 else .92), i * 360 / sides - 90) for i in range(sides)]
    table = [polar(r * .48, i * 360 / sides - 90, 0, -2) for i in range(sides)]
    facets = ''.join(fill(poly([rim[i], rim[(i + 1) % sides], table[(i + 1) % sides], table[i]]),
                          (light(c, .4) if i in (sides - 1, 0, 1) else dark(c, .18 + .12 * (i % 2))), .9)
                     for i in range(sides))
    p = Part().shape(poly(rim), grad(light(c, .3), c, dark(c, .35)), facets + fill(poly(table), light(c, .6)), 0)
    p.paint(fill(poly([table[-1], table[0], table[1], (0, -2)]), WHITE, .55))
    for k in range(min(tier, 3)):
        p.paint(twinkle(*polar(r * .95, -50 + k * 70), 5 + tier))
    return p.alone()


def colour(rank):
    return '#7df9ff' if rank == 'O' else RANKS[rank]


def sprites():
    for tier, rank in enumerate(TIERS):
        yield Sprite(f'stone_{tier}', 72, 72, at(36, 36, crystal(tier, colour(rank))))
