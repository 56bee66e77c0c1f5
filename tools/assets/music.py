"""Renders an ABC tune into a looping OGG track.

    music.py TUNE.abc OUT.ogg

abc2midi and fluidsynth exit 0 on most mistakes, so their output is read: any error or warning fails the build,
reported at the tune's line. The synthesiser's tail past the last bar is folded back onto the start, so the
track loops without a gap and the reverb of the last bar rings into the first. Tracks are brought to the same
peak level, 3 dB below full scale.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

SOUND_FONT = '/usr/share/sounds/sf2/TimGM6mb.sf2'
RATE = 44100
ABC_MESSAGE = re.compile(r'(Error|Warning)(?: in line-char (\d+)-(\d+))?\s*:?\s*(.*)')


class MusicError(Exception):
    pass


def run(command):
    result = subprocess.run([str(part) for part in command], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def abc_to_midi(tune, midi):
    code, output = run(['abc2midi', tune, '-o', midi])
    faults = []
    for text in output.splitlines():
        if match := ABC_MESSAGE.search(text):
            kind, row, column, message = match.groups()
            where = f'{tune}:{row}:{column}' if row else str(tune)
            faults.append(f'{where}: {kind.lower()}: {message}')
    if code or faults or not midi.exists():
        raise MusicError('\n'.join(faults) or f'{tune}: error: abc2midi failed:\n{output}')


def midi_to_wave(tune, midi, wave):
    code, output = run(['fluidsynth', '-n', '-i', '-g', '0.2', '-r', RATE, '-F', wave, SOUND_FONT, midi])
    faults = [text for text in output.splitlines() if re.search(r'\b(error|warning)\b', text, re.I)]
    if code or faults or not wave.exists():
        raise MusicError(f'{tune}: error: fluidsynth: ' + ('\n'.join(faults) or output))


def read_number(data, at, size):
    return int.from_bytes(data[at:at + size], 'big')


def read_varlen(data, at):
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = value << 7 | byte & 0x7f
        if byte < 0x80:
            return value, at


def track_events(data, at, end):
    """Yields (tick, meta type or None, payload) for one track chunk; only meta events carry a payload."""
    tick, status = 0, 0
    while at < end:
        delta, at = read_varlen(data, at)
        tick += delta
        if data[at] & 0x80:
            status = data[at]
            at += 1
        if status == 0xff:
            kind = data[at]
            length, at = read_varlen(data, at + 1)
            yield tick, kind, data[at:at + length]
            at += length
        elif status in (0xf0, 0xf7):
            length, at = read_varlen(data, at)
            at += length
        else:
            at += 1 if status & 0xf0 in (0xc0, 0xd0) else 2
            yield tick, None, b''


def midi_length(midi):
    """Seconds from the start to the end of the last bar: where the loop closes.

    abc2midi ends its tracks a few ticks late, so the end is rounded to the nearest eighth note.
    """
    data = midi.read_bytes()
    division, at = read_number(data, 12, 2), 8 + read_number(data, 4, 4)
    tempos, last = [(0, 500000)], 0
    while at + 8 <= len(data):
        size = read_number(data, at + 4, 4)
        for tick, kind, payload in track_events(data, at + 8, at + 8 + size):
            last = max(last, tick)
            if kind == 0x51:
                tempos.append((tick, read_number(payload, 0, 3)))
        at += 8 + size
    last = round(last / (division / 2)) * (division // 2)
    tempos.sort(key=lambda change: change[0])  # stable: a tempo set at tick 0 overrides the default
    seconds = 0.0
    for (tick, tempo), (following, _) in zip(tempos, tempos[1:] + [(last, 0)]):
        seconds += max(0, min(following, last) - tick) * tempo / 1e6 / division
    return seconds


def fold_tail(wave, length, out, folder):
    head, tail = folder / 'head.wav', folder / 'tail.wav'
    for command in (['sox', '-R', wave, head, 'trim', '0', f'{length:.6f}'],
                    ['sox', '-R', wave, tail, 'trim', f'{length:.6f}'],
                    ['sox', '-R', '-m', '-v', '1', head, '-v', '1', tail, '-C', '4', out, 'gain', '-n', '-3']):
        code, output = run(command)
        if code:
            raise MusicError(f'{out}: error: sox: {output}')


def main(tune, out):
    tune, out = pathlib.Path(tune), pathlib.Path(out)
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        midi, wave = folder / 'tune.mid', folder / 'tune.wav'
        try:
            abc_to_midi(tune, midi)
            midi_to_wave(tune, midi, wave)
            fold_tail(wave, midi_length(midi), out, folder)
        except MusicError as error:
            out.unlink(missing_ok=True)
            sys.exit(str(error))


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
