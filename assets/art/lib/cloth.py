"""The wardrobe's cloth and props: scarves, capes, coat tails, hair that trails, tails, back props and held weapons.

Cloth and hair are drawn streaming to -x from their root at 0,0, as they trail behind a hero who faces +x.
A held weapon lies along x through the grip at 0,0, its head at +x.
"""
from lib.figure import FighterPart
from lib.paint import INK, IVORY, WHITE, dark, fill, inked, light, line
from lib.shapes import brush, oval, poly, sliver

Part = FighterPart

def scarf(h):
    p, c = Part(), h['scarf']
    p.shape('M0,0 C-24,4 -36,26 -62,22 Q-76,20 -88,30 L-78,31 L-84,41 Q-70,33 -56,36 C-30,38 -20,14 0,10Z', dark(c, .2), depth=4)
    return p.shape('M0,-6 C-26,-18 -44,4 -70,-8 Q-94,-20 -118,-10 L-104,-4 L-116,8 Q-94,-2 -72,10 C-44,20 -28,0 0,8Z', c,
                   brush(dark(c, .5), (-20, -3, -70, 3, 2, -7)) + line('M-94,-18 L-91,8 M-86,-16 L-83,8', h['top'], 3), 5)


def cape(h):
    c = h['cape']
    d = 'M16,-2 L-18,-8 C-50,10 -60,60 -98,96 Q-78,96 -68,90 Q-68,112 -62,126 Q-48,112 -36,110 Q-26,124 -12,132 Q-6,114 12,108Z'
    return Part(h['wide'] ** .5).shape(d, c, line(d, h['trim'], 6) + brush(dark(c, .75), (-24, 14, -68, 92, 7, -4), (-14, 24, -36, 112, 8, -4), (2, 30, -2, 112, 7)), 8)


def coat_tail(h):
    c = h['coat']
    d = 'M8,-6 L-18,-12 C-34,4 -52,20 -78,30 L-56,40 L-58,56 L-28,48 L-4,24Z'
    return Part(h['wide']).shape(d, c, line(d, h['trim'], 6) + brush(dark(c, .7), (-20, 4, -56, 40, 4)), 6)


def ponytail(h):
    c = h['hair']
    return Part().shape('M4,4 C-4,-26 -40,-28 -50,4 C-56,24 -58,42 -80,50 Q-64,56 -54,48 Q-56,66 -68,78 C-34,72 -26,44 -24,22 Q-20,4 -4,12Z', c,
                        brush(light(c, .55), (-8, -8, -44, 8, 3.4, 18)) + brush(dark(c, .7), (-30, 6, -52, 62, 2.4, -6), (-42, 14, -56, 48, 1.8, -3)), 7)


def braid(h):
    p, c = Part(), h['hair']
    p.shape('M-44,8 Q-62,-2 -78,8 L-68,11 L-76,20 Q-58,24 -44,16Z', h['sash'], depth=3)
    for x, y in ((-38, 11), (-27, 9), (-16, 5), (-5, 0)):
        p.shape(f'M{x + 8},{y - 6} Q{x - 3},{y - 10} {x - 11},{y + 2} Q{x},{y + 10} {x + 9},{y + 4}Z', c, line(f'M{x - 9},{y + 2} L{x + 4},{y - 1}', dark(c, .6), 1.3), 3)
    return p.shape(oval(-47, 12, 3.5, 6), h['trim'], depth=1)


