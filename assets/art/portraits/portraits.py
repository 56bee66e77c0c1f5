"""Head-and-shoulders portraits for the HUD and the hero cards: the rig's own chest and head, cropped to 128 square.

The picture is clear behind the figure, so each frame puts its own team colour behind it. `<key>_hit` is the same
portrait wincing, for a leader who is taking a beating.
"""
from lib import body, cloth, heads
from lib.cast import CAST
from lib.paint import at, uid
from lib.sprite import Sprite

SIZE = 128


def portrait(h, mood):
    skull = h.get('skull', 1)
    figure = hair(h) + at(-2, 86, body.chest(h).alone()) + shoulders(h) + at(0, 26, at(0, 0, heads.head(h, mood).alone(), skull))
    # Tall crests and helmets would push the face down; their tops are cut instead.
    return at(62, 60, figure, 1.22)


def shoulders(h):
    """A later form's shoulder plates, where the rig hangs them on the chest, so the forms tell apart here too."""
    if not h.get('pauldron'):
        return ''
    plate = body.pauldron(h).alone()
    return at(-2 + 21 * h['wide'], 40, plate, flip=-1) + at(-2 - 26 * h['wide'], 40, plate)


def hair(h):
    """A ponytail or braid hangs behind the head, from where the rig hangs it."""
    if h.get('ponytail'):
        return at(-22, -36, cloth.ponytail(h).alone(), r=-16)
    if h.get('braid'):
        return at(-34, -10, cloth.braid(h).alone(), r=-4)
    return ''


def shadow(body):
    """A hero not yet unlocked: only its outline, in the panels' deep indigo."""
    i = uid()
    return (f'<filter id="{i}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
            f'values="0 0 0 0 .16 0 0 0 0 .13 0 0 0 0 .42 0 0 0 1 0"/></filter><g filter="url(#{i})">{body}</g>')


def sprites():
    for h in CAST:
        yield Sprite(h['key'], SIZE, SIZE, portrait(h, 'set'))
        yield Sprite(f'{h["key"]}_hit', SIZE, SIZE, portrait(h, 'hit'))
        if h['key'] == h['atlas'] and h['skin_name'].endswith('_0'):
            yield Sprite(f'{h["key"]}_locked', SIZE, SIZE, shadow(portrait(h, 'set')))
