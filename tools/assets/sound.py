"""Synthesises a sound effect from a recipe of sox `synth` lines.

    sound.py RECIPE.sox OUT.ogg

Each line that is not blank or a # comment is one layer: the arguments of `sox -n` starting with `synth`, effects
(fade, gain, delay, ...) after it. The layers are mixed. sox runs with -R, so the same recipe gives the same file.
"""
import pathlib
import shlex
import subprocess
import sys
import tempfile

RATE = '44100'


def layers(recipe):
    for number, text in enumerate(recipe.read_text().splitlines(), 1):
        words = shlex.split(text, comments=True)
        if words:
            if words[0] != 'synth':
                sys.exit(f'{recipe}:{number}: error: a layer starts with "synth"')
            yield number, words


def sox(recipe, number, command):
    result = subprocess.run(['sox', '-R', *map(str, command)], capture_output=True, text=True)
    if result.returncode or 'sox FAIL' in result.stderr:
        sys.exit(f'{recipe}:{number}: error: {result.stderr.strip()}')


def main(recipe, out):
    recipe, out = pathlib.Path(recipe), pathlib.Path(out)
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        parts = []
        for number, words in layers(recipe):
            parts.append(pathlib.Path(folder) / f'{number}.wav')
            sox(recipe, number, ['-n', '-r', RATE, '-c', '1', '-b', '16', parts[-1], *words])
        if not parts:
            sys.exit(f'{recipe}: error: the recipe has no layers')
        mix = ['-m', *(a for part in parts for a in ('-v', '1', part))] if len(parts) > 1 else parts
        sox(recipe, 0, [*mix, '-C', '5', out])


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
