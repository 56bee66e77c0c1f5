"""The campaign road's pictures: level medallions and the boss's crest, the marker over the next level, the boss's
chest, the three boosters, the hooded stranger who stands in for a fighter with no portrait yet, and the burst
behind the versus slam. Names and numbers are the game's text, drawn over these, never baked in.
"""
from lib.cel import Part, gem_stud
from lib.paint import CYAN, GOLD, GREEN, INK, RED, WHITE, at, blur, clip, fade, fill, grad, inked, line, mix
from lib.scenery import glow, rays
from lib.shapes import box, oval, polar, poly, star, twinkle
from lib.sprite import Sprite


def medallion(r, top, bottom, rim):
    """A round stone: a rock base under it so that it reads as a stop on the road, a metal rim and a bevelled face."""
    p = Part()
    p.shape('M%.1f,%.1f Q0,%.1f %.1f,%.1f Q%.1f,%.1f 0,%.1f Q%.1f,%.1f %.1f,%.1fZ' % (
        -r * .9, r * .55, r * 1.5, r * .9, r * .55, r * .55, r * 1.25, r * 1.42, -r * .55, r * 1.25, -r * .9, r * .55),
        '#6b5aa8', line('M%.1f,%.1f L%.1f,%.1f' % (-r * .3, r * .95, -r * .1, r * 1.2), '#3b2f78', 2), 4)
    p.shape(oval(0, 0, r), rim, depth=4)
    p.shape(oval(0, 0, r * .8), grad(top, bottom), fill(oval(-r * .25, -r * .35, r * .42, r * .22), WHITE, .28), 5)
    return p


def level_node():
    p = medallion(46, '#5b7cff', '#2a2a9c', GOLD)
    return at(60, 56, p.alone())


def boss_node():
    """The boss's stone is crimson and wears a horned crest of our own design above it."""
    p = medallion(48, '#ff5a6a', '#a0123c', GOLD)
    p.shape('M-40,-30 Q-58,-62 -30,-78 Q-38,-56 -18,-44Z', '#f4ead8', depth=3)
    p.shape('M40,-30 Q58,-62 30,-78 Q38,-56 18,-44Z', '#f4ead8', depth=3)
    p.shape('M-22,-14 Q0,-30 22,-14 L16,10 Q0,20 -16,10Z', '#2a1240', fill('M-13,-6 L-4,-3 L-6,2 L-14,0Z M13,-6 L4,-3 L6,2 L14,0Z', '#ffd34a'), 3)
    p.paint(gem_stud(0, -36, 7, CYAN))
    return at(70, 84, p.alone())


def target_ring():
    """A gold ring with studs and a soft halo outside it; its middle stays clear for the level it circles."""
    halo = f'<path d="{oval(85, 85, 84)} {oval(85, 85, 70)}" fill-rule="evenodd" fill="{GOLD}" fill-opacity=".35"/>'
    ring = f'<path d="{oval(85, 85, 76)} {oval(85, 85, 66)}" fill-rule="evenodd" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
    studs = ''.join(fill(oval(*polar(71, a, 85, 85), 4), WHITE) for a in range(0, 360, 45))
    return blur(3, halo) + ring + studs


def target_arrow():
    p = Part().shape('M-24,-30 L24,-30 L24,0 L38,0 L0,36 L-38,0 L-24,0Z', GOLD, fill('M-16,-24 L-6,-24 L-6,2 L-16,2Z', WHITE, .45), 4)
    return at(40, 40, p.alone(), .9)


def chest():
    p = Part()
    p.shape(box(-26, -6, 52, 28, 4), '#c8742c', inked(box(-4, -8, 8, 14, 2), GOLD), 4)
    p.shape('M-26,-4 Q-26,-26 0,-26 Q26,-26 26,-4Z', '#e08a3a', line('M-14,-24 L-14,-4 M14,-24 L14,-4', '#8a4a1c', 3), 4)
    p.paint(gem_stud(0, 8, 5, RED))
    return at(34, 32, p.alone())


def booster_dmg():
    """A fist that bursts through a red star."""
    p = Part().shape(star(44, 24, 8), RED, depth=6)
    p.shape('M-20,-14 Q-20,-24 -10,-24 L14,-24 Q24,-24 24,-12 L24,10 Q24,22 10,22 L-12,22 Q-22,22 -22,10Z', '#ffd0a0',
            line('M-10,-24 L-10,-10 M2,-24 L2,-10 M13,-24 L13,-10 M-20,0 L6,0', '#b06a40', 2.5), 5)
    return at(60, 60, p.alone())


