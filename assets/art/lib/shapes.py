"""Outlines as SVG path data: boxes, ovals, stars and brush strokes."""
import math

from lib.paint import fill


def poly(pts):
    return 'M' + ' L'.join(f'{x:.2f},{y:.2f}' for x, y in pts) + 'Z'


def oval(x, y, a, b=None):
    b = b or a
    p, q = a * .552, b * .552
    return ('M%.2f,%.2f' + ' C%.2f,%.2f %.2f,%.2f %.2f,%.2f' * 4 + 'Z') % (
        x + a, y, x + a, y + q, x + p, y + b, x, y + b, x - p, y + b, x - a, y + q, x - a, y,
        x - a, y - q, x - p, y - b, x, y - b, x + p, y - b, x + a, y - q, x + a, y)


def polar(r, deg, x=0, y=0):
    return x + r * math.cos(math.radians(deg)), y + r * math.sin(math.radians(deg))


def box(x, y, w, h, r=0, slant=0):
    """A rounded box whose top edge is pushed `slant` to the right of its bottom edge."""
    k = slant / 2
    pts = [(x + k, y), (x + w + k, y), (x + w - k, y + h), (x - k, y + h)]
    d = ''
    for i, p in enumerate(pts):
        a, b = ([p[j] + (q[j] - p[j]) * r / math.dist(p, q) for j in (0, 1)] for q in (pts[i - 1], pts[(i + 1) % 4]))
        d += f'{"L" if i else "M"}{a[0]:.2f},{a[1]:.2f} Q{p[0]:.2f},{p[1]:.2f} {b[0]:.2f},{b[1]:.2f} '
    return d + 'Z'


def top_box(x, y, w, h, r):
    """A box rounded only at the top, for tabs."""
    return f'M{x},{y + h} V{y + r} Q{x},{y} {x + r},{y} H{x + w - r} Q{x + w},{y} {x + w},{y + r} V{y + h}Z'


def star(r, inner, n=5, x=0, y=0):
    return poly([polar(inner if i % 2 else r, i * 180 / n - 90, x, y) for i in range(2 * n)])


def sliver(x0, y0, x1, y1, w=2, bend=0):
    """A brush stroke pointed at both ends, for gloss, folds and sparkle."""
    n = math.hypot(x1 - x0, y1 - y0)
    nx, ny, mx, my = (y0 - y1) / n, (x1 - x0) / n, (x0 + x1) / 2, (y0 + y1) / 2
    return (f'M{x0:.2f},{y0:.2f} Q{mx + nx * (bend + w):.2f},{my + ny * (bend + w):.2f} {x1:.2f},{y1:.2f} '
            f'Q{mx + nx * (bend - w):.2f},{my + ny * (bend - w):.2f} {x0:.2f},{y0:.2f}Z')


def brush(c, *strokes, o=1):
    return fill(' '.join(sliver(*s) for s in strokes), c, o)


def twinkle(x, y, r, c='#ffffff'):
    return fill(star(r, r * .22, 4, x, y), c)
