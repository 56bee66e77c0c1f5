"""The ten chapters' scenery behind the level map, one picture each, and a miniature of it on the chapter's card.

Every chapter is a sky region of its own: its light, its weather, what floats in it and what lies below. The
picture is wider and taller than the design screen so that any screen shape from 4:3 to 21:9 stays covered; the
level road runs across the middle band, so the scenery there is kept low in contrast and the drama sits above and
below it.
"""
import random

from lib.paint import INK, WHITE, additive, at, fade, fill, grad, mix
from lib.scenery import cloud, glow, haze, island, mesa, pagoda, rays, rock, streak_cloud, temple
from lib.shapes import box, brush, oval, poly, star, twinkle
from lib.sprite import Sprite

W, H = 1720, 968


# sky stops top to bottom, light (x, y, colour), clouds (top, under), far land (body, lit), floor (top, bottom),
# and what the chapter adds of its own.
CHAPTERS = [
    dict(sky=('#2b2a8c', '#5a4bc0', '#c46aa8', '#ffb28a'), sun=(1180, 300, '#ffd27a'), cloud=('#ffe2f0', '#c88ac8'),
         land=('#7c5ab0', '#c68ac0'), floor=('#8a6ac8', '#2a1c6a'), extra='pagodas'),
    dict(sky=('#1c5fa8', '#3d9ad8', '#8ed8e8', '#e8f6d0'), sun=(420, 220, '#fffbd0'), cloud=('#ffffff', '#9cc8e8'),
         land=('#3f8a8a', '#7cc8a8'), floor=('#5cb890', '#1c4a6a'), extra='grass'),
    dict(sky=('#0e2a6a', '#1e5aa8', '#3c9ad0', '#8fe0e8'), sun=(900, 180, '#dff8ff'), cloud=('#e0f4ff', '#6ca0d8'),
         land=('#2a5c9a', '#5aa0d0'), floor=('#2f7ac0', '#0c1e5a'), extra='sea'),
    dict(sky=('#0c0a30', '#1e1658', '#3c2a80', '#6a4aa0'), sun=(1250, 230, '#f4f0ff'), cloud=('#6a5ab0', '#2c2470'),
         land=('#3a2e78', '#6a58b0'), floor=('#3e3286', '#120d3a'), extra='moon'),
    dict(sky=('#1a4a3a', '#2e7a4a', '#7ab868', '#e0f0a0'), sun=(600, 160, '#fff8c0'), cloud=('#f0ffe0', '#8ac078'),
         land=('#245a3a', '#4a9a58'), floor=('#3a8a48', '#10301e'), extra='trees'),
    dict(sky=('#4a8ac8', '#9ad0f0', '#e8f8ff', '#fff6ea'), sun=(1300, 200, '#ffffff'), cloud=('#ffffff', '#c8e0f4'),
         land=('#9ab8d8', '#e8f4ff'), floor=('#dff0ff', '#7aa0c8'), extra='crystals'),
    dict(sky=('#2a0a20', '#6a1430', '#d8402a', '#ffb04a'), sun=(860, 420, '#ffd060'), cloud=('#ff9a6a', '#8a2434'),
         land=('#5a1a2a', '#c8503a'), floor=('#8a2a2a', '#2a0a18'), extra='spires'),
    dict(sky=('#3a2a7a', '#7a5ac0', '#c8a0e0', '#f6e0f4'), sun=(350, 260, '#fff0ff'), cloud=('#ffffff', '#b898d8'),
         land=('#7a68b8', '#c0b0e8'), floor=('#9a88d0', '#3a2a7a'), extra='ruins'),
    dict(sky=('#102a5a', '#2a5aa0', '#8ab8e0', '#e8f4ff'), sun=(1000, 200, '#f0faff'), cloud=('#ffffff', '#9ab8e0'),
         land=('#5a7ab0', '#d8eaff'), floor=('#c8e0f8', '#3a5a90'), extra='peaks'),
    dict(sky=('#06041a', '#1a1048', '#3a1a6a', '#8a3a8a'), sun=(860, 250, '#c8a0ff'), cloud=('#4a3a8a', '#1a1040'),
         land=('#2a1a5a', '#7a4ab0'), floor=('#3a2470', '#0a0620'), extra='storm'),
]


def sky(c, rnd):
    s = fill(box(0, 0, W, H), grad(*[(i / 3 * .72, col, 1) for i, col in enumerate(c['sky'])] + [(1, c['sky'][-1], 1)]))
    x, y, light = c['sun']
    night = c['extra'] in ('moon', 'storm')
    if night:
        s += ''.join(fade(rnd.uniform(.3, .9), twinkle(rnd.uniform(0, W), rnd.uniform(0, 520), rnd.uniform(1.5, 4))) for _ in range(90))
    s += rays(x, y, 900, 16, light, .10) + glow(x, y, 320, light, .75)
    return s + fill(oval(x, y, 70 if c['extra'] == 'moon' else 46), grad(WHITE, light))


