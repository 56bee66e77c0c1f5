"""Poses fighters from the built atlases and the rig, the way the game does, over an arena, into a PNG.

    art_preview.py scene OUT.png [ARENA] [WIDTH]   a fight: two heroes mid-exchange, and the HUD
    art_preview.py lineup OUT.png [ARENA]          every skin at rest, and one hero through each animation
    art_preview.py roster OUT.png [FIRST] [COUNT] [POSE] the skins in the rig's order, nine to a row (a hero's three
                                                    forms side by side), named, at rest or at a moment of a clip
                                                    (POSE is CLIP@SECONDS)
    art_preview.py cooldown OUT.png                 each skill button clear, and under its cooldown sweep
    art_preview.py strip OUT.png CLIP[,CLIP…] [SKIN] [FRAMES]
                                                    each clip sampled at even times across its length, one row a
                                                    clip, its "Hit" frame underlined

Reads the atlases from build/assets (or $ASSET_BUILD) and the rig from assets/rigs/fighter.json. The rig is y-up
with counter-clockwise degrees and each sprite hangs from its pivot, exactly as the engine places them; the picture
is written as SVG and rendered with rsvg-convert.
"""
import base64
import json
import math
import os
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / 'assets' / 'art'))
from lib.shapes import box  # noqa: E402  the frames' own outline, to cut the portrait to
ASSETS = pathlib.Path(os.environ.get('ASSET_BUILD', ROOT / 'build' / 'assets'))
RIG = ROOT / 'assets' / 'rigs' / 'fighter.json'
SIZES = json.loads(RIG.with_name('fighter_sizes.json').read_text())
EASES = dict(Linear=lambda t: t, InQuad=lambda t: t * t, OutQuad=lambda t: 1 - (1 - t) ** 2,
             InOutSine=lambda t: .5 - .5 * math.cos(math.pi * t))


class Atlases:
    """Sprites by full name ("group/name"), and each page embedded once."""

    def __init__(self, linked=True):
        self.groups, self.defs, self.linked = {}, [], linked

    def sprite(self, full):
        group, name = full.split('/', 1)
        if group not in self.groups:
            atlas = json.loads((ASSETS / 'atlases' / f'{group}.json').read_text())
            for i, page in enumerate(atlas['pages']):
                if self.linked:  # past a few atlases the embedded pages grow beyond what the SVG reader takes
                    href = f'atlases/{page}'
                else:
                    href = 'data:image/png;base64,' + base64.b64encode((ASSETS / 'atlases' / page).read_bytes()).decode()
                self.defs.append(f'<image id="{group}-{i}" href="{href}"/>')
            self.groups[group] = atlas
        atlas = self.groups[group]
        s = atlas['sprites'][name]
        return s, f'{group}-{s["page"]}'

    def draw(self, full, matrix, opacity=1):
        """The sprite with its pivot at the origin of `matrix` (an SVG matrix in y-down design units)."""
        s, page = self.sprite(full)
        w, h = s['size']
        px, py = s.get('pivot', [.5, .5])
        m = ' '.join(f'{v:.4f}' for v in matrix)
        return (f'<g transform="matrix({m})" opacity="{opacity}"><svg x="{-px * w:.3f}" y="{-py * h:.3f}" width="{w}" '
                f'height="{h}" viewBox="{s["x"]} {s["y"]} {s["w"]} {s["h"]}" preserveAspectRatio="none">'
                f'<use href="#{page}"/></svg></g>')


def affine(x, y, degrees, sx=1, sy=1):
    r = math.radians(degrees)
    c, s = math.cos(r), math.sin(r)
    return (c * sx, s * sx, -s * sy, c * sy, x, y)


