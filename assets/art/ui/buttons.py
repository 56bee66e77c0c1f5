"""Buttons: the five colours of action, each normal and pressed, and the small round ones."""
from lib.cel import Part
from lib.paint import GREEN, INK, RED, WHITE, at, dark, fade, fill, grad, inked, light, line
from lib.shapes import box, oval
from lib.sprite import Sprite
from lib.widgets import MARGIN, SHADOW, button

# Top and bottom of each face's gradient; the middle reads as the colour of its role.
COLOURS = {
    'gold': ('#fff060', '#ff9410'),  # the main action
    'green': ('#a8f850', '#22ac30'),  # confirm
    'cyan': ('#8af6ff', '#149ee8'),
    'red': ('#ff8478', '#d81c50'),  # alert
    'indigo': ('#8c80f8', '#4a3fb8'),  # neutral
}
W, H, LIP, SLANT = 160, 68, 7, 10
BORDER = [26, 22, 46, 26]


def round_face(r, c, pressed):
    """A round button: a pale ring, a coloured face, a gloss; pressed, it sinks into its shadow."""
    y = r + MARGIN + (3 if pressed else 0)
    top, bottom = (dark(light(c, .2), .2), dark(c, .65)) if pressed else (light(c, .25), dark(c, .45))
    ring = grad('#c8c4f0', '#5a52a8') if pressed else grad('#f4f2ff', '#6a62b8')
    s = fill(oval(r + MARGIN, r + MARGIN + 5, r + 1), INK, .5) if not pressed else ''
    s += inked(oval(r + MARGIN, y, r), ring, 4) + inked(oval(r + MARGIN, y, r - 4.5), grad(top, bottom), 1.6)
    s += fill(oval(r + MARGIN, y - r * .42, r * .6, r * .36), grad((0, WHITE, .55 if not pressed else .3), (1, WHITE, 0)))
    return s, y


def cross(x, y, k):
    d = ('M-9,-13 L0,-4 L9,-13 L13,-9 L4,0 L13,9 L9,13 L0,4 L-9,13 L-13,9 L-4,0 L-13,-9Z')
    return at(x, y, inked(d, INK, 6) + inked(d, WHITE, 1.4, '#8c0f2c'), k)


def plus_button(pressed):
    w, h, lip = 40, 38, 5
    body = button(w, h, '#9cf050', '#28b030', pressed, slant=6, lip=lip, r=7)
    cy = MARGIN + (h - 2 * MARGIN - lip - SHADOW) / 2 + (lip - 2 if pressed else 0)
    d = 'M-3.5,-10 h7 v6.5 h6.5 v7 h-6.5 v6.5 h-7 v-6.5 h-6.5 v-7 h6.5Z'
    return body + at(w / 2, cy, inked(d, WHITE, 1.6, '#146a20'))


def sprites():
    for name, (top, bottom) in COLOURS.items():
        for pressed in (False, True):
            body = button(W, H, top, bottom, pressed, SLANT, LIP)
            yield Sprite(f'button_{name}' + ('_pressed' if pressed else ''), W, H, body, border=BORDER)
    for pressed in (False, True):
        suffix = '_pressed' if pressed else ''
        face, _ = round_face(30, '#7c70f0', pressed)
        yield Sprite('button_round' + suffix, 68, 72, face)
        face, y = round_face(24, RED, pressed)
        yield Sprite('button_close' + suffix, 56, 60, face + cross(28, y, 1))
        yield Sprite('button_plus' + suffix, 40, 38, plus_button(pressed))
