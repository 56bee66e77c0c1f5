"""The skill buttons' icons: each hero's beam and ultimate, drawn as a round button in the hero's ki colour with a
picture of what the skill does, inked like the fighters so that it still reads under a cooldown.

`<hero>_beam` and `<hero>_ultimate` are the buttons; `<hero>_ultimate_level` is the ultimate still locked by the
hero's level, a padlock over it. The kind of each hero's skills follows the skill classes the fight gives them.
"""
from lib.cel import Part
from lib.heroes import HEROES
from lib.paint import GOLD, INK, STEEL, WHITE, at, dark, fill, grad, inked, light, line
from lib.shapes import box, oval, poly, sliver, star, twinkle
from lib.sprite import Sprite
from lib.widgets import round_button

SIZE = 96
RADIUS = 40


def beam(c):
    p = Part()
    p.shape('M-34,-10 L22,-16 L34,0 L22,16 L-34,10Z', c, line('M-30,0 L26,0', WHITE, 6), 3)
    p.shape(oval(-30, 0, 12), light(c, .5), fill(oval(-30, 0, 6), WHITE), 2)
    return p.alone()


def sweep(c):
    """A beam swung down in an arc from overhead."""
    p = Part()
    p.shape('M-26,30 L-14,36 L30,-24 L18,-32Z', c, line('M-20,33 L24,-28', WHITE, 4), 3)
    p.shape(oval(-20, 32, 9), light(c, .5), fill(oval(-20, 32, 4), WHITE), 2)
    return p.alone() + line('M-30,-30 Q-4,-36 10,-34 M-34,-16 Q-20,-22 -6,-22', WHITE, 3)


def strike(c):
    """Crossed slashes with a burst where they meet."""
    p = Part()
    p.shape(sliver(-30, -26, 30, 26, 7, 4), light(c, .6), depth=2)
    p.shape(sliver(30, -26, -30, 26, 7, -4), WHITE, depth=2)
    p.shape(star(14, 6, 4), GOLD, fill(star(7, 3, 4), WHITE), 2)
    return p.alone()


def rush(c):
    """The fighter's own fist thrown through the air, speed lines behind it."""
    p = Part()
    p.shape('M-8,-16 L14,-16 Q24,-16 24,-6 L24,8 Q24,18 14,18 L-8,18Z', light(c, .5), line('M8,-16 L8,18 M-8,-4 L8,-4 M-8,6 L8,6', INK, 1.6), 4)
    return p.alone() + line('M-36,-12 L-16,-12 M-40,0 L-14,0 M-36,12 L-16,12', WHITE, 4)


def fist(c):
    """A giant fist of energy."""
    p = Part()
    p.shape('M-24,-22 L16,-22 Q30,-22 30,-8 L30,14 Q30,28 16,28 L-24,28 Q-30,28 -30,20 L-30,-14 Q-30,-22 -24,-22Z', c,
            line('M-30,-6 L20,-6 M-30,8 L22,8 M0,-22 L0,28', INK, 2) + fill(oval(-14, -12, 6, 4), WHITE, .7), 4)
    return p.alone()


def sphere(c):
    """A sphere of force rising off the ground."""
    p = Part()
    p.shape(oval(0, -6, 26), c, fill(oval(-8, -14, 9), light(c, .6)), 6)
    return p.alone() + line('M-14,34 L-14,22 M0,34 L0,20 M14,34 L14,22', WHITE, 3)


def falling_block(c):
    p = Part()
    p.shape(box(-26, -34, 52, 38, 6), grad('#b8c2e0', '#5a6288'), line('M-6,-28 L2,-14 L-4,0', INK, 3), 5)
    p.shape(poly([(-30, 30), (30, 30), (22, 20), (-22, 20)]), dark(c, .3), depth=2)
    return p.alone() + line('M-20,10 L-20,16 M0,8 L0,16 M20,10 L20,16', WHITE, 3)


def blade_rain(c):
    p = Part()
    for x, y in ((-22, -20), (4, -28), (-8, 6), (18, -2)):
        p.shape(f'M{x},{y - 14} L{x + 4},{y + 8} L{x},{y + 16} L{x - 4},{y + 8}Z', grad(WHITE, STEEL), depth=2)
    return p.alone() + line('M-30,34 L30,34', light(c, .4), 3)


def lightning(c):
    p = Part()
    p.shape('M8,-36 L-16,4 L-2,4 L-10,36 L18,-8 L4,-8 L14,-36Z', light(c, .55), fill('M6,-30 L-8,0 L2,0Z', WHITE), 4)
    return p.alone()


def volley(c):
    p = Part()
    for x, y, r in ((-18, 12, 10), (0, -6, 12), (20, -22, 9)):
        p.shape(oval(x, y, r), c, fill(oval(x - r * .3, y - r * .3, r * .4), WHITE), 3)
    return p.alone()


