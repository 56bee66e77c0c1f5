"""The wardrobe's body parts: torso cuts, belts, arms, gauntlets, hands, legs and boots.

Each drawing sits at rest on its bone: its joint at 0,0, hanging down +y, its front at +x. A hero is a dict of
colours and choices (see cast.py); `wide`, `limb` and `leg` fatten a part sideways for heavier builds.
"""
import math

from lib.figure import FighterPart, gem_stud
from lib.paint import INK, IVORY, WHITE, dark, fill, inked, light, line
from lib.shapes import brush, oval

Part = FighterPart

CHEST = ('M-17,6 C-18,-12 -31,-24 -32,-44 Q-30,-54 -12,-60 L11,-60 Q26,-56 29,-47 '
         'C35,-35 29,-26 24,-21 C21,-12 18,-4 18,6Z')
CHEST_SOFT = ('M-15,6 C-12,-12 -27,-26 -28,-44 Q-27,-54 -10,-59 L10,-59 Q22,-55 25,-47 '
              'C37,-37 33,-27 23,-23 C18,-14 15,-6 18,6Z')


def chest(h):
    p, skin, top, trim = Part(h['wide']), h['skin'], h['top'], h['trim']
    p.shape('M-8,-72 L11,-72 L13,-54 L-11,-54Z', dark(skin, .25), depth=3)
    muscles = (fill('M-20,-33 Q-4,-24 9,-31 Q20,-24 33,-33 L30,-25 Q18,-20 9,-26 Q-6,-19 -20,-33Z', dark(skin))
               + brush(dark(skin, .85), (9, -52, 9, -2, 1.4, -2), (-18, -33, 9, -31, 1.6, 8), (9, -31, 31, -34, 1.6, 7), (-2, -16, 19, -16, 1.3, 2), (-1, -8, 17, -8, 1.3, 2)))
    body, cut = CHEST_SOFT if h.get('female') else CHEST, h['cut']
    if cut == 'vest':
        left, right = 'M-9,-62 Q2,-34 -2,8', 'M17,-62 Q25,-34 17,8'
        p.shape(body, skin, muscles + inked(left + ' L-40,8 L-40,-62Z', top) + inked(right + ' L44,8 L44,-62Z', top)
                + line(left + right, INK, 6.5) + line(left + right, trim, 3.6) + brush(dark(top, .7), (-22, -22, -7, -10, 2, 3), (-18, -8, -6, -3, 1.6)), 8)
    elif cut == 'wrap':
        lapel = 'M-10,-62 L9,-38 M17,-62 Q14,-30 -12,4'
        p.shape(body, top, fill('M-10,-62 L9,-38 L17,-62Z', skin) + line(lapel, INK, 8) + line(lapel, trim, 5)
                + brush(dark(top, .6), *(((10, -26, 31, -30, 3.4, 6),) if h.get('female') else ()), (-22, -34, -4, -22, 2.4, 3), (2, -6, 18, -14, 2)), 8)
    elif cut == 'bare':
        p.shape(body, skin, fill('M-8,-60 L24,-60 L28,-30 L16,8 L0,8 L-14,-32Z', IVORY) + muscles
                + line('M26,-60 L-22,-6', INK, 11) + line('M26,-60 L-22,-6', top, 8) + gem_stud(7, -38, 6, h['glow']), 8)
    else:
        p.shape(body, h['legs'], line('M-22,-15 Q6,-8 26,-15 M-20,-6 Q6,0 24,-6'), 7)
        plate = 'M-33,-46 Q-28,-58 -11,-61 L7,-52 L15,-61 Q29,-57 32,-46 Q37,-32 27,-23 L9,-15 L-22,-23Z'
        p.shape(plate, top, line(plate, trim, 6) + line('M8,-52 L9,-16', dark(top, .7)) + brush(WHITE, (14, -50, 28, -38, 3, -4), (-16, -50, 2, -45, 2.4, -2), o=.65), 7)
        p.shape(oval(9, -35, 8 / h['wide'], 9), trim, depth=2).paint(gem_stud(9, -35, 4.6, h['glow']))
    if h.get('scarf'):
        c = h['scarf']
        p.shape('M-20,-66 Q0,-60 20,-67 Q27,-58 21,-52 Q8,-40 -10,-49 Q-26,-54 -20,-66Z', c, brush(dark(c, .6), (-16, -59, 18, -56, 1.8, 9)), 4)
    return p


