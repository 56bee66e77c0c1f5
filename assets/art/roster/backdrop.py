"""The hero roster's hall in the sky: a bright dome of rays over clouds and far islands, a railing, and the lit
stage the chosen hero stands on. It stays soft and pale so that the heroes and the buttons carry the screen."""
from lib.paint import INK, WHITE, at, fill, grad, line, mix
from lib.scenery import cloud, glow, haze, island, pagoda, rays
from lib.shapes import box, oval
from lib.sprite import Sprite

W, H = 1600, 900
SKY_TOP, SKY_LOW = '#4f7fe8', '#bfe4ff'


def sky():
    s = fill(box(0, 0, W, H), grad(SKY_TOP, '#8cc4ff', SKY_LOW))
    s += rays(W / 2, 120, 1300, 22, WHITE, .16)
    s += glow(W / 2, 170, 420, '#ffffff', .5)
    return s


def far():
    s = cloud(230, 360, 520, '#f4fbff', '#b9d7f4', 3) + cloud(1380, 330, 560, '#f4fbff', '#b9d7f4', 8)
    s += island(250, 430, .9, '#a898c8', '#c9bde0', '#9fd8a8', at(0, -8, pagoda('#f0e4d8', '#d4506a'), .55))
    s += island(1360, 400, .75, '#a898c8', '#c9bde0', '#9fd8a8', at(0, -8, pagoda('#f0e4d8', '#d4506a'), .5))
    s += island(1000, 250, .35, '#b4a8d0', '#d2c8e6', '#aee0b6') + island(560, 230, .3, '#b4a8d0', '#d2c8e6', '#aee0b6')
    return s + haze(W, 300, 620, SKY_LOW, .55)


def railing():
    y = 620
    s = fill(box(0, y, W, H - y), grad('#9aa2e8', '#6a6ccc', '#4a3fb8'))
    s += fill(box(0, y - 70, W, 16), '#e8eaff') + line(f'M0,{y - 62} L{W},{y - 62}', INK, 2, .25)
    for x in range(40, W, 120):
        s += fill(box(x - 14, y - 60, 28, 62, 6), grad('#ffffff', '#c4c8f0')) + fill(oval(x, y - 72, 16, 12), '#ffe27a')
    s += fill(box(0, y - 2, W, 10), '#5a50c8', .8)
    return s


def stage():
    s = fill(oval(W / 2, 640, 430, 96), '#231c66', .35)
    s += fill(oval(W / 2, 620, 400, 86), grad('#ffe9a8', '#f4b040'))
    s += fill(oval(W / 2, 608, 370, 72), grad('#8c82ff', '#4a3fb8'))
    s += glow(W / 2, 602, 300, '#7df9ff', .55, .25)
    return s + line(oval(W / 2, 608, 370, 72), WHITE, 3, .5)


def sprites():
    yield Sprite('backdrop', W, H, sky() + far() + railing() + stage())
