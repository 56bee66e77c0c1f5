"""The fighters' rig against the art it names, and the arenas' layers against their seams."""
import json
import os
import pathlib
import re
import subprocess
import sys
import struct
import tempfile
import zlib
import unittest


TOOLS = pathlib.Path(__file__).resolve().parent.parent
ROOT = TOOLS.parent
ASSET_BUILD = pathlib.Path(os.environ.get('ASSET_BUILD', ROOT / 'build' / 'assets'))
ART_BUILD = pathlib.Path(os.environ.get('ART_BUILD', ROOT / 'build' / 'art'))
sys.path.insert(0, str(TOOLS))
import fighter_rig  # noqa: E402

RIG = json.loads((ROOT / 'assets' / 'rigs' / 'fighter.json').read_text())
# What every fighter must be able to show: its faces, hands and feet on both sides, and its body.
CORE = {'head': {'set', 'hit', 'shout'}, 'chest': {'chest'}, 'pelvis': {'pelvis'}}
for side in 'LR':
    CORE |= {f'upperArm{side}': {'upperArm'}, f'forearm{side}': {'forearm'}, f'hand{side}': {'fist', 'open', 'grip'},
             f'thigh{side}': {'thigh'}, f'shin{side}': {'shin'}, f'foot{side}': {'side', 'front'}}


def atlas(group):
    return json.loads((ASSET_BUILD / 'atlases' / f'{group}.json').read_text())


class Rig(unittest.TestCase):
    def test_is_what_the_generator_writes(self):
        self.assertEqual(RIG, json.loads(json.dumps(fighter_rig.rig())),
                         'assets/rigs/fighter.json is stale: run tools/fighter_rig.py')
        self.assertEqual(json.loads((ROOT / 'assets' / 'rigs' / 'fighter_sizes.json').read_text()), fighter_rig.sizes())

    def test_parents_come_first_and_slots_hang_on_bones(self):
        bones = RIG['bones']
        self.assertNotIn('parent', bones[0])
        seen = {bones[0]['name']}
        for bone in bones[1:]:
            self.assertIn(bone.get('parent'), seen, bone['name'])
            seen.add(bone['name'])
        self.assertEqual({s['bone'] for s in RIG['slots']} - seen, set())

    def test_every_picture_sits_over_its_own_silhouette(self):
        order = [s['name'] for s in RIG['slots']]
        for name in order:
            if not name.endswith('_sil'):
                self.assertLess(order.index(name + '_sil'), order.index(name), name)

    def test_every_skin_shows_the_core_parts_and_its_silhouettes(self):
        for skin_name, skin in RIG['skins'].items():
            for slot, names in CORE.items():
                with self.subTest(skin=skin_name, slot=slot):
                    self.assertEqual(set(skin.get(slot, {})), names)
                    self.assertTrue(skin.get(slot + '_sil'), 'no silhouette')

    def test_skins_name_sprites_the_atlases_hold(self):
        groups = {}
        for skin_name, skin in RIG['skins'].items():
            for slot, entries in skin.items():
                for name, entry in entries.items():
                    group, sprite = entry['sprite'].split('/', 1)
                    groups.setdefault(group, atlas(group)['sprites'])
                    self.assertIn(sprite, groups[group], f'{skin_name} {slot} {name}')

    def test_animations_switch_only_to_pictures_every_skin_has(self):
        for anim_name, anim in RIG['animations'].items():
            for slot, timeline in anim['slots'].items():
                for key in timeline['attachment']:
                    for skin_name, skin in RIG['skins'].items():
                        self.assertIn(key['name'], skin.get(slot, {}), f'{anim_name} {slot} {skin_name}')

def played_clips():
    """Every clip name the fight asks a rig for: its named clips, the literal ones its states play, and the ones the
    hero tables name."""
    source = (ROOT / 'src' / 'fight' / 'fighter' / 'state_id.h').read_text()
    names = set(re.findall(r'string_view \w+ = "([^"]+)"', source))
    for path in (ROOT / 'src' / 'fight').rglob('*.cpp'):
        names |= set(re.findall(r'\b(?:Play|Throw)\("([^"]+)"', path.read_text()))
    for path in (ROOT / 'assets' / 'tables' / 'CharacterInfo').glob('*.json'):
        names |= set(re.findall(r'"anim(?:Idle|0|1)?": "([^"]+)"', path.read_text()))
    return names


# The melee clips, and for each the state setting by which its hit must have landed: past it the state moves on
# (the combo takes the next input, the rush turns into the strike, the counter ends) and the hit would be lost.
MELEE = {'Atk_Combo_0': ('atkData', 0, 'changeTime'), 'Atk_Combo_1': ('atkData', 1, 'changeTime'),
         'Atk_Combo_2': ('atkData', 2, 'changeTime'), 'Atk_Combo_3': ('atkData', 3, 'changeTime'),
         'Atk_Strong_Dash': ('superMoveData', 'endMoveTime'), 'Atk_Strong_1': ('superMoveData', 'endAtkTime'),
         'Counter_prepare': ('counterStateData', 'moveTime'), 'Push': ('counterStateData', 'counterTime'),
         'Atk_Combo_4': ('dashStateData', 'endTime'), 'Atk_Combo_5': ('dashStateData', 'endTime'),
         'Atk_Combo_7': ('dashStateData', 'endTime')}
