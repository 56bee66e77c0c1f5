"""The main menu's picture buttons: shop, gifts, quests, wheel, talents, piggy bank, gear, trophy, swords, pause."""
from lib.cel import Part
from lib.paint import CYAN, GOLD, GREEN, INK, IVORY, PANEL, RED, STEEL, WHITE, at, clip, fill, grad, inked, line
from lib.shapes import box, oval, polar, poly, star, twinkle
from lib.sprite import Sprite

SIZE = 76  # the icons fill a 64 box; swords and the wheel's pointer reach out a little


def shop():
    p = Part()
    p.shape(box(-24, -6, 48, 33, 3), '#f0b868', inked(box(-17, 4, 19, 14, 2), '#8cf2ff') + inked(box(7, 4, 12, 26, 2), '#8a4a2c'), 3)
    awning = 'M-22,-27 L22,-27 L31,-5 Q25,6 19,-3 Q12,6 6,-3 Q0,6 -6,-3 Q-12,6 -19,-3 Q-25,6 -31,-5Z'
    return p.shape(awning, RED, fill('M-13,-28 L-4,-28 L-6,6 L-20,6Z M4,-28 L13,-28 L20,6 L6,6Z', WHITE), 3).alone()


def gift():
    p = Part().shape('M0,-14 C-10,-40 -34,-22 -14,-14Z', GOLD, depth=2).shape('M0,-14 C10,-40 34,-22 14,-14Z', GOLD, depth=2)
    for d in (box(-22, -4, 44, 32, 3), box(-27, -15, 54, 14, 3)):
        p.shape(d, '#ff4f9a', inked(box(-5, -20, 10, 52), GOLD), 4)
    return p.alone()


def quest():
    p = Part().shape('M-20,-24 L20,-24 L20,22 L-20,22Z', '#ffedc0', line('M-12,-10 L12,-10 M-12,-2 L8,-2 M-12,6 L0,6', '#b07a48', 3), 4)
    p.shape(box(-26, -30, 52, 11, 5), '#e8b870', depth=2).shape(box(-26, 18, 52, 11, 5), '#e8b870', depth=2)
    return p.shape('M4,10 L11,4 L16,11 L29,-7 L35,-1 L16,24Z', GREEN, depth=2).alone()


def wheel():
    wedges = ''.join(inked(poly([(0, 2), polar(30, i * 45, 0, 2), polar(30, i * 45 + 45, 0, 2)]), (RED, IVORY, CYAN, GREEN)[i % 4], 1)
                     for i in range(8))
    p = Part().shape(oval(0, 2, 28), GOLD, clip(oval(0, 2, 22), wedges) + line(oval(0, 2, 22)), 2)
    return p.shape(oval(0, 2, 6), GOLD, depth=1).shape('M-8,-31 L8,-31 L0,-15Z', RED, depth=1).alone()


def talents():
    p = Part().shape('M-18,2 L-21,-8 L-4,4 L-3,-20 L3,-20 L4,4 L21,-8 L18,2 L4,12 L8,29 L-8,29 L-4,12Z', GOLD, depth=2)
    for x, y, r, c in ((-21, -7, 10, GREEN), (21, -7, 10, '#ff5cb0'), (0, -19, 13, CYAN)):
        p.shape(oval(x, y, r), c, twinkle(x, y, r * .8), 3)
    return p.alone()


def piggy():
    c = '#ff9cc0'
    p = Part().shape(oval(-3, -22, 10), GOLD, line(oval(-3, -22, 5), '#b85e0c'), 2)
    p.shape(box(-19, 14, 11, 14, 3), c, depth=2).shape(box(5, 14, 11, 14, 3), c, depth=2)
    p.shape(oval(-2, 4, 27, 21), c, line('M-11,-11 L3,-12', INK, 3) + fill(oval(14, -1, 2.8, 3.4), INK), 5).shape('M6,-12 L17,-24 L20,-8Z', c, depth=1)
    return p.shape(oval(26, 7, 7, 9), '#ff6f9f', fill(oval(24, 7, 1.3, 2.4) + oval(29, 7, 1.3, 2.4), INK), 1).alone()


def gear():
    teeth = poly([polar(r, a + k) for a in range(0, 360, 45) for r, k in ((19, -15), (27, -9), (27, 9), (19, 15))])
    return Part().shape(teeth, '#dfe6ff', inked(oval(0, 0, 9), PANEL, 3), 3).alone()


def trophy():
    handles = 'M-17,-19 C-36,-22 -30,2 -12,3 M17,-19 C36,-22 30,2 12,3'
    p = Part().paint(line(handles, INK, 10) + line(handles, GOLD, 4))
    p.shape('M-20,-27 L20,-27 Q20,4 5,9 L5,16 L12,20 L-12,20 L-5,16 L-5,9 Q-20,4 -20,-27Z', GOLD, fill(star(10, 4.6, 5, 1, -11), WHITE), 4)
    return p.shape(box(-17, 20, 34, 9, 2), '#8a4a2c', depth=2).alone()


def swords():
    p = Part().shape('M0,-38 L6,-29 L5,12 L-5,12 L-6,-29Z', '#eef4ff', fill('M0,-40 L8,-40 L8,12 L0,12Z', STEEL), 0)
    p.shape(box(-3, 16, 6, 14), '#8a4a2c', depth=1).shape(box(-12, 11, 24, 6, 2), GOLD, depth=1).shape(oval(0, 31, 4.5), GOLD, depth=1)
    sword = p.alone()
    return at(0, 0, sword, .92, r=-42) + at(0, 0, sword, .92, r=42)


def pause():
    p = Part()
    for x in (-10, 10):
        p.shape(box(x - 6, -20, 12, 40, 4), grad('#ffffff', '#c8c4f0'), depth=3)
    return p.alone()


ICONS = {'shop': shop, 'gift': gift, 'quest': quest, 'wheel': wheel, 'talents': talents, 'piggy_bank': piggy,
         'gear': gear, 'trophy': trophy, 'swords': swords, 'pause': pause}


def sprites():
    for name, draw in ICONS.items():
        yield Sprite(f'icon_{name}', SIZE, SIZE, at(SIZE / 2, SIZE / 2, draw()))
