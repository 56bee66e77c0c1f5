"""Small marks of the store and event screens: a clock, a video, arrows, a tick, a sparkle burst, a timer well."""
from lib.cel import Part
from lib.paint import GOLD, GREEN, INK, RED, WHITE, at, fill, grad, inked, line
from lib.shapes import box, oval, poly, star, twinkle
from lib.sprite import Sprite


def clock():
    p = Part().shape(oval(0, 2, 24), grad('#ffffff', '#b4c0e0'), line('M0,2 V-12 M0,2 L10,8', INK, 3.4), 4)
    return p.shape(box(-7, -30, 14, 8, 3), GOLD, depth=0).alone()


def video():
    p = Part().shape(box(-26, -16, 40, 34, 6), '#3a3478', fill(poly([(-14, -6), (-14, 10), (0, 2)]), WHITE), 3)
    return p.shape('M16,-6 L28,-14 L28,18 L16,10Z', '#3a3478', depth=0).alone()


def arrow():
    return Part().shape('M-14,-28 L18,0 L-14,28 L-14,12 L-22,12 L-22,-12 L-14,-12Z', GOLD, depth=4).alone()


def tick():
    return Part().shape('M-24,0 L-10,-12 L-2,-2 L18,-26 L30,-14 L-2,22Z', GREEN, depth=4).alone()


def sparkle():
    return fill(star(30, 6, 4), WHITE) + twinkle(24, -20, 8) + twinkle(-22, 18, 6)


def sprites():
    yield Sprite('clock', 64, 64, at(32, 34, clock()))
    yield Sprite('video', 64, 64, at(32, 32, video()))
    yield Sprite('arrow_right', 60, 72, at(30, 36, arrow()))
    yield Sprite('arrow_left', 60, 72, at(30, 36, arrow(), flip=-1))
    yield Sprite('tick', 64, 64, at(32, 34, tick()))
    yield Sprite('sparkle', 72, 72, at(36, 36, sparkle()))
