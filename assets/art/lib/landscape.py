"""The chapters' scenery, built from one plan: a sky, two bands of distant shapes, a floor and near silhouettes.

An arena is a palette and a choice of shapes (`Scene`); each layer is paler and hazier than the one in front, and the
floor stays darker and quieter than a fighter. Every shape that reaches past a tile's edge is drawn again past the
other (`tiled`), so the layers repeat without a seam.
"""
import math
import random
from dataclasses import dataclass, field

from lib.arena import WIDTH, layer
from lib.paint import INK, WHITE, at, clip, fade, fill, grad, inked, line, mix
from lib.scenery import cloud, glow, haze, rays, rock, tiled
from lib.shapes import box, brush, oval, poly, polar, star, twinkle


@dataclass
class Scene:
    """What one arena looks like. Colours run from the top of the sky (`sky[0]`) to the horizon."""
    sky: tuple
    light: str  # the sun's or the moon's colour
    far: str  # the farthest band, close to the horizon's colour
    mid: str
    floor: tuple  # top, middle and near colour of the floor
    near: str  # the front silhouettes
    far_shape: str = 'peaks'
    mid_shape: str = 'peaks'
    front_shape: str = 'rocks'
    orb: tuple = (900, 260, 70)  # where the sun or moon hangs, and its size; no size for none
    moon: bool = False
    stars: int = 0
    star_band: tuple = (-220, 300)  # the rows the stars are scattered over; the fight's view at rest starts near 300
    clouds: tuple = ()  # (y, width, colour, underside)
    haze_colour: str = '#ffffff'
    seed: int = 1
    floor_marks: str = '#ffffff'
    props: dict = field(default_factory=dict)


# Distant and middle bands: each is a row of shapes standing on a base line.
def peaks(x, base, w, h, body, lit, seed):
    """A jagged mountain, its sunlit flank towards the middle of the screen, snow on the top when `lit` is pale."""
    rnd = random.Random(seed)
    n = 5
    pts = [(x - w, base)]
    for i in range(1, n):
        t = i / n
        pts.append((x - w + 2 * w * t + rnd.uniform(-.06, .06) * w, base - h * (1 - abs(t - .5) * 2) ** .8 * rnd.uniform(.75, 1.05)))
    pts.append((x + w, base))
    top = min(pts, key=lambda p: p[1])
    side = 1 if x < WIDTH / 2 else -1
    flank = poly([top, (top[0] + side * w * .5, base), (top[0] + side * w * .1, base)])
    cap = poly([top, (top[0] + w * .16, top[1] + h * .2), (top[0], top[1] + h * .14), (top[0] - w * .18, top[1] + h * .22)])
    d = poly(pts)
    return fill(d, body) + clip(d, fill(flank, lit, .55) + fill(cap, lit, .8))


def spire(x, base, w, h, body, lit, seed):
    """A tall needle of rock, broken at the top, glowing where the light catches it."""
    rnd = random.Random(seed)
    tip = (x + rnd.uniform(-.2, .2) * w, base - h)
    d = poly([(x - w, base), (x - w * .5, base - h * .45), (x - w * .3, base - h * .8), tip, (x + w * .32, base - h * .75),
              (x + w * .55, base - h * .4), (x + w, base)])
    return fill(d, body) + clip(d, fill(poly([tip, (x + w, base), (x + w * .3, base)]), lit, .5))


def dome(x, base, w, h, body, lit, seed):
    """A rounded hill, or a heap of cloud seen from afar."""
    d = f'M{x - w},{base} Q{x - w * .7},{base - h} {x},{base - h} Q{x + w * .7},{base - h} {x + w},{base}Z'
    return fill(d, body) + clip(d, fill(oval(x + w * .3, base - h * .7, w * .5, h * .5), lit, .4))


def trees(x, base, w, h, body, lit, seed):
    """A clump of round-crowned trees on slim trunks."""
    rnd = random.Random(seed)
    s = ''
    for i in range(3):
        tx, th = x + (i - 1) * w * .55, h * rnd.uniform(.7, 1)
        s += fill(box(tx - w * .05, base - th * .6, w * .1, th * .6), mix(body, INK, .2))
        for j in range(3):
            cx, cy, r = tx + rnd.uniform(-.2, .2) * w, base - th * (.7 + j * .12), w * rnd.uniform(.28, .4) * (1 - j * .2)
            s += fill(oval(cx, cy, r, r * .85), body) + fill(oval(cx + r * .25, cy - r * .3, r * .55, r * .45), lit, .5)
    return s


