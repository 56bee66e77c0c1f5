"""The asset build: broken inputs fail naming their file, and atlases hold every sprite in sane rectangles."""
import importlib.util
import json
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

TOOLS = pathlib.Path(__file__).resolve().parent
SOURCE = TOOLS.parent.parent / 'assets'
ATLAS_PACK = os.environ.get('ATLAS_PACK', '')
ASSET_BUILD = pathlib.Path(os.environ.get('ASSET_BUILD', TOOLS.parent.parent / 'build' / 'assets'))


def run_tool(*command):
    return subprocess.run([str(c) for c in command], capture_output=True, text=True)


GREEN, RED = (0, 255, 0, 255), (255, 0, 0, 128)


def write_png(path, side):
    """A square of half-clear red with a green left edge."""
    rows = (b'\0' + bytes(GREEN) + bytes(RED) * (side - 1)) * side
    width = height = side
    chunk = lambda kind, data: struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))


def read_png(path):
    """Decodes the 8-bit RGBA pictures that the packer writes; returns width, height and rows of bytes."""
    data = path.read_bytes()
    width, height = struct.unpack('>II', data[16:24])
    at, packed = 8, b''
    while at < len(data):
        size, kind = struct.unpack('>I4s', data[at:at + 8])
        packed += data[at + 8:at + 8 + size] if kind == b'IDAT' else b''
        at += 12 + size
    raw, stride, rows = zlib.decompress(packed), width * 4, []
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        above = rows[-1] if rows else bytearray(stride)
        for i in range(stride):
            a, b, c = line[i - 4] if i >= 4 else 0, above[i], above[i - 4] if i >= 4 else 0
            p = a + b - c
            paeth = min((abs(p - a), 0, a), (abs(p - b), 1, b), (abs(p - c), 2, c))[2]
            line[i] = (line[i] + (0, a, b, (a + b) // 2, paeth)[kind]) & 0xff
        rows.append(line)
    return width, height, rows


def declared_sprites(group):
    """Runs the group's modules as the build does and collects what they declare."""
    folder = SOURCE / 'art' / group
    sys.path[:0] = [str(folder.parent), str(folder)]
    sprites = {}
    for path in sorted(folder.glob('[!_]*.py')):
        loader_spec = importlib.util.spec_from_file_location(f'declared_{path.stem}', path)
        module = importlib.util.module_from_spec(loader_spec)
        loader_spec.loader.exec_module(module)
        sprites.update((s.name, s) for s in module.sprites())
    return sprites


class BrokenInputs(unittest.TestCase):
    def test_fail_the_build_naming_their_file(self):
        cases = [
            ('art.py', 'broken.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect',
             'broken.svg: error: malformed SVG'),
            ('art.py', 'dangling.py', 'from lib.sprite import Sprite\n'
             'def sprites():\n    yield Sprite("dot", 8, 8, \'<path d="M0,0H8V8Z" fill="url(#gone)"/>\')\n',
             'dangling.py: error: sprite "dot": refers to #gone'),
            ('music.py', 'broken.abc', 'X:1\nT:t\nM:4/4\nL:1/8\nK:C\ncdef [[[g2 |\n', 'broken.abc:6:'),
            ('music.py', 'uneven.abc', 'X:1\nT:t\nM:4/4\nL:1/8\nK:C\nc8 | cdef gab | c8 |\n', 'uneven.abc:6:'),
            ('sound.py', 'broken.sox', 'synth 0.1 sine 440\nsynth 0.1 noodle 3\n', 'broken.sox:2:'),
        ]
        for tool, name, text, expected in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                folder = pathlib.Path(folder)
                (folder / 'art').mkdir()
                (folder / 'art' / 'lib').symlink_to(SOURCE / 'art' / 'lib')
                source = folder / 'art' / name
                source.write_text(text)
                arguments = [folder / 'out', folder / 'out.json', 2] if tool == 'art.py' else [folder / 'out.ogg']
                if tool != 'art.py':
                    arguments.insert(0, source)
                else:
                    arguments.append(source)
                result = run_tool(sys.executable, TOOLS / tool, *arguments)
                self.assertNotEqual(result.returncode, 0, result.stdout)
                self.assertIn(expected, result.stderr)
                self.assertFalse((folder / 'out.json').exists() or (folder / 'out.ogg').exists())

    def test_malformed_data_is_not_copied(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            (folder / 'tables').mkdir()
            (folder / 'tables' / 'good.json').write_text('{"a": 1}')
            (folder / 'tables' / 'bad.xml').write_text('<layout><node></layout>')
            result = run_tool(sys.executable, TOOLS / 'copy_data.py', folder / 'tables', folder / 'out', folder / 'stamp')
            self.assertIn('bad.xml: error', result.stderr)
            self.assertFalse((folder / 'out').exists())


class Atlases(unittest.TestCase):
    def test_the_ui_atlas_lists_every_declared_sprite_in_sane_rectangles(self):
        atlas = json.loads((ASSET_BUILD / 'atlases' / 'ui.json').read_text())
        declared = declared_sprites('ui')
        self.assertEqual(sorted(atlas['sprites']), sorted(declared))
        pages = [struct.unpack('>II', (ASSET_BUILD / 'atlases' / p).read_bytes()[16:24]) for p in atlas['pages']]
        padded = []
        for name, spot in atlas['sprites'].items():
            width, height = pages[spot['page']]
            self.assertEqual(spot['size'], [declared[name].w, declared[name].h], name)
            self.assertEqual([spot['w'], spot['h']], [s * atlas['scale'] for s in spot['size']], name)
            self.assertTrue(2 <= spot['x'] and spot['x'] + spot['w'] + 2 <= width, name)
            self.assertTrue(2 <= spot['y'] and spot['y'] + spot['h'] + 2 <= height, name)
            if border := spot.get('border'):
                self.assertTrue(border[0] + border[2] <= spot['size'][0] and border[1] + border[3] <= spot['size'][1], name)
            padded.append((name, spot['page'], spot['x'] - 2, spot['y'] - 2, spot['x'] + spot['w'] + 2, spot['y'] + spot['h'] + 2))
        for i, (a, page, x0, y0, x1, y1) in enumerate(padded):
            for b, other, u0, v0, u1, v1 in padded[i + 1:]:
                self.assertFalse(page == other and x0 < u1 and u0 < x1 and y0 < v1 and v0 < y1, f'{a} overlaps {b}')

    def pack(self, folder, sides):
        sprites = {}
        for name, side in sides.items():
            write_png(folder / f'{name}.png', side)
            sprites[name] = {'png': str(folder / f'{name}.png'), 'size': [side, side], 'source': name}
        (folder / 'm.json').write_text(json.dumps({'sprites': sprites}))
        result = run_tool(ATLAS_PACK, '--group', 'test', '--scale', 1, '--out', folder / 'out', folder / 'm.json')
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads((folder / 'out' / 'test.json').read_text())

    @unittest.skipUnless(ATLAS_PACK, 'needs the packer (ctest sets ATLAS_PACK)')
    def test_the_packer_spills_onto_more_pages(self):
        with tempfile.TemporaryDirectory() as folder:
            atlas = self.pack(pathlib.Path(folder), {'a': 2100, 'b': 2100, 'c': 2100, 'd': 40})
            self.assertEqual(len(atlas['pages']), 3)
            self.assertEqual(sorted(spot['page'] for name, spot in atlas['sprites'].items() if name != 'd'), [0, 1, 2])

    @unittest.skipUnless(ATLAS_PACK, 'needs the packer (ctest sets ATLAS_PACK)')
    def test_the_packer_extrudes_edges_into_the_padding(self):
        with tempfile.TemporaryDirectory() as folder:
            atlas = self.pack(pathlib.Path(folder), {'tiny': 3, 'other': 5})
            tiny = atlas['sprites']['tiny']
            _, _, rows = read_png(pathlib.Path(folder) / 'out' / atlas['pages'][0])
            pixel = lambda x, y: tuple(rows[tiny['y'] + y][(tiny['x'] + x) * 4:(tiny['x'] + x) * 4 + 4])
            for x, y, colour in ((-1, 0, GREEN), (-2, -2, GREEN), (0, 4, GREEN), (3, 2, RED), (4, 4, RED)):
                self.assertEqual(pixel(x, y), colour, (x, y))


if __name__ == '__main__':
    unittest.main()