def pelvis(h):
    p, sash = Part(h['wide']), h['sash']
    p.shape('M-18,-10 L19,-10 L20,0 L0,6 L-21,0Z', h['legs'], depth=0, edge=False)
    if h.get('tabard'):
        d = 'M-4,-4 L18,-4 L21,36 L9,47 L-5,37Z'
        p.shape(d, h['tabard'], line(d, h['trim'], 5) + gem_stud(8, 26, 4, h['trim']), 4)
    elif not h.get('jointed'):
        p.shape('M8,-4 Q20,8 19,28 L12,23 L7,28 Q8,12 1,0Z', dark(sash, .2), depth=3).shape('M9,-2 Q8,20 -2,40 L-6,32 L-14,33 Q-5,16 -5,-2Z', sash, depth=3)
    p.shape('M-20,-15 Q2,-10 20,-15 L22,-3 Q2,4 -22,-3Z', sash, brush(dark(sash, .7), (-18, -9, 6, -5, 1.4, 2)), 4)
    p.shape(oval(8, -6, 8 / h['wide'], 8), h['trim'], depth=2).paint(gem_stud(8, -6, 3.6, h['glow']))
    return p


def upper_arm(h):
    p, skin = Part(h['limb']), h.get('sleeve', h['skin'])
    if h.get('jointed'):
        return p.shape('M-10,-6 L10,-6 L9,38 L-9,38Z', skin, line('M-10,14 Q0,18 10,14 M-10,21 Q0,25 10,21 M-10,28 Q0,32 10,28')).shape(oval(0, 37, 10, 11), h['sash'], depth=3)
    if h.get('female') or h.get('sleeve'):
        return p.shape('M-12,-3 C-11,-14 11,-14 12,-3 C14,10 13,24 8,37 C6,44 -7,44 -8,37 C-12,24 -13,10 -12,-3Z', skin,
                       brush(light(skin), (4, -8, 8, 14, 2.6, -3)), edge=False)
    p.shape('M-12,-4 C-11,-16 11,-16 13,-3 C14,4 12,9 11,12 C16,19 14,29 8,37 C6,44 -7,44 -8,37 C-13,28 -15,18 -11,11 C-13,6 -13,1 -12,-4Z',
            skin, brush(dark(skin, .8), (12, 10, -5, 12, 1.5, -6), (1, 17, 3, 33, 1.3, 3)) + brush(light(skin), (3, -9, 10, 4, 2.4, -3), (8, 17, 8, 28, 1.8, -2)), edge=False)
    return p


def pauldron(h):
    p, c = Part(max(h['limb'], .9)), h.get('plate', h['metal'])
    if h['pauldron'] == 'spiked':
        p.shape('M-15,6 Q-30,4 -37,-8 Q-26,-4 -14,-7Z', IVORY, depth=2).shape('M-16,-5 Q-28,-14 -29,-29 Q-19,-18 -5,-14Z', IVORY, depth=2)
    for d in ('M-16,4 L16,4 L15,17 L0,22 L-17,17Z', 'M-19,7 C-22,-24 20,-24 19,6 L0,13Z'):
        p.shape(d, c, line(d, h['trim'], 5.5) + brush(WHITE, (-2, -11, 12, -2, 2.6, -4), o=.75), 5)
    return p