def columns(x, base, w, h, body, lit, seed):
    """Ruined columns: a row of shafts, some broken off, one lintel left across two of them."""
    rnd = random.Random(seed)
    s = ''
    tops = []
    for i in range(4):
        cx = x - w + i * w * .66
        ch = h * rnd.choice((1, 1, .6, .4))
        tops.append((cx, ch))
        s += fill(box(cx - w * .09, base - ch, w * .18, ch), body) + fill(box(cx + w * .02, base - ch, w * .06, ch), lit, .45)
        s += fill(box(cx - w * .13, base - ch - 6, w * .26, 8), lit, .8)
    (a, ha), (b, hb) = tops[0], tops[1]
    if ha == hb == h:
        s += fill(box(a - w * .15, base - h - 22, b - a + w * .3, 16), body)
    return s


def crystals(x, base, w, h, body, lit, seed):
    """A cluster of tall crystals leaning out of one root."""
    rnd = random.Random(seed)
    s = ''
    for i in range(5):
        a = -90 + (i - 2) * 16 + rnd.uniform(-5, 5)
        ln, k = h * rnd.uniform(.5, 1), w * rnd.uniform(.14, .22)
        tip = polar(ln, a, x + (i - 2) * w * .14, base)
        bx = x + (i - 2) * w * .14
        d = poly([(bx - k, base), (bx - k, base - ln * .2), tip, (bx + k, base - ln * .25), (bx + k, base)])
        s += fill(d, body) + clip(d, fill(poly([tip, (bx + k, base), (bx, base)]), lit, .6))
    return s


def bells(x, base, w, h, body, lit, seed):
    """A bell tower: a slim stone shaft under a bell in an open arch."""
    s = fill(box(x - w * .25, base - h, w * .5, h), body) + fill(box(x + w * .05, base - h, w * .12, h), lit, .4)
    s += fill(f'M{x - w * .4},{base - h} L{x},{base - h - w * .7} L{x + w * .4},{base - h}Z', body)
    bell = f'M{x - w * .16},{base - h * .72} Q{x - w * .14},{base - h * .9} {x},{base - h * .9} Q{x + w * .14},{base - h * .9} {x + w * .16},{base - h * .72}Z'
    return s + fill(box(x - w * .2, base - h * .95, w * .4, h * .28), mix(body, INK, .35)) + fill(bell, lit, .9)


def terraces(x, base, w, h, body, lit, seed):
    """A quarried hill cut into steps, each ledge's face lit and its tread in shadow."""
    rnd = random.Random(seed)
    s = ''
    steps = 4
    for i in range(steps):
        k = 1 - i / steps
        top, half = base - h * (i + 1) / steps, w * k
        ledge = box(x - half, top, 2 * half, h / steps + 2)
        s += fill(ledge, body) + fill(box(x - half, top, 2 * half, 5), lit, .8)
        s += fill(box(x + half * rnd.uniform(.2, .6), top + 8, half * .18, h / steps - 10), mix(body, INK, .3), .5)
    return s


def geode(x, base, w, h, body, lit, seed):
    """Crystals bursting out of a low mound of dark rock, their feet buried in it."""
    rnd = random.Random(seed)
    s = ''
    for i in range(5):
        a = -90 + (i - 2) * 17 + rnd.uniform(-6, 6)
        ln, k = h * rnd.uniform(.55, 1) * (1 - abs(i - 2) * .15), w * rnd.uniform(.1, .15)
        bx, by = x + (i - 2) * w * .16, base - h * .12
        tip = polar(ln, a, bx, by)
        left, right = polar(k, a - 90, bx, by), polar(k, a + 90, bx, by)
        shoulder = polar(ln * .78, a, bx, by)
        d = poly([left, polar(k, a - 90, *shoulder), tip, polar(k, a + 90, *shoulder), right])
        s += fill(d, body) + clip(d, fill(poly([tip, right, (bx, by)]), lit, .65))
    mound = f'M{x - w},{base} Q{x - w * .5},{base - h * .22} {x},{base - h * .2} Q{x + w * .5},{base - h * .22} {x + w},{base}Z'
    return s + fill(mound, mix(body, INK, .45))


