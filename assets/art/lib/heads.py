"""The wardrobe's heads: skulls, faces with a mood, and the hair, helmets and masks that make each hero's outline.

Heads are drawn in three-quarter view facing +x, the neck joint at 0,0. A mood is "set" (neutral), "hit" (pain),
"shout" (attack and charge) or "grin" (cheering, portraits).
"""
from lib.figure import FighterPart, gem_stud
from lib.paint import GOLD, INK, IVORY, WHITE, at, clip, dark, fill, inked, light, line
from lib.shapes import brush, oval, polar

SKULL = ('M-23,-32 C-25,-52 -12,-60 3,-60 C19,-60 29,-50 28,-34 L27,-27 C29,-20 28,-15 26,-11 '
         'L20,2 Q16,6 10,5 L-7,-2 C-14,-6 -17,-11 -19,-17Z')
SKULL_SOFT = ('M-23,-32 C-25,-52 -12,-60 3,-60 C19,-60 29,-50 28,-34 L27,-27 C29,-19 27,-13 24,-9 '
              'L16,1 Q13,4 9,3 C-4,-1 -15,-6 -19,-17Z')


def eyes(h, mood):
    """Three-quarter view: a wide near eye, a narrow far one, brows cutting into both."""
    brow = h.get('brow', INK)
    if mood == 'hit':
        return (inked('M-9,-28 Q0,-35 9,-28 Q9,-16 0,-16 Q-8,-17 -9,-28Z', WHITE, 2) + fill(oval(2, -24, 2), INK) + line('M28,-29 L18,-23 L27,-20', INK, 3)
                + inked('M-12,-33 L-7,-39 L11,-35 L11,-31Z M16,-28 L17,-32 L28,-38 L29,-34Z', brow, 1))
    s = ''
    for d, x, a in (('M-9,-31 L9,-26 L8,-19 Q0,-15 -6,-19Z', 3.2, 4.4), ('M17,-26 L27,-31 L26,-20 Q22,-16 18,-19Z', 22.6, 3)):
        s += fill(d, WHITE) + clip(d, fill(oval(x, -23.5, a, 6), h['eye']) + fill(oval(x + .3, -24, a * .5, 3.6), INK)
                                   + fill(oval(x - a * .45, -24.6, 1.4), WHITE)) + line(d, INK, 1)
    s += line('M-9,-30.5 L9,-26 M17,-26 L27,-30.5', INK, 2.6)
    if h.get('female'):
        return (s + fill('M-15,-33 L-4,-30 L-7,-24Z M31,-33 L24,-29 L26,-25Z', INK)
                + brush(INK, (-10, -38, 11, -30, 2.6, -2), (16, -30, 28, -38, 2.4, -1)))
    return s + inked('M-13,-35 L-8,-40 L11,-31 L11,-27Z M15,-27 L16,-31 L28,-40 L30,-35Z', brow, 1.2)


def mouth(h, mood):
    if mood == 'hit':
        return inked('M0,-4 Q3,-14 12,-12 L21,-11 L20,-2 Q10,-5 0,-4Z', WHITE) + line('M3,-8 L20,-7 M8,-11 L8,-5 M14,-11 L14,-4', INK, .9)
    if mood == 'shout':
        d = 'M5,-11 Q13,-14 20,-11 L19,1 Q10,1 1,-2Z'
        return fill(d, '#5c0f2a') + clip(d, fill('M0,-14 L24,-14 L24,-8 L0,-8Z', WHITE) + fill(oval(11, 1, 6, 4), '#ff6f7f')) + line(d)
    if h.get('female'):
        return brush('#c22653', (7, -6.5, 18, -6.5, 3, 2)) + line('M5,-9 Q11,-6 19,-8', INK, 1.5)
    if mood == 'grin':
        return inked('M1,-12 Q11,-8 21,-9 L18,-4 Q7,-2 3,-7Z', WHITE, 1.5)
    return inked('M3,-5 Q4,-11 11,-10 L20,-8 L19,-5 Q10,-6 3,-5Z', WHITE, 1.6) + brush(dark(h['skin'], .6), (9, -2, 17, -1.5, 1.6))


