"""Writes assets/rigs/fighter.json, the rig every fighter shares: bones, slots, one skin per hero, animations; and
beside it fighter_sizes.json, each skin's scale for the whole figure (a build's size, which no sprite can carry).

    fighter_rig.py [OUT.json]

Poses are written as a fight animator thinks of them, in world angles (0 hangs down, 90 points forward, degrees
clockwise on screen) for each limb, and `lean`, `hips`, `nod` and `wind` for the torso, pelvis, head and cloth. They
are turned here into the rig's local, counter-clockwise, y-up rotations, as offsets from the rest pose.
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / 'assets' / 'art'))
from lib.cast import CAST  # noqa: E402

UPPER_ARM, FOREARM, THIGH, SHIN = 37, 34, 51, 46

# name, parent, x, y (y up, in the parent's frame at rest), length
BONES = [
    ('pelvis', None, 0, 0, 0), ('chest', 'pelvis', 0, 9, 62), ('head', 'chest', 2, 62, 60),
    ('hair', 'head', -28, 48, 0), ('scarf', 'chest', -8, 57, 0), ('cape', 'chest', -8, 57, 0),
    ('backProp', 'chest', -8, 57, 0), ('coat', 'pelvis', 0, 0, 0), ('tail', 'pelvis', 0, 0, 0),
    ('upperArmL', 'chest', -26, 46, UPPER_ARM), ('forearmL', 'upperArmL', 0, -UPPER_ARM, FOREARM),
    ('handL', 'forearmL', 0, -FOREARM, 20), ('weaponL', 'handL', 0, -14, 0), ('pauldronL', 'chest', -26, 46, 0),
    ('upperArmR', 'chest', 21, 46, UPPER_ARM), ('forearmR', 'upperArmR', 0, -UPPER_ARM, FOREARM),
    ('handR', 'forearmR', 0, -FOREARM, 20), ('weaponR', 'handR', 0, -14, 0), ('pauldronR', 'chest', 21, 46, 0),
    ('thighL', 'pelvis', -9, -4, THIGH), ('shinL', 'thighL', 0, -THIGH, SHIN), ('footL', 'shinL', 0, -SHIN, 20),
    ('thighR', 'pelvis', 9, -4, THIGH), ('shinR', 'thighR', 0, -THIGH, SHIN), ('footR', 'shinR', 0, -SHIN, 20),
]

# Back to front. Each group draws its silhouettes and then its colours, so its parts join seamlessly inside it
# while its ink still cuts it off from everything drawn before. "R" is the far side of a fighter facing right.
GROUPS = [
    ['backProp'], ['cape'], ['scarf'], ['tail'], ['coat'], ['hair'],
    ['upperArmR', 'pauldronR', 'forearmR', 'weaponR', 'handR'],
    ['thighR', 'footR', 'shinR'],
    ['thighL', 'footL', 'shinL', 'chest', 'pelvis'],
    ['head'],
    ['upperArmL', 'pauldronL', 'forearmL', 'weaponL', 'handL'],
]

def part_of(slot):
    return slot[:-1] if slot[-1] in 'LR' else slot


def attachments(slot):
    """The picture a slot shows at rest, and the pictures it can switch to (attachment name -> sprite part)."""
    base = part_of(slot)
    if base == 'head':
        return 'set', {m: f'head_{m}' for m in ('set', 'hit', 'shout')}
    if base == 'hand':
        return 'fist', {k: f'hand_{k}' for k in ('fist', 'open', 'grip')}
    if base == 'foot':
        return ('front' if slot == 'footL' else 'side'), {k: f'foot_{k}' for k in ('side', 'front')}
    return base, {base: base}


def sil_attachments(slot):
    rest, pictures = attachments(slot)
    if part_of(slot) == 'head':
        return 'head', {'head': 'head_sil'}  # the moods share one outline
    return rest, {name: picture + '_sil' for name, picture in pictures.items()}


# World-angle poses. Arms are (upper, fore, hand, picture), legs (thigh, shin, foot, picture). `coat` turns the coat
# tails on their own, when they must not swing with the hips. A pose may `stretch` limb bones along their length,
# the hand after them keeping its own size. `x` and `y` move the pelvis (y up).
REST = dict(hips=0, lean=9, nod=4, wind=-16, mood='set', x=0, y=0,
            arm_n=(-54, 48, 66, 'fist'), arm_f=(46, 142, 156, 'fist'),
            leg_n=(-27, -31, 0, 'front'), leg_f=(46, -6, 0, 'side'))


def pose(**changes):
    return dict(REST, **changes)


POSES = dict(
    rest=REST,
    breathe=pose(lean=11, nod=6, wind=-24, y=-3, arm_n=(-50, 44, 62, 'fist'), arm_f=(42, 136, 150, 'fist'),
                 leg_n=(-24, -34, -4, 'front'), leg_f=(42, -10, -4, 'side')),
    wind_up=pose(hips=-8, lean=-4, nod=0, wind=-8, mood='shout', x=-4,
                 arm_n=(-40, 60, 70, 'fist'), arm_f=(-20, 150, 160, 'fist'), leg_n=(-30, -36, -6, 'front')),
    strike=pose(hips=16, lean=32, nod=10, wind=14, mood='shout', x=10, y=-2, stretch=dict(upperArmR=1.08, forearmR=1.16),
                arm_n=(-84, 20, 50, 'fist'), arm_f=(96, 96, 96, 'fist'),
                leg_n=(-48, -64, -26, 'side'), leg_f=(76, -6, 0, 'side')),
    follow=pose(hips=18, lean=36, nod=12, wind=24, mood='shout', x=13, y=-2, stretch=dict(upperArmR=1.05, forearmR=1.1),
                arm_n=(-88, 16, 44, 'fist'), arm_f=(101, 99, 99, 'fist'),
                leg_n=(-50, -66, -28, 'side'), leg_f=(78, -4, 0, 'side')),
    recoil=pose(hips=-34, lean=-38, nod=-46, wind=6, mood='hit', x=-14, y=4,
                arm_n=(-34, 14, 30, 'open'), arm_f=(152, 124, 104, 'open'),
                leg_n=(38, 2, -38, 'side'), leg_f=(80, 34, -4, 'side')),
    reel=pose(hips=-18, lean=-20, nod=-24, wind=-4, mood='hit', x=-10, y=2,
              arm_n=(-44, 24, 40, 'open'), arm_f=(110, 120, 110, 'open'),
              leg_n=(14, -12, -20, 'side'), leg_f=(66, 14, -4, 'side')),
    # Flight: the body laid along the way it goes, the far fist leading, the legs trailing in line.
    fly=pose(hips=58, lean=54, nod=12, wind=4, coat=-14, mood='set', y=10,
             arm_n=(-24, -52, -66, 'fist'), arm_f=(118, 122, 124, 'fist'),
             leg_n=(-48, -60, -84, 'side'), leg_f=(-30, -66, -92, 'side')),
    fly_flutter=pose(hips=56, lean=52, nod=10, wind=14, coat=-4, mood='set', y=12,
                     arm_n=(-22, -48, -62, 'fist'), arm_f=(116, 121, 124, 'fist'),
                     leg_n=(-52, -66, -88, 'side'), leg_f=(-34, -74, -96, 'side')),
)


def local_rotations(p):
    """The rig's local rotations (counter-clockwise, y up) for a world-angle pose."""
    r = dict(pelvis=-p['hips'], chest=p['hips'] - p['lean'], head=p['lean'] - p['nod'],
             scarf=p['lean'] - p['wind'], cape=p['lean'] - p['wind'], backProp=0,
             coat=p['hips'] - p.get('coat', p['wind'] * .6 + p['hips']), tail=p['hips'] - p['wind'], hair=p['nod'] - p['wind'])
    for side, arm in (('L', p['arm_n']), ('R', p['arm_f'])):
        a, b, c, _ = arm
        r |= {f'upperArm{side}': a + p['lean'], f'forearm{side}': b - a, f'hand{side}': c - b, f'weapon{side}': 0,
              f'pauldron{side}': a * .25 + p['lean'] * .4}
    for side, leg in (('L', p['leg_n']), ('R', p['leg_f'])):
        a, b, c, _ = leg
        r |= {f'thigh{side}': a + p['hips'], f'shin{side}': b - a, f'foot{side}': c - b}
    return r


