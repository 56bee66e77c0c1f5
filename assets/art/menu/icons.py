"""The menu's own picture buttons: the battle pass chest, the sale tag, the how-to-play book and the guide's arrow."""
from lib.cel import Part, gem_stud
from lib.paint import CYAN, GOLD, INK, RED, WHITE, at, fill, grad, line
from lib.shapes import box, oval, star, twinkle
from lib.sprite import Sprite

SIZE = 76


def chest():
    p = Part().shape(box(-28, -4, 56, 30, 4), '#b05cff', line('M-28,8 H28', INK, 3), 4)
    p.shape('M-28,-4 Q-28,-28 0,-28 Q28,-28 28,-4Z', '#c884ff', depth=3)
    for x in (-17, 17):
        p.shape(box(x - 4, -27, 8, 53, 2), GOLD, depth=1)
    p.shape(box(-7, -2, 14, 16, 3), GOLD, depth=1)
    return p.alone() + gem_stud(0, 6, 4, CYAN)


def sale_tag():
    d = 'M-26,-14 L4,-30 L30,-16 L30,22 Q30,28 24,28 L-20,28 Q-26,28 -26,22Z'
    p = Part().shape(d, RED, fill(oval(4, -17, 5), WHITE), 4)
    p.paint(fill(star(13, 6, 5, 2, 6), GOLD) + line(star(13, 6, 5, 2, 6), INK, 2.4))
    return p.alone() + twinkle(24, -24, 7)


def book():
    p = Part().shape('M-28,-22 Q-14,-28 0,-20 Q14,-28 28,-22 L28,24 Q14,18 0,26 Q-14,18 -28,24Z', '#f6f1e6',
                     line('M0,-20 L0,26 M-20,-10 L-6,-8 M-20,0 L-6,2 M6,-8 L20,-10 M6,2 L20,0', '#8a7ab8', 2.6), 4)
    return p.alone() + at(16, 12, Part().shape(oval(0, 0, 13), CYAN, line('M-4,-5 Q-4,-10 1,-10 Q6,-10 6,-5 Q6,-1 1,1 L1,4', INK, 3.2) + fill(oval(1, 8, 2.2), INK), 2).alone())


def arrow():
    d = 'M0,30 L-26,2 L-11,2 L-11,-30 L11,-30 L11,2 L26,2Z'
    return Part().shape(d, grad('#fff060', '#ff9410'), fill('M-7,-26 L-3,-26 L-3,4 L-7,4Z', WHITE, .6), 4).alone()


def sprites():
    for name, draw in (('icon_chest', chest), ('icon_sale', sale_tag), ('icon_howto', book), ('pointer', arrow)):
        yield Sprite(name, SIZE, SIZE, at(SIZE / 2, SIZE / 2, draw()))