def pair(c):
    """A strike that splits in two and comes back as one: two orbs, one trailing the other."""
    p = Part()
    p.shape(oval(-14, 10, 13), c, fill(oval(-18, 6, 5), WHITE), 3)
    p.shape(oval(16, -14, 10), GOLD, fill(oval(13, -17, 4), WHITE), 3)
    return p.alone() + line('M-2,-2 Q6,-14 4,-22', WHITE, 3)


ICONS = dict(beam=beam, sweep=sweep, strike=strike, rush=rush, fist=fist, sphere=sphere, falling_block=falling_block,
             blade_rain=blade_rain, lightning=lightning, volley=volley, pair=pair)

# What each skill class shows on its button.
KINDS = dict(
    Kameha='beam', UltraHashirama='beam', KameAizen2='beam', FingerBeam='beam', UltraBeamVegeto='sweep',
    UltimateAizen='sphere', UltraGenki='sphere', UltimateCifer='sphere', UltraHagoromo='falling_block',
    UltraOrochi='blade_rain', UltraSasuke='blade_rain', SkillLighNight='lightning', UltraKakashi='lightning',
    KameHashirama='volley', UltraDS='volley', KameIshida='volley', KameHitsugaya='volley', KameSado='fist',
    UltimateSado='fist', UltraMinato='pair', UltraZeno='pair', KameIkkaku='rush', KameRenji='rush', KameShinji='rush',
    KameAizen='rush', UltimateKenpachi='rush')
# Each fighter's beam and ultimate, as the fight casts them.
SKILLS = dict(
    ardenix=('Kameha', 'UltraBeamVegeto'), bellwyn=('KameIchigo', 'UltimateAizen'), brundt=('KameRukia', 'UltraHagoromo'),
    corbel=('KameHitsugaya', 'UltraOrochi'), fenvara=('KameAizen', 'UltraDS'), gorrum=('KameAizen2', 'UltraSasuke'),
    gristan=('KameSado', 'UltraMinato'), haldek=('KameHashirama', 'UltraZeno'), imbra=('KameIshida', 'UltraKakashi'),
    iskaro=('SkillLighNight', 'UltraSanji'), jorvek=('Kameha', 'UltraTruks'), kazurei=('Kameha', 'UltimateByakuya'),
    kiln9=('KameIchigo', 'UltimateIchigo'), lumeva=('KameRukia', 'UltimateIkkaku'), mirren=('KameHitsugaya', 'UltimateIshida'),
    mokkar=('KameByakuya', 'UltimateKenpachi'), noctel=('KameCifer', 'UltimateShinji'), nyreth=('KameGrimmjow', 'UltraBeamVegeto'),
    okken=('KameIkkaku', 'UltimateAizen'), ombry=('KameRenji', 'UltraHagoromo'), oskel=('KameShinji', 'UltraOrochi'),
    pyrrax=('KameAizen', 'UltraGenki'), quenna=('KameAizen2', 'UltimateSado'), rivan=('Kameha', 'UltraBeamVegeto'),
    ruskeld=('KameHashirama', 'UltimateCifer'), sayelle=('KameIshida', 'HitsugayaUltimate'),
    seravelle=('SkillLighNight', 'UltraHashirama'), solvaar=('Kameha', 'UltraDS'), tallowen=('Kameha', 'UltraSasuke'),
    tembra=('KameIchigo', 'UltraMinato'), tiamora=('KameRukia', 'UltraZeno'), torvash=('KameHitsugaya', 'UltraKakashi'),
    ullamae=('KameByakuya', 'UltraSanji'), veska=('KameCifer', 'UltraTruks'), voltrane=('KameGrimmjow', 'UltimateByakuya'),
    xanthra=('KameIkkaku', 'UltimateIchigo'), zephine=('KameRenji', 'UltimateIkkaku'))


def kind(skill):
    return KINDS.get(skill, 'strike')


def button(c, art, ultimate):
    rim = line(oval(0, 0, RADIUS - 3), GOLD, 4.5) + twinkle(28, -28, 11) if ultimate else ''
    return round_button(RADIUS, c, at(0, 0, art, .9) + rim)


def padlock():
    body = inked(box(-14, -2, 28, 22, 4), GOLD, 3) + fill(oval(0, 7, 3.4), INK) + line('M0,8 L0,14', INK, 2.6)
    return at(22, 22, line('M-9,-2 L-9,-10 Q-9,-19 0,-19 Q9,-19 9,-10 L9,-2', INK, 8) + line('M-9,-2 L-9,-10 Q-9,-19 0,-19 Q9,-19 9,-10 L9,-2', STEEL, 4) + body)


def sprites():
    centre = SIZE / 2
    for h in HEROES:
        beam_skill, ultimate_skill = SKILLS[h['key']]
        c = h['glow']
        yield Sprite(f'{h["key"]}_beam', SIZE, SIZE, at(centre, centre, button(c, ICONS[kind(beam_skill)](c), False)))
        ultimate = button(c, ICONS[kind(ultimate_skill)](c), True)
        yield Sprite(f'{h["key"]}_ultimate', SIZE, SIZE, at(centre, centre, ultimate))
        yield Sprite(f'{h["key"]}_ultimate_level', SIZE, SIZE, at(centre, centre, ultimate + padlock()))