def face(p, h, mood, marks=''):
    skin = h['skin']
    bare = h['head'] in ('horns', 'topknot', 'mohawk', 'helm')
    fringe_shadow = '' if bare else fill('M-26,-62 L30,-62 L30,-38 L14,-35 L-12,-35 L-14,-14 L-26,-14Z', dark(skin, .3))
    p.shape(SKULL_SOFT if h.get('female') else SKULL, skin, fringe_shadow + marks, 4.5)
    p.paint(eyes(h, mood) + fill('M14,-23 L18,-15 L12,-14Z', dark(skin)) + line('M18,-16 L15,-14', INK, 1.3) + mouth(h, mood))


def ear(p, h):
    p.shape('M-16,-27 Q-22,-34 -26,-28 Q-27,-17 -17,-14Z', h['skin'], line('M-19,-21 Q-23,-23 -22,-27', dark(h['skin'], .7)), 2)


def head_swept(p, h, mood):
    c = h['hair']
    face(p, h, mood, fill('M-12,-15 L1,-13 L-10,-11Z', h['glow']))
    p.shape('M-15,-22 L-13,-39 Q-6,-41 -2,-49 Q3,-45 3,-39 Q10,-43 12,-50 Q20,-44 17,-33 Q27,-38 28,-46 Q34,-44 35,-37 '
            'Q42,-56 27,-67 Q14,-81 -16,-83 Q-8,-78 -6,-73 Q-26,-78 -49,-68 Q-36,-66 -31,-60 Q-46,-57 -56,-42 '
            'Q-42,-46 -35,-43 Q-43,-35 -43,-21 Q-34,-29 -26,-26Z', c,
            fill('M12,-50 Q10,-64 -8,-74 L-18,-86 Q24,-76 28,-46 L18,-30Z', h['sash'])
            + brush(dark(c, .55), (10, -52, -28, -62, 2.4, 7), (-4, -50, -34, -44, 2.4, 6), (18, -56, -4, -73, 2, 4), (-14, -40, -30, -30, 3, 3))
            + brush(WHITE, (22, -52, 6, -71, 2, 4), o=.6))
    ear(p, h)


def head_ponytail(p, h, mood):
    c = h['hair']
    face(p, h, mood)
    p.shape('M-26,-22 C-36,-52 -16,-68 4,-67 C26,-67 38,-50 32,-28 Q32,-16 27,-8 Q29,-32 21,-47 Q17,-37 8,-33 Q11,-40 9,-46 '
            'Q2,-38 -11,-36 Q-13,-16 -7,2 Q-20,-8 -21,-22Z', c,
            brush(light(c, .6), (-20, -50, 16, -59, 3.6, -8), (22, -57, 30, -44, 2, -2))
            + brush(dark(c, .6), (16, -54, -14, -40, 1.6, 5), (-16, -42, -15, -10, 1.6, 3)), 5)
    p.shape('M-30,-56 L-38,-76 L-25,-69 L-20,-84 L-11,-64 Q-22,-63 -30,-56Z', h['trim'], gem_stud(-22, -67, 3.4, h['glow']), 3)


def head_horns(p, h, mood):
    c = h['hair']
    p.shape('M18,-54 Q38,-54 36,-80 Q54,-56 28,-38Z', IVORY, depth=4)
    face(p, h, mood)
    p.shape('M-19,-24 L-11,-14 Q2,-19 14,-14 Q22,-17 29,-14 L32,4 L26,2 L25,18 L19,14 L13,30 L4,16 L-2,20 L-7,8 L-16,9 L-17,-2 L-24,-6Z', c,
            brush(dark(c, .6), (12, 4, 13, 24, 2), (-2, -2, 1, 14, 2), (-12, -8, -9, 5, 2)), 5)
    p.paint(mouth(h, mood))
    p.shape('M-27,-16 C-34,-52 -16,-67 3,-67 C22,-67 32,-54 31,-40 L18,-38 L13,-30 L8,-37 L-13,-42 L-14,-20Z', h['metal'],
            inked('M-32,-50 L10,-43 L34,-47 L34,-38 L13,-26 L-32,-40Z', h['trim']) + brush(WHITE, (0, -62, 24, -52, 2.6, -4), o=.6))
    p.paint(gem_stud(13, -46, 5, h['glow']))
    p.shape('M-10,-52 Q-38,-52 -31,-88 Q-62,-54 -22,-36 Q-9,-40 -10,-52Z', IVORY, line('M-24,-54 L-30,-40 M-31,-60 L-42,-52', INK, 1.2), 5)


