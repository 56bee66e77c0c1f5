"""The countdown's numbers, 10 down to 1: fat brush-stroke digits in gold, a thick ink edge and a drop shadow under
them, a lighter core and a glint along the top, so they read like the fight's own calls.

Each digit is a single centre line, stroked four times: shadow, ink, colour, shine. The line is drawn in a box 60
wide and 90 high; "10" sets two of them side by side.
"""
from lib.paint import INK, at, fade, grad, line
from lib.sprite import Sprite

WIDE, HIGH = 60, 90
EDGE, BODY, SHINE = 32, 21, 5
GAP = 6

DIGITS = {
    '0': 'M30,8 Q52,8 52,45 Q52,82 30,82 Q8,82 8,45 Q8,8 30,8Z',
    '1': 'M16,22 L36,8 L36,82',
    '2': 'M10,26 Q12,8 30,8 Q50,8 50,27 Q50,41 32,56 L10,82 L52,82',
    '3': 'M10,19 Q18,8 30,8 Q50,8 50,25 Q50,43 28,44 Q52,45 52,64 Q52,82 30,82 Q15,82 8,71',
    '4': 'M40,82 L40,8 L8,60 L54,60',
    '5': 'M50,8 L17,8 L13,41 Q21,34 31,34 Q52,34 52,58 Q52,82 30,82 Q15,82 8,72',
    '6': 'M47,13 Q40,8 31,8 Q10,8 10,46 Q10,82 31,82 Q52,82 52,60 Q52,38 31,38 Q15,38 10,53',
    '7': 'M8,8 L52,8 L25,82',
    '8': 'M30,44 Q12,44 12,26 Q12,8 30,8 Q48,8 48,26 Q48,44 30,44 Q9,44 9,63 Q9,82 30,82 Q51,82 51,63 Q51,44 30,44Z',
    '9': 'M13,77 Q20,82 29,82 Q50,82 50,44 Q50,8 29,8 Q8,8 8,30 Q8,52 29,52 Q45,52 50,37',
}


def stroke(d):
    """One digit's four passes; the colour runs from pale gold at the top to a deep orange at the foot."""
    body = grad('#fff4b0', '#ffc531', '#ff7a1a')
    s = at(3, 6, fade(.45, line(d, INK, EDGE)))
    s += line(d, INK, EDGE) + line(d, body, BODY)
    s += at(-1.5, -2.5, fade(.7, line(d, '#fffbe8', SHINE)))
    return s


def number(text):
    width = len(text) * WIDE + (len(text) - 1) * GAP
    pad = EDGE / 2 + 6
    body = ''.join(at(pad + i * (WIDE + GAP), pad, stroke(DIGITS[c])) for i, c in enumerate(text))
    return Sprite(f'count_{text}', width + 2 * pad, HIGH + 2 * pad, body)


def sprites():
    for n in range(1, 11):
        yield number(str(n))