def forearm(h):
    p, c = Part(h['limb'] * h.get('gauntlet', 1) ** .7), h['metal']
    p.shape('M-8,-2 C-6,-9 7,-9 8,-2 C14,7 12,18 8,35 L-8,35 C-12,18 -14,7 -8,-2Z', h.get('sleeve', h['skin']), depth=4, edge=False,
            form='M-10,0 L-24,-30 L24,-30 L24,35 L-8,35 C-12,18 -13,7 -10,0Z')
    if h.get('wraps'):
        p.shape('M-12,12 L12,12 L9,35 L-9,35Z', IVORY, line('M-12,16 L12,21 M-12,25 L12,22 M-12,27 L12,32', INK, 1.1), 5)
    else:
        p.shape('M-16,2 L-3,10 L14,8 L10,35 L-10,35Z', c, inked('M-14,29 L14,29 L14,38 L-14,38Z', h['trim'], 1.3)
                + line('M-16,3 L-3,11 L14,9', h['trim'], 5) + brush(WHITE, (8, 13, 6, 28, 2), o=.7), 5)
    return p


# The open hand: a palm and four fingers that fan out a little, each with its own outline, so the spread reads
# even at arm's length.
OPEN_PALM = 'M-9,-2 L9,-2 L13,6 L12,20 Q8,24 0,24 Q-9,24 -12,19 L-13,6Z'
OPEN_FINGERS = ((9, 18, 12, 36, 3.2), (3, 20, 4, 40, 3.4), (-3, 20, -5, 39, 3.3), (-9, 18, -13, 33, 3))


def capsule(x0, y0, x1, y1, r):
    """A rod with round ends, for fingers."""
    n = math.hypot(x1 - x0, y1 - y0)
    nx, ny = (y1 - y0) / n * r, (x0 - x1) / n * r
    return (f'M{x0 + nx:.2f},{y0 + ny:.2f} L{x1 + nx:.2f},{y1 + ny:.2f} A{r},{r} 0 0 1 {x1 - nx:.2f},{y1 - ny:.2f} '
            f'L{x0 - nx:.2f},{y0 - ny:.2f} A{r},{r} 0 0 1 {x0 + nx:.2f},{y0 + ny:.2f}Z')


def hand(h, kind):
    p, c = Part(), h.get('glove', h['skin'])
    if kind == 'fist':
        p.shape('M-9,-2 L9,-2 L13,7 L14,20 Q13,26 8,25 Q4,28 0,26 Q-4,28 -7,25 Q-14,26 -14,18 L-13,6Z', c,
                line('M-7,17 L-7,25 M0,17 L0,26 M7,18 L7,25', INK, 1.5) + brush(light(c), (-10, 13, 8, 14, 2.2)), 4)
        p.shape('M7,2 Q17,4 18,13 Q17,20 10,19 L5,15 Q4,11 9,11Z', c, depth=2)
    elif kind == 'blade':
        p.shape('M-9,-2 L9,-2 L12,8 L10,22 L11,35 Q8,41 4,37 Q1,42 -3,37 Q-8,38 -9,32 Q-13,30 -13,22 L-13,8Z', c,
                line('M4,37 L3,22 M-3,37 L-3,22 M-9,32 L-8,21', INK, 1.4), 4)
        p.shape('M7,1 Q17,5 18,13 L15,22 Q9,22 10,14 L4,11Z', c, depth=2)
    elif kind == 'grip':
        # Fingers curled round a shaft that runs across the palm; the thumb locks over them in front.
        p.shape('M-9,-2 L9,-2 L12,6 L13,22 Q12,27 7,26 L-8,26 Q-14,25 -13,18 L-12,6Z', c,
                line('M-12,11 Q0,14 13,11 M-12,18 Q0,21 13,18', INK, 1.5) + brush(light(c), (-9, 7, 8, 8, 2)), 4)
        p.shape('M6,4 Q18,6 18,14 Q17,19 10,19 L3,16 Q2,12 6,10Z', c, depth=2)
    else:
        p.shape(OPEN_PALM, c, brush(dark(c, .7), (6, 6, 2, 16, 1.4, 3)) + brush(light(c), (-8, 6, -4, 16, 2)), 3)
        for x0, y0, x1, y1, w in OPEN_FINGERS:
            p.shape(capsule(x0, y0, x1, y1, w), c, depth=1)
        p.shape('M8,4 Q20,4 25,12 Q27,17 23,18 Q18,18 13,13 L7,12Z', c, depth=2)
    return p


