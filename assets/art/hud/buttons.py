"""The fight's round buttons: a light ink-ringed rim, a gradient face lit from above, and the move's glyph.

The attack button is the big one under the right thumb; the six skills ring it. Every button's pivot is its
circle's centre. `cooldown_shade` is laid over a skill while it recharges, swept away as the time runs out, and
`cooldown_ring` edges the sweep; the glyphs keep their ink edge and white face, so they still read beneath it.
"""
from _glyphs import glyph
from lib.paint import CYAN, GOLD, VIOLET, WELL, at, fill, line
from lib.scenery import glow
from lib.shapes import oval, star, twinkle
from lib.sprite import Sprite
from lib.widgets import round_button as face

SKILLS = (('charge', '#2cc868'), ('block', '#3a8cff'), ('teleport', VIOLET), ('blast', '#ff7a28'),
          ('beam', '#14b8e8'), ('ultimate', '#ff3a78'))


def round_sprite(name, r, body, reach=None):
    """A sprite whose centre is the button's: `reach` is how far its art goes past the rim (a glow, a drop)."""
    reach = reach or r + 9
    side = 2 * reach
    return Sprite(name, side, side, at(reach, reach, body), pivot=[.5, .5])


def attack():
    art = fill(star(57, 38, 10), '#fff4b0', .75) + at(0, -2, glyph('attack'), 1.12, 24)
    return round_sprite('button_attack', 64, glow(0, 0, 96, GOLD, .5) + face(64, '#ffb81c', art), 98)


def skill(name, c):
    art = at(0, 0, glyph(name), .9)
    if name == 'ultimate':
        art += line(oval(0, 0, 34), GOLD, 4.5) + twinkle(24, -26, 11)
    return round_sprite(f'button_{name}', 36, face(36, c, art))


def sprites():
    yield attack()
    for name, c in SKILLS:
        yield skill(name, c)
    yield round_sprite('ultimate_ready', 36, glow(0, 0, 74, '#ffd040'), 76)
    yield round_sprite('cooldown_shade', 36, fill(oval(0, 0, 31.5), WELL, .56))
    yield round_sprite('cooldown_ring', 36, line(oval(0, 0, 34), CYAN, 4.5))
