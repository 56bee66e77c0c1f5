"""The menu's stage pieces: a pedestal with its light cone for each team slot, the title's streak and the add-hero
plus of an empty slot."""
import math
import random

from lib.paint import GOLD, INK, WHITE, at, dark, fill, grad, inked, light, line
from lib.shapes import box, brush, oval, sliver, twinkle
from lib.sprite import Sprite

PW, PH = 300, 400  # a pedestal's picture; its top face's centre sits at PX, PY
PX, PY = 150, 310


def gem_stud(x, y, r, c):
    d = f'M{x},{y - r} L{x + r},{y} L{x},{y + r} L{x - r},{y}Z'
    return inked(d, c, 1.6) + fill(f'M{x},{y - r} L{x + r},{y} L{x},{y}Z', WHITE, .45)


def drum(x, rr, top, tall, side, lid):
    d = f'M{x - rr},{top} v{tall} A{rr},{rr * .22} 0 0 0 {x + rr},{top + tall} v{-tall}Z'
    return inked(d, side, 3.5) + inked(oval(x, top, rr, rr * .22), lid, 3)


def pedestal(c, r=110):
    x, y, k = PX, PY, r * .22
    stone = grad('#3a3096', '#7c70e0', '#4a3fb8', '#281f70', across=True)
    gold = grad('#c87410', '#ffe680', '#ffc531', '#b8640c', across=True)
    s = fill(oval(x, y + 52, r * 1.3, k * 1.3), '#2a2a90', .3) + drum(x, r * 1.12, y + 28, 16, gold, '#ffe08a') + drum(x, r, y, 26, stone, '#8c84e8')
    s += ''.join(gem_stud(x + r * t, y + 14 + k * math.sqrt(1 - t * t), 5, c) for t in (-.9, .9))
    s += fill(oval(x, y, r * .84, k * .78), grad(light(c, .7), c, c, radial=True)) + line(oval(x, y, r * .84, k * .78), WHITE, 2.5)
    cone = f'M{x - r * .84},{y} L{x - r * 1.1},{y - 300} H{x + r * 1.1} L{x + r * .84},{y} A{r * .84},{k * .78} 0 0 1 {x - r * .84},{y}Z'
    s += fill(cone, grad((0, c, 0), (.6, c, .34), (1, c, .85)))
    s += brush(WHITE, *[(x + r * t, y + 4, x + r * t * 1.16, y - tall, 2.6) for t, tall in ((-.8, 150), (-.6, 90), (.05, 80), (.62, 110), (.8, 170))], o=.75)
    rnd = random.Random(int(c[1:], 16))
    s += ''.join(twinkle(x + rnd.uniform(-r, r), y - rnd.uniform(20, 260), rnd.uniform(3, 9)) for _ in range(10))
    return s + fill(oval(x, y + 2, r * .66, k * .42), dark(c, .6), .45)


def streak():
    return inked(sliver(10, 62, 416, 20, 30), '#ff3550', 3) + fill(box(86, 22, 250, 40, 0, 8), INK)


def add_hero():
    plus = 'M-9,-30 h18 v21 h21 v18 h-21 v21 h-18 v-21 h-21 v-18 h21Z'
    return at(50, 50, inked(oval(0, 0, 44), grad('#7c70f0', '#4a3fb8'), 4) + inked(plus, WHITE, 3) + fill(oval(-14, -20, 16, 9), WHITE, .35))


def sprites():
    for name, c in (('pink', '#ff7ad0'), ('cyan', '#2fe0ff'), ('gold', '#ffd040')):
        yield Sprite('pedestal_' + name, PW, PH, pedestal(c), pivot=[PX / PW, PY / PH])
    yield Sprite('title_streak', 430, 84, streak())
    yield Sprite('add_hero', 100, 100, add_hero())
    yield from more_sprites()


def shine():
    """The light that sweeps across the big button now and then."""
    return fill('M40,0 L78,0 L38,120 L0,120Z', grad((0, WHITE, 0), (.5, WHITE, .85), (1, WHITE, 0), across=True))


def more_sprites():
    yield Sprite('shine', 80, 120, shine())
