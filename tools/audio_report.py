"""Levels, lengths and faults of every clip the audio mix table names.

    audio_report.py ASSETS_FOLDER          prints the table
    audio_report.py --check ASSETS_FOLDER  prints it, then fails listing every fault

ASSETS_FOLDER is the built assets (build/assets): it holds tables/AudioMix.json and the clips it names. A clip is at
fault when it is missing, silent, clipped (its peak reaches -1 dBFS) or, when it loops, breaks at the seam: its last
50 ms must run on into its first 50 ms without a click or a drop. Music loops and must last 30 s or more; a sound
loops when its name ends in "_loop". Loudness is weighted as the ear hears it: "average" over the whole clip,
"loudest" over its loudest 50 ms. "level" is what is heard at the clip's mix volume, the average for music and the
loudest moment for a sound: the figure that should read alike across clips of one kind.
"""
import concurrent.futures
import itertools
import json
import math
import pathlib
import struct
import subprocess
import sys

PEAK_LIMIT_DB = -1.0
SILENCE_DB = -45.0
MUSIC_SECONDS = 30.0
SEAM_SECONDS = 0.05
# The seam may step no further than the largest step inside the windows either side of it, with this much slack.
SEAM_STEP_SLACK = 1.5
# Either side of the seam may be at most this much quieter than the other: a fade would show as a drop.
SEAM_DROP_DB = 12.0
LOUDNESS_RATE = 22050
# Loudness weighting as broadcasters use it: deep bass counts for less, the presence range for a little more.
LOUDNESS_WEIGHTING = ('highpass', 38, 'treble', 4, 1500)


class Clip:
    """One entry of the mix table with what its built file measures."""

    def __init__(self, kind, name, path, volume):
        self.kind, self.name, self.path, self.volume = kind, name, path, volume
        self.loops = kind == 'music' or path.stem.endswith('_loop')
        self.stats = None

    def level(self):
        heard = self.stats['average' if self.kind == 'music' else 'loudest']
        return heard + 20 * math.log10(max(self.volume, 1e-6))

    def faults(self):
        if self.stats is None:
            return [f'{self.path}: missing']
        found = []
        if self.stats['loudest'] < SILENCE_DB:
            found.append(f'{self.path}: silent (loudest 50 ms at {self.stats["loudest"]:.1f} dB)')
        if self.stats['Pk lev dB'] >= PEAK_LIMIT_DB:
            found.append(f'{self.path}: clipped (peak {self.stats["Pk lev dB"]:.2f} dBFS)')
        if self.kind == 'music' and self.stats['Length s'] < MUSIC_SECONDS:
            found.append(f'{self.path}: {self.stats["Length s"]:.1f} s long, under {MUSIC_SECONDS:.0f} s')
        if self.loops:
            found += [f'{self.path}: {fault}' for fault in seam_faults(self.path)]
        return found


def sox(*arguments):
    result = subprocess.run(['sox', *map(str, arguments)], capture_output=True)
    if result.returncode:
        raise RuntimeError(result.stderr.decode(errors='replace').strip())
    return result


def measure(path):
    """The overall column of `sox stats` as numbers, the length in seconds among them, and the weighted loudness."""
    figures = dict(zip(('loudest', 'average'), weighted_loudness(path)))
    for text in sox(path, '-n', 'stats').stderr.decode().splitlines():
        words = text.split()
        for width in (3, 2):
            key = ' '.join(words[:width])
            if len(words) > width and key in ('Pk lev dB', 'RMS lev dB', 'RMS Pk dB', 'Length s'):
                figures[key] = float(words[width]) if words[width] not in ('-inf', '-') else -math.inf
    return figures