def isles(x, base, w, h, body, lit, seed):
    """A rock adrift high over the band, crystals standing on it and light spilling under it."""
    rnd = random.Random(seed)
    y = base - h * rnd.uniform(.9, 1.3)
    under = poly([(x - w * .6, y), (x + w * .6, y), (x + w * .3, y + h * .25), (x + w * .05, y + h * .5), (x - w * .25, y + h * .22)])
    s = glow(x, y + h * .2, w * .9, lit, .35, .5) + fill(under, body) + fill(poly([(x + w * .1, y), (x + w * .6, y), (x + w * .05, y + h * .5)]), lit, .35)
    return s + geode(x, y + 2, w * .55, h * .7, body, lit, seed + 1)


SHAPES = dict(geode=geode, isles=isles, terraces=terraces, peaks=peaks, spire=spire, dome=dome, trees=trees, columns=columns, crystals=crystals, bells=bells)


def band(scene, shape, base, spread, colour, lit, seed, count=7):
    rnd = random.Random(seed)
    draw = SHAPES[shape]
    s = ''
    for i in range(count):
        x = (i + rnd.uniform(.1, .9)) * WIDTH / count
        w, h = spread[0] * rnd.uniform(.7, 1.3), spread[1] * rnd.uniform(.6, 1.2)
        s += tiled(WIDTH, x, lambda cx, w=w, h=h, i=i: draw(cx, base, w, h, colour, lit, seed * 31 + i), max(w, h) * 1.2)
    return s


def sky(scene):
    rnd = random.Random(scene.seed)
    stops = [(i / (len(scene.sky) - 1), c, 1) for i, c in enumerate(scene.sky)]
    s = fill(box(0, -240, WIDTH, 800), grad(*stops))
    s += ''.join(fade(rnd.uniform(.3, .9), twinkle(rnd.uniform(0, WIDTH), rnd.uniform(*scene.star_band), rnd.uniform(2, 4.5)))
                 for _ in range(scene.stars))
    x, y, r = scene.orb
    if r:
        s += tiled(WIDTH, x, lambda cx: orb(scene, cx, y, r), 900)
    for i, (cy, w, c, under) in enumerate(scene.clouds):
        cx = WIDTH * ((i * .37 + .15) % 1)
        s += tiled(WIDTH, cx, lambda px, cy=cy, w=w, c=c, under=under, i=i: cloud(px, cy, w, c, under, scene.seed + i, .6), w)
    return layer('sky', -240, 560, s)


def orb(scene, x, y, r):
    """The sun with its rays, or the moon with its seas, in a wide glow."""
    s = glow(x, y, r * 5, scene.light, .55)
    if scene.moon:
        return s + fill(oval(x, y, r), grad('#ffffff', scene.light)) + ''.join(
            fill(oval(x + dx * r, y + dy * r, k * r), mix(scene.light, scene.sky[-1], .35), .55)
            for dx, dy, k in ((-.3, -.2, .22), (.35, .15, .16), (-.05, .45, .12)))
    return s + rays(x, y, 900, 16, scene.light, .1) + fill(oval(x, y, r), grad('#ffffff', scene.light))


def far(scene):
    lit = mix(scene.far, scene.light, .5)
    # The band stands on the floor's far edge (551-557): standing higher, every shape showed a flat cut foot in the air.
    s = band(scene, scene.far_shape, 552, (120, 170), scene.far, lit, scene.seed + 1, 6)
    return layer('far', 120, 548, s + haze(WIDTH, 380, 548, scene.haze_colour, .55))


def mid(scene):
    lit = mix(scene.mid, scene.light, .4)
    s = band(scene, scene.mid_shape, 560, (90, 190), scene.mid, lit, scene.seed + 2, 5)
    return layer('mid', 250, 568, s + haze(WIDTH, 470, 566, scene.haze_colour, .45))


