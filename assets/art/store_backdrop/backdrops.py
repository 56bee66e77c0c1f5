"""Backdrops of the shop and event screens: a sky of rays behind floating market stalls, soft so the goods read."""
from lib.paint import WHITE, additive, at, blur, fill, grad
from lib.shapes import box, oval, polar, poly
from lib.sprite import Sprite

W, H = 1280, 720


def rays(cx, cy, n, o):
    d = ' '.join(poly([(cx, cy), polar(1500, (k - .25) * 360 / n, cx, cy), polar(1500, (k + .25) * 360 / n, cx, cy)])
                 for k in range(n))
    return fill(d, WHITE, o)


def clouds(y, o):
    puffs = ''.join(oval(x, y + (x % 3) * 8, 90 + (x % 5) * 14, 42) for x in range(-60, W + 120, 150))
    return fill(puffs, WHITE, o)


def backdrop(top, bottom):
    sky = fill(box(0, 0, W, H), grad(top, bottom))
    glow = additive(fill(oval(W / 2, H * .42, 560, 360), grad((0, '#fff4c8', .55), (1, '#fff4c8', 0), radial=True)))
    isles = ''.join(at(x, y, fill('M-90,0 L90,0 L50,40 L0,80 L-50,40Z', '#2a2070', .45) + fill(box(-90, -10, 180, 14, 6), '#6a5cd8', .5), s)
                    for x, y, s in ((150, 420, .9), (1120, 380, 1.1), (330, 600, .6), (980, 620, .7)))
    return sky + rays(W / 2, H * .42, 24, .07) + glow + blur(6, clouds(560, .25)) + blur(3, isles) + blur(8, clouds(660, .35))


def sprites():
    yield Sprite('shop', W, H, backdrop('#3b2db8', '#8e3cd8'))
    yield Sprite('events', W, H, backdrop('#1d4fc8', '#44b0f0'))
    yield Sprite('gold', W, H, backdrop('#c8541d', '#ffb040'))
