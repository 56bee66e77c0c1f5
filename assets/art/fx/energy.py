"""Energy: sparks, flashes, glows, rings and auras. Each is nested ragged shapes, white at the core, over a soft glow
blurred here so the game never blurs. They are drawn white-hot and warm or cool; the game tints and fades them."""
import math
import random

from lib.paint import CYAN, WHITE, additive, at, blur, clip, fill, grad, light, line
from lib.shapes import oval, poly, polar, sliver, star
from lib.sprite import Sprite

WARM, AMBER, EMBER = '#ffe14a', '#ff8a1e', '#ff5a2a'
ICE, DEEP = '#b4f8ff', '#1296ff'


def glow(x, y, r, c, o=1, squash=1):
    return additive(fill(oval(x, y, r, r * squash), grad((0, c, 1), (.35, c, .55), (.7, c, .14), (1, c, 0), radial=True), o))


def burst(x, y, r, inner, n, seed):
    rnd = random.Random(seed)
    return poly([polar(inner * rnd.uniform(.85, 1.15) if i % 2 else r * rnd.uniform(.55, 1.1),
                       (i + rnd.uniform(-.3, .3)) * 180 / n, x, y) for i in range(2 * n)])


def streaks(x, y, r0, r1, n, seed, colours, w=3):
    rnd = random.Random(seed)
    s = ''
    for _ in range(n):
        a, r = rnd.uniform(0, 360), rnd.uniform(r0, r1)
        s += fill(sliver(*polar(r, a, x, y), *polar(r + rnd.uniform(.2, .45) * r1, a, x, y), w), rnd.choice(colours))
    return s


def spark(size, seed, hot, mid, rim):
    """A hit: a many-pointed star of three nested ragged bodies over its glow, and flying slivers."""
    c, r = size / 2, size * .36
    s = glow(c, c, size * .5, mid, .7)
    s += fill(burst(c, c, r, r * .38, 11, seed), rim) + fill(burst(c, c, r * .8, r * .32, 11, seed), mid)
    s += fill(burst(c, c, r * .58, r * .26, 11, seed), hot) + blur(size * .01, fill(oval(c, c, r * .24), WHITE))
    return s + streaks(c, c, r * .9, r * 1.25, 12, seed + 1, (WHITE, hot), size * .012)


def flash(size, c):
    """A round white flash with a coloured rim: the block, the teleport, the member switch."""
    m = size / 2
    s = glow(m, m, m, c, .85) + blur(size * .02, fill(oval(m, m, m * .5), c, .9)) + fill(oval(m, m, m * .36), ICE)
    return s + blur(size * .015, fill(oval(m, m, m * .26), WHITE))


def ring(size, c, w):
    m = size / 2
    body = ''.join(line(oval(m, m, m * k), col, w * t, o) for k, col, t, o in
                   ((.86, c, 2.4, .35), (.86, ICE, 1.2, .9), (.86, WHITE, .5, 1)))
    return blur(size * .012, body)


def puff(size, seed):
    """A cloud of dust: lumpy ovals lit from the top, paler at the rim."""
    rnd = random.Random(seed)
    m, s = size / 2, ''
    for i in range(7):
        a, d = i * 360 / 7 + rnd.uniform(-20, 20), rnd.uniform(.16, .26) * size
        x, y = polar(d, a, m, m * 1.04)
        r = size * rnd.uniform(.16, .22)
        s += fill(oval(x, y, r), '#c49a86') + fill(oval(x - r * .18, y - r * .22, r * .78), '#f2d2b6')
    return blur(size * .012, s + fill(oval(m, m, size * .2), '#f6dcc2'))


def flame(w, h, c):
    """An aura's tongue of fire, widest low, licking up in three points."""
    d = (f'M{w * .5},{h} C{w * .05},{h} {-w * .02},{h * .55} {w * .16},{h * .28} L{w * .24},{h * .46} '
         f'Q{w * .26},{h * .2} {w * .42},{h * .02} L{w * .5},{h * .3} Q{w * .6},{h * .08} {w * .72},{h * .0} '
         f'Q{w * .72},{h * .34} {w * .84},{h * .3} C{w * 1.02},{h * .55} {w * .95},{h} {w * .5},{h}Z')
    return d


def tongues(w, h, k, seed):
    """An aura's outline: an egg round the body that breaks upward into ragged tongues of ki."""
    rnd = random.Random(seed)
    cx, base, pts = w / 2, h * .96, []
    n = 9
    for i in range(n + 1):
        a = math.pi * (1 - i / n)  # left to right over the top
        rx, ry = w * .42 * k, h * .5 * k
        x, y = cx + math.cos(a) * rx, base - h * .42 - math.sin(a) * ry
        lift = h * rnd.uniform(.08, .22) * k * math.sin(a) ** .5
        pts += [(x, y), (x + rnd.uniform(-.04, .04) * w, y - lift)] if 0 < i < n else [(x, y)]
        if i < n:
            b = math.pi * (1 - (i + .5) / n)
            pts.append((cx + math.cos(b) * rx * .9, base - h * .42 - math.sin(b) * ry * .86))
    pts += [(cx + w * .36 * k, base - h * .1), (cx, base), (cx - w * .36 * k, base - h * .1)]
    return poly(pts)


def aura(w, h, c, seed, deep=DEEP):
    """A ki aura: three nested ragged shells, clear in the middle so the fighter shows through, over a glow."""
    s = glow(w / 2, h * .55, w * .5, c, .5, h / w * .9)
    outer = tongues(w, h, 1, seed)
    s += blur(w * .02, fill(outer, grad((.3, c, .1), (.75, deep, .5), (1, c, .95), radial=True)))
    s += line(outer, light(c, .5), w * .014, .8)
    s += fill(tongues(w, h, .8, seed + 7), grad((.6, c, 0), (1, light(c, .6), .55), radial=True))
    return s + line(tongues(w, h, .62, seed + 13), WHITE, w * .008, .55)


