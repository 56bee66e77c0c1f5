"""Card backgrounds: one for each hero rank, and the coin and gem cards of the reward popups."""
from _ranks import RANKS, prism
from lib.paint import BEVEL, PANEL, WHITE, dark, fill, grad, light, mix
from lib.shapes import box, polar, poly
from lib.sprite import Sprite
from lib.widgets import slab

W, H = 150, 200
BORDER = [18, 18, 18, 64]  # the band below keeps its height when a card stretches
SPECIAL = {'coin': ('#ffd850', '#e87414'), 'gem': ('#58d8ff', '#2058d8')}


def rays(x, y, r, n, o):
    """Sun rays fading outwards, the glory behind whatever the card shows."""
    d = ' '.join(poly([(x, y), polar(r, (k - .22) * 360 / n, x, y), polar(r, (k + .22) * 360 / n, x, y)]) for k in range(n))
    return fill(d, grad((0, WHITE, 1), (1, WHITE, 0), radial=True), o)


def card(top, bottom, face=None):
    """A card: ink, lip and bevel, a glowing face and a dark band below for a name or an amount."""
    d = box(4, 4, W - 8, H - 18, 12)
    band = fill(box(0, H - 58, W, 60), mix(dark(bottom, .5), PANEL, .5))
    art = (fill(d, face) if face else '') + rays(W / 2, 80, 150, 12, .3) + band
    art += fill(box(0, H - 58, W, 2.5), light(top, .4), .8)
    return slab(d, top, bottom, 6, art, light(top, .7))


def sprites():
    for rank, c in RANKS.items():
        face = prism() if rank == 'O' else None
        yield Sprite(f'card_{rank}', W, H, card(mix(c, BEVEL, .25 if rank != 'O' else 0), dark(c, .35), face),
                     border=BORDER)
    for name, (top, bottom) in SPECIAL.items():
        yield Sprite(f'card_{name}', W, H, card(top, bottom), border=BORDER)
