"""Energy as our effects draw it: nested ragged shapes, white at the core, over a soft glow blurred here once."""
import math
import random

from lib.paint import WHITE, additive, blur, fill, grad, light
from lib.shapes import oval, poly


def ragged_ring(x, y, r, jag, n, seed, squash=1):
    """A ragged outline round a centre: every point pushed in or out by up to `jag`."""
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = r + (jag if i % 2 else -jag) * rnd.uniform(.3, 1)
        pts.append((x + k * math.cos(a), y + k * math.sin(a) * squash))
    return poly(pts)


def ragged_band(x0, x1, y, h, jag, n, seed):
    """A ragged band from x0 to x1 around the line y, `h` thick."""
    rnd = random.Random(seed)
    top = [(x0 + (x1 - x0) * i / n, y - h / 2 - rnd.uniform(0, jag)) for i in range(n + 1)]
    bottom = [(x0 + (x1 - x0) * i / n, y + h / 2 + rnd.uniform(0, jag)) for i in range(n, -1, -1)]
    return poly(top + bottom)


def glow(x, y, r, c, squash=1, o=1):
    body = fill(oval(x, y, r, r * squash), grad((0, c, 1), (.45, c, .5), (1, c, 0), radial=True), o)
    return additive(blur(r * .12, body))


def orb(x, y, r, c, seed=1):
    """A ball of energy: glow, a ragged rim in the hero's colour, a paler layer, a white core."""
    return (glow(x, y, r, c) + fill(ragged_ring(x, y, r * .72, r * .12, 18, seed), c)
            + fill(ragged_ring(x, y, r * .55, r * .08, 16, seed + 1), light(c, .5))
            + fill(ragged_ring(x, y, r * .36, r * .05, 14, seed + 2), WHITE))


def band(w, h, c, seed=1):
    """A beam's body that tiles along its length: glow, a ragged edge, paler inside, a white core."""
    y = h / 2
    return (additive(blur(h * .08, fill(f'M0,{y - h * .45} H{w} V{y + h * .45} H0Z',
                                        grad((0, c, 0), (.5, c, .9), (1, c, 0)))))
            + fill(ragged_band(0, w, y, h * .48, h * .06, 10, seed), c)
            + fill(ragged_band(0, w, y, h * .3, h * .04, 10, seed + 1), light(c, .5))
            + fill(ragged_band(0, w, y, h * .14, h * .02, 10, seed + 2), WHITE))
