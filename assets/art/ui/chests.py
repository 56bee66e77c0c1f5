"""Chests and the back of a reward card: a chest that shakes and throws its lid open, and the card that rises out."""
from lib.cel import Part
from lib.paint import GOLD, INK, WHITE, at, fill, grad, inked, line
from lib.shapes import box, oval, star, twinkle
from lib.sprite import Sprite

WOOD = grad('#c4763c', '#7a3c1c')
LID = 'M-70,-14 L-70,-34 Q0,-70 70,-34 L70,-14Z'


def body():
    p = Part().shape(box(-74, -16, 148, 80, 10), WOOD, fill(box(-74, -16, 148, 10), '#e8a060', .6), 6)
    for x in (-52, 40):
        p.shape(box(x, -18, 12, 84, 3), grad('#ffe070', '#d08010'), depth=2)
    return p


def closed():
    p = body().shape(LID, WOOD, fill('M-70,-34 Q0,-70 70,-34 L70,-26 Q0,-60 -70,-26Z', '#f0b070', .5), 6)
    p.shape(box(-74, -20, 148, 12, 4), grad('#ffe070', '#d08010'), depth=2)
    p.shape(box(-13, -22, 26, 30, 5), grad('#fff2a0', '#e89a18'), inked(oval(0, -10, 4.5), INK, 1) + fill(box(-2, -8, 4, 10), INK), 3)
    return p.alone(8)


def opened():
    glow = fill(oval(0, -18, 66, 22), grad((0, '#fff6c0', 1), (1, '#ffc531', 0), radial=True))
    lid = 'M-70,-22 L-64,-86 Q0,-112 64,-86 L70,-22Z'
    p = Part().shape(lid, WOOD, fill('M-64,-86 Q0,-112 64,-86 L66,-74 Q0,-98 -66,-74Z', '#f0b070', .5), 6)
    p.shape(box(-72, -28, 144, 10, 4), grad('#ffe070', '#d08010'), depth=2)
    return p.alone(8) + at(0, 0, body().alone(8)) + glow + twinkle(-30, -40, 12) + twinkle(36, -52, 9)


def card_back():
    d = box(6, 6, 188, 254, 16)
    face = inked(d, grad('#5a4ce0', '#231c66'), 6)
    trim = line(box(18, 18, 164, 230, 10), GOLD, 3, .8)
    emblem = at(100, 132, inked(star(46, 20), grad('#fff3a0', '#ffb020'), 5) + fill(oval(0, 0, 12), WHITE, .35))
    return face + trim + fill(box(14, 14, 172, 60, 10), WHITE, .08) + emblem


def sprites():
    yield Sprite('chest_closed', 170, 150, at(85, 86, closed()))
    yield Sprite('chest_open', 170, 190, at(85, 126, opened()))
    yield Sprite('card_back', 200, 266, card_back())