DASH = {'Atk_Combo_4', 'Atk_Combo_5', 'Atk_Combo_7'}  # armed from their first frame, the event only names the hit


def hits(clip):
    return [e['time'] for e in RIG['animations'][clip].get('events', []) if e['name'] == 'Hit']


class Clips(unittest.TestCase):
    def test_every_clip_the_fight_plays_is_in_the_rig(self):
        names = played_clips()
        self.assertLessEqual({'idle_3_1', 'Atk_Combo_0', 'Jump_Down_1', 'buff_power_2_2_2', 'Skill_Ultimate_2'}, names)
        self.assertEqual(names - set(RIG['animations']), set())

    def test_each_melee_clip_lands_once_on_its_contact_pose_after_its_wind_up(self):
        for clip in MELEE:
            with self.subTest(clip=clip):
                self.assertEqual(len(hits(clip)), 1)
                hit, anim = hits(clip)[0], RIG['animations'][clip]
                times = [k['time'] for k in anim['bones']['chest']['rotate']]
                if clip in DASH:
                    self.assertLessEqual(hit, .05)
                else:
                    self.assertIn(hit, times, 'the hit falls between poses')
                    self.assertTrue(any(0 < t < hit for t in times), 'no wind-up before the hit')
                self.assertLess(hit, anim['duration'])

    def test_no_other_clip_arms_a_hit(self):
        for clip in set(RIG['animations']) - set(MELEE):
            self.assertEqual(hits(clip), [], clip)

    def test_hits_land_before_every_hero_moves_on(self):
        for path in sorted((ROOT / 'assets' / 'tables' / 'CharacterInfo').glob('*.json')):
            hero = json.loads(path.read_text())
            for clip, where in MELEE.items():
                limit = hero
                for step in where:
                    limit = limit[step]
                with self.subTest(hero=path.stem, clip=clip):
                    self.assertLess(hits(clip)[0], limit)

    def test_combo_steps_are_snappy_and_the_strong_strike_heavier(self):
        combo = [RIG['animations'][f'Atk_Combo_{i}']['duration'] for i in range(4)]
        for duration in combo:
            self.assertTrue(.25 <= duration <= .55, combo)
        self.assertGreater(RIG['animations']['Atk_Strong_1']['duration'], max(combo))

    def test_the_idle_loops_without_a_jump(self):
        idle = RIG['animations']['idle_3_1']
        for bone, timelines in idle['bones'].items():
            for kind, keys in timelines.items():
                with self.subTest(bone=bone, timeline=kind):
                    self.assertEqual(keys[0]['time'], 0)
                    self.assertEqual(keys[-1]['time'], idle['duration'])
                    self.assertEqual({f: v for f, v in keys[0].items() if f not in ('time', 'ease')},
                                     {f: v for f, v in keys[-1].items() if f not in ('time', 'ease')})

    def test_faces_and_hands_change_with_the_action(self):
        def shown(clip, slot):
            return {k['name'] for k in RIG['animations'][clip]['slots'].get(slot, {}).get('attachment', [])}
        for clip in ('Atk_Combo_0', 'Atk_Strong_1', 'buff_power_2_1_2', 'Skill_Ultimate_1'):
            self.assertIn('shout', shown(clip, 'head'), clip)
        for clip in ('Hit_Normal_0', 'Hit_Normal_1', 'Hit_die'):
            self.assertIn('hit', shown(clip, 'head'), clip)
        self.assertIn('open', shown('Skill_Ultimate_1', 'handL') | shown('Skill_Ultimate_1', 'handR'))


