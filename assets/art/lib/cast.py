"""The cast: each hero form and plain enemy as a build and a wardrobe, keyed as the game's tables key them.

`key` names the figure's sprites (`<key>/<part>`) and its portrait, `skin_name` the rig skin the tables ask for, and
`atlas` the atlas that holds it (`fighters_<atlas>`: a hero's three forms, or an enemy's variants, share one).
Builds (builds.py): `wide` fattens the torso, `limb` the arms, `leg` the legs, `skull` the head; `size` is the whole
figure's scale, applied by the game. The heroes are written in heroes.py, the plain enemies in enemies.py.
"""
from lib.enemies import ENEMIES
from lib.heroes import HERO_FORMS

CAST = HERO_FORMS + ENEMIES
BY_KEY = {h['key']: h for h in CAST}


def atlas(name):
    """Every figure drawn into `fighters_<name>`."""
    return [h for h in CAST if h['atlas'] == name]
