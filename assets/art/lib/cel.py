"""Cel shading: flat colour, a hard shadow crescent and a rim light, all cut from a shape's own outline."""
from lib.paint import INK, RIM, WHITE, clip, fill, grad, inked, line, shadow_tint
from lib.shapes import poly


def cel(d, c, inner='', depth=6, rim=1.9):
    """`c` may be a gradient; the shadow then takes the hue of `tint`."""
    def crescent(dx, dy, colour, o):
        return (f'<path d="M-900,-900H900V900H-900Z {d}" fill-rule="evenodd" fill="{colour}" '
                f'fill-opacity="{o}" transform="translate({dx:.2f},{dy:.2f})"/>')
    tint = shadow_tint(c) if c.startswith('#') else '#25187e'
    edge = crescent(rim, rim * .3, RIM, .72) if rim else ''
    return fill(d, c) + clip(d, inner + crescent(depth * 1.3, -depth * .6, tint, .4) + edge)


class Part:
    """An icon built like the fighters: every shape adds to one fat ink silhouette drawn under all the colour."""

    def __init__(self):
        self.outlines, self.colour = [], ''

    def shape(self, d, c, inner='', depth=6, edge=True):
        self.outlines.append(d)
        if edge:
            self.colour += line(d, INK, 3.2)
        self.colour += cel(d, c, inner, depth, 1.9 if depth > 3 else 0)
        return self

    def paint(self, svg):
        self.colour += svg
        return self

    def alone(self, ink=6):
        return ''.join(inked(d, INK, ink, INK) for d in self.outlines) + self.colour


def gem_stud(x, y, r, c):
    return (inked(poly([(x, y - r * 1.25), (x + r, y), (x, y + r * 1.25), (x - r, y)]), c, 1.5)
            + fill(poly([(x, y - r * .9), (x + r * .7, y), (x, y)]), WHITE, .85))


def gloss(d, o=.55):
    """A soft white sheen over the upper half of a shape."""
    return fill(d, grad((0, WHITE, o), (.5, WHITE, 0)))