def tail(h):
    c = h.get('tail_colour', h['skin'])
    if h['tail'] == 'scaled':
        # A reptile's tail: long, tapering to a point, with a row of plates along its top.
        d = 'M0,-6 C-30,-2 -56,4 -80,-8 Q-94,-16 -106,-34 Q-98,-6 -80,8 C-52,24 -24,22 0,12Z'
        p = Part()
        for x, y in ((-20, -4), (-40, -2), (-60, -4), (-78, -10)):
            p.shape(f'M{x + 8},{y + 2} L{x},{y - 12} L{x - 8},{y + 2}Z', h.get('horn', IVORY), depth=1)
        return p.shape(d, c, brush(light(c, .4), (-10, 10, -80, 0, 3, 6)) + line('M-6,2 Q-50,14 -96,-20', dark(c, .5), 1.6), 6)
    return Part().shape('M0,0 C-26,16 -48,12 -58,-6 Q-66,-24 -90,-28 L-84,-17 L-98,-14 Q-88,-6 -88,6 L-94,8 C-76,40 -30,40 0,12Z', c,
                        fill('M-104,-40 L-54,-40 L-60,0 L-69,-4 L-71,10 L-80,3 L-94,22Z', h.get('tail_tip', IVORY)))


def back_prop(h):
    p, kind = Part(), h['prop']
    if kind == 'glaive':
        p.shape('M-60,112 L-55,116 L64,-42 L59,-46Z', '#8a4a86', depth=2)
        p.shape('M57,-44 Q50,-80 86,-108 Q76,-84 88,-72 Q78,-68 78,-54 L66,-38Z', '#e3f1ff', fill('M62,-42 Q62,-78 86,-108 L96,-44Z', h['glow'], .55), 3)
        p.shape(oval(61, -42, 7), h['trim'], depth=2).shape('M-62,106 L-50,116 L-70,130Z', h['trim'], depth=2)
    elif kind == 'stacks':
        for x, y in ((-46, -48), (-64, -32)):
            p.shape(f'M{x + 2},{y - 4} Q{x - 6},{y - 20} {x},{y - 34} Q{x + 4},{y - 22} {x + 10},{y - 26} Q{x + 18},{y - 14} {x + 14},{y - 4}Z', h['glow'],
                    fill(oval(x + 8, y - 7, 4, 9), WHITE), 1)
            p.shape(poly([(x, y), (x + 16, y - 3), (x + 36, 30), (x + 18, 34)]), h['metal'], depth=5)
            p.shape(poly([(x - 4, y - 5), (x + 18, y - 9), (x + 20, y + 2), (x - 2, y + 6)]), h['sash'], depth=3)
    elif kind == 'lantern':
        p.shape('M30,110 L36,112 L-38,-52 Q-48,-72 -72,-60 L-70,-54 Q-52,-62 -44,-48Z', '#8a5238', depth=2)
        p.shape('M-76,-52 L-64,-52 L-64,-8 L-70,4 L-76,-8Z', h['sash'], depth=2)
        p.shape(oval(-70, -30, 15, 17), h['glow'], fill(oval(-68, -30, 7, 11), '#fffbe0') + line(oval(-70, -30, 8, 17), INK, 1), 4)
    elif kind == 'batwings':
        # Leathery wings: ribs splayed from one knuckle, the skin between them scalloped; the near wing larger.
        joint, tips, dips = (40, -70), [(112, -78), (110, -26), (82, 4), (46, 22)], [(78, -50), (70, -20), (50, -4), (22, 4)]
        for side, k in ((1, .7), (-1, .86)):
            c = h.get('wing', h['sash']) if side < 0 else dark(h.get('wing', h['sash']), .25)
            pt = lambda x, y: f'{side * x * k:.1f},{y * k:.1f}'
            d = f'M{side * 8},0 L{pt(*joint)} L{pt(*tips[0])}'
            for dip, tip in zip(dips, tips[1:] + [(8 / k, 16 / k)]):
                d += f' Q{pt(*dip)} {pt(*tip)}'
            ribs = ''.join(f'M{pt(*joint)} L{pt(*tip)} ' for tip in tips[1:])
            p.shape(d + 'Z', c, line(ribs, dark(c, .6), 2) + brush(light(c, .3), (side * 44 * k, -64 * k, side * 100 * k, -72 * k, 2)), 5)
            p.shape(f'M{pt(*joint)} L{pt(joint[0] - 4, joint[1] - 14)} L{pt(joint[0] + 6, joint[1] - 2)}Z', h.get('horn', IVORY), depth=1)
    elif kind == 'feathers':
        # Feathered wings: three rows of quills a side, white at the tips.
        for side, k in ((1, .82), (-1, 1)):
            c = h.get('wing', IVORY) if side < 0 else dark(h.get('wing', IVORY), .2)
            for i, (x, y, w) in enumerate(((118, -40, 16), (100, -4, 14), (76, 26, 12))):
                p.shape(sliver(side * 10, 4, side * x * k, y * k - 20, w * k, side * -10), c,
                        brush(WHITE, (side * 20, 0, side * x * k * .8, y * k * .8 - 16, 3, side * -6), o=.5), 3)
    else:
        # Wings of light: three blades a side.
        for side in (-1, 1):
            for x, y in ((92, 22), (112, -26), (88, -76)):
                p.shape(sliver(side * 12, 8, side * x, y, 19, side * 12), h['glow'], brush(WHITE, (side * 16, 6, side * x * .9, y * .9, 8, side * 12)), 1)
    return p