def pictures(p):
    """The attachment each switching slot shows in a pose."""
    out = {'head': p['mood']}
    for side, arm, leg in (('L', p['arm_n'], p['leg_n']), ('R', p['arm_f'], p['leg_f'])):
        out[f'hand{side}'], out[f'foot{side}'] = arm[3], leg[3]
    return out


def bones_json():
    rest = local_rotations(REST)
    out = []
    for name, parent, x, y, length in BONES:
        bone = {'name': name}
        if parent:
            bone['parent'] = parent
        bone |= {'length': length, 'x': x, 'y': y, 'rotation': round(rest[name], 2)}
        out.append(bone)
    return out


def slots_json():
    colour, silhouettes = [], []
    for group in GROUPS:
        for slot in group:
            bone = slot
            silhouettes.append({'name': slot + '_sil', 'bone': bone, 'attachment': sil_attachments(slot)[0]})
            colour.append({'name': slot, 'bone': bone, 'attachment': attachments(slot)[0]})
        yield from silhouettes
        yield from colour
        colour, silhouettes = [], []


def skin_json(hero, sprite_names):
    """Every slot the hero has a picture for; a slot whose picture is missing stays empty for this hero."""
    skin = {}
    for slot in (slot for group in GROUPS for slot in group):
        for slot_name, (_, names) in ((slot, attachments(slot)), (slot + '_sil', sil_attachments(slot))):
            entries = {name: f'{hero["key"]}/{held(hero, slot, picture)}' for name, picture in names.items()}
            entries = {name: {'sprite': f'fighters_{hero["key"]}/{sprite}'} | hair_offset(hero, slot)
                       for name, sprite in entries.items() if sprite in sprite_names and not far_weapon(slot)}
            if entries:
                skin[slot_name] = entries
    return skin


