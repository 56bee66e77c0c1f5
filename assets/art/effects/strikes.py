"""The pictures of the skills that strike where the opponent stands, one shape for each, so that no two casts look
alike: slashes, claws, petals, rings, pillars of ice, sigils, flames, arrows and whirling blades.

Each is energy as our effects draw it (nested shapes, white at the core, over a glow), centred in its picture and
facing +x; the fight spins, throbs and swells them as they play.
"""
import math
import random

from lib.paint import INK, STEEL, WHITE, additive, fill, grad, inked, light, line
from lib.shapes import oval, poly, polar, sliver, star
from lib.sprite import Sprite
from _energy import glow, ragged_ring

ROSE, GOLD, CYAN, VIOLET, GREEN, EMBER, FROST = '#ff6ab0', '#ffc531', '#2fe0ff', '#a558ff', '#5cff9a', '#ff6a2a', '#bff4ff'


def crescent_path(m, r, thick, a0=-70, a1=70, lean=0):
    """A moon-shaped slash round the centre, `thick` at its middle and pointed at both ends."""
    outer = [polar(r, a + lean, m, m) for a in range(a0, a1 + 1, 10)]
    inner = [polar(r - thick * math.cos(math.radians(a) * 90 / max(abs(a0), abs(a1))), a + lean, m, m)
             for a in range(a1, a0 - 1, -10)]
    inner = [(x - thick * .4, y) for x, y in inner]
    return poly(outer + inner)


def slash(m, r, c, lean=0, thick=None):
    thick = thick or r * .32
    return (fill(crescent_path(m, r, thick, lean=lean), c) + fill(crescent_path(m, r * .97, thick * .55, lean=lean), light(c, .5))
            + fill(crescent_path(m, r * .95, thick * .22, lean=lean), WHITE))


def crescent(s, c):
    m = s / 2
    return glow(m, m, m * .9, c) + slash(m, m * .8, c)


def cross(s, c):
    """Two sweeping cuts crossed in an X, a flash where they meet."""
    m = s / 2
    out = glow(m, m, m * .9, c)
    for x0, y0, x1, y1, bend in ((.15, .2, .85, .8, .12), (.85, .15, .2, .85, -.12)):
        pts = (x0 * s, y0 * s, x1 * s, y1 * s)
        out += (fill(sliver(*pts, m * .16, m * bend), c) + fill(sliver(*pts, m * .09, m * bend), light(c, .5))
                + fill(sliver(*pts, m * .035, m * bend), WHITE))
    return out + star_core(m, m * .3)


def star_core(m, r):
    return fill(star(r, r * .3, 4, m, m), WHITE)


def claws(s, c):
    """Three raking gashes side by side."""
    m = s / 2
    out = glow(m, m, m * .8, c)
    for dx in (-m * .35, 0, m * .35):
        d = f'M{m + dx - m * .25:.1f},{m * .25:.1f} Q{m + dx + m * .2:.1f},{m:.1f} {m + dx - m * .1:.1f},{m * 1.75:.1f} Q{m + dx + m * .05:.1f},{m:.1f} {m + dx - m * .25:.1f},{m * .25:.1f}Z'
        out += inked(d, light(c, .45), 2, c) + line(f'M{m + dx - m * .2:.1f},{m * .4:.1f} Q{m + dx + m * .08:.1f},{m:.1f} {m + dx - m * .1:.1f},{m * 1.6:.1f}', WHITE, 2)
    return out


def petals(s, c, n=14, seed=3):
    """A storm of petal blades whirling round a bright eye."""
    rnd = random.Random(seed)
    m = s / 2
    out = glow(m, m, m * .8, c, o=.8)
    for i in range(n):
        a, r = i * 360 / n + rnd.uniform(-8, 8), m * rnd.uniform(.35, .85)
        x, y = polar(r, a, m, m)
        k = m * .16
        tip, back = polar(k, a + 90, x, y), polar(k, a - 90, x, y)
        side1, side2 = polar(k * .45, a, x, y), polar(k * .45, a + 180, x, y)
        d = f'M{tip[0]:.1f},{tip[1]:.1f} Q{side1[0]:.1f},{side1[1]:.1f} {back[0]:.1f},{back[1]:.1f} Q{side2[0]:.1f},{side2[1]:.1f} {tip[0]:.1f},{tip[1]:.1f}Z'
        out += fill(d, light(c, rnd.uniform(.1, .6))) + line(f'M{tip[0]:.1f},{tip[1]:.1f} L{back[0]:.1f},{back[1]:.1f}', WHITE, 1.2, .7)
    return out + fill(oval(m, m, m * .16), WHITE)


