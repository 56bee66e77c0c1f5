"""The sky temple: shrines on islands adrift in a bright noon sky, the fight on a terrace above the clouds.

Each layer is paler and bluer than the one in front of it, and all of them are quieter than a fighter.
"""
from lib.arena import WIDTH, layer
from lib.paint import WELL, WHITE, at, fill, grad, inked, line
from lib.scenery import cloud, glow, haze, island, pagoda, rays, temple, tiled
from lib.shapes import box, oval, twinkle


def sky():
    s = fill(box(0, -200, WIDTH, 760), grad((0, '#143ea8', 1), (.3, '#1f5fe0', 1), (.58, '#38a4ff', 1), (.85, '#94e0ff', 1)))
    s += rays(640, 330, 900, 18, WHITE, .14) + glow(640, 320, 330, '#fff4c8', .55)
    for x, y, w, seed in ((250, 190, 260, 1), (1030, 160, 220, 5), (640, 40, 300, 9)):
        s += tiled(WIDTH, x, lambda cx: cloud(cx, y, w, '#ffffff', '#a8d4ff', seed, .7), w)
    return layer('sky', -200, 560, s)


def far():
    """Two big shrine islands and two small ones, washed out by distance."""
    s = island(215, 300, 1.05, '#8ca0e0', '#b4c4f0', '#98e0c0', pagoda('#f4f0ff', '#ec94ac'))
    s += island(1085, 280, .9, '#8ca0e0', '#b4c4f0', '#98e0c0', pagoda('#f4f0ff', '#ec94ac'))
    s += island(490, 215, .36, '#98bcf0', '#b8d8f8', '#b4ecd8') + island(810, 235, .28, '#98bcf0', '#b8d8f8', '#b4ecd8')
    return layer('far', 150, 420, s + haze(WIDTH, 150, 420, '#cfeeff', .35))


def mid():
    """The temple itself on its rock, over a sea of cloud."""
    s = island(640, 352, 1.7, '#7484d0', '#9cb0ec', '#86d6b0', at(0, 0, temple('#eeeaff', '#6458c8', '#f4d27a'), .66))
    s += ''.join(tiled(WIDTH, x, lambda cx: cloud(cx, 490, w, '#f4faff', '#8cb4f4', x), w)
                 for x, w in ((60, 520), (1220, 540), (430, 400), (850, 420), (640, 320)))
    return layer('mid', 150, 500, s)


def ground():
    """The terrace: a balustrade with lamp posts, then flagstones running to the viewer."""
    rail = ''.join(fill(box(x, 440, 12, 36), '#a8a4e4') for x in range(10, WIDTH, 30))
    rail += inked(box(-5, 430, WIDTH + 10, 12), '#e4e0ff', 2, '#7c74c8')
    posts = ''.join(inked(box(x - 13, 414, 26, 62, 3), grad('#b4acec', '#f0ecff', across=True), 2, '#7c74c8')
                    + inked(oval(x, 406, 11), '#ffd870', 2, '#b8843c') for x in range(0, WIDTH + 1, 160))
    s = rail + posts + fill(box(0, 472, WIDTH, 358), grad((0, '#b4b0ec', 1), (.4, '#6e64cc', 1), (1, '#2a2278', 1)))
    s += line('M0,473 H1280', '#7c74c8', 3)
    joints = ''.join(f'M{x},473 L{640 + (x - 640) * 2.9:.0f},830' for x in range(0, WIDTH + 1, 80))
    s += line(joints + ''.join(f'M0,{y} H1280' for y in (492, 520, 560, 615, 686, 770)), '#4a3fb8', 2, .28)
    return layer('ground', 390, 830, s + haze(WIDTH, 590, 830, WELL, .6))


def front():
    """Wisps of cloud spilling over the terrace's near edge."""
    s = ''.join(tiled(WIDTH, x, lambda cx: cloud(cx, 770, w, '#eef4ff', '#98a8e8', 40 + x, .55), w)
                for x, w in ((120, 360), (700, 300), (1150, 380)))
    s += ''.join(twinkle(x, y, 5, '#ffffff') for x, y in ((300, 700), (930, 690), (1210, 720)))
    return layer('front', 640, 830, s)


def sprites():
    yield from (sky(), far(), mid(), ground(), front())