def swing(w, h, c):
    """The smear of a fast limb: a crescent sliver, white on its leading edge."""
    body = fill(sliver(w * .06, h * .9, w * .94, h * .1, h * .18, h * .22), c, .75)
    body += fill(sliver(w * .14, h * .82, w * .9, h * .16, h * .07, h * .3), ICE)
    return blur(h * .02, body) + fill(sliver(w * .3, h * .66, w * .86, h * .2, h * .03, h * .32), WHITE)


def ball(size, c, mid):
    """A ki blast's body and muzzle: a ragged ball, white at the heart."""
    m = size / 2
    s = glow(m, m, m, c, .8) + fill(burst(m, m, m * .7, m * .5, 9, 3), c) + fill(burst(m, m, m * .56, m * .42, 9, 4), mid)
    return s + fill(oval(m, m, m * .34), ICE) + blur(size * .015, fill(oval(m, m, m * .26), WHITE))


def vanish(w, h):
    """The after-glow of a fighter gone: a tall violet slit of light with sparkles."""
    s = glow(w / 2, h / 2, w * .5, '#a558ff', .8, h / w * .9)
    s += fill(oval(w / 2, h / 2, w * .16, h * .44), '#d6b0ff', .8) + blur(w * .02, fill(oval(w / 2, h / 2, w * .07, h * .4), WHITE))
    return s + streaks(w / 2, h / 2, w * .15, w * .42, 8, 5, (WHITE, '#d6b0ff'), w * .015)


def shield(w, h):
    """A blocked blow: a bright arc of ki thrown up in front of the guard, cut into cells."""
    d = f'M{w * .2},{h * .04} Q{w * 1.05},{h * .5} {w * .2},{h * .96} Q{w * .62},{h * .5} {w * .2},{h * .04}Z'
    s = additive(blur(w * .06, fill(d, CYAN, .8))) + fill(d, grad((0, DEEP, .2), (1, ICE, .95), across=True))
    cells = ''.join(line(f'M{w * .3},{h * t} L{w * .8},{h * (t + .04)}', WHITE, 1.4, .7) for t in (.25, .42, .58, .75))
    return s + clip(d, cells) + line(d, WHITE, 2, .9)


def rays(size, seed):
    """The knot where two beams meet: long uneven rays thrown out all round from a white-hot heart."""
    rnd = random.Random(seed)
    c = size / 2
    s = glow(c, c, size * .5, WARM, .55)
    for i in range(18):
        a = i * 20 + rnd.uniform(-6, 6)
        r1 = c * rnd.uniform(.55, .98)
        w = size * rnd.uniform(.018, .032)
        s += fill(sliver(*polar(c * .08, a, c, c), *polar(r1, a, c, c), w * 1.8), AMBER, .8)
        s += fill(sliver(*polar(c * .08, a, c, c), *polar(r1 * .9, a, c, c), w), WHITE)
    return s + blur(size * .02, fill(oval(c, c, c * .22), WHITE))


def dim():
    return fill('M0,0 H16 V16 H0Z', WHITE)


def sprites():
    yield Sprite('spark_light', 160, 160, spark(160, 12, WARM, AMBER, EMBER))
    yield Sprite('spark_heavy', 240, 240, spark(240, 7, WARM, AMBER, '#ff3550'))
    yield Sprite('spark_ki', 160, 160, spark(160, 4, ICE, CYAN, DEEP))
    yield Sprite('flash_cyan', 128, 128, flash(128, CYAN))
    yield Sprite('flash_gold', 128, 128, flash(128, '#ffc531'))
    yield Sprite('flash_violet', 128, 128, flash(128, '#a558ff'))
    yield Sprite('ring', 160, 160, ring(160, CYAN, 4))
    yield Sprite('puff', 96, 96, puff(96, 3))
    yield Sprite('puff_1', 96, 96, puff(96, 9))
    yield Sprite('glow', 96, 96, glow(48, 48, 48, WHITE))
    yield Sprite('dot', 24, 24, blur(1.5, fill(oval(12, 12, 7), WHITE)))
    yield Sprite('sliver', 48, 12, fill(sliver(2, 6, 46, 6, 4), WHITE))
    # The tongues lick above and beside the shell, so the cell leaves them room: a cell cut to the shell alone
    # clips them flat.
    for i in range(3):
        yield Sprite(f'aura_{i}', 200, 300, at(20, 60, aura(160, 220, CYAN, 20 + i)), pivot=[.5, .86])
        yield Sprite(f'aura_gold_{i}', 200, 300, at(20, 60, aura(160, 220, '#ffc531', 40 + i, '#ff8a1e')),
                     pivot=[.5, .86])
    yield Sprite('shield', 80, 160, shield(80, 160))
    yield Sprite('swing', 160, 100, swing(160, 100, CYAN))
    yield Sprite('ball', 96, 96, ball(96, CYAN, ICE))
    yield Sprite('ball_warm', 96, 96, ball(96, AMBER, WARM))
    yield Sprite('vanish', 90, 200, vanish(90, 200))
    yield Sprite('twinkle', 96, 96, glow(48, 48, 40, '#ffc531', .7) + fill(star(46, 8, 4, 48, 48), WHITE))
    yield Sprite('blank', 16, 16, dim())
    yield Sprite('clash_rays', 256, 256, rays(256, 5))
    yield Sprite('clash_rays_1', 256, 256, rays(256, 11))
