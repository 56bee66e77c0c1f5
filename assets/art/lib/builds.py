"""Builds and forms: the proportions a wardrobe starts from, and how a hero grows grander with each rank-up.

A hero is written once, as its first form; `forms` derives the other two. The second form takes armour (shoulder
plates, heavier gauntlets, a tabard), the third a crown, a cape and wings of light, and both grow the figure a
little, so the gallery reads as a climb. A hero's own changes for a form are laid over what `forms` gives it.
"""
from lib.paint import GOLD

NORMAL = dict(wide=1, limb=1, leg=1, size=1)
SLIM = dict(wide=.84, limb=.76, leg=.84, size=.97)
HEAVY = dict(wide=1.42, limb=1.38, leg=1.2, size=1.05, skull=.94)
TINY = dict(wide=.9, limb=.78, leg=.8, size=.84, skull=1.12)
GIANT = dict(wide=1.55, limb=1.5, leg=1.3, size=1.12, skull=.88)


def grown(h, k):
    return dict(wide=h['wide'] * k, limb=h['limb'] * k, size=round(h['size'] * (1 + (k - 1) * .5), 3),
                gauntlet=round(h.get('gauntlet', 1) * k, 3))


def armoured(h):
    """The second form: shoulder plates and a tabard over the first form's clothes."""
    extra = dict(pauldron=h.get('pauldron') or 'round', tabard=h.get('tabard') or h['sash'])
    return h | grown(h, 1.05) | extra


def crowned(h):
    """The third form: spiked plates, a crown, a cape and gold trim; wings unless the hero carries something."""
    extra = dict(pauldron='spiked', crown=1, cape=h.get('cape') or h['sash'], trim=GOLD)
    if not h.get('prop'):
        extra['prop'] = 'wings'
    return h | grown(h, 1.04) | extra


def forms(base, second=None, third=None):
    """The three forms of a hero, keyed `<name>`, `<name>_1`, `<name>_2`, all in the atlas of its name."""
    name = base['key']
    first = dict(base, atlas=name, skin_name=f'{name}_0')
    middle = armoured(first) | (second or {}) | dict(key=f'{name}_1', skin_name=f'{name}_1')
    last = crowned(middle) | (third or {}) | dict(key=f'{name}_2', skin_name=f'{name}_2')
    return [first, middle, last]