def clouds(c, rnd):
    top, under = c['cloud']
    s = ''
    for i in range(7):
        cx, cy, w = rnd.uniform(0, W), rnd.uniform(120, 380), rnd.uniform(260, 480)
        s += fade(.75, cloud(cx, cy, w, top, under, i))
    for i in range(4):
        s += fade(.5, streak_cloud(rnd.uniform(0, W), rnd.uniform(380, 520), rnd.uniform(300, 520), top, under, 30 + i))
    return s


def far_land(c, rnd):
    body, lit = c['land']
    s = FAR.get(c['extra'], mesas)(body, lit, rnd)
    s += haze(W, 560, 730, c['sky'][-1], .75)
    for i, (x, y, k) in enumerate(((230, 250, .8), (1500, 210, .7), (760, 160, .45), (1210, 330, .5))):
        extra = pagoda(lit, body) if c['extra'] in ('pagodas', 'ruins') and i < 2 else ''
        s += island(x, y, k, body, lit, mix(lit, WHITE, .3), extra)
    return s


def mesas(body, lit, rnd):
    return ''.join(mesa(i * W / 8 + rnd.uniform(-60, 60), 720, rnd.uniform(70, 150), rnd.uniform(90, 230), body, lit, 50 + i)
                   for i in range(9))


def hills(body, lit, rnd):
    """Rolling grass downs, one ridge behind the other."""
    s = ''
    for row, (y, k) in enumerate(((600, .55), (650, .8), (700, 1))):
        pts = [(x, y - rnd.uniform(20, 90) * k) for x in range(-100, W + 200, 180)]
        d = f'M-100,{H} ' + ' '.join(f'Q{x - 90:.0f},{py - 30:.0f} {x:.0f},{py:.0f}' for x, py in pts) + f' L{W + 200},{H}Z'
        s += fill(d, mix(body, lit, .3 * (2 - row)))
    return s


def stacks(body, lit, rnd):
    """Sea stacks standing out of a calm bay."""
    s = ''
    for i in range(8):
        x, w, h = i * 230 + rnd.uniform(-40, 40), rnd.uniform(40, 80), rnd.uniform(120, 260)
        s += fill(poly([(x - w, 740), (x - w * .7, 740 - h), (x + w * .6, 740 - h * .95), (x + w, 740)]), body)
        s += fill(poly([(x + w * .1, 740 - h * .97), (x + w * .6, 740 - h * .95), (x + w, 740), (x + w * .4, 740)]), lit, .6)
    return s


def cones(body, lit, rnd):
    """Volcanic cones, each smoking a little."""
    s = ''
    for i in range(6):
        x, w, h = i * 320 + rnd.uniform(-50, 50), rnd.uniform(180, 260), rnd.uniform(180, 300)
        s += fill(poly([(x - w, 740), (x - 30, 740 - h), (x + 30, 740 - h), (x + w, 740)]), body)
        s += fill(poly([(x, 740 - h), (x + 30, 740 - h), (x + w, 740), (x + w * .35, 740)]), lit, .5)
        s += fade(.35, cloud(x, 740 - h - 30, 160, '#c8a0a0', '#6a3a4a', i))
    return s


def cliffs(body, lit, rnd):
    """Quarry walls cut in steps, with the moon's light on their faces."""
    s = ''
    for i in range(7):
        x0, w, h = i * 270 - 60 + rnd.uniform(-30, 30), rnd.uniform(220, 300), rnd.uniform(160, 280)
        steps = [(x0, 740), (x0, 740 - h), (x0 + w * .3, 740 - h), (x0 + w * .3, 740 - h * .7), (x0 + w * .65, 740 - h * .7),
                 (x0 + w * .65, 740 - h * .45), (x0 + w, 740 - h * .45), (x0 + w, 740)]
        s += fill(poly(steps), body) + fill(box(x0, 740 - h, w * .3, 8), lit) + fill(box(x0 + w * .3, 740 - h * .7, w * .35, 8), lit)
    return s


FAR = {'grass': hills, 'sea': stacks, 'spires': cones, 'moon': cliffs, 'trees': hills, 'crystals': stacks}


def floor(c, rnd):
    top, bottom = c['floor']
    s = fill('M0,760 Q430,730 860,752 Q1290,774 1720,744 V968 H0Z', grad(top, bottom))
    for _ in range(40):
        t = rnd.random()
        x, y, w = rnd.uniform(0, W - 200), 770 + t * 190, 50 + t * 160
        s += brush(mix(top, WHITE, .3) if rnd.random() < .5 else bottom, (x, y, x + w, y + rnd.uniform(-3, 3), 1.5 + t * 5), o=.35)
    for x in (120, 520, 1180, 1600):
        s += rock(x, 860 + rnd.uniform(-30, 50), rnd.uniform(26, 48), mix(bottom, top, .5), top, int(x), INK)
    return s


