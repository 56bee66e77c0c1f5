"""What the player holds: coins, gems, dog tags (lives), spin tickets, keys, hero fragments and medals."""
from lib.cel import Part, gem_stud
from lib.paint import CYAN, GOLD, INK, RED, STEEL, VIOLET, WHITE, at, dark, fill, grad, inked, light, line
from lib.shapes import box, brush, oval, polar, poly, star, twinkle
from lib.sprite import Sprite

SIZE = 72  # icons fill a 64 box, with room round it for the ink


def coin():
    bolt = 'M4,-14 L-9,3 L-1,3 L-4,14 L9,-4 L1,-4Z'
    return Part().shape(oval(0, 0, 26), GOLD, inked(oval(0, 0, 18), '#f59a12', 2, '#b85e0c')
                        + inked(bolt, '#fff3a8', 1.4, '#b85e0c') + brush(WHITE, (2, -22, 21, -6, 3, -7)), 3).alone()


def gem():
    p = Part().shape('M-15,-21 L15,-21 L28,-6 L0,27 L-28,-6Z', CYAN,
                     fill('M-28,-6 L-11,-6 L0,27Z', '#1080e0') + fill('M28,-6 L11,-6 L0,27Z', '#18b0f4')
                     + fill('M0,-21 L11,-6 L-11,-6Z', '#e0fdff') + fill('M-15,-21 L-11,-6 L-28,-6Z M15,-21 L11,-6 L28,-6Z', '#8cf2ff'), 0)
    return p.paint(twinkle(14, -17, 9)).alone()


def dog_tag():
    """A life is a soldier's tag: a pair on a bead chain, the front one stamped with a red stripe."""
    tag = 'M-17,-22 Q-17,-29 -10,-29 L10,-29 Q17,-29 17,-22 L17,21 Q17,28 10,28 L-10,28 Q-17,28 -17,21Z'
    steel = grad('#ffffff', '#b4c0e0', '#7884ac')
    back = Part().shape(tag, grad('#d8def4', '#8c98c0'), depth=4).paint(inked(oval(0, -21, 3.6), '#3a3478', 1.5)).alone()
    front = Part().shape(tag, steel, fill(box(-17, 4, 34, 10), RED) + fill(box(-17, 4, 34, 3), '#ff8a94')
                         + line('M-10,-11 H10 M-10,-4 H5 M-10,21 H8', '#5c6890', 2.6)
                         + brush(WHITE, (-12, -25, 9, -25, 2.2), o=.8), 4)
    front.paint(inked(oval(0, -21, 3.6), '#3a3478', 1.5))
    beads = [polar(12.5, a, -2.2, -16.5) for a in range(180, 361, 15)]  # threaded through both holes
    chain = ''.join(inked(oval(x, y, 3), grad('#ffffff', '#8c98c0'), 1.5) for x, y in beads)
    return at(0, 5, at(-6, 0, back, .92, r=-24) + at(6, 4, front.alone(), .92, r=10) + chain, .86)


def ticket():
    notch = 'M-28,-16 L28,-16 L28,-5 A5,5 0 0 0 28,5 L28,16 L-28,16 L-28,5 A5,5 0 0 0 -28,-5Z'
    wheel = ''.join(fill(poly([(11, 0), polar(9, a, 11, 0), polar(9, a + 45, 11, 0)]), c)
                    for a, c in zip(range(0, 360, 45), ('#ffe060', WHITE) * 4))
    p = Part().shape(notch, grad('#ff8ad8', '#c02ca0'), line('M-8,-12 V12', WHITE, 1.8, .6) + inked(oval(11, 0, 9.5), GOLD, 1.4)
                     + wheel + fill(oval(11, 0, 2.5), RED) + fill(box(-24, -12, 12, 6, 2), WHITE, .7)
                     + fill(box(-24, -2, 9, 4, 2), WHITE, .5), 4)
    return at(0, 0, p.alone(), r=-14)


def key(bow, shaft, jewel):
    p = Part()
    p.shape('M-3,-2 L3,-2 L3,22 L10,22 L10,27 L3,27 L3,31 L8,31 L8,35 L-3,35Z', shaft, depth=3)
    p.shape(oval(0, -14, 15), bow, inked(oval(0, -14, 7), INK, 1) + brush(WHITE, (-9, -21, 2, -27, 2.4, -3), o=.7), 4)
    if jewel:
        p.paint(gem_stud(0, -14, 5.5, jewel)).shape('M-17,-22 L-8,-31 L-4,-27 M17,-22 L8,-31 L4,-27', bow, depth=0)
    return at(0, -2, p.alone(), r=35)


def fragment():
    """A hero fragment: a piece of a hero's card, a head and shoulders cut into a jigsaw piece."""
    piece = ('M-24,-22 L-8,-22 C-14,-36 14,-36 8,-22 L24,-22 L24,-6 C36,-12 36,14 24,8 L24,26 L-24,26 '
             'L-24,8 C-14,12 -14,-12 -24,-6Z')
    head = fill(oval(0, -2, 9, 10) + 'M-18,26 Q-18,8 0,8 Q18,8 18,26Z', '#f0d8ff', .9)
    return Part().shape(piece, grad('#e0a0ff', '#7028d0'), head + brush(WHITE, (-18, -17, 16, -17, 2), o=.6), 5).alone()


def medal():
    p = Part()
    p.shape('M-14,-30 L-2,-30 L8,-2 L-4,-2Z', '#3aa6ff', depth=3).shape('M14,-30 L2,-30 L-8,-2 L4,-2Z', RED, depth=3)
    p.shape(oval(0, 10, 19), GOLD, inked(oval(0, 10, 13.5), '#f59a12', 1.6, '#b85e0c') + inked(star(9, 4, 5, 0, 10.5), '#fff3a8', 1.2, '#b85e0c')
            + brush(WHITE, (-2, -6, 14, 2, 2.6, -5)), 3)
    return p.alone()


ICONS = {
    'coin': coin, 'gem': gem, 'dog_tag': dog_tag, 'ticket_spin': ticket,
    'key_epic': lambda: key(grad('#e0a0ff', VIOLET, '#6a24c0'), grad('#ffe070', '#e08a10'), '#7df9ff'),
    'key_common': lambda: key(grad('#f2c890', '#b87838'), grad(light(STEEL, .3), dark(STEEL, .3)), None),
    'hero_fragment': fragment, 'medal': medal,
}


def sprites():
    for name, draw in ICONS.items():
        yield Sprite(name, SIZE, SIZE, at(SIZE / 2, SIZE / 2, draw()))
