"""The audio check finds each fault it names, on small clips made for it, and passes sound ones."""
import json
import pathlib
import subprocess
import tempfile
import unittest

import audio_report


def synth(path, seconds, *layer):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(['sox', '-R', '-n', '-r', '44100', '-c', '2', str(path), 'synth', str(seconds), *layer], check=True)


class AudioCheck(unittest.TestCase):
    def test_each_fault_is_found_and_sound_clips_pass(self):
        # 441 Hz makes whole cycles in 30 s, so that tone loops; 100 Hz stops a quarter cycle short of its start.
        cases = [
            ('music', 'steady', (30, 'sine', '441', 'gain', '-6'), []),
            ('music', 'short', (12, 'sine', '441', 'gain', '-6'), ['under 30 s']),
            ('music', 'fading', (30, 'sine', '441', 'gain', '-6', 'fade', '0', '30', '2'), ['the seam drops']),
            ('music', 'clicking', (30.0025, 'sine', '100', 'gain', '-6'), ['the seam clicks']),
            ('sound', 'ping', (0.2, 'sine', '880', 'gain', '-6', 'fade', '0', '0.2', '0.15'), []),
            ('sound', 'hot', (0.2, 'square', '880'), ['clipped']),
            ('sound', 'hush', (0.2, 'sine', '880', 'gain', '-70'), ['silent']),
            ('sound', 'hum_loop', (0.5, 'sine', '440', 'gain', '-6', 'fade', '0', '0.5', '0.2'), ['the seam drops']),
            ('sound', 'gone', None, ['missing']),
        ]
        with tempfile.TemporaryDirectory() as folder:
            assets = pathlib.Path(folder)
            table = {'musics': [], 'sounds': []}
            for kind, name, layer, _ in cases:
                clip = f'{kind}/{name}.ogg'
                table['musics' if kind == 'music' else 'sounds'].append({'name': name, 'clip': clip, 'volume': 1})
                if layer:
                    synth(assets / clip, *layer)
            (assets / 'tables').mkdir()
            (assets / 'tables' / 'AudioMix.json').write_text(json.dumps(table))
            found = {clip.name: ' / '.join(clip.faults()) for clip in audio_report.clips(assets)}
        for kind, name, _, faults in cases:
            with self.subTest(name):
                for fault in faults:
                    self.assertIn(fault, found[name])
                if not faults:
                    self.assertEqual(found[name], '')


if __name__ == '__main__':
    unittest.main()
