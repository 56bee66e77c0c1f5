"""The shop's chests, each a body and a lid posed apart so that the lid can fly open, and the glory behind them."""
from lib.cel import Part, gem_stud
from lib.paint import GOLD, INK, WHITE, additive, at, blur, fill, grad, inked, line
from lib.shapes import box, polar, poly, twinkle
from lib.sprite import Sprite

W, BODY_H, LID_H = 230, 150, 96
KINDS = {
    'common': (grad('#f2b870', '#b06a30'), grad('#d8e0f4', '#7884ac'), None),
    'epic': (grad('#c890ff', '#6a24c0'), grad('#ffe070', '#e08a10'), '#7df9ff'),
}


def body(wood, metal, jewel):
    p = Part()
    p.shape(box(-100, -60, 200, 120, 10), wood, line('M-100,-20 H100 M-100,20 H100', INK, 2, .35), 8)
    for x in (-78, 62):
        p.shape(box(x, -62, 16, 124, 3), metal, depth=3)
    p.shape(box(-24, -42, 48, 46, 8), metal, inked(box(-8, -28, 16, 20, 4), INK, 1), 4)
    if jewel:
        p.paint(gem_stud(0, -18, 7, jewel))
    return p.alone(7)


def lid(wood, metal, jewel):
    p = Part()
    p.shape('M-106,40 L-106,-6 Q-106,-42 0,-44 Q106,-42 106,-6 L106,40Z', wood,
            fill('M-90,-20 Q0,-40 90,-20', WHITE, .18), 8)
    for x in (-80, 64):
        p.shape(box(x, -40, 16, 80, 3), metal, depth=3)
    p.shape(box(-108, 30, 216, 14, 5), metal, depth=3)
    if jewel:
        p.paint(gem_stud(0, 6, 9, jewel) + twinkle(40, -24, 8))
    return p.alone(7)


def glory(r=160, n=14):
    rays = ' '.join(poly([(0, 0), polar(r, (k - .2) * 360 / n), polar(r, (k + .2) * 360 / n)]) for k in range(n))
    return additive(blur(3, fill(rays, grad((0, '#fff6c0', .9), (1, GOLD, 0), radial=True))))


def sprites():
    for name, (wood, metal, jewel) in KINDS.items():
        yield Sprite(f'chest_{name}_body', W, BODY_H, at(W / 2, BODY_H / 2 + 4, body(wood, metal, jewel)))
        yield Sprite(f'chest_{name}_lid', W, LID_H, at(W / 2, LID_H / 2 + 2, lid(wood, metal, jewel)))
    yield Sprite('glory', 320, 320, at(160, 160, glory()))