def weighted_loudness(path):
    """RMS of the loudest 50 ms and of the whole clip, the power of all channels together, weighted as the ear hears.

    sox's own windowed figure skips the partial windows of a short clip, so it misjudges the shortest sounds; and
    folding to one channel would cancel what the synthesiser spreads across two.
    """
    samples, channels = window(path, 0, None, rate=LOUDNESS_RATE, pad=SEAM_SECONDS, weighting=LOUDNESS_WEIGHTING)
    size, hop = int(LOUDNESS_RATE * SEAM_SECONDS), int(LOUDNESS_RATE * 0.005)
    squares = [sample * sample for sample in samples]
    per_frame = map(sum, zip(*(squares[channel::channels] for channel in range(channels))))
    running = [0, *itertools.accumulate(per_frame)]
    frames = len(running) - 1
    loudest = max(running[at + size] - running[at] for at in range(0, frames - size + 1, hop)) / (size * channels)
    return decibels(loudest), decibels(running[-1] / (frames * channels))


def decibels(power):
    return 10 * math.log10(power / 32768 ** 2) if power else -math.inf


def window(path, start, length, rate=None, pad=0, weighting=()):
    """Interleaved 16-bit samples of a stretch of the clip (to its end when no length), with its channel count."""
    channels = int(subprocess.run(['soxi', '-c', str(path)], capture_output=True, text=True).stdout)
    resample = ['-r', rate] if rate else []
    raw = sox(path, '-t', 's16', *resample, '-', 'trim', start, *([length] if length else []), 'pad', 0, pad,
              *weighting).stdout
    return struct.unpack(f'<{len(raw) // 2}h', raw), channels


def seam_faults(path):
    """A loop is heard end to start, so that join must look like any other moment of the clip."""
    head, channels = window(path, 0, SEAM_SECONDS)
    tail, _ = window(path, f'-{SEAM_SECONDS}', SEAM_SECONDS)
    found = []
    for channel in range(channels):
        before, after = tail[channel::channels], head[channel::channels]
        if not before or not after:
            return ['too short to loop']
        loudness = [rms_db(before), rms_db(after)]
        if min(loudness) < SILENCE_DB or abs(loudness[0] - loudness[1]) > SEAM_DROP_DB:
            found.append(f'the seam drops from {loudness[0]:.1f} dB to {loudness[1]:.1f} dB')
        largest, step = max(largest_step(before), largest_step(after), 1), abs(after[0] - before[-1])
        if step > largest * SEAM_STEP_SLACK:
            found.append(f'the seam clicks: a step of {step} where the clip steps at most {largest}')
    return sorted(set(found))


def rms_db(samples):
    return decibels(sum(s * s for s in samples) / len(samples))


def largest_step(samples):
    return max((abs(b - a) for a, b in zip(samples, samples[1:])), default=0)


def clips(assets):
    """Every clip of the mix table, measured: the clips are read side by side, one process each."""
    table = json.loads((assets / 'tables' / 'AudioMix.json').read_text())
    found = [Clip(kind, entry['name'], assets / entry['clip'], entry.get('volume', 1.0))
             for kind, key in (('music', 'musics'), ('sound', 'sounds'), ('fighter', 'fighter'))
             for entry in table.get(key, [])]
    present = [clip for clip in found if clip.path.exists()]
    with concurrent.futures.ProcessPoolExecutor() as pool:
        for clip, stats in zip(present, pool.map(measure, [clip.path for clip in present])):
            clip.stats = stats
    return found


def print_table(found):
    print(f'{"kind":8} {"name":22} {"length s":>8} {"peak dB":>8} {"RMS dB":>7} {"average":>7} {"loudest":>7} '
          f'{"volume":>6} {"level":>6}')
    for clip in found:
        if clip.stats is None:
            print(f'{clip.kind:8} {clip.name:22} missing: {clip.path}')
            continue
        s = clip.stats
        print(f'{clip.kind:8} {clip.name:22} {s["Length s"]:8.2f} {s["Pk lev dB"]:8.2f} {s["RMS lev dB"]:7.1f} '
              f'{s["average"]:7.1f} {s["loudest"]:7.1f} {clip.volume:6.2f} {clip.level():6.1f}')


def main(arguments):
    check = '--check' in arguments
    folders = [a for a in arguments if a != '--check']
    if len(folders) != 1:
        sys.exit(__doc__)
    found = clips(pathlib.Path(folders[0]))
    print_table(found)
    if check:
        faults = [fault for clip in found for fault in clip.faults()]
        if faults:
            sys.exit('\n'.join(faults))


if __name__ == '__main__':
    main(sys.argv[1:])
