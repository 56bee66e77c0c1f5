"""The main menu's sky terrace: a bright sky with rays, clouds and floating shrines, a balustrade and a lilac floor
with the ring the team stands on. One picture, wider and taller than the design canvas, so that every screen shape
from 4:3 to 21:9 is covered; the design canvas sits in its middle."""
import random

from lib.paint import INK, WELL, WHITE, at, fill, grad, inked, line
from lib.scenery import cloud, glow, island, pagoda, rays
from lib.shapes import box, oval, twinkle
from lib.sprite import Sprite

W, H = 1720, 980
DX, DY = (W - 1280) // 2, (H - 720) // 2  # where the design canvas's corner falls in the picture


def sky():
    s = fill(box(0, 0, W, H), grad((0, '#1f5fe0', 1), (.42, '#38a4ff', 1), (.66, '#94e0ff', 1)))
    return s + rays(DX + 640, DY + 330, 1100, 20, WHITE, .38) + glow(DX + 640, DY + 320, 360, '#fff4c8', .55)


def far_things():
    shrine = pagoda('#f4f0ff', '#e87c9c')
    s = cloud(250, 190, 260, WHITE, '#a8d4ff', 1, .7) + cloud(1030, 160, 220, WHITE, '#a8d4ff', 5, .7)
    s += cloud(-120, 230, 240, WHITE, '#a8d4ff', 7, .6) + cloud(1420, 240, 250, WHITE, '#a8d4ff', 8, .6)
    s += island(215, 300, 1.05, '#7c90d8', '#a8b8ec', '#84dcb0', shrine)
    s += island(1085, 280, .9, '#7c90d8', '#a8b8ec', '#84dcb0', shrine)
    s += island(490, 215, .36, '#88b0ec', '#b0d0f8', '#a8e8d0') + island(810, 235, .28, '#88b0ec', '#b0d0f8', '#a8e8d0')
    s += island(-90, 330, .6, '#88b0ec', '#b0d0f8', '#a8e8d0') + island(1400, 350, .55, '#88b0ec', '#b0d0f8', '#a8e8d0')
    return s + ''.join(cloud(x, 480, w, '#f4faff', '#8cb4f4', x + 300)
                       for x, w in ((-200, 520), (60, 520), (1220, 540), (1480, 520), (430, 400), (850, 420), (640, 320)))


def balustrade():
    x0, x1 = -DX - 10, 1280 + DX + 10
    s = ''.join(fill(box(x, 440, 12, 36), '#a8a4e4') for x in range(x0, x1, 30))
    s += inked(box(x0, 430, x1 - x0, 12), '#e4e0ff', 2, '#7c74c8')
    posts = range(-183 * 2, 1280 + 183 * 2, 183)
    return s + ''.join(inked(box(x - 13, 414, 26, 62, 3), grad('#b4acec', '#f0ecff', across=True), 2, '#7c74c8')
                       + inked(oval(x, 406, 11), '#ffd870', 2, '#b8843c') for x in posts)


def floor():
    x0, x1 = -DX, 1280 + DX
    s = fill(box(x0, 472, x1 - x0, 720 + DY - 472), grad('#c8c4f8', '#7c70d8', '#3a2f98')) + line(f'M{x0},473 H{x1}', '#7c74c8', 3)
    tiles = ''.join(f'M{640 + i * 90},473 L{640 + i * 300},{720 + DY}' for i in range(-12, 13))
    tiles += ''.join(f'M{x0},{y} H{x1}' for y in (492, 520, 560, 615, 686, 760, 840))
    s += line(tiles, '#4a3fb8', 2, .28) + line(oval(640, 545, 520, 62), '#ffe08a', 4, .7)
    return s + fill(box(x0, 590, x1 - x0, 720 + DY - 590), grad((0, WELL, 0), (1, WELL, .65)))


def sparkle():
    rnd = random.Random(11)
    return ''.join(twinkle(rnd.uniform(-DX, 1280 + DX), rnd.uniform(60, 400), rnd.uniform(3, 7)) for _ in range(14))


def terrace():
    return sky() + at(DX, DY, far_things() + balustrade() + floor() + sparkle())


def sprites():
    yield Sprite('terrace', W, H, terrace())