def shock_ring(s, c):
    """A ring of force bursting outward, spikes on its rim."""
    m = s / 2
    ring = ragged_ring(m, m, m * .82, m * .08, 28, 5)
    hole = ragged_ring(m, m, m * .6, m * .05, 24, 6)
    return (glow(m, m, m, c, o=.7) + f'<path d="{ring} {hole}" fill-rule="evenodd" fill="{c}"/>'
            + f'<path d="{ragged_ring(m, m, m * .76, m * .04, 28, 7)} {ragged_ring(m, m, m * .66, m * .03, 24, 8)}" fill-rule="evenodd" fill="{WHITE}" fill-opacity=".8"/>'
            + fill(star(m * .5, m * .14, 8, m, m), light(c, .6), .8))


def ice_pillar(w, h, c):
    """A cluster of ice spears bursting up out of the ground under the opponent."""
    out = glow(w / 2, h * .8, w * .5, c, .5)
    for i, (dx, k, lean) in enumerate(((-.28, .6, -14), (.26, .7, 12), (-.1, .95, -4), (.08, 1, 5), (.36, .45, 22), (-.38, .4, -22))):
        base = (w / 2 + dx * w, h * .95)
        tip = polar(h * .9 * k, -90 + lean, *base)
        half = w * .08
        d = poly([(base[0] - half, base[1]), tip, (base[0] + half, base[1])])
        out += inked(d, grad(WHITE, c), 2, light(c, .2)) + fill(poly([tip, (base[0] + half, base[1]), base]), WHITE, .5)
    return out


def sigil(s, c):
    """A seal drawn in light: two rings, a six-pointed star and runes between them."""
    m = s / 2
    star6 = poly([polar(m * .62, a - 90, m, m) for a in range(0, 360, 120)]) + ' ' + poly([polar(m * .62, a + 90, m, m) for a in range(0, 360, 120)])
    runes = ''.join(f'M{polar(m * .76, a, m, m)[0]:.1f},{polar(m * .76, a, m, m)[1]:.1f} L{polar(m * .7, a + 6, m, m)[0]:.1f},{polar(m * .7, a + 6, m, m)[1]:.1f} ' for a in range(0, 360, 20))
    return (glow(m, m, m, c, o=.7) + additive(line(oval(m, m, m * .86), c, 6) + line(oval(m, m, m * .66), c, 4)
                                               + line(star6, c, 5) + line(runes, c, 3))
            + line(oval(m, m, m * .86), WHITE, 2) + line(star6, WHITE, 1.6) + fill(oval(m, m, m * .12), WHITE))


def flames(s, c, seed=9):
    """A burst of flame tongues licking up from a hot core."""
    rnd = random.Random(seed)
    m = s / 2
    out = glow(m, m * 1.1, m * .9, c)
    for k, colour in ((1, c), (.7, light(c, .5)), (.42, WHITE)):
        pts = []
        for i in range(9):
            a = -90 + (i - 4) * 22
            r = m * k * (.9 if i % 2 == 0 else .45) * rnd.uniform(.85, 1.1)
            pts.append(polar(r, a, m, m * 1.3))
        pts += [(m + m * .45 * k, m * 1.3 + m * .3 * k), (m - m * .45 * k, m * 1.3 + m * .3 * k)]
        out += fill(poly(pts), colour)
    return out


def arrows(s, c):
    """A fan of arrows of light raining down on one point."""
    m = s / 2
    out = glow(m, m * 1.5, m * .6, c)
    for a in (-30, -15, 0, 15, 30):
        tail, head = polar(m * .95, a - 90, m, m * 1.6), polar(m * .2, a - 90, m, m * 1.6)
        out += additive(line(f'M{tail[0]:.1f},{tail[1]:.1f} L{head[0]:.1f},{head[1]:.1f}', c, 7, .7))
        out += line(f'M{tail[0]:.1f},{tail[1]:.1f} L{head[0]:.1f},{head[1]:.1f}', WHITE, 2.4)
        tip = polar(m * .1, a - 90, m, m * 1.6)
        out += fill(poly([tip, polar(m * .14, a - 90 - 25, *tip), polar(m * .14, a - 90 + 25, *tip)]), WHITE)
    return out