def ground(scene):
    """The floor under the fight: a lit edge at the horizon, then strokes and cracks that run toward the viewer."""
    rnd = random.Random(scene.seed + 3)
    top, middle, near = scene.floor
    s = fill('M0,556 L200,551 L420,557 L640,552 L860,557 L1080,551 L1280,556 V830 H0Z',
             grad((0, top, 1), (.3, middle, 1), (1, near, 1)))
    s += line('M0,556 L200,551 L420,557 L640,552 L860,557 L1080,551 L1280,556', mix(top, WHITE, .4), 3, .6)
    for _ in range(40):
        t = rnd.random()
        x, y, w = rnd.uniform(0, WIDTH - 190), 564 + t * t * 150, 40 + t * 150
        s += brush(rnd.choice((scene.floor_marks, near, middle)), (x, y, x + w, y + rnd.uniform(-2, 2), 1.5 + t * 5), o=.3)
    for x, y, k in ((480, 622, 1), (760, 690, 1.1), (260, 600, .6), (1040, 640, .9)):
        crack = 'M-90,4 L-52,-3 L-30,6 L4,-2 L34,7 L86,0 M-30,6 L-44,20 L-20,30 M4,-2 L20,-13 L50,-16 M34,7 L46,20'
        s += at(x, y, at(0, 2, line(crack, scene.floor_marks, 2, .35)) + line(crack, mix(near, INK, .3), 2.4, .7), k)
    for i, (x, y, r) in enumerate(((160, 590, 24), (205, 600, 12), (690, 574, 9), (1130, 585, 22), (600, 655, 12))):
        s += fill(oval(x, y + r * .55, r * 1.4, r * .3), INK, .25) + rock(x, y, r, mix(middle, INK, .2), top, scene.seed + i, mix(near, INK, .4))
    extra = scene.props.get('ground')
    if extra:
        s += extra
    return layer('ground', 220, 830, s)


def front(scene):
    """Near silhouettes, passing faster than the floor."""
    shape = scene.front_shape
    c = scene.near
    if shape == 'rocks':
        items = ((20, 700, 100), (150, 735, 80), (330, 738, 46), (880, 738, 52), (1080, 750, 76), (1250, 712, 96))
        s = ''.join(tiled(WIDTH, x, lambda rx, y=y, r=r, i=i: rock(rx, y, r, c, mix(c, scene.light, .25), scene.seed + 40 + i), r * 1.2)
                    for i, (x, y, r) in enumerate(items))
    else:
        lit = mix(c, scene.light, .25)
        s = band(scene, shape, 830, (60, 150), c, lit, scene.seed + 9, 4)
        s = clip(box(0, 590, WIDTH, 240), s)
    return layer('front', 590, 830, s)


def sprites(scene):
    yield from (sky(scene), far(scene), mid(scene), ground(scene), front(scene))


# Each chapter's own things on its floor, kept clear of the tile's seam and quieter than the fighters.
def fallen_bell(x, y, s=1):
    """A great bell lying on its side, green with age."""
    body = 'M-70,-40 Q-76,-4 -70,34 L40,52 Q58,0 40,-58Z'
    return at(x, y, fill(oval(0, 40, 90, 14), INK, .25) + inked(body, grad('#6ab8a0', '#2a6a6a'), 4, '#143a40')
              + inked(oval(44, -3, 16, 56), '#1a4a4a', 4, '#143a40') + line('M-50,-38 Q-56,0 -50,38 M-20,-44 Q-26,0 -20,44', '#9ae0c8', 3, .6)
              + inked(box(-90, -12, 22, 24, 6), '#4a8a7a', 3, '#143a40'), s)


def cut_blocks(x, y, s=1):
    """Quarried blocks, squared off and stacked."""
    out = fill(oval(0, 30, 120, 14), INK, .25)
    for bx, by, w, h in ((-100, -10, 90, 44), (-6, 0, 80, 34), (-60, -50, 70, 40)):
        out += inked(box(bx, by, w, h, 3), grad('#a8a8d0', '#5a5a8a'), 3, '#24244a') + fill(box(bx + 4, by + 4, w - 8, 6), '#d8d8f0', .6)
    return at(x, y, out, s)