def held(hero, slot, picture):
    """A hand that holds a weapon closes round it: its fist is the grip."""
    return picture.replace('fist', 'grip') if hero.get('weapon') and slot == 'handL' else picture


def far_weapon(slot):
    return slot == 'weaponR'  # weapons are held in the near hand; the far one is there for a second weapon


def hair_offset(hero, slot):
    """Braids hang from the back of the skull, ponytails from its crown."""
    if part_of(slot) != 'hair':
        return {}
    return {'x': -6, 'y': -12, 'rotation': -12} if hero.get('braid') else {'x': 6, 'y': 14}


# Each animation: duration, keys of (time, pose, ease to the next key), and events.
ANIMATIONS = dict(
    # Hovering: the body bobs and the cloth lifts as it sinks, slower than a heartbeat.
    idle=dict(duration=1.2, loop=True, keys=[(0, 'rest', 'InOutSine'), (.6, 'breathe', 'InOutSine'), (1.2, 'rest', None)]),
    # Wind-up pulls the far fist back, the strike throws the whole body behind it, the follow-through overshoots.
    punch_1=dict(duration=.42, keys=[(0, 'rest', 'OutQuad'), (.08, 'wind_up', 'InQuad'), (.14, 'strike', 'OutQuad'),
                                     (.22, 'follow', 'InOutSine'), (.42, 'rest', None)],
                 events=[(.14, 'Hit')]),
    hit=dict(duration=.4, keys=[(0, 'rest', 'OutQuad'), (.05, 'recoil', 'OutQuad'), (.2, 'reel', 'InOutSine'),
                                (.4, 'rest', None)]),
    fly_forward=dict(duration=.6, loop=True, keys=[(0, 'fly', 'InOutSine'), (.3, 'fly_flutter', 'InOutSine'), (.6, 'fly', None)]),
)


def key(time, ease, **value):
    k = {'time': time} | {n: round(v, 2) for n, v in value.items()}
    return k | ({'ease': ease} if ease else {})