def times(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def sample(keys, t, fields):
    if t <= keys[0]['time']:
        return [keys[0].get(f, 0) for f in fields]
    for k, n in zip(keys, keys[1:]):
        if t < n['time']:
            u = EASES[k.get('ease', 'Linear')]((t - k['time']) / (n['time'] - k['time']))
            return [k.get(f, 0) + (n.get(f, 0) - k.get(f, 0)) * u for f in fields]
    return [keys[-1].get(f, 0) for f in fields]


class Figure:
    """One posed skeleton: world transforms per bone and the picture per slot, at a moment of an animation."""

    def __init__(self, rig, skin, animation=None, t=0):
        self.rig, self.skin = rig, rig['skins'][skin]
        anim = rig['animations'].get(animation, {}) if animation else {}
        self.world, self.shown = {}, {s['name']: s.get('attachment') for s in rig['slots']}
        for bone in rig['bones']:
            track = anim.get('bones', {}).get(bone['name'], {})
            x, y, rot = bone.get('x', 0), bone.get('y', 0), bone.get('rotation', 0)
            if 'rotate' in track:
                rot += sample(track['rotate'], t, ['angle'])[0]
            if 'translate' in track:
                dx, dy = sample(track['translate'], t, ['x', 'y'])
                x, y = x + dx, y + dy
            sx, sy = bone.get('scaleX', 1), bone.get('scaleY', 1)
            if 'scale' in track:
                kx, ky = sample(track['scale'], t, ['x', 'y'])
                sx, sy = sx * kx, sy * ky
            local = affine(x, y, rot, sx, sy)
            self.world[bone['name']] = times(self.world[bone['parent']], local) if 'parent' in bone else local
        for slot, track in anim.get('slots', {}).items():
            for k in track.get('attachment', []):
                if k['time'] <= t:
                    self.shown[slot] = k['name']

    def svg(self, atlases, x, y, scale, flip=1, opacity=1):
        """Placed with its pelvis at x, y on the y-down canvas; `flip` -1 faces left."""
        view = (scale * flip, 0, 0, -scale, x, y)  # y-up rig to y-down canvas
        out = ''
        bones = {s['name']: s['bone'] for s in self.rig['slots']}
        for slot in (s['name'] for s in self.rig['slots']):
            name = self.shown.get(slot)
            entry = self.skin.get(slot, {}).get(name) if name else None
            if not entry:
                continue
            offset = affine(entry.get('x', 0), entry.get('y', 0), entry.get('rotation', 0))
            m = times(view, times(self.world[bones[slot]], offset))
            out += atlases.draw(entry['sprite'], times(m, (1, 0, 0, -1, 0, 0)), opacity)  # sprites are drawn y-down
        return out


def arena_layers(atlases, arena, width):
    """The arena's layers at rest, back to front, each tiled across the view."""
    group = f'arena_{arena}'
    if group not in atlases_available():
        return f'<rect width="{width}" height="720" fill="#4a3fb8"/>'
    out = ''
    for name in ('sky', 'far', 'mid', 'ground', 'front'):
        s, _ = atlases.sprite(f'{group}/{name}')
        w = s['size'][0]
        x = (width - w) / 2 % w - w  # tiles centred on the view, as the fight's camera starts
        while x < width:
            out += atlases.draw(f'{group}/{name}', (1, 0, 0, 1, x, 720))  # every pivot is the view's bottom-left
            x += w
    return out


def hud(atlases, width):
    """The thumbs' controls and both teams' bars, roughly where the fight lays them out."""
    def at(name, x, y, k=1):
        return atlases.draw(f'hud/{name}', (k, 0, 0, k, x, y))
    x, y = width - 162, 584
    s = at('pad_base', 150, 584) + at('pad_knob', 172, 578) + at('pause', width / 2, 50)
    s += at('button_attack', x, y)
    for i, name in enumerate(('charge', 'block', 'teleport', 'blast', 'beam', 'ultimate')):
        a = math.radians(128 + i * 44)
        s += at(f'button_{name}', x + 113 * math.cos(a), y + 113 * math.sin(a))
    s += team(atlases, 'rivan', .78, .42, ('#58d8ff', '#2a48d0'), 1, 0)
    s += team(atlases, 'gorrum_hit', .42, .75, ('#ff9a68', '#c01c50'), -1, width)
    return s + at('combo_banner', 330, 178)


def team(atlases, portrait, hp, ki, colours, flip, origin):
    """One team's corner: drawn for the left, and mirrored whole for the right."""
    put = lambda name, x, y, k=1: atlases.draw(name, (k, 0, 0, k, x, y))
    clipped = lambda name, shape, body: f'<clipPath id="{name}{flip}">{shape}</clipPath><g clip-path="url(#{name}{flip})">{body}</g>'
    bar = lambda name, x, y, w, h, t: clipped(name, f'<rect x="{x}" y="{y - h}" width="{w * t}" height="{h * 3}"/>',
                                              put(f'hud/{name}', x + w / 2, y + h / 2))
    s = put('hud/bar_hp', 343, 57) + bar('bar_hp_fill', 132, 43, 430, 24, hp)
    s += put('hud/bar_ki', 274, 92) + bar('bar_ki_fill', 132, 84, 284, 13, ki) + put('hud/ki_tag', 448, 92)
    top, bottom = colours
    s += (f'<linearGradient id="g{flip}" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
          f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    inner = f'<path transform="translate({76 - 56},{68 - 53})" d="{box(18, 9, 76, 86, 7, 18 * 86 / 96)}"/>'
    s += put('hud/portrait_frame', 76, 68)
    s += clipped('portrait', inner, f'<rect x="0" y="0" width="160" height="140" fill="url(#g{flip})"/>'
                 + put(f'portraits/{portrait}', 78, 72, .82))
    return f'<g transform="matrix({flip} 0 0 1 {origin} 0)">{s}</g>'


def render(svg_body, defs, out, width, height=720, linked=True):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}"><defs>{"".join(defs)}</defs>{svg_body}</svg>')
    # The SVG reader follows links only below the file's own folder, so a linked picture is written beside the pages.
    path = ASSETS / f'preview-{pathlib.Path(out).stem}.svg' if linked else pathlib.Path(out).with_suffix('.svg')
    path.write_text(svg)
    subprocess.run(['rsvg-convert', str(path), '-o', str(out)], check=True)


def scene(out, arena='canyon', width=1280):
    width = int(width)
    rig, atlases = json.loads(RIG.read_text()), Atlases()
    body = arena_layers(atlases, arena, width)
    left, right = width / 2 - 300, width / 2 + 250
    body += Figure(rig, 'rivan_0', 'Atk_Combo_1', .13).svg(atlases, left, 380, 1.25 * SIZES['rivan_0'])
    body += Figure(rig, 'gorrum_0', 'Hit_Normal_1', .06).svg(atlases, right, 370, 1.25 * SIZES['gorrum_0'], -1)
    body += hud(atlases, width)
    render(body, atlases.defs, out, width)


def lineup(out, arena='sky_temple'):
    rig, atlases = json.loads(RIG.read_text()), Atlases()
    body = arena_layers(atlases, arena, 1280)
    for i, skin in enumerate(rig['skins']):
        body += Figure(rig, skin).svg(atlases, 100 + i * 180, 300, .95 * SIZES[skin])
    moments = [('idle_3_1', .6), ('Atk_Combo_1', .07), ('Atk_Combo_1', .12), ('Atk_Combo_1', .2),
               ('Hit_Normal_1', .05), ('Hit_Normal_1', .22), ('Move_Forward', .15), ('Move_Forward', .35)]
    for i, (name, t) in enumerate(moments):
        body += Figure(rig, 'rivan_0', name, t).svg(atlases, 90 + i * 158, 590, .8)
    render(body, atlases.defs, out, 1280)


def roster(out, first=0, count=36, pose=''):
    rig, atlases = json.loads(RIG.read_text()), Atlases()
    skins = list(rig['skins'])[int(first):int(first) + int(count)]
    clip, t = (pose.split('@') + ['0'])[:2] if pose else (None, 0)
    rows = (len(skins) + 8) // 9
    width, height = 9 * 150 + 40, rows * 240 + 20
    body = f'<rect width="{width}" height="{height}" fill="#4a3fb8"/>'
    for i, skin in enumerate(skins):
        x, y = 95 + i % 9 * 150 + i % 9 // 3 * 10, 150 + i // 9 * 240
        body += f'<ellipse cx="{x}" cy="{y + 66}" rx="46" ry="9" fill="#231c66"/>'
        body += Figure(rig, skin, clip, float(t)).svg(atlases, x, y, .62 * SIZES[skin])
        body += (f'<text x="{x}" y="{y + 92}" fill="#fff" font-size="15" text-anchor="middle" '
                 f'font-family="sans-serif">{skin}</text>')
    render(body, atlases.defs, out, width, height)


def cooldown(out):
    """Each skill at full size and at the size of a small phone, clear and two-thirds and a tenth recharged."""
    atlases = Atlases()
    body = '<rect width="1280" height="720" fill="#6c3a64"/>'
    skills = ('charge', 'block', 'teleport', 'blast', 'beam', 'ultimate')
    for row, (k, left) in enumerate(((1, 0), (.7, 0))):
        for i, name in enumerate(skills):
            for j, left in enumerate((0, .66, .1)):
                x, y = 90 + i * 200 + j * 62 * k, 140 + row * 300
                m = (k, 0, 0, k, x, y)
                body += atlases.draw(f'hud/button_{name}', m)
                if left:
                    body += f'<clipPath id="c{row}{i}{j}"><path d="{pie(x, y, 40 * k, left)}"/></clipPath>'
                    body += f'<g clip-path="url(#c{row}{i}{j})">' + atlases.draw('hud/cooldown_shade', m) + '</g>'
                    body += f'<g clip-path="url(#c{row}{i}{j})">' + atlases.draw('hud/cooldown_ring', m) + '</g>'
    render(body, atlases.defs, out, 1280)


def strip(out, clips, skin='rivan_0', frames=8):
    """Consecutive moments of each clip side by side, to judge its timing and arcs as a player sees them."""
    rig, atlases, frames = json.loads(RIG.read_text()), Atlases(), int(frames)
    clips = clips.split(',')
    width, height = 40 + frames * 150, 40 + len(clips) * 260
    body = f'<rect width="{width}" height="{height}" fill="#4a3fb8"/>'
    for row, clip in enumerate(clips):
        anim = rig['animations'][clip]
        hits = [e['time'] for e in anim.get('events', []) if e['name'] == 'Hit']
        step = anim['duration'] / (frames - 1)
        moments = [i * step for i in range(frames)]
        for h in hits:  # the frame nearest the hit shows the hit itself
            moments[min(range(frames), key=lambda i: abs(moments[i] - h))] = h
        y = 190 + row * 260
        body += f'<text x="12" y="{y - 150}" fill="#fff" font-size="16" font-family="sans-serif">{clip}</text>'
        for i, t in enumerate(moments):
            x = 110 + i * 150
            body += Figure(rig, skin, clip, t).svg(atlases, x, y, .8 * SIZES[skin])
            hit = t in hits
            body += (f'<rect x="{x - 60}" y="{y + 70}" width="120" height="{5 if hit else 1}" fill="{"#ff4040" if hit else "#fff"}"/>'
                     f'<text x="{x - 20}" y="{y + 92}" fill="#fff" font-size="14" font-family="sans-serif">{t:.2f}</text>')
    render(body, atlases.defs, out, width, height)


def pie(x, y, r, part):
    """The share of a circle still recharging, swept clockwise from twelve o'clock."""
    end = math.radians(-90 + 360 * part)
    ex, ey = x + r * math.cos(end), y + r * math.sin(end)
    return f'M{x},{y} L{x},{y - r} A{r},{r} 0 {int(part > .5)} 1 {ex:.2f},{ey:.2f}Z'


def atlases_available():
    return {p.stem for p in (ASSETS / 'atlases').glob('*.json')}


if __name__ == '__main__':
    modes = dict(scene=scene, lineup=lineup, roster=roster, cooldown=cooldown, strip=strip)
    if len(sys.argv) < 3 or sys.argv[1] not in modes:
        sys.exit(__doc__)
    modes[sys.argv[1]](*sys.argv[2:])