def head_puffs(p, h, mood):
    c = h['hair']
    for x, y, r in ((25, -66, 16), (-27, -63, 20)):
        d = 'M%.1f,%.1f' % polar(r, 0, x, y) + ''.join(
            ' Q%.1f,%.1f %.1f,%.1f' % (*polar(r * 1.3, a - 20, x, y), *polar(r, a, x, y)) for a in range(40, 361, 40)) + 'Z'
        p.shape(d, c, brush(light(c, .4), (x - 8, y - 11, x + 12, y - 6, 3, -7)))
    face(p, h, mood, brush(IVORY, (-9, -13, 2, -12, 2), (21, -14, 28, -15, 1.6)))
    p.shape('M-25,-24 C-32,-52 -14,-65 3,-65 C22,-65 33,-54 29,-38 Q22,-48 12,-48 Q-2,-48 -12,-39 L-15,-24Z', c, depth=4)
    p.shape('M-28,-45 L-25,-52 L28,-57 L29,-50Z', h['trim'], depth=2)
    for x, a in ((3, 10), (23, 7.5)):
        p.shape(oval(x, -53, a, 8.5), h['trim'], inked(oval(x, -53, a - 3, 5.6), h['glow'], 1.2) + brush(WHITE, (x - 3, -51, x + 3, -57, 2)), 2)
    ear(p, h)
    p.paint(line(oval(-22, -9, 5, 6), INK, 4.6) + line(oval(-22, -9, 5, 6), GOLD, 2.2))


def head_elder(p, h, mood):
    c = h['hair']
    p.shape('M-20,-44 Q-40,-24 -40,2 L-31,-5 L-27,6 L-10,-10Z', c)
    face(p, h, mood)
    p.shape('M-4,-6 L25,-8 Q29,20 6,46 Q8,32 2,28 L-2,32 Q-8,12 -4,-6Z', c, brush(dark(c), (14, 2, 8, 34, 2, -3), (5, 2, 3, 24, 1.6)), 4)
    p.shape('M15,-15 Q-4,-18 -16,6 Q2,-2 15,-9 Q26,-3 38,2 Q32,-17 15,-15Z', c, depth=3)
    p.shape('M11,-28 Q-4,-46 -26,-40 Q-10,-35 11,-28Z', c, depth=1).shape('M16,-28 Q26,-44 42,-42 Q32,-34 16,-28Z', c, depth=1)
    p.shape('M-24,-44 L-24,-74 Q-22,-94 -36,-98 Q10,-102 22,-74 L27,-46Z', h['top'], line('M10,-52 Q10,-82 -14,-95', h['trim'], 3))
    p.shape('M-27,-40 L-27,-52 Q4,-60 30,-53 L30,-43 Q4,-49 -27,-40Z', h['trim'], depth=3).paint(gem_stud(12, -53, 5, h['glow']))


def head_robot(p, h, mood):
    p.shape('M-14,-52 L-26,-80 Q6,-78 18,-54Z', h['sash'], depth=4)
    p.shape('M-25,-12 L-26,-36 C-24,-64 28,-66 31,-36 L31,-10 L-6,-2Z', h['top'], brush(WHITE, (0, -53, 25, -44, 3, -4), o=.8))
    p.shape('M-10,-39 L14,-34 L33,-40 L33,-18 L-7,-17Z', '#1c1840', depth=1)
    p.paint(visor_eyes(h, mood))
    p.shape('M-14,-19 L16,-15 L35,-19 L32,0 L18,7 L-10,0Z', h['metal'], line('M4,-11 L4,-2 M11,-10 L11,0 M19,-10 L19,0 M27,-11 L26,-3', INK, 2.6), 4)
    p.shape(oval(-20, -24, 10, 12), h['metal'], inked(oval(-20, -24, 4.5, 6), h['glow']), 3)