def blade_whirl(s, c):
    """Blades flung round in a whirl about the caster."""
    m = s / 2
    out = glow(m, m, m * .9, c, o=.6) + line(oval(m, m, m * .7), light(c, .3), 8, .8) + line(oval(m, m, m * .7), WHITE, 2.4)
    for i in range(6):
        a = i * 60
        x, y = polar(m * .7, a, m, m)
        tip, back = polar(m * .26, a + 90, x, y), polar(m * .1, a - 90, x, y)
        edge = polar(m * .08, a, x, y)
        out += inked(poly([back, edge, tip]), grad(WHITE, STEEL), 2, INK)
    return out


def serpent(s, c):
    """A segmented whip of energy coiling out in an S."""
    m = s / 2
    out = glow(m, m, m * .8, c, o=.7)
    for i in range(12):
        t = i / 11
        x, y = m * .2 + t * m * 1.6, m + math.sin(t * math.pi * 2) * m * .5
        r = m * (.16 - t * .08)
        out += inked(poly([polar(r, a, x, y) for a in range(0, 360, 60)]), light(c, .3), 2, c) + fill(oval(x, y, r * .4), WHITE)
    return out


def frost_star(s, c):
    """A six-armed star of ice, each arm branched."""
    m = s / 2
    arms = ''
    for a in range(0, 360, 60):
        end = polar(m * .9, a, m, m)
        arms += f'M{m},{m} L{end[0]:.1f},{end[1]:.1f} '
        for k in (.45, .7):
            root = polar(m * .9 * k, a, m, m)
            for side in (-40, 40):
                b = polar(m * .22, a + side, *root)
                arms += f'M{root[0]:.1f},{root[1]:.1f} L{b[0]:.1f},{b[1]:.1f} '
    return glow(m, m, m, c, o=.8) + additive(line(arms, c, 9, .8)) + line(arms, WHITE, 3) + fill(oval(m, m, m * .14), WHITE)


def aura_column(w, h, c):
    """A column of fierce aura rising round the caster."""
    out = glow(w / 2, h / 2, w * .5, c, h / w)
    for k, colour, o in ((1, c, .7), (.7, light(c, .5), .8), (.38, WHITE, .9)):
        pts = [(w / 2 - w * .4 * k, h)]
        for i in range(7):
            t = i / 6
            pts.append((w / 2 + (t - .5) * w * .8 * k, h * (.08 if i % 2 else .3) + h * (1 - k) * .3))
        pts.append((w / 2 + w * .4 * k, h))
        out += fill(poly(pts), colour, o)
    return out


def spiral(s, c):
    """A whirlpool of energy turning in on itself."""
    m = s / 2
    d = 'M' + ' L'.join(f'{polar(m * .9 * t, t * 900, m, m)[0]:.1f},{polar(m * .9 * t, t * 900, m, m)[1]:.1f}'
                        for t in (i / 60 for i in range(1, 61)))
    return glow(m, m, m, c, o=.7) + additive(line(d, c, 12, .7)) + line(d, light(c, .5), 5) + line(d, WHITE, 1.6)


def sprites():
    yield Sprite('strike_crescent', 160, 160, crescent(160, GOLD))
    yield Sprite('strike_cross', 180, 180, cross(180, GOLD))
    yield Sprite('strike_claws', 140, 140, claws(140, CYAN))
    yield Sprite('strike_petals', 200, 200, petals(200, ROSE))
    yield Sprite('strike_ring', 180, 180, shock_ring(180, GOLD))
    yield Sprite('strike_ice', 150, 190, ice_pillar(150, 190, CYAN))
    yield Sprite('strike_sigil', 200, 200, sigil(200, VIOLET))
    yield Sprite('strike_flames', 170, 170, flames(170, EMBER))
    yield Sprite('strike_arrows', 160, 200, arrows(160, VIOLET))
    yield Sprite('strike_whirl', 200, 200, blade_whirl(200, GOLD))
    yield Sprite('strike_serpent', 200, 140, serpent(200, ROSE))
    yield Sprite('strike_frost', 190, 190, frost_star(190, FROST))
    yield Sprite('strike_aura', 150, 260, aura_column(150, 260, GOLD))
    yield Sprite('strike_spiral', 180, 180, spiral(180, ROSE))
    yield Sprite('strike_void', 170, 170, shock_ring(170, GREEN) + sigil(170, GREEN))
