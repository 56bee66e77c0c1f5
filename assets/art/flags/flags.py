"""Every country's flag, from the system's flag package, small enough for a ladder row, with rounded corners and an
ink edge so that a white flag still reads on a white card. Two-letter codes only, in lower case, as the ladder
writes them; "un" stands for a player whose country is not known yet."""
import base64
import pathlib
import re

from lib.paint import INK, clip, line
from lib.shapes import box
from lib.sprite import Sprite

SOURCE = pathlib.Path('/usr/share/iso-flags-png-320x240')
UNKNOWN = '_united_nations.png'
W, H = 48, 36


def picture(path):
    data = base64.b64encode(path.read_bytes()).decode('ascii')
    shape = box(1, 1, W - 2, H - 2, 5)
    image = (f'<image x="0" y="0" width="{W}" height="{H}" preserveAspectRatio="none" '
             f'href="data:image/png;base64,{data}"/>')
    return clip(shape, image) + line(shape, INK, 2)


def sprites():
    found = {p.stem: p for p in SOURCE.glob('*.png') if re.fullmatch(r'[a-z]{2}', p.stem)}
    found.setdefault('un', SOURCE / UNKNOWN)
    for code, path in sorted(found.items()):
        yield Sprite(code, W, H, picture(path))