def animation_json(plan):
    rest = local_rotations(REST)
    keys = [(t, POSES[name], ease) for t, name, ease in plan['keys']]
    bones = {}
    for name, *_ in BONES:
        rotate = [key(t, e, angle=local_rotations(p)[name] - rest[name]) for t, p, e in keys]
        if any(abs(k['angle']) > .01 for k in rotate):
            bones[name] = {'rotate': trailing(rotate, plan, CLOTH.get(name, 0))}
    translate = [key(t, e, x=p['x'], y=p['y']) for t, p, e in keys]
    if any(k['x'] or k['y'] for k in translate):
        bones.setdefault('pelvis', {})['translate'] = translate
    for name, scales in stretches(keys).items():
        bones.setdefault(name, {})['scale'] = [key(t, e, x=1, y=k) for (t, _, e), k in zip(keys, scales)]
    out = {'duration': plan['duration'], 'bones': bones, 'slots': switches(keys)}
    if 'events' in plan:
        out['events'] = [{'time': t, 'name': name} for t, name in plan['events']]
    return out


# What hangs loose follows the body a beat late (seconds), so it trails a move and settles after it.
CLOTH = dict(scarf=.06, cape=.07, coat=.05, tail=.06, hair=.04)


def trailing(rotate, plan, lag):
    """The keys moved `lag` later; a loop starts and ends where the body was `lag` before its end."""
    if not lag:
        return rotate
    end = plan['duration']
    moved = [k | {'time': round(k['time'] + lag, 3)} for k in rotate if k['time'] + lag < end]
    first = angle_at(rotate, end - lag) if plan.get('loop') else rotate[0]['angle']
    last = first if plan.get('loop') else rotate[-1]['angle']
    return [key(0, None, angle=first)] + moved + [key(end, None, angle=last)]


def angle_at(rotate, t):
    """The angle at `t`, straight between keys: near enough for where a trailing loop picks up."""
    for a, b in zip(rotate, rotate[1:]):
        if a['time'] <= t <= b['time']:
            return a['angle'] + (b['angle'] - a['angle']) * (t - a['time']) / (b['time'] - a['time'])
    return rotate[-1]['angle']


def stretches(keys):
    """Length factors per bone and key. A stretched arm's hand is scaled back, so that only the limb grows."""
    out = {}
    for side in 'LR':
        limb = [p.get('stretch', {}) for _, p, _ in keys]
        upper = [k.get(f'upperArm{side}', 1) for k in limb]
        fore = [k.get(f'forearm{side}', 1) for k in limb]
        if any(u != 1 or f != 1 for u, f in zip(upper, fore)):
            out[f'upperArm{side}'], out[f'forearm{side}'] = upper, fore
            out[f'hand{side}'] = [1 / (u * f) for u, f in zip(upper, fore)]
    return out


def switches(keys):
    """Attachment keys for faces, hands and feet, the silhouette switching with its picture."""
    slots = {}
    for slot in pictures(REST):
        names = [(t, pictures(p)[slot]) for t, p, _ in keys]
        if all(name == attachments(slot)[0] for _, name in names):
            continue
        slots[slot] = {'attachment': [{'time': t, 'name': name} for t, name in names]}
        if part_of(slot) != 'head':
            slots[slot + '_sil'] = slots[slot]
    return slots


def rig():
    from lib.fighter_sprites import hero_sprites
    skins = {}
    for hero in CAST:
        names = {sprite.name for sprite in hero_sprites(hero)}
        skins[hero['skin_name']] = skin_json(hero, names)
    return {'bones': bones_json(), 'slots': list(slots_json()), 'skins': skins,
            'mix': {'default': .1, 'pairs': [{'from': 'punch_1', 'to': 'idle', 'duration': .15}]},
            'animations': {name: animation_json(plan) for name, plan in ANIMATIONS.items()}}


def sizes():
    return {hero['skin_name']: hero['size'] for hero in CAST}


def main(out=ROOT / 'assets' / 'rigs' / 'fighter.json'):
    out = pathlib.Path(out)
    out.write_text(json.dumps(rig(), indent=1) + '\n')
    out.with_name('fighter_sizes.json').write_text(json.dumps(sizes(), indent=1) + '\n')


if __name__ == '__main__':
    main(*sys.argv[1:2])
