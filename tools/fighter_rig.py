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


def pose(base=None, **changes):
    """A pose written as its changes from the rest pose, or from another pose named by `base`."""
    return dict(POSES[base] if base else REST, **changes)


# Limbs are (upper, fore, hand, picture) for arms, (thigh, shin, foot, picture) for legs; `_n` is the near side.
POSES = dict(rest=REST)
POSES.update(
    breathe=pose(lean=11, nod=6, wind=-24, y=-3, arm_n=(-50, 44, 62, 'fist'), arm_f=(42, 136, 150, 'fist'),
                 leg_n=(-24, -34, -4, 'front'), leg_f=(42, -10, -4, 'side')),
    # The opening jab: the near fist snaps out from a short pull, the shoulders turning behind it.
    jab_wind=pose(hips=-8, lean=-4, nod=2, wind=-8, mood='shout', x=-6,
                  arm_n=(-96, 64, 76, 'fist'), arm_f=(48, 156, 166, 'fist'), leg_n=(-32, -38, -6, 'front')),
    jab=pose(hips=12, lean=28, nod=10, wind=-30, mood='shout', x=12, y=-2, stretch=dict(upperArmL=1.1, forearmL=1.18),
             arm_n=(92, 92, 94, 'fist'), arm_f=(24, 150, 160, 'fist'),
             leg_n=(-46, -60, -24, 'side'), leg_f=(70, -4, 0, 'side')),
    # The cross: the far fist pulled back, then the whole body thrown behind it.
    wind_up=pose(hips=-12, lean=-10, nod=0, wind=-4, mood='shout', x=-7,
                 arm_n=(-30, 70, 80, 'fist'), arm_f=(-48, 120, 140, 'fist'), leg_n=(-32, -38, -6, 'front')),
    strike=pose(hips=16, lean=32, nod=10, wind=-26, mood='shout', x=10, y=-2,
                stretch=dict(upperArmR=1.08, forearmR=1.16),
                arm_n=(-84, 20, 50, 'fist'), arm_f=(96, 96, 96, 'fist'),
                leg_n=(-48, -64, -26, 'side'), leg_f=(76, -6, 0, 'side')),
    # The kick: the knee chambered high, the leg whipped out straight while the torso leans away from it.
    kick_chamber=pose(hips=-14, lean=-8, nod=4, wind=-6, mood='shout', x=-2, y=4,
                      arm_n=(-76, -24, -10, 'open'), arm_f=(50, 140, 150, 'fist'),
                      leg_n=(100, -14, 4, 'side'), leg_f=(30, -20, -4, 'side')),
    kick=pose(hips=-30, lean=-26, nod=-4, wind=-30, mood='shout', x=14, y=8,
              arm_n=(-124, -104, -92, 'open'), arm_f=(70, 130, 140, 'fist'),
              leg_n=(108, 108, 116, 'side'), leg_f=(-8, -22, -12, 'side')),
    # The finisher: the hands clasped over the head and brought down together, knocking the foe away.
    hammer_wind=pose(hips=-16, lean=-20, nod=-12, wind=0, mood='shout', x=-6, y=10,
                     arm_n=(198, 216, 222, 'grip'), arm_f=(192, 210, 216, 'grip'),
                     leg_n=(36, -30, -10, 'side'), leg_f=(80, 0, 10, 'side')),
    hammer=pose(hips=20, lean=42, nod=18, wind=-34, mood='shout', x=14, y=-8,
                stretch=dict(upperArmL=1.06, forearmL=1.12, upperArmR=1.06, forearmR=1.12),
                arm_n=(104, 112, 114, 'grip'), arm_f=(98, 106, 108, 'grip'),
                leg_n=(-50, -66, -30, 'side'), leg_f=(-20, -40, -20, 'side')),
    # Dash attacks, already moving when they start: a stomp from above, a side kick, a flying fist.
    stomp=pose(hips=-10, lean=-6, nod=14, wind=40, mood='shout', y=-8,
               arm_n=(-130, -110, -100, 'open'), arm_f=(120, 150, 160, 'fist'),
               leg_n=(14, 10, 30, 'side'), leg_f=(96, -10, 0, 'side')),
    side_kick=pose(hips=-24, lean=-30, nod=-2, wind=-36, mood='shout', x=14, y=4,
                   arm_n=(-126, -96, -86, 'open'), arm_f=(64, 140, 150, 'fist'),
                   leg_n=(90, 90, 100, 'side'), leg_f=(-24, -44, -30, 'side')),
    # Flight: the body laid along the way it goes, the far fist leading, the legs trailing in line.
    fly=pose(hips=58, lean=54, nod=12, wind=-40, coat=-14, y=10,
             arm_n=(-24, -52, -66, 'fist'), arm_f=(118, 122, 124, 'fist'),
             leg_n=(-48, -60, -84, 'side'), leg_f=(-30, -66, -92, 'side')),
    fly_flutter=pose(hips=56, lean=52, nod=10, wind=-30, coat=-4, y=12,
                     arm_n=(-22, -48, -62, 'fist'), arm_f=(116, 121, 124, 'fist'),
                     leg_n=(-52, -66, -88, 'side'), leg_f=(-34, -74, -96, 'side')),
    back_fly=pose(hips=-34, lean=-26, nod=-2, wind=30, coat=16, x=-6,
                  arm_n=(-76, -30, -10, 'open'), arm_f=(20, 116, 134, 'fist'),
                  leg_n=(40, 0, 10, 'side'), leg_f=(70, 24, 30, 'side')),
    rise=pose(hips=4, lean=4, nod=-10, wind=0, y=6, arm_n=(-30, -20, -10, 'fist'), arm_f=(150, 170, 175, 'fist'),
              leg_n=(-10, -20, -30, 'side'), leg_f=(10, -4, -20, 'side')),
    sink=pose(hips=10, lean=14, nod=14, wind=50, y=-4, arm_n=(-100, -60, -40, 'open'), arm_f=(110, 150, 160, 'open'),
              leg_n=(40, -30, -10, 'side'), leg_f=(84, 0, 10, 'side')),
    crouch=pose(hips=-8, lean=24, nod=14, wind=-4, y=-14, arm_n=(-60, 10, 30, 'fist'), arm_f=(30, 100, 120, 'fist'),
                leg_n=(10, -70, -20, 'side'), leg_f=(90, -10, 0, 'side')),
    tuck=pose(hips=20, lean=30, nod=22, wind=30, y=4, arm_n=(60, 170, 176, 'fist'), arm_f=(70, 160, 170, 'fist'),
              leg_n=(90, -24, -10, 'side'), leg_f=(104, -10, 0, 'side')),
    # The strong attack: a shoulder-first rush, then a low crouch that explodes into an uppercut.
    ram=pose(hips=40, lean=52, nod=20, wind=-50, coat=-30, mood='shout', x=10,
             arm_n=(-20, 60, 80, 'fist'), arm_f=(50, 100, 110, 'fist'),
             leg_n=(-50, -70, -90, 'side'), leg_f=(-10, -60, -80, 'side')),
    upper_wind=pose(hips=-10, lean=30, nod=20, wind=-10, mood='shout', x=-6, y=-14,
                    arm_n=(60, 150, 160, 'fist'), arm_f=(-70, -10, 0, 'fist'),
                    leg_n=(-10, -60, -20, 'side'), leg_f=(90, 0, 10, 'side')),
    uppercut=pose(hips=8, lean=-10, nod=-14, wind=-30, mood='shout', x=12, y=14,
                  stretch=dict(upperArmR=1.1, forearmR=1.18),
                  arm_n=(-60, -30, -20, 'fist'), arm_f=(150, 160, 165, 'fist'),
                  leg_n=(-20, -30, -10, 'side'), leg_f=(80, -30, -10, 'side')),
    # Guarding and the counter: forearms crossed before the face; open palms ready, then driven home.
    block=pose(hips=-12, lean=-4, nod=14, wind=-4, x=-4, arm_n=(30, 170, 176, 'fist'), arm_f=(56, 160, 170, 'fist'),
               leg_n=(10, -50, -20, 'side'), leg_f=(70, -10, 0, 'side')),
    palm_ready=pose(lean=4, nod=4, arm_n=(50, 110, 120, 'open'), arm_f=(30, 140, 150, 'open'),
                    leg_n=(-30, -40, -10, 'front'), leg_f=(50, -10, 0, 'side')),
    palm_wind=pose(hips=-8, lean=-6, x=-4, mood='shout', arm_n=(-30, 120, 130, 'open'), arm_f=(-20, 130, 140, 'open')),
    palm=pose(hips=16, lean=30, nod=10, x=12, wind=-30, mood='shout',
              stretch=dict(upperArmL=1.08, forearmL=1.12, upperArmR=1.08, forearmR=1.12),
              arm_n=(90, 94, 100, 'open'), arm_f=(84, 88, 96, 'open'),
              leg_n=(-48, -64, -26, 'side'), leg_f=(72, -6, 0, 'side')),
    # Ki blasts thrown from one open hand, the other pulled back to balance the throw.
    throw_wind_n=pose(hips=-10, lean=-4, x=-4, wind=-6, mood='shout', arm_n=(-110, -60, -40, 'open'),
                      arm_f=(50, 140, 150, 'fist')),
    throw_n=pose(hips=14, lean=24, nod=8, x=8, wind=-26, mood='shout', stretch=dict(upperArmL=1.06, forearmL=1.12),
                 arm_n=(94, 92, 100, 'open'), arm_f=(-20, 60, 80, 'fist'),
                 leg_n=(-44, -60, -24, 'side'), leg_f=(70, -6, 0, 'side')),
    throw_wind_f=pose(hips=-10, lean=-4, x=-4, wind=-6, mood='shout', arm_n=(-40, 60, 70, 'fist'),
                      arm_f=(-80, -30, -10, 'open')),
    throw_f=pose(hips=14, lean=24, nod=8, x=8, wind=-26, mood='shout', stretch=dict(upperArmR=1.06, forearmR=1.12),
                 arm_n=(-70, 10, 40, 'fist'), arm_f=(92, 92, 100, 'open'),
                 leg_n=(-44, -60, -24, 'side'), leg_f=(70, -6, 0, 'side')),
    # Beams: the ki gathered in cupped hands at the hip, or held up over the head, then pushed out and held.
    cup=pose(hips=-14, lean=-8, nod=10, wind=10, mood='shout', x=-6, y=-4,
             arm_n=(-60, 20, 40, 'open'), arm_f=(-40, 30, 50, 'open'),
             leg_n=(-20, -50, -20, 'side'), leg_f=(70, -10, 0, 'side')),
    overhead=pose(hips=-6, lean=-16, nod=-20, wind=20, mood='shout', y=8,
                  arm_n=(170, 175, 180, 'open'), arm_f=(176, 182, 186, 'open'),
                  leg_n=(-20, -40, -20, 'side'), leg_f=(40, -20, 0, 'side')),
    beam=pose(hips=10, lean=22, nod=6, wind=-40, mood='shout', x=8,
              stretch=dict(upperArmL=1.06, forearmL=1.1, upperArmR=1.06, forearmR=1.1),
              arm_n=(88, 92, 96, 'open'), arm_f=(84, 88, 92, 'open'),
              leg_n=(-50, -60, -30, 'side'), leg_f=(66, 0, 0, 'side')),
    point=pose(hips=10, lean=16, nod=4, wind=-36, mood='shout', x=6, stretch=dict(upperArmR=1.08, forearmR=1.14),
               arm_n=(70, 100, 110, 'open'), arm_f=(90, 90, 92, 'open'),
               leg_n=(-50, -60, -30, 'side'), leg_f=(66, 0, 0, 'side')),
    # Powering up: gathered in, burst open with a shout, then standing in the ki with clenched fists.
    gather=pose(hips=-6, lean=20, nod=22, wind=-4, mood='shout', y=-8,
                arm_n=(-20, 40, 60, 'fist'), arm_f=(20, 60, 80, 'fist'),
                leg_n=(20, -40, -10, 'side'), leg_f=(60, -20, 0, 'side')),
    burst=pose(hips=-4, lean=-14, nod=-18, wind=40, mood='shout', y=6,
               arm_n=(-130, -150, -150, 'open'), arm_f=(124, 150, 160, 'open'),
               leg_n=(-40, -30, -10, 'side'), leg_f=(40, 20, 10, 'side')),
    power=pose(hips=-4, lean=12, nod=8, wind=20, mood='shout', y=-2,
               arm_n=(-34, -10, 0, 'fist'), arm_f=(30, 10, 0, 'fist'),
               leg_n=(-30, -40, -10, 'side'), leg_f=(40, -20, 0, 'side')),
    victory=pose(lean=-4, nod=-8, wind=-20, arm_n=(-20, 40, 60, 'fist'), arm_f=(160, 180, 182, 'fist')),
    # Taking hits: snapped back by a blow from the front, doubled over by one from above or below.
    recoil=pose(hips=-34, lean=-38, nod=-46, wind=26, mood='hit', x=-14, y=4,
                arm_n=(-34, 14, 30, 'open'), arm_f=(152, 124, 104, 'open'),
                leg_n=(38, 2, -38, 'side'), leg_f=(80, 34, -4, 'side')),
    reel=pose(hips=-18, lean=-20, nod=-24, wind=14, mood='hit', x=-10, y=2,
              arm_n=(-44, 24, 40, 'open'), arm_f=(110, 120, 110, 'open'),
              leg_n=(14, -12, -20, 'side'), leg_f=(66, 14, -4, 'side')),
    fold=pose(hips=-10, lean=44, nod=40, wind=40, mood='hit', y=6,
              arm_n=(-20, -10, 10, 'open'), arm_f=(30, 10, 0, 'open'),
              leg_n=(30, -20, -20, 'side'), leg_f=(60, 0, -10, 'side')),
    # Knocked flat on the back: one arm flung past the head, the other along the side, a knee drawn up.
    sprawl=pose(hips=-84, lean=-84, nod=-96, wind=60, mood='hit', x=-20, y=-70,
                arm_n=(-104, -120, -130, 'open'), arm_f=(64, 84, 92, 'open'),
                leg_n=(84, 92, 100, 'side'), leg_f=(124, 62, 76, 'side')),
)
# Follow-throughs overshoot the strike a little, and the second beat of a held pose trembles against the first.
POSES.update(
    jab_follow=pose('jab', lean=31, x=15, wind=-36, stretch=dict(upperArmL=1.05, forearmL=1.1),
                    arm_n=(97, 96, 98, 'fist')),
    follow=pose('strike', hips=18, lean=36, nod=12, wind=-34, x=13, stretch=dict(upperArmR=1.05, forearmR=1.1),
                arm_n=(-88, 16, 44, 'fist'), arm_f=(101, 99, 99, 'fist')),
    kick_follow=pose('kick', hips=-34, lean=-30, x=17, wind=-36, leg_n=(116, 114, 120, 'side')),
    hammer_follow=pose('hammer', lean=48, nod=22, x=18, y=-12, wind=-40,
                       stretch=dict(upperArmL=1.03, forearmL=1.06, upperArmR=1.03, forearmR=1.06),
                       arm_n=(90, 94, 96, 'fist'), arm_f=(84, 88, 90, 'fist')),
    stomp_follow=pose('stomp', y=-14, nod=18, leg_n=(8, 4, 24, 'side')),
    side_kick_follow=pose('side_kick', x=18, lean=-33, leg_n=(94, 94, 104, 'side')),
    rush=pose('fly', mood='shout', x=16, wind=-50, stretch=dict(upperArmR=1.1, forearmR=1.18),
              arm_f=(96, 94, 94, 'fist'), arm_n=(-60, -30, -20, 'fist')),
    ram_2=pose('ram', lean=56, nod=22, x=16, wind=-58, coat=-36),
    uppercut_follow=pose('uppercut', lean=-16, y=22, x=15, wind=-40, stretch=dict(upperArmR=1.05, forearmR=1.1),
                         arm_f=(168, 175, 178, 'fist')),
    palm_follow=pose('palm', lean=33, x=15, wind=-36,
                     stretch=dict(upperArmL=1.04, forearmL=1.06, upperArmR=1.04, forearmR=1.06)),
    throw_n_follow=pose('throw_n', lean=27, x=10, wind=-32, stretch=dict(upperArmL=1.02, forearmL=1.04)),
    throw_f_follow=pose('throw_f', lean=27, x=10, wind=-32, stretch=dict(upperArmR=1.02, forearmR=1.04)),
    cup_2=pose('cup', nod=13, y=-6, x=-7, wind=16),
    overhead_2=pose('overhead', nod=-23, y=10, wind=26),
    beam_2=pose('beam', lean=25, x=6, wind=-48),
    point_2=pose('point', lean=19, x=4, wind=-44),
    power_2=pose('power', lean=14, y=-4, wind=28),
    land=pose('crouch', y=-18, lean=28, nod=18, wind=30),
    dive=pose('sink', y=40, wind=70),
    thrown=pose('recoil', lean=-60, hips=-56, nod=-60, x=-18, y=8, wind=50),
    sprawl_bounce=pose('sprawl', y=-58, nod=-80, lean=-80),
    slump=pose('fold', lean=28, nod=24, y=2, wind=20),
    block_brace=pose('block', x=-6, nod=16),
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
            entries = {name: {'sprite': f'fighters_{hero["atlas"]}/{sprite}'} | hair_offset(hero, slot)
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


# Each clip: its length, its keys of (time, pose, ease on to the next key), and where its "Hit" lands. Only the
# idle loops; every other clip holds its last pose until the fight plays the next, so a held state ends on the
# pose it holds. Combo steps connect in about a third of a second; the strong strike is the heavy one.
ANIMATIONS = {
    'idle_3_1': dict(duration=1.2, loop=True, keys=[
        (0, 'rest', 'InOutSine'), (.6, 'breathe', 'InOutSine'), (1.2, 'rest', None)]),
    'idle_1_1': dict(duration=1.0, keys=[(0, 'rest', 'OutQuad'), (.12, 'gather', 'OutQuad'), (.32, 'victory', 'InOutSine'),
                                         (1.0, 'victory', None)]),
    'Tranform_2_2': dict(duration=1.3, keys=[(0, 'rest', 'InOutSine'), (.3, 'gather', 'OutQuad'), (.46, 'burst', 'InOutSine'),
                                             (.9, 'burst', 'InOutSine'), (1.3, 'rest', None)]),
    'Tranform_1_1': dict(duration=1.0, keys=[(0, 'rest', 'InOutSine'), (.25, 'gather', 'OutQuad'), (.4, 'burst', 'InOutSine'),
                                             (.75, 'power', 'InOutSine'), (1.0, 'power_2', None)]),
    'buff_power_2_1_2': dict(duration=.6, keys=[(0, 'rest', 'OutQuad'), (.18, 'gather', 'OutQuad'), (.4, 'power', 'InOutSine'),
                                                (.6, 'power_2', None)]),
    'buff_power_2_2_2': dict(duration=.45, keys=[(0, 'gather', 'OutQuad'), (.2, 'power', 'InOutSine'), (.45, 'power_2', None)]),
    'Block': dict(duration=.2, keys=[(0, 'rest', 'OutQuad'), (.08, 'block_brace', 'InOutSine'), (.2, 'block', None)]),
    # The stance slides in with the palms out and strikes on the way; the counter itself lands within a tenth.
    'Counter_prepare': dict(duration=.2, hit=.1, keys=[(0, 'rest', 'OutQuad'), (.06, 'palm_wind', 'InQuad'), (.1, 'palm_ready', 'InOutSine'),
                                                       (.2, 'palm_ready', None)]),
    'Push': dict(duration=.58, hit=.06, keys=[(0, 'palm_ready', 'OutQuad'), (.03, 'palm_wind', 'InQuad'), (.06, 'palm', 'OutQuad'),
                                              (.18, 'palm_follow', 'InOutSine'), (.58, 'rest', None)]),
    'Move_Forward': dict(duration=.55, keys=[(0, 'rest', 'OutQuad'), (.15, 'fly', 'InOutSine'), (.35, 'fly_flutter', 'InOutSine'),
                                             (.55, 'fly', None)]),
    'Move_Back': dict(duration=.25, keys=[(0, 'rest', 'OutQuad'), (.25, 'back_fly', None)]),
    'Move_Up': dict(duration=.25, keys=[(0, 'rest', 'OutQuad'), (.25, 'rise', None)]),
    'Move_Down': dict(duration=.25, keys=[(0, 'rest', 'OutQuad'), (.25, 'sink', None)]),
    'Jump_Up_1_1': dict(duration=.4, keys=[(0, 'rest', 'OutQuad'), (.08, 'crouch', 'OutQuad'), (.22, 'rise', 'InOutSine'),
                                           (.4, 'rise', None)]),
    'Jump_Down_1_1': dict(duration=.5, keys=[(0, 'sink', 'InQuad'), (.2, 'dive', 'OutQuad'), (.3, 'land', 'InOutSine'),
                                             (.5, 'rest', None)]),
    'Jump_Down_1': dict(duration=.6, keys=[(0, 'dive', 'InQuad'), (.25, 'sink', 'OutQuad'), (.34, 'land', 'InOutSine'),
                                           (.6, 'rest', None)]),
    'Teleport': dict(duration=.2, keys=[(0, 'rest', 'OutQuad'), (.07, 'tuck', 'InOutSine'), (.2, 'tuck', None)]),
    'Atk_Combo_0': dict(duration=.4, hit=.1, keys=[(0, 'rest', 'OutQuad'), (.06, 'jab_wind', 'InQuad'), (.1, 'jab', 'OutQuad'),
                                                   (.18, 'jab_follow', 'InOutSine'), (.4, 'rest', None)]),
    'Atk_Combo_1': dict(duration=.44, hit=.12, keys=[(0, 'rest', 'OutQuad'), (.07, 'wind_up', 'InQuad'), (.12, 'strike', 'OutQuad'),
                                                     (.2, 'follow', 'InOutSine'), (.44, 'rest', None)]),
    'Atk_Combo_2': dict(duration=.48, hit=.14, keys=[(0, 'rest', 'OutQuad'), (.08, 'kick_chamber', 'InQuad'), (.14, 'kick', 'OutQuad'),
                                                     (.22, 'kick_follow', 'InOutSine'), (.48, 'rest', None)]),
    'Atk_Combo_3': dict(duration=.52, hit=.17, keys=[(0, 'rest', 'OutQuad'), (.11, 'hammer_wind', 'InQuad'), (.17, 'hammer', 'OutQuad'),
                                                     (.27, 'hammer_follow', 'InOutSine'), (.52, 'rest', None)]),
    # The dash attacks hit from their first frame: the event only names their hit, as early as it can.
    'Atk_Combo_4': dict(duration=.34, hit=.02, keys=[(0, 'tuck', 'OutQuad'), (.06, 'stomp', 'OutQuad'), (.16, 'stomp_follow', 'InOutSine'),
                                                     (.34, 'rest', None)]),
    'Atk_Combo_5': dict(duration=.34, hit=.02, keys=[(0, 'tuck', 'OutQuad'), (.06, 'side_kick', 'OutQuad'), (.16, 'side_kick_follow', 'InOutSine'),
                                                     (.34, 'rest', None)]),
    'Atk_Combo_7': dict(duration=.34, hit=.02, keys=[(0, 'fly', 'OutQuad'), (.06, 'rush', 'OutQuad'), (.16, 'follow', 'InOutSine'),
                                                     (.34, 'rest', None)]),
    'Atk_Strong_Dash': dict(duration=.34, hit=.12, keys=[(0, 'rest', 'OutQuad'), (.07, 'ram', 'InQuad'), (.12, 'ram_2', 'InOutSine'),
                                                         (.34, 'ram', None)]),
    'Atk_Strong_1': dict(duration=.67, hit=.2, keys=[(0, 'ram', 'OutQuad'), (.14, 'upper_wind', 'InQuad'), (.2, 'uppercut', 'OutQuad'),
                                                     (.34, 'uppercut_follow', 'InOutSine'), (.67, 'rest', None)]),
    'Normal_Skill_0': dict(duration=.48, keys=[(0, 'rest', 'OutQuad'), (.1, 'throw_wind_n', 'InQuad'), (.19, 'throw_n', 'OutQuad'),
                                               (.28, 'throw_n_follow', 'InOutSine'), (.48, 'rest', None)]),
    'Normal_Skill_1': dict(duration=.48, keys=[(0, 'rest', 'OutQuad'), (.1, 'throw_wind_f', 'InQuad'), (.19, 'throw_f', 'OutQuad'),
                                               (.28, 'throw_f_follow', 'InOutSine'), (.48, 'rest', None)]),
    'Hit_Normal_0': dict(duration=.4, keys=[(0, 'rest', 'OutQuad'), (.05, 'fold', 'OutQuad'), (.2, 'slump', 'InOutSine'),
                                            (.4, 'slump', None)]),
    'Hit_Normal_1': dict(duration=.45, keys=[(0, 'rest', 'OutQuad'), (.05, 'recoil', 'OutQuad'), (.22, 'reel', 'InOutSine'),
                                             (.45, 'reel', None)]),
    'Hit_die': dict(duration=.5, keys=[(0, 'recoil', 'OutQuad'), (.12, 'thrown', 'InQuad'), (.28, 'sprawl', 'OutQuad'),
                                       (.38, 'sprawl_bounce', 'InQuad'), (.5, 'sprawl', None)]),
}


def beam(charge, held, length, gather='cup', push='beam'):
    """A beam clip: the ki gathered until `charge`, then pushed out and held, trembling, until `length`."""
    keys = [(0, 'rest', 'OutQuad'), (.15, gather, 'InOutSine'), (charge * .6, gather + '_2', 'InOutSine'),
            (charge - .06, gather, 'InQuad'), (charge, push, 'InOutSine')]
    t = charge
    while t + held < length:
        t += held
        keys.append((round(t, 3), push + ('_2' if len(keys) % 2 else ''), 'InOutSine'))
    return dict(duration=length, keys=keys + [(length, push, None)])


def cast(charge, length, gather, push, follow=None):
    """A cast that is no beam: gathered until `charge`, then thrown out in one move and held (or eased into
    `follow`) while the skill plays on its own."""
    keys = [(0, 'rest', 'OutQuad'), (.15, gather, 'InOutSine'), (charge - .08, gather, 'InQuad'), (charge, push, 'OutQuad')]
    if follow:
        keys.append((charge + .25, follow, 'InOutSine'))
    return dict(duration=length, keys=keys + [(length, follow or push, None)])


# Each kind of skill has its own cast: a slash for the strikes that land on the opponent, a rush for those that
# carry the caster to it, a shove of the palms for the fists and pairs of energy, a throw for volleys, both hands
# raised to call down a sphere or a rain of blades, and both fists brought down for a falling block.
ANIMATIONS.update({
    'Skill_Cast_Slash': cast(.8, 2.5, 'wind_up', 'strike', 'follow'),
    'Skill_Cast_Slash_Ultimate': cast(1.0, 3.0, 'overhead', 'strike', 'follow'),
    'Skill_Cast_Rush': cast(.8, 2.5, 'upper_wind', 'ram', 'uppercut'),
    'Skill_Cast_Rush_Ultimate': cast(1.0, 3.0, 'upper_wind', 'ram', 'uppercut'),
    'Skill_Cast_Palm': cast(.8, 2.5, 'palm_wind', 'palm'),
    'Skill_Cast_Palm_Ultimate': cast(1.0, 3.0, 'palm_wind', 'palm'),
    'Skill_Cast_Throw': cast(.8, 2.5, 'throw_wind_n', 'throw_n', 'throw_n_follow'),
    'Skill_Cast_Throw_Ultimate': cast(1.0, 3.0, 'throw_wind_f', 'throw_f', 'throw_f_follow'),
    'Skill_Cast_Summon_Ultimate': cast(1.0, 3.0, 'cup', 'overhead'),
    'Skill_Cast_Hammer_Ultimate': cast(1.0, 3.0, 'hammer_wind', 'hammer'),
})

ANIMATIONS.update({
    'Skill_Ultimate_1': beam(.8, .2, 2.5),
    'Skill_Ultimate_2': beam(1.0, .2, 3.0, gather='overhead'),
    'Skill_Ultimate_Truks': beam(1.0, .2, 3.0, gather='overhead'),
    'Skill_Ultimate_Whinz': beam(1.0, .2, 3.0, gather='overhead', push='point'),
    'Skill_Kame_Whinz': beam(.8, .2, 2.5, push='point'),
})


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
    if 'hit' in plan:
        out['events'] = [{'time': plan['hit'], 'name': 'Hit'}]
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
            'mix': {'default': .1, 'pairs': mixes()},
            'animations': {name: animation_json(plan) for name, plan in ANIMATIONS.items()}}


COMBO = ['Atk_Combo_0', 'Atk_Combo_1', 'Atk_Combo_2', 'Atk_Combo_3']


def mixes():
    """Combo steps cut into each other almost at once, so the chain stays snappy; an attack or a hit settles back
    into the idle a little slower than a plain change."""
    chain = [(a, b, .04) for a, b in zip(COMBO, COMBO[1:])]
    settle = [(name, 'idle_3_1', .2 if name.startswith('Hit') else .15) for name in ANIMATIONS
              if name.startswith(('Atk_', 'Hit_', 'Push', 'Normal_Skill'))]
    return [{'from': a, 'to': b, 'duration': d} for a, b, d in chain + settle]


def sizes():
    return {hero['skin_name']: hero['size'] for hero in CAST}


def main(out=ROOT / 'assets' / 'rigs' / 'fighter.json'):
    out = pathlib.Path(out)
    out.write_text(json.dumps(rig(), indent=1) + '\n')
    out.with_name('fighter_sizes.json').write_text(json.dumps(sizes(), indent=1) + '\n')


if __name__ == '__main__':
    main(*sys.argv[1:2])
