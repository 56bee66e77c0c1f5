"""Dusk canyon: a sunset behind stepped mesas, a cracked floor between two near cliffs, rubble in front.

Each layer is paler and hazier than the one in front of it, and all of them are quieter than a fighter.
"""
import random

from lib.arena import WIDTH, layer
from lib.paint import at, fade, fill, grad, inked, line, mix
from lib.scenery import glow, haze, island, mesa, pagoda, rock, streak_cloud, tiled
from lib.shapes import box, brush, oval, twinkle


def sky():
    rnd = random.Random(4)
    s = fill(box(0, -240, WIDTH, 800), grad((0, '#171244', 1), (.3, '#221c5a', 1), (.48, '#4d3482', 1), (.67, '#a04e88', 1),
                                             (.82, '#ee8474', 1), (.95, '#ffcf8c', 1)))
    s += ''.join(fade(rnd.uniform(.3, .8), twinkle(rnd.uniform(0, WIDTH), rnd.uniform(-220, 210), rnd.uniform(2, 4))) for _ in range(60))
    s += glow(640, 470, 380, '#ff9a58', .7, .6) + fill(oval(640, 500, 62), grad('#ffffff', '#fff0b0'))
    clouds = ((230, 205, 420, '#624090', '#b8608e'), (760, 190, 330, '#5c3c8c', '#a85890'), (1110, 250, 400, '#7a4690', '#dc7888'),
              (520, 270, 280, '#8c4c8e', '#e88484'), (820, 450, 170, '#ec9080', '#ffd8a0'), (470, 440, 170, '#ec9080', '#ffe0a8'))
    for i, (x, y, w, c, u) in enumerate(clouds):
        s += tiled(WIDTH, x, lambda cx: streak_cloud(cx, y, w, c, u, i), w * .8)
    return layer('sky', -240, 560, s)


def far():
    """Distant buttes, barely darker than the sky, and a shrine adrift above them."""
    buttes = ((90, 150, 150), (300, 90, 175), (410, 120, 105), (530, 46, 84), (745, 70, 66), (850, 110, 128), (1010, 70, 190), (1180, 170, 140))
    s = ''.join(tiled(WIDTH, x, lambda bx: mesa(bx, 545, w, h, '#c06e88', '#e8948a', i), w) for i, (x, w, h) in enumerate(buttes))
    s += haze(WIDTH, 440, 548, '#ffbe90', .7)
    s += island(560, 205, .55, '#7c5090', '#b07094', '#c88a98', pagoda('#b07094', '#64448a')) + island(1040, 170, .34, '#6c4c8e', '#9a6894', '#b07c98')
    return layer('far', 100, 548, s)


def mid():
    walls = ((175, 130, 250), (330, 60, 120), (985, 84, 130), (1120, 140, 275))
    s = ''.join(tiled(WIDTH, x, lambda bx: mesa(bx, 566, w, h, '#7e4878', '#c8707a', 20 + i), w) for i, (x, w, h) in enumerate(walls))
    return layer('mid', 280, 568, s + haze(WIDTH, 470, 566, '#ee9484', .65))


def ground():
    """The floor under the fight: ledges, cracks and stones, the near cliffs meeting at the tile's seam."""
    rnd = random.Random(7)
    s = fill('M0,556 L180,550 L330,557 L520,551 L760,556 L940,549 L1280,556 V830 H0Z', grad((0, '#eea07c', 1), (.26, '#c46c6c', 1), (1, '#5c2e62', 1)))
    s += glow(640, 565, 400, '#ffb070', .55, .13)
    for _ in range(46):
        t = rnd.random()
        x, y, w = rnd.uniform(0, WIDTH - 190), 562 + t * t * 150, 40 + t * 150
        s += brush(rnd.choice(('#f4b088', '#6c3a60', '#7c4464')), (x, y, x + w, y + rnd.uniform(-2, 2), 1.5 + t * 6), o=.4)
    for x, y, k in ((400, 664, .9), (850, 672, .7), (560, 584, .5)):
        ledge = 'M-110,0 L-70,-12 L20,-15 L84,-9 L112,2 L60,11 L-10,9 L-56,13Z'
        side = 'M-110,0 L112,2 L116,13 L60,24 L-10,21 L-58,25 L-114,11Z'
        s += at(x, y, inked(side, '#5c2e60', 3, '#4a2652') + inked(ledge, mix('#f0a484', '#b8687c', (y - 570) / 110), 2, '#6c3a64')
                 + line('M60,11 v12 M-10,9 v11 M-56,13 v11 M-10,9 L4,-3 L-8,-12', '#4a2652', 2), k)
    for x, y, k in ((500, 618, 1), (680, 690, 1.1), (330, 590, .6), (800, 585, .6), (1080, 640, .9)):
        crack = 'M-90,4 L-52,-3 L-30,6 L4,-2 L34,7 L86,0 M-30,6 L-44,20 L-20,30 M4,-2 L20,-13 L50,-16 M34,7 L46,20'
        s += at(x, y, at(0, 2, line(crack, '#f0a880', 2, .5)) + line(crack, '#52294f', 2.4, .8), k)
    s += tiled(WIDTH, 0, lambda x: mesa(x, 600, 150, 370, '#542c6c', '#b05878', 31, '#3a2058'), 160)
    stones = ((170, 590, 28), (212, 600, 14), (420, 568, 13), (690, 574, 10), (590, 650, 13), (1130, 585, 26), (712, 577, 6), (616, 657, 7))
    for i, (x, y, r) in enumerate(stones):
        s += fill(oval(x, y + r * .55, r * 1.4, r * .3), '#3a2050', .4) + rock(x, y, r, '#7a4464', '#d08872', i, '#4a2652')
    return layer('ground', 220, 830, s)


def front():
    """Rubble in near-silhouette, passing faster than the floor."""
    rubble = ((20, 700, 100), (150, 735, 80), (330, 735, 50), (405, 730, 28), (880, 738, 52), (1080, 750, 76), (1250, 710, 96))
    s = ''.join(tiled(WIDTH, x, lambda rx: rock(rx, y, r, '#2a1842', '#472656', 40 + i), r * 1.2) for i, (x, y, r) in enumerate(rubble))
    return layer('front', 590, 830, s)


def sprites():
    yield from (sky(), far(), mid(), ground(), front())
