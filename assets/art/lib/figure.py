"""The fighters' paint: every part is a rigid drawing hung at its joint, built as one fat ink outline and a colour layer.

Limbs hang down +y with their front at +x, so a part drawn here sits at rest on its bone. Heavy and slim builds
stretch a part's outline points sideways (`wide`), so every build keeps the same line weight.
"""
import re

from lib.paint import INK, RIM, WHITE, clip, fill, inked, line, shadow_tint
from lib.shapes import oval, poly

SIL_INK = 7.5  # the silhouette's ink reaches this far past the colour, all round the figure


def cel(d, c, inner='', depth=6, rim=1.9, form=None):
    """Flat colour, a hard shadow crescent and a rim light, cut from the shape's own outline.

    `form` is an outline to shade by instead, run on past a joint so that no seam shows where two parts meet.
    """
    def crescent(dx, dy, colour, o):
        return (f'<path d="M-900,-900H900V900H-900Z {form or d}" fill-rule="evenodd" fill="{colour}" '
                f'fill-opacity="{o}" transform="translate({dx:.2f},{dy:.2f})"/>')
    edge = crescent(rim, rim * .3, RIM, .72) if rim else ''
    return fill(d, c) + clip(d, inner + crescent(depth * 1.3, -depth * .6, shadow_tint(c), .4) + edge)


class FighterPart:
    """One rigid sprite pair: the outlines that make its silhouette, and its colour with the inner ink lines."""

    def __init__(self, wide=1):
        self.wide, self.outlines, self.colour = wide, [], ''

    def fit(self, svg):
        return re.sub(r'(-?[\d.]+),(-?[\d.]+)', lambda m: f'{float(m[1]) * self.wide:.2f},{m[2]}', svg)

    def shape(self, d, c, inner='', depth=6, edge=True, form=None):
        d = self.fit(d)
        self.outlines.append(d)
        if edge:
            self.colour += line(d, INK, 3.2)
        self.colour += cel(d, c, self.fit(inner), depth, 1.9 if depth > 3 else 0, form and self.fit(form))
        return self

    def paint(self, svg):
        self.colour += self.fit(svg)
        return self

    def silhouette(self, w=SIL_INK):
        return ''.join(inked(d, INK, w, INK) for d in self.outlines)

    def alone(self):
        """Ink and colour together, for a picture that is not posed by the rig (portraits, icons)."""
        return self.silhouette(6) + self.colour


def gem_stud(x, y, r, c):
    return (inked(poly([(x, y - r * 1.25), (x + r, y), (x, y + r * 1.25), (x - r, y)]), c, 1.5)
            + fill(poly([(x, y - r * .9), (x + r * .7, y), (x, y)]), WHITE, .85))


def ring(x, y, a, b, c, w=2):
    return line(oval(x, y, a, b), INK, w + 2.4) + line(oval(x, y, a, b), c, w)