def booster_hp():
    heart = 'M0,30 C-40,4 -44,-24 -22,-30 C-10,-33 -2,-24 0,-18 C2,-24 10,-33 22,-30 C44,-24 40,4 0,30Z'
    p = Part().shape(heart, '#ff4f7a', fill(oval(-16, -16, 9, 6), WHITE, .55), 6)
    p.shape('M-6,-12 L6,-12 L6,-2 L16,-2 L16,10 L6,10 L6,20 L-6,20 L-6,10 L-16,10 L-16,-2 L-6,-2Z', GREEN, depth=2)
    return at(60, 58, p.alone())


def booster_ki():
    p = Part().shape(oval(0, 0, 40), grad('#9af4ff', '#1a8ad8'), fill(oval(-12, -16, 14, 8), WHITE, .5), 6)
    p.shape('M6,-34 L-18,4 L-2,4 L-10,34 L18,-6 L2,-6Z', '#fff27a', depth=2)
    return glow(60, 60, 58, CYAN, .5) + at(60, 60, p.alone())


# Cloak, hood and eyes of the strangers: fighters without a portrait of their own each get one of these, always the
# same one for the same fighter.
STRANGERS = [('#4a3f8c', '#2a2160', '#8ff6ff'), ('#8c3f4a', '#4a1a2a', '#ffd34a'), ('#2f6a5a', '#163a32', '#b8ff7a'),
             ('#8a6a2a', '#4a3414', '#ff8a3a'), ('#3a5a9a', '#1c2c5a', '#ff6aa0'), ('#5a5a6a', '#2a2a3a', '#c8a0ff')]


def stranger(cloak, hood, eye):
    """A hooded wanderer with two glowing eyes: the face of a fighter who has no portrait yet."""
    p = Part().shape('M-46,64 Q-44,4 -20,-18 Q-30,-52 0,-60 Q30,-52 20,-18 Q44,4 46,64Z', cloak,
                     fill('M-30,64 Q-28,18 0,8 Q28,18 30,64Z', mix(cloak, INK, .25)), 6)
    p.shape('M-24,-22 Q-24,-52 0,-54 Q24,-52 24,-22 Q20,2 0,6 Q-20,2 -24,-22Z', hood, fill(oval(0, -16, 16, 14), '#120d3a'), 4)
    eyes = fill(oval(-7, -18, 4, 2.6) + ' ' + oval(7, -18, 4, 2.6), eye)
    return at(64, 68, p.alone() + glow(0, -18, 16, eye, .8) + eyes)


def vs_burst():
    body = rays(110, 90, 120, 14, GOLD, .7) + glow(110, 90, 90, '#ff8a3a', .8)
    shard = poly([polar(r, a * 360 / 16, 110, 90) for a, r in enumerate((78, 40) * 8)])
    return body + inked(shard, grad('#fff27a', '#ff7a1a'), 5) + fill(star(30, 12, 4, 60, 40), WHITE, .7)


def hand():
    """A white glove pointing down at what to press."""
    p = Part()
    p.shape('M-8,-40 Q-8,-48 0,-48 Q8,-48 8,-40 L8,6 L-8,6Z', WHITE, depth=3)
    p.shape('M-24,-6 Q-26,-22 -12,-20 L22,-20 Q32,-20 30,-6 L28,18 Q26,32 10,32 L-8,32 Q-24,32 -24,16Z', WHITE,
            line('M-10,-20 L-10,-6 M4,-20 L4,-6 M18,-20 L18,-6', '#9aa6d0', 2.5), 5)
    p.shape(box(-22, 30, 48, 14, 4), '#5a7cff', depth=2)
    return at(40, 52, p.alone(), 1, 180)


def back_arrow():
    p = Part().shape('M-26,0 L2,-26 L2,-11 L26,-11 L26,11 L2,11 L2,26Z', WHITE, depth=3)
    return at(36, 36, p.alone())


def sprites():
    yield Sprite('level_node', 120, 130, level_node())
    yield Sprite('level_node_boss', 140, 160, boss_node())
    yield Sprite('level_ring', 170, 170, target_ring())
    yield Sprite('level_arrow', 80, 80, target_arrow())
    yield Sprite('boss_chest', 68, 60, chest())
    yield Sprite('booster_dmg', 120, 120, booster_dmg())
    yield Sprite('booster_hp', 120, 120, booster_hp())
    yield Sprite('booster_ki', 120, 120, booster_ki())
    yield Sprite('foe_unknown', 128, 128, stranger(*STRANGERS[0]))
    for i, colours in enumerate(STRANGERS):
        yield Sprite(f'foe_unknown_{i}', 128, 128, stranger(*colours))
    yield Sprite('vs_burst', 220, 180, vs_burst())
    yield Sprite('icon_back', 72, 72, back_arrow())
    yield Sprite('hand_point', 80, 104, hand())
