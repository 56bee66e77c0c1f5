"""Colours, strokes, fills and groups: the SVG vocabulary all our art is written in."""
import itertools

INK, WHITE, RIM = '#170f2e', '#ffffff', '#c4f4ff'
PANEL, BEVEL, WELL = '#231c66', '#4a3fb8', '#120d3a'
GOLD, GREEN, CYAN, RED = '#ffc531', '#52d83c', '#2fe0ff', '#ff3550'
STEEL, IVORY, VIOLET = '#aebbd8', '#f6f1e6', '#a558ff'

_ids = itertools.count()


def uid():
    return f'i{next(_ids)}'


def rgb(c):
    return [int(c[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, t):
    return '#%02x%02x%02x' % tuple(round(x + (y - x) * t) for x, y in zip(rgb(a), rgb(b)))


def shadow_tint(c):
    """Shadows shift hue: wine on warm colours, indigo on cool ones, never black."""
    r, g, b = rgb(c)
    if r + g + b < 340 and b > r:
        return '#0c0630'
    return '#8c1240' if r > b + 30 else '#25187e'


def dark(c, t=.38):
    return mix(c, shadow_tint(c), t)


def light(c, t=.45):
    return mix(c, '#fffbe8', t)


class Paint(str):
    """A fill that needs a definition (a gradient): the definition travels with every shape painted in it."""

    def __new__(cls, ref, definition):
        paint = super().__new__(cls, ref)
        paint.definition = definition
        return paint


def _defs(*colours):
    return ''.join(getattr(c, 'definition', '') for c in colours)


def grad(*stops, radial=False, across=False):
    """Stops are colours spaced evenly, or (offset, colour, opacity). Top to bottom, or left to right `across`."""
    full = [s if isinstance(s, tuple) else (i / (len(stops) - 1), s, 1) for i, s in enumerate(stops)]
    body = ''.join(f'<stop offset="{p}" stop-color="{c}" stop-opacity="{o}"/>' for p, c, o in full)
    i = uid()
    if radial:
        definition = f'<radialGradient id="{i}">{body}</radialGradient>'
    else:
        definition = f'<linearGradient id="{i}" x2="{int(across)}" y2="{int(not across)}">{body}</linearGradient>'
    return Paint(f'url(#{i})', definition)


def fill(d, c, o=1):
    return f'{_defs(c)}<path d="{d}" fill="{c}" fill-opacity="{o}"/>'


def line(d, c=INK, w=1.6, o=1):
    return (f'{_defs(c)}<path d="{d}" fill="none" stroke="{c}" stroke-width="{w}" stroke-opacity="{o}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def inked(d, c, w=1.6, ink=INK):
    return f'{_defs(c, ink)}<path d="{d}" fill="{c}" stroke="{ink}" stroke-width="{w}" stroke-linejoin="round"/>'


def at(x, y, body, s=1, r=0, flip=1, sy=None):
    sy = s if sy is None else sy
    return f'<g transform="translate({x:.2f},{y:.2f}) rotate({r:.1f}) scale({s * flip:.3f},{sy:.3f})">{body}</g>'


def fade(o, body):
    return f'<g opacity="{o}">{body}</g>'


def clip(d, body):
    i = uid()
    return f'<clipPath id="{i}"><path d="{d}"/></clipPath><g clip-path="url(#{i})">{body}</g>'


def blur(sd, body):
    """Soft light is blurred here, once, so the game never blurs at run time."""
    i = uid()
    return (f'<filter id="{i}" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">'
            f'<feGaussianBlur stdDeviation="{sd}"/></filter><g filter="url(#{i})">{body}</g>')


def additive(body):
    return f'<g style="mix-blend-mode:screen">{body}</g>'
