"""Icons of the hero screens: the stats, the ways to get fragments, the video and evolve marks, and the nine talents."""
from lib.cel import Part
from lib.paint import CYAN, GOLD, GREEN, INK, IVORY, RED, STEEL, VIOLET, WHITE, at, fill, grad, inked, line
from lib.shapes import box, brush, oval, polar, poly, star, twinkle
from lib.sprite import Sprite

SIZE = 76


def heart():
    d = 'M0,26 C-30,4 -30,-24 -12,-24 C-4,-24 0,-16 0,-12 C0,-16 4,-24 12,-24 C30,-24 30,4 0,26Z'
    return Part().shape(d, grad('#ff7a8c', RED), brush(WHITE, (-16, -12, -8, -18, 3), o=.7), 5).alone()


def wing():
    d = 'M-26,18 C-24,-6 -6,-24 26,-26 C18,-18 22,-14 14,-10 C20,-8 18,-2 10,0 C14,4 10,8 2,8 C-6,14 -14,18 -26,18Z'
    return Part().shape(d, grad('#e8ffff', CYAN), line('M-18,12 C-8,0 4,-10 18,-18', '#1a8ab8', 2.4), 4).alone()


def blade():
    p = Part().shape('M-4,12 L18,-26 L24,-20 L0,16Z', grad(WHITE, STEEL), line('M-1,12 L20,-22', '#6a7898', 1.6), 3)
    p.shape('M-14,6 L8,20 L4,24 L-18,10Z', GOLD, depth=2).shape('M-10,18 L-20,28 L-26,22 L-16,14Z', '#8a4a2c', depth=2)
    return p.alone()


def flame():
    d = 'M0,28 C-20,26 -24,8 -14,-6 C-12,4 -6,6 -6,6 C-10,-10 0,-20 4,-30 C8,-16 22,-8 20,10 C18,22 10,28 0,28Z'
    inner = fill('M0,24 C-10,22 -10,10 -4,4 C-2,10 4,10 4,6 C10,12 10,22 0,24Z', '#e8ffff', .9)
    return Part().shape(d, grad('#8ff4ff', '#129ef0'), inner, 4).alone()


def chest():
    p = Part().shape(box(-28, -4, 56, 30, 4), '#c27a3a', inked(box(-28, 4, 56, 6), GOLD, 1.4), 4)
    p.shape('M-28,-4 L-28,-14 Q0,-34 28,-14 L28,-4Z', '#d88c44', inked('M-4,-30 L4,-30 L4,-4 L-4,-4Z', GOLD, 1.4), 4)
    return p.shape(box(-7, -8, 14, 16, 3), GOLD, fill(oval(0, 0, 2.5), INK), 2).paint(twinkle(22, -24, 7)).alone()








def arrow_up():
    return Part().shape('M0,-28 L24,0 L10,0 L10,26 L-10,26 L-10,0 L-24,0Z', grad('#b4ff58', '#22b83a'), '', 4).alone()


def arrow_right():
    return Part().shape('M28,0 L0,24 L0,10 L-26,10 L-26,-10 L0,-10 L0,-24Z', grad('#fff4a0', GOLD), '', 4).alone()


def evolve():
    p = Part().shape(star(28, 13, 8), grad('#fff4a0', GOLD), '', 4)
    return p.shape(star(13, 6, 4), WHITE, depth=1).paint(twinkle(20, -22, 6)).alone()


def fist():
    p = Part().shape(box(-22, -18, 40, 32, 10), '#ffc89a', line('M-12,-18 L-12,-6 M-2,-18 L-2,-6 M8,-18 L8,-6', '#b8744a', 2.2), 4)
    return p.shape(box(-26, 10, 30, 16, 5), RED, depth=2).shape('M18,-10 L28,-4 L28,4 L18,8Z', '#ffb07a', depth=2).alone()


def shield_plus():
    p = Part().shape('M0,-28 L24,-18 C24,6 14,20 0,28 C-14,20 -24,6 -24,-18Z', grad('#8ff4a0', GREEN), '', 4)
    return p.shape('M-4,-14 L4,-14 L4,-4 L14,-4 L14,4 L4,4 L4,14 L-4,14 L-4,4 L-14,4 L-14,-4 L-4,-4Z', WHITE, depth=1).alone()


def coin_bag():
    p = Part().shape('M-20,26 C-30,4 -14,-8 -8,-12 L8,-12 C14,-8 30,4 20,26Z', '#c8944a', '', 4)
    p.shape('M-10,-12 L-14,-24 L14,-24 L10,-12Z', '#b07838', depth=2)
    return p.shape(oval(0, 10, 9), GOLD, fill(box(-1.5, 4, 3, 12), '#b85e0c'), 2).alone()


def potion(c):
    p = Part().shape('M-8,-14 L-8,-24 L8,-24 L8,-14 C22,-8 24,20 0,26 C-24,20 -22,-8 -8,-14Z', grad(WHITE, c), '', 4)
    return p.shape(box(-10, -30, 20, 8, 3), '#8a4a2c', depth=1).paint(brush(WHITE, (-10, 0, -6, -8, 3), o=.7)).alone()