def thigh(h):
    p, c = Part(h['leg']), h['legs']
    d = ('M-15,-6 C-12,-19 13,-19 16,-5 C22,12 22,34 14,51 C10,61 -10,61 -13,51 C-21,36 -20,12 -15,-6Z' if h.get('baggy') else
         'M-15,-6 C-12,-19 13,-19 16,-5 C21,12 17,34 10,51 C8,60 -8,60 -10,51 C-16,34 -20,12 -15,-6Z')
    folds = (brush(dark(c, .5), (-12, 8, 10, 34, 3, 5), (-14, 28, 6, 47, 2.6, 4)) if h.get('baggy')
             else brush(light(c, .3), (11, 6, 7, 42, 3, -4)))
    if h.get('jointed'):
        folds = (line('M-20,36 Q0,42 20,36 M-20,43 Q0,49 20,43') + inked('M-24,-20 L24,-20 L24,26 L4,33 L-24,24Z', h['metal'])
                 + line('M0,14 L12,15 M0,20 L11,21', h['glow'], 2.6))
    return p.shape(d, c, folds, 8, edge=False)


def shin(h):
    p, c, boot = Part(h['leg']), h['legs'], h['boot']
    p.shape('M-10,-2 C-8,-11 8,-11 10,-2 C12,12 9,30 8,48 L-8,48 C-10,34 -18,14 -10,-2Z', c, edge=False)
    if h.get('baggy'):
        p.shape('M-13,14 L12,14 L9,48 L-9,48Z', boot, line('M-13,31 L12,35 M-13,39 L12,43', h['trim'], 2.6), 5)
        d = 'M-14,-3 C-10,-12 10,-12 14,-3 C19,8 19,18 12,23 L4,21 L-3,25 L-13,22 C-21,16 -18,6 -14,-3Z'
        p.paint(line('M12,23 L4,21 L-3,25 L-13,22', INK, 3.4))
        p.shape(d, c, brush(dark(c, .6), (-4, 6, -3, 23, 2, 3), (9, 8, 4, 21, 1.8, -2)), 7, edge=False, form='M-15,-3 L-19,-40 L30,-40 L30,23 L4,21 L-3,25 L-13,22 C-21,16 -18,6 -15,-3Z')
    else:
        p.shape('M-15,10 L0,12 L12,4 L9,48 L-9,48Z', boot, line('M-15,11 L0,13 L12,5', h['trim'], 6) + brush(WHITE, (6, 16, 4, 42, 2), o=.55), 6)
        p.shape('M0,-4 L9,-13 L16,0 L10,13 L1,8Z', h['trim'], depth=3)
    return p


def foot(h, kind):
    """Two drawings: in profile, and toe-on for a planted back foot."""
    p, c = Part(max(h['leg'], .88)), h['boot']
    if h.get('paws'):
        toes = (12, 21, 30) if kind == 'side' else (-17, -7, 3)
        p.shape('M-9,-5 L9,-5 C14,2 34,2 34,18 L-12,18Z' if kind == 'side' else 'M-9,-5 L9,-5 Q15,4 15,18 L-20,18 Q-22,6 -9,-5Z', h['skin'], depth=4, edge=False)
        for x in reversed(toes):
            p.shape(f'M{x},10 Q{x + 8},9 {x + 10},19 L{x},18Z', IVORY, depth=1)
        return p
    sole = inked('M-24,14 L40,14 L40,22 L-24,22Z', h.get('sole', dark(c, .6)), 1.4)
    if kind == 'side':
        return p.shape('M-10,-5 L9,-5 C12,2 24,2 31,7 Q36,12 34,18 L-13,18 Q-15,6 -10,-5Z', c,
                       inked('M20,0 Q15,8 18,16 L40,16 L40,0Z', h['trim'], 1.3) + sole, 4, edge=False)
    return p.shape('M-9,-5 L9,-5 Q15,4 15,18 L-20,18 Q-22,6 -9,-5Z', c, inked(oval(-4, 15, 14, 9), h['trim'], 1.3) + sole, 4, edge=False)