def head_beast(p, h, mood):
    c, m = h['skin'], h['hair']
    p.shape('M8,-60 Q-16,-74 -40,-60 L-31,-55 Q-48,-48 -54,-32 L-43,-35 Q-52,-18 -48,-4 L-39,-12 Q-38,4 -26,14 L0,4Z', m)
    p.shape('M8,-54 Q14,-76 27,-86 Q32,-64 24,-44Z', dark(c, .2), depth=3)
    p.shape('M-25,-36 Q-22,-59 2,-59 Q22,-59 27,-40 L30,-29 L45,-24 Q50,-17 44,-9 L39,1 Q28,9 10,5 L-6,9 L-5,2 L-22,4 L-17,-5 L-33,-8 L-25,-17 L-34,-24Z', c,
            fill('M-34,-12 L-8,-15 Q8,-14 16,-22 L52,-22 L52,14 L-34,14Z', IVORY)
            + brush(dark(c, .7), (2, -60, 9, -42, 4), (14, -60, 17, -44, 3), (-30, -28, -12, -22, 3)), 5)
    p.shape('M-24,-40 Q-32,-66 -22,-90 Q-4,-74 0,-54Z', c, fill('M-19,-48 Q-24,-64 -20,-76 Q-11,-66 -8,-54Z', '#ff9db0'), 3)
    p.paint(at(0, -5, eyes(h, mood)) + inked('M36,-27 L48,-24 L44,-16 L38,-19Z', INK)
            + inked('M6,-14 Q22,-9 43,-11 L38,-3 Q18,1 10,-6Z', '#5c0f2a')
            + inked('M12,-12 L15,-4 L19,-11Z M21,-10 L24,-5 L27,-10Z M31,-10 L35,0 L39,-11Z', WHITE, 1))


def head_mask(p, h, mood):
    p.shape('M-30,0 C-38,-20 -34,-42 -30,-50 Q-42,-58 -58,-52 Q-40,-78 0,-70 Q30,-66 40,-40 L34,-30 Q36,-8 22,8Z', h['sash'],
            brush(dark(h['sash'], .8), (-26, -50, -22, -6, 3, 5), (-34, -60, 4, -60, 2, -6)), 7)
    p.shape('M-15,-10 Q-22,-42 8,-54 Q26,-52 35,-40 Q34,-10 20,6Z', '#1c1840', depth=1)
    p.shape('M-14,-48 L13,-40 L34,-50 L31,-22 Q28,-6 17,3 Q-8,-4 -12,-22Z', IVORY,
            fill('M-14,-40 L12,-28 L8,-17 L0,-15 L-2,-4 L-6,-17 L-12,-22Z M17,-28 L34,-41 L30,-19 L21,-17Z', h['trim'])
            + inked('M-8,-33 L10,-26 Q0,-15 -8,-33Z M19,-26 L30,-33 Q27,-16 19,-26Z', h['glow'], 2.2), 4)
    p.shape('M14,-26 Q28,-18 24,-1 Q18,-10 9,-14Z', GOLD, depth=3)


def visor_eyes(h, mood):
    if mood == 'hit':
        return line('M-3,-33 L9,-23 M9,-33 L-3,-23 M19,-32 L28,-23 M28,-32 L19,-23', h['glow'], 3.4)
    if mood == 'shout':
        return inked('M-5,-35 L11,-27 L10,-21 L-3,-24Z M17,-27 L31,-36 L29,-23 L18,-21Z', WHITE, 2.8, h['glow'])
    return inked('M-4,-33 L10,-28 L9,-22 L-2,-23Z M18,-28 L29,-33 L28,-23 L19,-22Z', WHITE, 2.4, h['glow'])


