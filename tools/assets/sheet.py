"""Draws a contact sheet of an atlas: every sprite as the game cuts it from the pages, named, and every 9-sliced
sprite once more stretched by its borders, so that a bad border shows at a glance.

    sheet.py ATLAS.json OUT.png [ZOOM]
"""
import base64
import json
import pathlib
import subprocess
import sys
from xml.sax.saxutils import escape

WIDTH, GAP, LABEL = 1500, 18, 16
STRETCH = (1.8, 1.35)


def cut(page, source, target):
    """One rectangle of a page (pixels) drawn into a rectangle of the sheet (design units)."""
    sx, sy, sw, sh = source
    x, y, w, h = target
    if min(sw, sh, w, h) <= 0:
        return ''
    # Slices overlap by a hair, or the sheet's own antialiasing draws seams that the game would not.
    x, y, w, h = x - .2, y - .2, w + .4, h + .4
    return (f'<svg x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" viewBox="{sx} {sy} {sw} {sh}" '
            f'preserveAspectRatio="none"><use href="#page{page}"/></svg>')


def sliced(sprite, scale, x, y, w, h):
    left, top, right, bottom = sprite['border']
    columns = ((0, left * scale, 0, left), (left * scale, sprite['w'] - right * scale, left, w - right),
               (sprite['w'] - right * scale, sprite['w'], w - right, w))
    rows = ((0, top * scale, 0, top), (top * scale, sprite['h'] - bottom * scale, top, h - bottom),
            (sprite['h'] - bottom * scale, sprite['h'], h - bottom, h))
    return ''.join(cut(sprite['page'], (sprite['x'] + c0, sprite['y'] + r0, c1 - c0, r1 - r0),
                       (x + d0, y + e0, d1 - d0, e1 - e0))
                   for c0, c1, d0, d1 in columns for r0, r1, e0, e1 in rows)


def cell(name, sprite, scale, x, y):
    w, h = sprite['size']
    body = cut(sprite['page'], (sprite['x'], sprite['y'], sprite['w'], sprite['h']), (x, y, w, h))
    width = w
    if 'border' in sprite:
        body += sliced(sprite, scale, x + w + GAP / 2, y, w * STRETCH[0], h * STRETCH[1])
        width += GAP / 2 + w * STRETCH[0]
    label = (f'<text x="{x}" y="{y + max(h, h * STRETCH[1] if "border" in sprite else h) + 13}" '
             f'font-family="\'M PLUS 1\'" font-weight="700" font-size="11" fill="#dcd8ff">{escape(name)}</text>')
    return body + label, max(width, len(name) * 6.4)


def layout(atlas):
    scale, x, y, row, out = atlas['scale'], GAP, GAP, 0, ''
    for name, sprite in atlas['sprites'].items():
        w, h = sprite['size']
        tall = h * (STRETCH[1] if 'border' in sprite else 1) + LABEL
        wide = w + (GAP / 2 + w * STRETCH[0] if 'border' in sprite else 0)
        if x + max(wide, len(name) * 6.4) > WIDTH and x > GAP:
            x, y, row = GAP, y + row + GAP, 0
        body, wide = cell(name, sprite, scale, x, y)
        out += body
        x, row = x + wide + GAP, max(row, tall)
    return out, y + row + GAP


def page_image(index, png):
    width, height = int.from_bytes(png[16:20], 'big'), int.from_bytes(png[20:24], 'big')
    return (f'<image id="page{index}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>')


def main(atlas_path, out, zoom='1'):
    atlas_path = pathlib.Path(atlas_path)
    atlas = json.loads(atlas_path.read_text())
    pages = ''.join(page_image(i, (atlas_path.parent / page).read_bytes()) for i, page in enumerate(atlas['pages']))
    body, height = layout(atlas)
    checks = ('<pattern id="checks" width="24" height="24" patternUnits="userSpaceOnUse">'
              '<rect width="24" height="24" fill="#2c2670"/><rect width="12" height="12" fill="#342d80"/>'
              '<rect x="12" y="12" width="12" height="12" fill="#342d80"/></pattern>')
    svg = pathlib.Path(out).with_suffix('.svg')
    svg.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height:.0f}">'
                   f'<defs>{pages}{checks}</defs><rect width="100%" height="100%" fill="url(#checks)"/>{body}</svg>')
    subprocess.run(['rsvg-convert', '--zoom', zoom, '--output', out, str(svg)], check=True)


if __name__ == '__main__':
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(*sys.argv[1:])
