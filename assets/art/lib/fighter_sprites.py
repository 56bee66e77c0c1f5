"""Cuts a hero into the rig's sprites: for every part a colour picture and its fat ink silhouette.

Each part is drawn round its joint; its box (design units, joint at 0,0) is padded for the silhouette's ink, and the
joint becomes the sprite's pivot, so the rig hangs the picture straight on its bone.
"""
import math

from lib import body, cloth, heads
from lib.figure import SIL_INK
from lib.paint import at
from lib.sprite import Sprite

PAD = SIL_INK / 2 + 2
MOODS = ('set', 'hit', 'shout')
HANDS = ('fist', 'open', 'grip')
BACK_PROPS = dict(stacks=(-74, -88, -2, 40), lantern=(-90, -80, 40, 116), wings=(-128, -84, 128, 34),
                  glaive=(-74, -112, 100, 134), batwings=(-112, -80, 92, 28), feathers=(-124, -88, 102, 20))
WEAPONS = dict(glaive=(-82, -20, 128, 16), spear=(-80, -20, 96, 12), hammer=(-34, -24, 108, 24), sword=(-28, -16, 116, 16))


def part_sprites(name, part, box, scale=1):
    """The colour sprite and its silhouette, `scale` baked in."""
    x0, y0, x1, y1 = (v * scale for v in box)
    x0, y0, x1, y1 = math.floor(x0 - PAD), math.floor(y0 - PAD), math.ceil(x1 + PAD), math.ceil(y1 + PAD)
    w, h = x1 - x0, y1 - y0
    pivot = [round(-x0 / w, 4), round(-y0 / h, 4)]
    yield Sprite(name, w, h, at(-x0, -y0, part.colour, scale), pivot=pivot)
    yield Sprite(name + '_sil', w, h, at(-x0, -y0, part.silhouette(), scale), pivot=pivot)


def widened(box, k):
    x0, y0, x1, y1 = box
    return x0 * k, y0, x1 * k, y1


def head_sprites(h):
    skull = h.get('skull', 1)
    box = (-76, -126, 66, 54)
    for mood in MOODS:
        colour, silhouette = part_sprites(f'{h["key"]}/head_{mood}', heads.head(h, mood), box, skull)
        yield colour
        if mood == 'set':
            silhouette.name = f'{h["key"]}/head_sil'  # moods change the face, never the outline
            yield silhouette


def limb_sprites(h):
    k, limb, leg, wide = h['key'], h['limb'], h['leg'], h['wide']
    forearm = limb * h.get('gauntlet', 1) ** .7
    yield from part_sprites(f'{k}/chest', body.chest(h), widened((-50, -78, 52, 12), wide))
    yield from part_sprites(f'{k}/pelvis', body.pelvis(h), widened((-30, -20, 30, 52), wide))
    yield from part_sprites(f'{k}/upperArm', body.upper_arm(h), widened((-16, -18, 17, 48), limb))
    yield from part_sprites(f'{k}/forearm', body.forearm(h), widened((-18, -12, 16, 42), forearm))
    if h.get('pauldron'):
        yield from part_sprites(f'{k}/pauldron', body.pauldron(h), widened((-40, -32, 24, 26), max(limb, .9)))
    hand_scale = (.45 + .62 * limb) * h.get('gauntlet', 1)
    for kind in HANDS:
        yield from part_sprites(f'{k}/hand_{kind}', body.hand(h, kind), (-24, -5, 30, 44), hand_scale)
    yield from part_sprites(f'{k}/thigh', body.thigh(h), widened((-28, -22, 28, 64), leg))
    yield from part_sprites(f'{k}/shin', body.shin(h), widened((-22, -16, 22, 52), leg))
    for kind in ('side', 'front'):
        yield from part_sprites(f'{k}/foot_{kind}', body.foot(h, kind), widened((-26, -9, 44, 26), max(leg, .88)))


def extra_sprites(h):
    k = h['key']
    if h.get('braid'):
        yield from part_sprites(f'{k}/hair', cloth.braid(h), (-82, -16, 2, 26))
    elif h.get('ponytail'):
        yield from part_sprites(f'{k}/hair', cloth.ponytail(h), (-84, -32, 10, 82))
    if h.get('scarf'):
        yield from part_sprites(f'{k}/scarf', cloth.scarf(h), (-122, -24, 6, 46))
    if h.get('cape'):
        yield from part_sprites(f'{k}/cape', cloth.cape(h), widened((-104, -12, 20, 136), h['wide'] ** .5))
    if h.get('coat'):
        yield from part_sprites(f'{k}/coat', cloth.coat_tail(h), widened((-82, -16, 12, 60), h['wide']))
    if h.get('tail'):
        yield from part_sprites(f'{k}/tail', cloth.tail(h), (-108, -44, 6, 42) if h['tail'] != 'scaled' else (-108, -48, 6, 26))
    if h.get('prop'):
        yield from part_sprites(f'{k}/backProp', cloth.back_prop(h), BACK_PROPS[h['prop']])
    if h.get('weapon'):
        yield from part_sprites(f'{k}/weapon', cloth.weapon(h), WEAPONS[h['weapon']])


def hero_sprites(h):
    yield from head_sprites(h)
    yield from limb_sprites(h)
    yield from extra_sprites(h)