def hollow_eyes(h, mood):
    """Eyes that are only light, deep in a hood's shadow."""
    c = h['glow']
    if mood == 'hit':
        return line('M-4,-31 L6,-26 L-3,-21 M24,-31 L16,-26 L24,-21', c, 3)
    if mood == 'shout':
        return (fill('M-6,-33 L10,-26 L-2,-20Z M27,-33 L16,-26 L25,-20Z', c)
                + fill('M2,-12 L6,-6 L10,-11 L14,-5 L18,-11 L21,-7 L18,-2 L4,-2Z', c))
    return fill('M-5,-30 L10,-26 L-1,-22Z M26,-31 L16,-26 L24,-22Z', c) + fill(oval(1, -26, 1.6), WHITE) + fill(oval(23, -26, 1.4), WHITE)


def head_hood(p, h, mood):
    """A cowl whose tip streams back: no face inside, only eyes."""
    c = h['hood']
    p.shape('M-20,-58 Q-44,-66 -70,-52 Q-56,-52 -50,-44 Q-64,-40 -72,-26 Q-52,-34 -36,-26 L-24,-24Z', dark(c, .2), depth=3)
    p.shape('M-26,4 C-34,-20 -32,-50 -8,-64 Q14,-74 30,-52 Q40,-34 34,-8 Q28,6 14,8Z', c,
            brush(light(c, .35), (-14, -60, 20, -62, 3, -6)) + brush(dark(c, .6), (-22, -40, -20, -4, 2.4, 4)), 6)
    p.shape('M-12,-2 Q-20,-34 6,-46 Q26,-46 30,-30 Q32,-10 20,2Z', '#150f34', depth=1)
    p.paint(hollow_eyes(h, mood))
    if h.get('helm'):
        helm = 'M-28,-34 C-30,-60 -8,-72 10,-70 C28,-68 38,-54 36,-36 L26,-40 L6,-44 L-14,-40Z'
        p.shape(helm, h['metal'], inked('M-30,-40 L-14,-44 L6,-48 L26,-44 L37,-40 L36,-33 L-30,-33Z', h['trim'], 1.4)
                + brush(WHITE, (-4, -64, 22, -56, 2.6, -4), o=.6), 5)
        p.shape('M0,-68 Q-6,-92 -30,-104 Q-12,-90 -14,-66Z', h['trim'], depth=3)
        p.shape('M28,-40 L36,-36 L32,-4 L24,0 Q28,-20 28,-40Z', h['metal'], depth=2)


def head_crest(p, h, mood):
    """Hair gathered into a tall crest that streams up and back like a flame, and one lock in front of the ear."""
    c = h['hair']
    p.shape('M-14,-50 Q-30,-86 -10,-120 Q-12,-98 2,-88 Q4,-112 24,-122 Q12,-98 20,-80 Q32,-92 46,-92 '
            'Q30,-78 30,-58 Z', c,
            brush(light(c, .55), (-6, -60, -8, -108, 2.6, -6), (10, -70, 18, -112, 2, -4))
            + brush(dark(c, .55), (0, -58, 2, -92, 2, 4), (20, -62, 36, -86, 1.8, 3)), 6)
    face(p, h, mood, fill('M-10,-14 L4,-12 L-8,-10Z', h['glow']))
    p.shape('M-26,-22 C-34,-48 -18,-66 4,-66 C24,-66 36,-52 32,-34 Q24,-46 12,-46 Q10,-38 2,-36 Q-2,-42 -8,-42 '
            'Q-12,-32 -12,-20Z', c, brush(light(c, .5), (-20, -50, 14, -60, 3, -6)), 5)
    p.shape('M-22,-30 Q-30,-6 -22,16 Q-18,4 -14,-2 Q-14,-18 -16,-30Z', c, depth=3)
    p.shape('M-28,-44 L30,-54 L32,-46 L-26,-37Z', h['trim'], gem_stud(4, -47, 4, h['glow']), 2)
    p.shape('M-26,-40 Q-48,-52 -58,-40 Q-46,-40 -40,-34 Q-52,-30 -56,-20 Q-40,-28 -26,-32Z', IVORY,
            line('M-28,-37 L-52,-38 M-28,-34 L-50,-24', dark(IVORY, .5), 1.2), 3)


