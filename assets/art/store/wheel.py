"""The lucky wheel: a face of eight wedges (wedge i centred 45 x i degrees clockwise from the top, so that turning the
wheel by 45 x i brings it under the pointer), its studded rim, the hub and the pointer."""
import math

from lib.cel import Part
from lib.paint import GOLD, INK, WHITE, at, fill, grad, inked, line
from lib.shapes import oval, poly, star, twinkle
from lib.sprite import Sprite

R = 230
WEDGES = ('#ff5cb0', '#3aa6ff', '#ffb020', '#52d83c')


def point(r, deg):
    a = math.radians(deg)
    return (r * math.sin(a), -r * math.cos(a))


def face():
    body = ''
    for i in range(8):
        pts = [(0, 0)] + [point(R, 45 * i - 22.5 + k * 45 / 8) for k in range(9)]
        c = WEDGES[i % 4]
        body += fill(poly(pts), grad(WHITE, c, c, radial=True)) + line(poly(pts), INK, 3)
    return inked(oval(0, 0, R + 6), INK, 10) + body


def rim():
    ring = line(oval(0, 0, R + 10), INK, 26) + line(oval(0, 0, R + 10), GOLD, 18) + line(oval(0, 0, R + 16), '#fff3a8', 3, .7)
    studs = ''.join(inked(oval(*point(R + 10, 22.5 + 45 * i), 7), WHITE, 2.5) for i in range(8))
    return ring + studs


def hub():
    p = Part().shape(oval(0, 0, 46), grad('#fff3a8', GOLD, '#e08a10'), fill(star(26, 11, 5), WHITE, .85) + twinkle(-16, -18, 8), 6)
    return p.alone()


def pointer():
    return Part().shape('M-28,-30 Q0,-48 28,-30 L0,40Z', grad('#ff8a94', '#d0143f'), fill(oval(0, -26, 8), WHITE, .8), 5).alone()


def sprites():
    yield Sprite('wheel_face', 480, 480, at(240, 240, face()))
    yield Sprite('wheel_rim', 520, 520, at(260, 260, rim()))
    yield Sprite('wheel_hub', 110, 110, at(55, 55, hub()))
    yield Sprite('wheel_pointer', 72, 100, at(36, 54, pointer()))
