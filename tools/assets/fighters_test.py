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

    def test_the_punch_lands_once_after_its_wind_up(self):
        punch = RIG['animations']['punch_1']
        hits = [e['time'] for e in punch['events'] if e['name'] == 'Hit']
        self.assertEqual(len(hits), 1)
        arm = punch['bones']['upperArmR']['rotate']
        wind_up = min(arm, key=lambda k: k['angle'])['time']  # the far fist pulled back the furthest
        self.assertLess(wind_up, hits[0])
        self.assertLess(hits[0], punch['duration'])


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