def beard(p, h, mood, length=1):
    """A full beard under the mouth; the mouth is painted again over it so a shout still shows."""
    c = h.get('beard_colour', h['hair'])
    k = length
    p.shape(f'M-17,-22 L-9,-13 Q3,-17 14,-13 Q22,-16 29,-13 L31,{4 * k:.0f} L24,{10 * k:.0f} L14,{26 * k:.0f} L6,{14 * k:.0f} '
            f'L-3,{18 * k:.0f} L-8,{6 * k:.0f} L-18,{2 * k:.0f} L-22,-6Z', c,
            brush(dark(c, .6), (12, 0, 13, 18 * k, 2), (-2, -4, 1, 12 * k, 2)), 5)
    p.paint(mouth(h, mood))


def head_spikes(p, h, mood):
    """Hair that stands up in long spikes, swept back: the tallest outline in the roster after the crests."""
    c = h['hair']
    p.shape('M-20,-40 L-58,-74 L-34,-46 L-66,-44 L-30,-28 L-44,-12 L-18,-20Z', dark(c, .25), depth=3)
    face(p, h, mood)
    p.shape('M30,-36 L44,-60 L24,-58 L32,-96 L10,-70 L2,-112 L-12,-74 L-32,-104 L-28,-66 L-58,-82 L-38,-52 L-62,-50 '
            'L-34,-34 L-40,-18 L-22,-24 L-14,-20 L-12,-38 Q2,-36 10,-46 Q16,-38 24,-36Z', c,
            brush(light(c, .55), (-6, -60, 2, -100, 2.6, -5), (14, -62, 28, -88, 2, -3))
            + brush(dark(c, .55), (-16, -52, -46, -74, 2, 4), (-20, -40, -48, -46, 1.8, 3)), 6)
    ear(p, h)


def head_topknot(p, h, mood):
    """A shaven scalp and one knot of hair tied high at the back."""
    c = h['hair']
    p.shape(oval(-14, -70, 13, 11), c, brush(light(c, .5), (-22, -74, -8, -79, 2.4, -4)), 4)
    p.shape('M-18,-64 Q-32,-88 -44,-96 Q-28,-92 -12,-72Z', c, depth=2)
    p.shape('M-22,-64 L-6,-60 L-8,-54 L-24,-58Z', h['sash'], depth=2)
    face(p, h, mood, brush(light(h['skin'], .5), (-8, -56, 18, -55, 3, -5)) + fill('M-24,-40 Q-18,-52 -6,-56 Q-20,-44 -22,-30Z', dark(h['skin'], .25)))
    if h.get('beard'):
        beard(p, h, mood, h.get('beard_length', 1))
    ear(p, h)
    if h.get('band'):
        p.shape('M-26,-44 L-22,-52 L30,-46 L29,-38Z', h['band'], gem_stud(6, -45, 3.6, h['glow']), 2)


def head_mohawk(p, h, mood):
    """A shaven skull with one tall fin of hair from brow to nape."""
    c = h['hair']
    face(p, h, mood, fill('M-26,-42 Q-22,-56 -8,-58 Q-20,-46 -22,-30Z', dark(h['skin'], .25)))
    p.shape('M20,-54 Q26,-80 10,-98 Q2,-80 -6,-100 Q-14,-80 -26,-96 Q-30,-76 -42,-86 Q-40,-64 -30,-48 Q-6,-64 20,-54Z', c,
            brush(light(c, .5), (10, -62, 6, -90, 2.4, -3)) + brush(dark(c, .6), (-18, -58, -30, -84, 2, 3)), 5)
    if h.get('beard'):
        beard(p, h, mood, h.get('beard_length', 1))
    ear(p, h)
    p.paint(line(oval(-22, -9, 4, 5), INK, 4.2) + line(oval(-22, -9, 4, 5), h['trim'], 2))


