"""Scenery: skies, clouds, mesas, rocks, floating islands and shrines, and the haze that pushes a layer back.

Arena layers tile sideways, so anything placed near one edge is drawn again past the other (`tiled`).
"""
import math
import random

from lib.paint import INK, additive, at, clip, fill, grad, line, mix
from lib.shapes import box, brush, oval, poly, polar


def glow(x, y, r, c, o=1, squash=1):
    return additive(fill(oval(x, y, r, r * squash), grad((0, c, 1), (.35, c, .55), (.7, c, .14), (1, c, 0), radial=True), o))


def rays(x, y, r, n, c, o):
    d = ' '.join(poly([(x, y), polar(r, (k - .22) * 360 / n, x, y), polar(r, (k + .22) * 360 / n, x, y)]) for k in range(n))
    return fill(d, grad((0, c, 1), (1, c, 0), radial=True), o)


def tiled(width, x, draw, reach):
    """`draw(x)` at x, and again one tile to the left or right wherever it reaches past an edge."""
    return draw(x) + (draw(x + width) if x - reach < 0 else '') + (draw(x - width) if x + reach > width else '')


def haze(width, y0, y1, c, o):
    return fill(box(0, y0, width, y1 - y0), grad((0, c, 0), (1, c, o)))

def cloud(x, y, w, c, under, seed, tall=1):
    """Flat-bottomed heap; each puff is lit from above and overlaps the one behind."""
    rnd = random.Random(seed)
    s = ''
    for i in (4, 3, 5, 2, 6, 1, 7, 0, 8):
        t = i / 8
        r = w * (.05 + .11 * math.sin(t * math.pi)) * rnd.uniform(.75, 1.2)
        cx, cy = x + (t - .5) * w * .86, y - r * .5 * tall
        d = oval(cx, cy, r * 1.1, r * tall)
        s += fill(d, c) + clip(d, fill(oval(cx + r * .2, cy + r * .62 * tall, r * 1.2, r * tall), grad(mix(c, under, .45), under)))
    return clip(box(x - w, y - w, 2 * w, w), s)


def streak_cloud(x, y, w, c, under, seed):
    """Long dusk cloud, lit from below by the sun."""
    rnd = random.Random(seed)
    bands = [(x + rnd.uniform(-.3, .3) * w, y + i * w * .028, w * rnd.uniform(.28, .5)) for i in range(-2, 2)]
    return ''.join(brush(under, (cx - k, cy + 2, cx + k, cy + 2, k * .08, 1)) + brush(c, (cx - k, cy, cx + k, cy, k * .11, -k * .07)) for cx, cy, k in bands)


def mesa(x, base, w, h, body, lit, seed, ink=None):
    """A stepped rock tower: strata, a sunlit flank facing the middle of the screen, vertical clefts."""
    rnd = random.Random(seed)
    steps = ((0, 1.05), (.16, .72), (.26, .6), (.48, .56), (.51, .49), (.74, .46), (.78, .51), (.95, .47), (1, .38))
    left, right = ([(x + side * w * k * rnd.uniform(.9, 1.1), base - h * t + rnd.uniform(-3, 3)) for t, k in steps] for side in (-1, 1))
    d = poly(left + right[::-1])
    sunny, side = (right, 1) if x < 640 else (left, -1)
    art = fill(poly([(px + side * 9, py) for px, py in sunny] + [(px - side * w * rnd.uniform(.12, .3), py) for px, py in sunny[::-1]]), lit)
    shade = mix(body, '#2a1650', .3)
    for t in (.25, .49, .76, .93):
        y = base - h * t
        art += fill(poly([(x - w, y + 3), (x, y - 2), (x + w, y), (x + w, y + h * .02), (x + w * .1, y + h * .04), (x - w, y + h * .035)]), shade, .5)
        art += brush(shade, *[(cx, y, cx + rnd.uniform(-3, 3), y + h * rnd.uniform(.12, .24), w * .025) for cx in (x + w * rnd.uniform(-.45, .45) for _ in range(4))], o=.6)
    return (line(d, ink, 4) if ink else '') + fill(d, body) + clip(d, art + line(poly(left[-2:] + right[:-3:-1])[:-1], lit, 7))


def rock(x, y, r, body, lit, seed, ink=None):
    rnd = random.Random(seed)
    pts = [(x + px, y + py * .75) for px, py in (polar(r * rnd.uniform(.8, 1.15), a + rnd.uniform(-12, 12)) for a in range(0, 360, 52))]
    return ((line(poly(pts), ink, 3.5) if ink else '') + fill(poly(pts), body) + fill(poly(pts[4:] + pts[:1] + [(x + r * .1, y - r * .1)]), lit)
            + fill(poly(pts[1:4] + [(x, y + r * .1)]), INK, .18))


def island(x, y, s, body, lit, top, extra=''):
    d = 'M-60,0 L60,0 L52,20 L38,28 L30,54 L16,48 L2,92 L-14,56 L-26,62 L-36,30 L-52,22Z'
    return at(x, y, fill(d, body) + fill('M22,0 L60,0 L52,20 L38,28 L30,54 L16,48 L2,92 L8,36Z', lit) + brush(INK, (-30, 8, -24, 50, 3), (-6, 10, -4, 60, 3), o=.14)
              + extra + fill('M-64,2 Q-40,-9 0,-9 Q44,-9 64,2 L50,10 L38,6 L20,14 L2,8 L-18,14 L-34,7 L-50,11Z', top), s)


def pagoda(wall, roof):
    return ''.join(fill(box(-w * .6, y, w * 1.2, 20), wall) + fill(box(-w * .16, y + 6, w * .32, 12), roof, .7)
                   + fill(f'M{-w - 6},{y - 5} Q{-w * .5},{y - 2} 0,{y - 16} Q{w * .5},{y - 2} {w + 6},{y - 5} L{w},{y + 3} L{-w},{y + 3}Z', roof)
                   for w, y in ((28, -24), (22, -46), (15, -66))) + brush(roof, (0, -100, 0, -72, 3))





def temple(wall, roof, trim):
    """A small open shrine on a stepped plinth: columns, a beam and a sweeping roof with a finial, standing on 0,0."""
    s = fill(box(-70, -12, 140, 12), mix(wall, INK, .15)) + fill(box(-60, -22, 120, 10), wall)
    s += ''.join(fill(box(x - 5, -86, 10, 64), wall) + fill(box(x - 7, -90, 14, 5), trim) for x in (-48, -24, 0, 24, 48))
    s += fill(box(-62, -100, 124, 12), trim)
    s += fill('M-84,-100 Q-40,-104 0,-146 Q40,-104 84,-100 L66,-110 Q30,-116 0,-150 Q-30,-116 -66,-110Z', roof)
    s += fill('M-66,-108 Q-28,-112 0,-148 Q28,-112 66,-108 L0,-102Z', roof)
    return s + fill(oval(0, -154, 6), trim) + brush(trim, (0, -176, 0, -158, 2.4))