def weapon(h):
    """A weapon held in the hand: its shaft passes through the grip at 0,0."""
    p, kind = Part(), h['weapon']
    if kind == 'glaive':
        p.shape('M-70,-2.6 L64,-2.6 L64,2.6 L-70,2.6Z', '#8a4a86', depth=2)
        p.shape('M60,-4 Q92,-16 124,-4 Q104,-2 98,10 Q90,4 76,6 L62,4Z', '#e3f1ff', fill('M64,-2 Q96,-12 124,-4 L100,2Z', h['glow'], .55), 3)
        p.shape(oval(62, 0, 6), h['trim'], depth=2).shape('M-66,-5 L-78,0 L-66,5Z', h['trim'], depth=2)
    elif kind == 'hammer':
        # A long haft, so that the head swings clear of the fist.
        p.shape('M-30,-3 L76,-3 L76,3 L-30,3Z', '#7a5238', line('M-14,-3 L-14,3 M-20,-3 L-20,3', INK, 1.4), 2)
        p.shape('M76,-22 L100,-22 Q106,-22 106,-16 L106,16 Q106,22 100,22 L76,22 Q70,22 70,16 L70,-16 Q70,-22 76,-22Z', h['metal'],
                inked('M70,-8 L106,-8 L106,-2 L70,-2Z', h['trim'], 1.2) + brush(WHITE, (76, -16, 98, -16, 2.4), o=.6), 5)
        p.paint(fill(oval(88, 9, 4.5), h['glow']))
    elif kind == 'sword':
        p.shape('M-20,-3 L6,-3 L6,3 L-20,3Z', '#5a3a4a', line('M-14,-3 L-14,3 M-8,-3 L-8,3', INK, 1.2), 2)
        p.shape(oval(-22, 0, 5), h['trim'], depth=1)
        p.shape('M6,-14 L12,-14 L12,14 L6,14Z', h['trim'], depth=2)
        p.shape('M12,-5 L98,-4 L114,0 L98,4 L12,5Z', '#e3f1ff', fill('M14,-4 L98,-3 L114,0 L14,0Z', h['glow'], .45)
                + line('M16,0 L104,0', WHITE, 1.2), 3)
    elif kind == 'spear':
        p.shape('M-76,-2.4 L58,-2.4 L58,2.4 L-76,2.4Z', '#6a4a3a', line('M-10,-2.4 L-10,2.4 M-16,-2.4 L-16,2.4', INK, 1.4), 2)
        p.shape('M56,-7 L92,0 L56,7 L62,0Z', h['metal'], fill('M58,-6 L92,0 L62,0Z', WHITE, .5), 3)
        p.shape('M52,-3 Q46,-14 38,-16 Q46,-6 48,0Z', h['trim'], depth=1)
    return p