def roots(x, y, s=1):
    """Thick roots breaking through the floor, thorns along them."""
    out = ''
    for dx, dy, k in ((-120, 0, 1), (30, 16, .8), (140, -4, .9)):
        d = f'M{dx - 90 * k:.0f},{dy + 10:.0f} Q{dx:.0f},{dy - 40 * k:.0f} {dx + 90 * k:.0f},{dy + 12:.0f}'
        out += line(d, '#1a2a12', 22 * k) + line(d, '#4a5a2a', 14 * k) + line(d, '#7a8a4a', 4 * k, .6)
        out += ''.join(fill(poly([polar(10 * k, a - 90, dx + t * 60 * k, dy - 26 * k + abs(t) * 14 * k),
                                  polar(3 * k, a - 180, dx + t * 60 * k, dy - 26 * k + abs(t) * 14 * k),
                                  polar(3 * k, a, dx + t * 60 * k, dy - 26 * k + abs(t) * 14 * k)]), '#c8c890')
                       for t, a in ((-1, -20), (0, 0), (1, 20)))
    return at(x, y, out, s)


def salt_shards(x, y, s=1):
    return at(x, y, fill(oval(0, 8, 80, 10), '#5a6aa8', .3) + crystals(0, 10, 70, 70, '#c8d8f8', '#ffffff', 3), s)


def lava(x, y, w):
    """A glowing seam of lava across the floor."""
    d = f'M{x - w},{y} Q{x - w * .5},{y - 14} {x},{y + 4} Q{x + w * .5},{y + 18} {x + w},{y - 2}'
    return glow(x, y, w * .8, '#ff7a2a', .6, .12) + line(d, '#3a0a0a', 16) + line(d, '#ff5a1a', 9) + line(d, '#ffd060', 3)


def drum(x, y, s=1):
    """A fallen column drum and the broken stump it came from."""
    return at(x, y, fill(oval(0, 30, 120, 12), INK, .2) + inked(box(-110, -30, 120, 54, 10), grad('#f4e8f8', '#b090c0'), 3, '#4a3a7a')
              + line('M-90,-26 V20 M-60,-28 V22 M-30,-28 V22', '#8a6aa0', 2.4, .7)
              + inked(box(30, -70, 60, 96, 4), grad('#f0e4f4', '#a888c0'), 3, '#4a3a7a')
              + fill('M30,-70 L44,-82 L56,-72 L70,-86 L90,-70Z', '#f8f0ff'), s)


def ice_sheet(x, y, w):
    """A frozen pool: pale ice with streaks of light across it."""
    return (fill(oval(x, y, w, w * .12), '#dff0ff', .8) + line(oval(x, y, w, w * .12), '#8ab0e0', 2)
            + line(f'M{x - w * .5},{y - 2} L{x - w * .2},{y - 6} M{x + w * .1},{y + 3} L{x + w * .45},{y - 1}', WHITE, 2.4, .8))


def crane(x, y, s=1):
    """A timber crane over the pit: a mast, a jib and a block hanging from its rope."""
    wood, dark = '#7a5a4a', '#2a1a2a'
    out = fill(oval(0, 6, 70, 10), INK, .25)
    out += inked('M-14,0 L-6,-210 L6,-210 L14,0Z', wood, 3, dark) + inked('M-10,-200 L150,-176 L150,-166 L-10,-186Z', wood, 3, dark)
    out += line('M-6,-120 L60,-180 M6,-60 L100,-172', dark, 4, .8) + line('M140,-168 V-80', '#d0d0f0', 2)
    out += inked(box(122, -82, 36, 30, 3), grad('#a8a8d0', '#5a5a8a'), 3, '#24244a')
    return at(x, y, out, s)


def floating_shards(x, y, s=1):
    """Shards of crystal hanging in the air over the floor, each in its own glow."""
    out = ''
    for dx, dy, k in ((-60, -40, 1), (10, -90, .7), (70, -30, .85)):
        d = poly([(dx, dy - 30 * k), (dx + 12 * k, dy), (dx, dy + 30 * k), (dx - 12 * k, dy)])
        out += glow(dx, dy, 40 * k, '#c08ae0', .6) + inked(d, grad('#ffe0ff', '#9a6ac0'), 2.4, '#3a1a5a')
    return at(x, y, out + fill(oval(0, 50, 90, 10), INK, .25), s)