def hourglass(c):
    p = Part().shape('M-18,-26 L18,-26 L2,0 L18,26 L-18,26 L-2,0Z', grad('#e8ffff', c), fill('M-10,18 L10,18 L0,6Z', GOLD), 4)
    return p.shape(box(-22, -30, 44, 7, 3), '#8a4a2c', depth=1).shape(box(-22, 23, 44, 7, 3), '#8a4a2c', depth=1).alone()


def burst():
    p = Part().shape(star(28, 16, 10), grad('#fff4a0', '#ff7a30'), '', 4)
    return p.shape(oval(0, 0, 10), WHITE, depth=1).alone()


ICONS = {
    'stat_hp': heart, 'stat_speed': wing, 'stat_damage': blade, 'stat_ki': flame,
    'icon_chest': chest, 'icon_arrow_up': arrow_up, 'icon_arrow_right': arrow_right,
    'icon_evolve': evolve,
    # The talents, in the order of their numbers.
    'talent_0': shield_plus, 'talent_1': lambda: potion('#ff5cb0'), 'talent_2': coin_bag, 'talent_3': fist,
    'talent_4': lambda: potion(GREEN), 'talent_5': flame, 'talent_6': lambda: hourglass(CYAN),
    'talent_7': lambda: hourglass(VIOLET), 'talent_8': burst,
}


def talent_cell(lit):
    d = 'M0,-52 L46,-26 L46,26 L0,52 L-46,26 L-46,-26Z'
    top, bottom = ('#ffe27a', '#ff9a14') if lit else ('#5a50c8', '#231c66')
    return inked(d, grad(top, bottom), 5) + line('M0,-44 L38,-22 L38,22 L0,44 L-38,22 L-38,-22Z', WHITE, 2, .35)


def feature_cell():
    d = 'M0,-52 L46,-26 L46,26 L0,52 L-46,26 L-46,-26Z'
    return inked(d, grad('#8ff4a0', '#22a83a'), 5) + line('M0,-44 L38,-22 L38,22 L0,44 L-38,22 L-38,-22Z', WHITE, 2, .4)


def silhouette():
    """A hero whose picture is still being drawn: a shadowed bust with a question mark."""
    p = Part().shape('M-62,80 C-60,30 -40,14 -18,8 L18,8 C40,14 60,30 62,80Z', grad('#4a3fb8', '#231c66'), '', 8)
    p.shape(oval(0, -28, 34, 38), grad('#5a50c8', '#231c66'), '', 8)
    mark = 'M-12,-38 C-12,-56 14,-56 14,-40 C14,-30 1,-30 1,-18'
    return p.paint(line(mark, INK, 11) + line(mark, '#c4f4ff', 6) + inked(oval(1, -6, 5), '#c4f4ff', 2)).alone()


def card_back():
    """The back of a lucky card: the sky's indigo with a gold star and a frame of rays."""
    from lib.widgets import slab
    d = box(4, 4, 142, 182, 12)
    art = fill(box(14, 14, 122, 162, 8), grad('#4a3fb8', '#231c66'))
    art += ''.join(fill(poly([(75, 95), polar(120, k * 30 - 4, 75, 95), polar(120, k * 30 + 4, 75, 95)]), WHITE, .08) for k in range(12))
    art += line(box(22, 22, 106, 146, 6), GOLD, 2.5, .7)
    art += at(75, 95, Part().shape(star(34, 15), grad('#fff4a0', GOLD), '', 4).alone())
    return slab(d, '#5a50c8', '#231c66', 6, art, '#8c82ff')


def slot_active():
    """The glowing frame around the slot that the next tap fills."""
    d = box(4, 4, 92, 92, 14)
    return line(d, INK, 9) + line(d, GOLD, 5) + line(box(8, 8, 84, 84, 11), '#fff4a0', 1.5, .8)


def reveal_rays():
    """The burst behind a revealed hero: white-hot rays over a gold glow, blurred by the build."""
    from lib.paint import blur
    rays = ''.join(fill(poly([(0, 0), polar(190, k * 20 - 5), polar(190, k * 20 + 5)]), grad((0, WHITE, .9), (1, GOLD, 0), radial=True))
                   for k in range(18))
    glow = fill(oval(0, 0, 120), grad((0, '#fff4a0', .95), (.6, GOLD, .5), (1, GOLD, 0), radial=True))
    return blur(3, glow + rays)


def sprites():
    yield Sprite('reveal_rays', 400, 400, at(200, 200, reveal_rays()))
    yield Sprite('slot_active', 100, 100, slot_active(), border=[22, 22, 22, 22])
    yield Sprite('lucky_back', 150, 200, card_back(), border=[18, 18, 18, 18])
    yield Sprite('hero_silhouette', 150, 170, at(75, 88, silhouette()))
    for name, draw in ICONS.items():
        yield Sprite(name, SIZE, SIZE, at(SIZE / 2, SIZE / 2, draw()))
    yield Sprite('talent_cell', 112, 120, at(56, 60, talent_cell(False)))
    yield Sprite('feature_locked', 112, 120, at(56, 60, talent_cell(False)))
    yield Sprite('feature_reached', 112, 120, at(56, 60, feature_cell()))
    yield Sprite('talent_cell_lit', 112, 120, at(56, 60, talent_cell(True)))