def extra(c, rnd):
    kind, (body, lit) = c['extra'], c['land']
    s = ''
    if kind == 'sea':
        s += ''.join(brush(WHITE, (x, y, x + rnd.uniform(40, 120), y, 2)) for x, y in ((rnd.uniform(0, W), rnd.uniform(790, 950)) for _ in range(40)))
        s += at(1450, 720, temple('#d8eaff', '#2a5c9a', '#ffd27a'), 1.1)
    elif kind == 'grass':
        s += ''.join(brush('#8ad8a0', (x, 780 + k, x + 4, 760 + k, 2.5), o=.6) for x, k in ((rnd.uniform(0, W), rnd.uniform(0, 170)) for _ in range(160)))
    elif kind == 'trees':
        for i in range(14):
            x, y, r = rnd.uniform(0, W), rnd.uniform(760, 900), rnd.uniform(40, 90)
            s += fill(box(x - 6, y - r * .3, 12, r * .9), '#3a2a1a') + fill(oval(x, y - r * .6, r, r * .75), '#2e7a4a') + fill(oval(x - r * .2, y - r * .8, r * .6, r * .4), '#5ab05a')
    elif kind == 'crystals':
        for i in range(16):
            x, y, h = rnd.uniform(0, W), rnd.uniform(770, 930), rnd.uniform(40, 130)
            s += fill(poly([(x - h * .18, y), (x, y - h), (x + h * .18, y)]), grad('#ffffff', '#8fd8ff'), .85)
    elif kind == 'spires':
        s += glow(860, 980, 700, '#ff6a2a', .7, .4)
        for i in range(7):
            x, h = 120 + i * 250 + rnd.uniform(-40, 40), rnd.uniform(200, 380)
            s += fill(poly([(x - 40, 770), (x - 8, 770 - h), (x + 8, 770 - h), (x + 40, 770)]), '#3a0e1e') + brush('#ff8a3a', (x, 770 - h, x + 6, 770, 3), o=.6)
    elif kind == 'ruins':
        for x in (300, 720, 1120, 1480):
            s += at(x, 770, temple(lit, body, '#fff0ff'), .8)
    elif kind == 'peaks':
        for i in range(6):
            x, h = i * 330 + rnd.uniform(-40, 40), rnd.uniform(260, 420)
            s += fill(poly([(x - 220, 760), (x, 760 - h), (x + 220, 760)]), '#5a7ab0') + fill(poly([(x - 60, 760 - h * .72), (x, 760 - h), (x + 60, 760 - h * .72), (x + 20, 760 - h * .66), (x - 10, 760 - h * .74)]), WHITE)
        s += ''.join(fill(oval(rnd.uniform(0, W), rnd.uniform(0, H), 2.5), WHITE, .7) for _ in range(120))
    elif kind == 'storm':
        for _ in range(3):
            x = rnd.uniform(200, 1500)
            pts = [(x, 80)]
            for k in range(7):
                pts.append((pts[-1][0] + rnd.uniform(-50, 50), 80 + (k + 1) * 70))
            d = ' '.join(f'{"M" if i == 0 else "L"}{px:.0f},{py:.0f}' for i, (px, py) in enumerate(pts))
            s += additive(f'<path d="{d}" fill="none" stroke="#c8b0ff" stroke-width="5" stroke-linejoin="round"/>')
    elif kind == 'moon':
        s += ''.join(fill(oval(x, 700, 30, 10), '#0c0a30', .5) for x in range(100, W, 260))
    return s


def chapter(i):
    c, rnd = CHAPTERS[i], random.Random(100 + i)
    # The road's band is kept calm: a soft veil over the middle of the picture.
    veil = fill(box(0, 300, W, 420), grad((0, INK, 0), (.5, INK, .16), (1, INK, 0)))
    return sky(c, rnd) + clouds(c, rnd) + far_land(c, rnd) + floor(c, rnd) + extra(c, rnd) + veil


def versus():
    """The versus screen's ground: the player's blue from the left meets the opponents' red from the right."""
    cut = 'M0,0 H930 L790,968 H0Z'
    s = fill(box(0, 0, W, H), grad('#ff6a4a', '#a0123c', '#3a0620'))
    s += fill(cut, grad('#5ad0ff', '#2a52d8', '#10104a'))
    s += rays(860, 484, 1300, 22, WHITE, .10)
    rnd = random.Random(3)
    for _ in range(40):
        y, w = rnd.uniform(0, H), rnd.uniform(120, 420)
        x = rnd.uniform(0, 700)
        s += brush(WHITE, (x, y, x + w, y, rnd.uniform(2, 6)), o=.18)
        x = rnd.uniform(1000, W - 100)
        s += brush(WHITE, (x, y, x + w, y, rnd.uniform(2, 6)), o=.18)
    return s + f'<path d="M930,0 L790,968" stroke="{WHITE}" stroke-width="14" stroke-opacity=".85"/>' + glow(860, 484, 260, '#fff4c0', .6)


def sprites():
    yield Sprite('versus', W, H, versus())
    for i in range(len(CHAPTERS)):
        yield Sprite(f'chapter_{i}', W, H, chapter(i))
