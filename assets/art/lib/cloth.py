"""The wardrobe's cloth and props: scarves, capes, coat tails, hair that trails, tails, back props and held weapons.

Cloth and hair are drawn streaming to -x from their root at 0,0, as they trail behind a hero who faces +x.
A held weapon lies along x through the grip at 0,0, its head at +x.
"""
from lib.figure import FighterPart
from lib.paint import INK, IVORY, WHITE, dark, fill, light, line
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
    return Part().shape('M0,0 C-26,16 -48,12 -58,-6 Q-66,-24 -90,-28 L-84,-17 L-98,-14 Q-88,-6 -88,6 L-94,8 C-76,40 -30,40 0,12Z', h['skin'],
                        fill('M-104,-40 L-54,-40 L-60,0 L-69,-4 L-71,10 L-80,3 L-94,22Z', IVORY))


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
    elif kind == 'spear':
        p.shape('M-76,-2.4 L58,-2.4 L58,2.4 L-76,2.4Z', '#6a4a3a', line('M-10,-2.4 L-10,2.4 M-16,-2.4 L-16,2.4', INK, 1.4), 2)
        p.shape('M56,-7 L92,0 L56,7 L62,0Z', h['metal'], fill('M58,-6 L92,0 L62,0Z', WHITE, .5), 3)
        p.shape('M52,-3 Q46,-14 38,-16 Q46,-6 48,0Z', h['trim'], depth=1)
    return p