def head_long(p, h, mood):
    """Long hair that falls past the shoulders behind the head, parted over the brow."""
    c = h['hair']
    p.shape('M-16,-58 C-44,-52 -50,-10 -46,30 Q-40,46 -26,50 Q-32,30 -24,12 Q-18,36 -6,42 Q-12,14 -8,-6 L-4,-40Z', dark(c, .18),
            brush(dark(c, .55), (-36, -30, -38, 30, 2.4, 4), (-22, -20, -18, 30, 2, 3)) + brush(light(c, .4), (-40, -40, -44, 10, 2.6, -4)), 6)
    face(p, h, mood)
    p.shape('M-26,-22 C-36,-54 -14,-68 4,-67 C26,-67 38,-50 33,-30 Q33,-16 28,-6 Q28,-30 20,-44 Q8,-34 -4,-38 Q-2,-44 2,-48 '
            'Q-10,-40 -12,-20 Q-14,-6 -10,6 Q-22,-4 -26,-22Z', c,
            brush(light(c, .6), (-18, -52, 18, -60, 3.4, -7)) + brush(dark(c, .6), (-16, -40, -16, -4, 1.6, 3), (20, -52, 28, -24, 1.6, -2)), 5)
    if h.get('beard'):
        beard(p, h, mood, h.get('beard_length', 1.4))


def head_helm(p, h, mood):
    """An open-faced helmet with cheek guards and a crest of plumes streaming back."""
    m, c = h['metal'], h.get('plume', h['sash'])
    p.shape('M-4,-66 Q-30,-90 -70,-84 Q-52,-76 -48,-66 Q-64,-62 -74,-48 Q-50,-54 -30,-44Z', c,
            brush(dark(c, .6), (-10, -66, -60, -78, 2.4, 4), (-14, -58, -58, -54, 2, 3)), 5)
    face(p, h, mood)
    if h.get('beard'):
        beard(p, h, mood, h.get('beard_length', 1))
    helm = 'M-28,-10 C-36,-40 -26,-68 2,-70 C24,-70 36,-56 34,-38 L24,-38 L18,-32 L-8,-36 L-12,-20 L-16,-4Z'
    p.shape(helm, m, inked('M-30,-44 L-8,-42 L34,-44 L34,-36 L-8,-34 L-30,-36Z', h['trim'], 1.4)
            + brush(WHITE, (-10, -62, 20, -60, 2.6, -5), o=.6) + brush(dark(m, .6), (-24, -30, -16, -8, 2, 2)), 6)
    p.shape('M11,-40 L16,-40 L15,-21 L12,-22Z', m, depth=1)
    p.paint(gem_stud(4, -52, 4.6, h['glow']))


def horns(p, h):
    """Two horns from the temples, curving up and back past the hair, the far one smaller."""
    c = h.get('horn', IVORY)
    p.shape('M20,-50 Q34,-62 32,-84 Q44,-60 28,-44Z', dark(c, .2), depth=3)
    p.shape('M2,-50 Q-6,-80 -30,-102 Q-12,-98 -2,-88 Q10,-72 16,-52Z', c,
            line('M4,-62 L14,-64 M-4,-76 L6,-80 M-14,-88 L-8,-92', dark(c, .5), 1.4) + brush(WHITE, (-2, -66, -18, -94, 1.6, 3), o=.5), 4)


def pointed_ear(p, h):
    p.shape('M-14,-30 Q-30,-46 -44,-50 Q-34,-30 -16,-16Z', h['skin'], line('M-18,-26 Q-28,-36 -36,-42', dark(h['skin'], .6), 1.3), 2)


HEADS = dict(swept=head_swept, ponytail=head_ponytail, horns=head_horns, puffs=head_puffs,
             elder=head_elder, robot=head_robot, beast=head_beast, mask=head_mask,
             hood=head_hood, crest=head_crest, spikes=head_spikes, topknot=head_topknot,
             mohawk=head_mohawk, long=head_long, helm=head_helm)


def head(h, mood):
    p = FighterPart()
    HEADS[h['head']](p, h, mood)
    if h.get('horned'):
        horns(p, h)
    if h.get('elf'):
        pointed_ear(p, h)
    if h.get('crown'):
        p.shape('M-18,-32 L-58,-52 L-44,-36 L-54,-34 L-38,-25 L-44,-20 L-20,-16Z', h['trim'], depth=3).paint(gem_stud(-21, -25, 6, h['glow']))
    return p

