"""The mode screens' scenery: the sky arena where bosses wait, the tournament's floating ring under its banners, the
ladder's night of lit towers, and the calm of the settings sky.

Each is wider and taller than the design screen so that any shape from 4:3 to 21:9 stays covered, and each keeps its
middle band quiet, where the panels sit.
"""
import random

from lib.paint import INK, WHITE, at, fill, grad, mix
from lib.scenery import cloud, glow, haze, island, mesa, rays, rock
from lib.shapes import box, oval, poly, twinkle
from lib.sprite import Sprite

W, H = 1720, 968


def sky(stops, seed, stars=0):
    s = fill(box(0, 0, W, H), grad(*stops))
    rnd = random.Random(seed)
    for _ in range(stars):
        s += twinkle(rnd.uniform(0, W), rnd.uniform(0, H * .55), rnd.uniform(2, 6))
    return s


def ring(x, y, w, body, lit, rim):
    """A floating fighting ring seen from the side: a slab of stone with a glowing edge and pillars."""
    s = fill(oval(x, y + 40, w * .55, 60), INK, .35)
    s += fill(f'M{x - w / 2},{y} L{x + w / 2},{y} L{x + w * .38},{y + 90} L{x - w * .38},{y + 90}Z', body)
    s += fill(f'M{x + w * .1},{y} L{x + w / 2},{y} L{x + w * .38},{y + 90} L{x + w * .05},{y + 90}Z', lit, .5)
    s += fill(oval(x, y, w / 2, 34), mix(lit, WHITE, .2)) + fill(oval(x, y, w / 2 - 18, 24), grad(lit, body))
    for k in (-.42, -.2, .2, .42):
        px = x + w * k
        s += fill(box(px - 12, y - 150, 24, 150), grad(mix(lit, WHITE, .3), body)) + fill(box(px - 18, y - 160, 36, 16), rim)
    return s + glow(x, y, w * .6, rim, .25, .3)


def banners(x, y, w, colours):
    s = ''
    for i, c in enumerate(colours):
        px = x - w / 2 + w * i / max(1, len(colours) - 1)
        s += fill(f'M{px - 22},{y} L{px + 22},{y} L{px + 22},{y + 110} L{px},{y + 90} L{px - 22},{y + 110}Z', c)
        s += fill(box(px - 26, y - 6, 52, 8), '#ffc531')
    return s


def arena():
    rnd = random.Random(7)
    s = sky(('#1a1048', '#4a2a90', '#c05a8a', '#ffb07a'), 7, 40)
    s += rays(860, 330, 1400, 18, '#ffe0a0', .10) + glow(860, 300, 420, '#ffd27a', .55)
    s += cloud(300, 720, 700, '#f0c0e0', '#9a5aa8', 11) + cloud(1400, 760, 760, '#f0c0e0', '#9a5aa8', 12)
    for i in range(5):
        s += rock(rnd.uniform(80, W - 80), rnd.uniform(140, 420), rnd.uniform(18, 40), '#5a3a8a', '#9a6ac0', 30 + i, INK)
    s += ring(860, 650, 900, '#3a2a78', '#7a5ab8', '#ff3550')
    s += island(220, 560, 1.4, '#4a3a88', '#8a6ac0', '#5cb890') + island(1500, 520, 1.2, '#4a3a88', '#8a6ac0', '#5cb890')
    return s + haze(W, 700, H, '#120d3a', .7)


def tournament():
    s = sky(('#0c1e5a', '#2a52d8', '#5ad0ff', '#e8f8ff'), 3, 20)
    s += rays(860, 420, 1400, 24, WHITE, .08) + glow(860, 380, 380, '#fff4c0', .5)
    s += cloud(200, 820, 800, '#ffffff', '#8ab8e8', 21, 1.2) + cloud(1500, 840, 800, '#ffffff', '#8ab8e8', 22, 1.2)
    s += ring(860, 760, 1100, '#2a3a8a', '#5a7ad8', '#ffc531')
    s += banners(860, 90, 1300, ['#ff3550', '#ffc531', '#52d83c', '#2fe0ff', '#ff3550', '#ffc531', '#52d83c'])
    return s + haze(W, 0, 260, '#0c1e5a', .35)


def ladder():
    rnd = random.Random(5)
    s = sky(('#06041a', '#1a1048', '#3a1a6a', '#8a3a8a'), 5, 90)
    s += glow(1300, 220, 160, '#c8a0ff', .7) + fill(oval(1300, 220, 70), '#f4f0ff')
    for i in range(14):
        x, h = 60 + i * 125 + rnd.uniform(-20, 20), rnd.uniform(260, 520)
        s += mesa(x, H, rnd.uniform(50, 80), h, '#1e1450', '#3a2a80', 50 + i, INK)
        for _ in range(4):
            s += fill(box(x + rnd.uniform(-20, 20), H - rnd.uniform(60, h - 40), 8, 12), '#ffc531', .8)
    return s + haze(W, 600, H, '#0a0620', .6)


def calm():
    s = sky(('#231c66', '#4a3fb8', '#8a7ae0'), 9, 30)
    s += cloud(300, 860, 800, '#c4f4ff', '#4a3fb8', 41) + cloud(1400, 880, 800, '#c4f4ff', '#4a3fb8', 42)
    return s + glow(860, 420, 500, '#c4f4ff', .25)


def sprites():
    yield Sprite('arena', W, H, arena())
    yield Sprite('tournament', W, H, tournament())
    yield Sprite('ladder', W, H, ladder())
    yield Sprite('calm', W, H, calm())