class Arenas(unittest.TestCase):
    def test_layers_tile_without_a_seam(self):
        """A layer's right edge must run on into its left edge as smoothly as any two columns inside it."""
        for svg in sorted(ART_BUILD.glob('arena_*/*/*.svg')):
            with self.subTest(layer=str(svg.relative_to(ART_BUILD))):
                text = svg.read_text()
                w = int(float(re.search(r'width="([\d.]+)"', text)[1]))
                left, right, a, b = (column(text, x) for x in (0, w - 1, w // 2, w // 2 + 1))
                self.assertLess(difference(left, right), 4 * difference(a, b) + 2)

    def test_layers_cover_a_view_zoomed_out(self):
        """Zoomed out to 80% about its centre, the view shows 90 units more above and below: the sky must reach
        above that and the ground below it. Every pivot is the view's bottom-left corner at rest."""
        for path in sorted((ASSET_BUILD / 'atlases').glob('arena_*.json')):
            layers = json.loads(path.read_text())['sprites']
            with self.subTest(arena=path.stem):
                top = lambda s: 720 - s['size'][1] * s['pivot'][1]
                bottom = lambda s: top(s) + s['size'][1]
                self.assertLessEqual(top(layers['sky']), -90)
                self.assertGreaterEqual(bottom(layers['ground']), 810)
                self.assertLessEqual(top(layers['ground']), bottom(layers['sky']), 'a gap between sky and floor')


class Roster(unittest.TestCase):
    def test_every_skin_the_tables_name_is_painted_with_its_portrait(self):
        tables = ROOT / 'assets' / 'tables'
        heroes = json.loads((tables / 'ConfigHeroData.json').read_text())['characterInfos']
        fighters = json.loads((tables / 'ConfigFighter.json').read_text())['records']
        named = {s for h in heroes for s in h['heroDataRecord']['skin_name']} | {r['skin_name'] for r in fighters}
        self.assertEqual(named - set(RIG['skins']), set())
        portraits = set(atlas('portraits')['sprites'])
        for h in heroes:
            record = h['heroDataRecord']
            for avatar in record['sprite_avatar'] + record['sprite_avatar2'] + [record['spriteLocked'], record['spriteLocked2']]:
                group, name = avatar.split('/', 1)
                self.assertEqual(group, 'portraits', avatar)
                self.assertIn(name, portraits, h['heroDataRecord']['name'])

    def test_every_skill_button_shows_the_skill_its_hero_casts(self):
        """The icons are drawn from their own list of each hero's skills; it must be the fight's list."""
        source = (ROOT / 'src' / 'fight' / 'skills' / 'hero_skills.cpp').read_text()
        cast = {hero: (beam, ultimate) for hero, beam, ultimate in re.findall(r'\{"(\w+)", "(\w+)", "(\w+)", "\w+"\}', source)}
        sys.path[:0] = [str(ROOT / 'assets' / 'art'), str(ROOT / 'assets' / 'art' / 'skill_icons')]
        import icons  # noqa: E402
        self.assertEqual({k: v for k, v in cast.items() if k in icons.SKILLS}, icons.SKILLS)
        heroes = json.loads((ROOT / 'assets' / 'tables' / 'ConfigHeroData.json').read_text())['characterInfos']
        sprites = set(atlas('skill_icons')['sprites'])
        for h in heroes:
            record = h['heroDataRecord']
            for button in (record['btnKameSprite'], record['btnUltraSprite']):
                for look in button.values():
                    self.assertIn(look.split('/', 1)[1], sprites, record['name'])

    def test_every_skill_class_is_cast_by_some_fighter(self):
        skills = ROOT / 'src' / 'fight' / 'skills'
        kinds = set(re.findall(r'\{"Skill/(\w+)"', (skills / 'skill_templates.cpp').read_text()))
        used = {'KiBlast'}
        for row in re.findall(r'\{"\w+", ((?:"\w+", )*"\w+")\}', (skills / 'hero_skills.cpp').read_text()):
            used |= set(re.findall(r'"(\w+)"', row))
        for path in (ROOT / 'assets' / 'tables').rglob('*.json'):
            used |= set(re.findall(r'"template": "Skill/(\w+)"', path.read_text()))
        self.assertEqual(kinds - used, set())


def column(svg, x):
    """One column of pixels of a picture, rendered alone: its viewport cut down to that column."""
    with tempfile.TemporaryDirectory() as folder:
        h = re.search(r'height="([\d.]+)"', svg)[1]
        strip = re.sub(r'width="[\d.]+" height="[\d.]+" viewBox="[^"]*"', f'width="1" height="{h}" viewBox="{x} 0 1 {h}"', svg, 1)
        source, png = pathlib.Path(folder, 'strip.svg'), pathlib.Path(folder, 'strip.png')
        source.write_text(strip)
        subprocess.run(['rsvg-convert', str(source), '-o', str(png)], check=True)
        return pixel_column(png.read_bytes())


def pixel_column(data):
    """The pixels of a PNG one pixel wide, as RGBA: rsvg-convert leaves out the alpha of an opaque picture."""
    width, height, depth, kind = struct.unpack('>IIBB', data[16:26])
    assert width == 1 and depth == 8 and kind in (2, 6), 'a one-pixel column of 8-bit RGB or RGBA'
    at, packed = 8, b''
    while at < len(data):
        size, chunk = struct.unpack('>I4s', data[at:at + 8])
        packed += data[at + 8:at + 8 + size] if chunk == b'IDAT' else b''
        at += 12 + size
    raw, n, pixels, above = zlib.decompress(packed), 3 if kind == 2 else 4, [], bytes(4)
    for y in range(height):
        row = raw[y * (n + 1):(y + 1) * (n + 1)]
        # With one pixel a row, a filter can only look up: Sub adds nothing, Average adds half, Paeth adds all.
        up = (0, 0, 1, .5, 1)[row[0]]
        pixel = bytes((b + int(above[i] * up)) & 0xff for i, b in enumerate(row[1:]))
        above = pixel
        pixels.append(pixel + (b'\xff' if n == 3 else b''))
    return pixels


def difference(a, b):
    """Mean difference of two pixel columns, colour weighted by coverage."""
    total = sum(abs(p[i] - q[i]) for p, q in zip(a, b) for i in range(4))
    return total / (4 * len(a))


if __name__ == '__main__':
    unittest.main()
