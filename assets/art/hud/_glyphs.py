"""The fight's glyphs: white shapes with a fat ink edge, big enough to read under a thumb and under a cooldown."""
from lib.cel import Part
from lib.paint import CYAN, GOLD, WHITE, at, fill, inked, line
from lib.shapes import box, brush, oval, star


def glyph(name):
    """Fight-button glyphs: white with an ink edge, readable under a thumb."""
    p = Part()
    if name == 'blast':
        p.shape('M12,-14 Q-4,-17 -24,-13 L-12,-6 L-31,0 L-12,6 L-24,13 Q-4,17 12,14Z', '#ffe14a', brush(WHITE, (-22, 0, 8, 0, 6)), 0)
        p.shape(oval(11, 0, 14), WHITE, fill(star(12, 4, 4, 11, 0), '#ff9a28'), 0)
        return at(0, 0, p.alone(), r=-35)
    if name == 'beam':
        p.shape('M-14,-5 L26,-14 L21,-5 L29,0 L21,5 L26,14 L-14,5Z', WHITE, line('M-4,0 L19,0', CYAN, 4), 0).shape(star(14, 8, 8, -15, 0), WHITE, depth=0)
        return at(0, 0, p.alone(), r=-25)
    if name == 'attack':
        p.shape('M-16,16 L16,16 L18,36 L-18,36Z', '#35429a', line('M-18,24 L18,24', GOLD, 3), 3).shape('M-26,-12 L26,-12 L25,8 Q22,19 12,21 L-14,21 Q-26,16 -26,4Z', WHITE, depth=4)
        for x, y in ((-26, -23), (-13, -28), (0, -30), (13, -27)):
            p.shape(box(x, y, 13, -y + 1, 6), WHITE, depth=2)
        p.shape('M29,-4 Q32,12 20,16 L14,11 L-2,10 Q-8,3 -1,-3 L20,-6Z', WHITE, depth=2)
    elif name == 'ultimate':
        p.shape(star(28, 15, 8), WHITE, inked('M5,-16 L-10,3 L-2,3 L-5,16 L10,-4 L2,-4Z', '#ff5a1e', 1.4), 0)
    elif name == 'teleport':
        p.shape('M-3,-18 L8,-18 L24,0 L8,18 L-3,18 L12,0Z', WHITE, depth=0).shape('M-17,-14 L-11,-14 L2,0 L-11,14 L-17,14 L-5,0Z', '#e4ccff', depth=0).shape(box(-26, -2, 12, 4, 1), '#e4ccff', depth=0)
    elif name == 'block':
        p.shape('M0,-23 Q9,-16 20,-16 Q21,13 0,24 Q-21,13 -20,-16 Q-9,-16 0,-23Z', WHITE, fill('M0,-15 Q6,-11 14,-10 Q13,9 0,17Z', '#3a8cff') + fill('M0,-15 Q-6,-11 -14,-10 Q-13,9 0,17Z', '#a8d0ff'), 0)
    elif name == 'charge':
        p.shape('M0,-27 Q6,-14 10,-9 L16,-17 Q28,12 10,22 L-10,22 Q-28,12 -16,-17 L-10,-9 Q-6,-14 0,-27Z', WHITE, fill('M0,-7 L11,7 L4,7 L4,18 L-4,18 L-4,7 L-11,7Z', '#1cb060'), 0)
    else:
        raise KeyError(f'no glyph "{name}"')
    return p.alone()

