"""Writes assets/layouts/progress_fx.xml, the light of a hero gaining power on the hero screens.

Each spark's path is drawn from a fixed seed, so the file only changes when this script does. Run it after an edit:
    python3 tools/progress_fx.py
"""
import math
import os
import random

random.seed(7)
def key(t, v, ease=None):
    e = f' ease="{ease}"' if ease else ''
    return (t, f' v="{v:.3g}"{e}/>')
SCALE = {'uprank': 0.8, 'update': 0.7, 'end': 0.5}
def track(path, prop, keys):
    return (path, prop, keys)
def written(clip, t):
    path, prop, keys = t
    body = ''.join(f'<key t="{k[0] * SCALE[clip]:.2f}"{k[1]}' for k in keys)
    return f'        <track path="{path}" property="{prop}">' + body + '</track>'

back_nodes = []
front_nodes = []
clips = {'back': {'uprank': [], 'update': [], 'end': []}, 'front': {'uprank': [], 'update': [], 'end': []}}
ev = {'uprank': 0.55, 'update': 0.30}

# --- back layer: the glow behind the figure, the rays, the column of light
back_nodes.append('<image name="glowBack" sprite="fx/glow" color="#ffd860" anchor="center" size="440,440" blend="additive" raycast="false" alpha="0"/>')
back_nodes.append('<image name="rays" sprite="ui/reveal_rays" color="#ffc850" anchor="center" size="660,660" blend="additive" raycast="false" alpha="0"/>')
back_nodes.append('<image name="raysBack" sprite="ui/reveal_rays" color="#9ff4ff" anchor="center" size="520,520" blend="additive" raycast="false" alpha="0"/>')
back_nodes.append('<image name="column" sprite="fx/glow" color="#8ff4ff" anchor="bottom" pivot="0.5,1" pos="0,0" size="260,260" blend="additive" raycast="false" alpha="0"/>')
B = clips['back']
B['uprank'] += [
    track('glowBack', 'scale', [key(0, 0.2, 'OutQuad'), key(0.55, 1.3), key(1.3, 1.15)]),
    track('glowBack', 'alpha', [key(0, 0), key(0.35, 0.55), key(0.55, 0.75), key(1.3, 0.6)]),
    track('rays', 'scale', [key(0, 0.2), key(0.45, 0.2, 'OutBack'), key(0.85, 1.2), key(1.3, 1.25)]),
    track('rays', 'alpha', [key(0, 0), key(0.45, 0), key(0.6, 1), key(1.3, 1)]),
    track('rays', 'rotation', [key(0, 0, 'Linear'), key(1.3, 45)]),
    track('raysBack', 'scale', [key(0, 0.3), key(0.5, 0.3, 'OutQuad'), key(0.95, 1.35), key(1.3, 1.4)]),
    track('raysBack', 'alpha', [key(0, 0), key(0.5, 0), key(0.65, 0.7), key(1.3, 0.6)]),
    track('raysBack', 'rotation', [key(0, 10, 'Linear'), key(1.3, -25)]),
    track('column', 'alpha', [key(0, 0)]),
]
B['update'] += [
    track('column', 'scaleX', [key(0, 0.4, 'OutQuad'), key(0.3, 1), key(1.0, 0.7)]),
    track('column', 'scaleY', [key(0, 0.3, 'OutQuad'), key(0.35, 1.7), key(1.0, 2.0)]),
    track('column', 'alpha', [key(0, 0), key(0.2, 0.95), key(0.5, 0.85), key(1.0, 0.4)]),
    track('glowBack', 'scale', [key(0, 0.5, 'OutQuad'), key(0.35, 1.0), key(1.0, 0.9)]),
    track('glowBack', 'alpha', [key(0, 0), key(0.3, 0.7), key(1.0, 0.3)]),
    track('rays', 'alpha', [key(0, 0)]),
    track('raysBack', 'alpha', [key(0, 0)]),
]
B['end'] += [
    track('rays', 'alpha', [key(0, 1, 'InQuad'), key(0.6, 0)]),
    track('rays', 'scale', [key(0, 1.25, 'InQuad'), key(0.6, 1.6)]),
    track('raysBack', 'alpha', [key(0, 0.6), key(0.5, 0)]),
    track('glowBack', 'alpha', [key(0, 0.8), key(0.6, 0)]),
    track('column', 'alpha', [key(0, 0.35), key(0.4, 0)]),
]

# --- front layer: sparks drawn in, the flash, the shock ring, the burst of stars, rising motes
F = clips['front']
front_nodes.append('<image name="flash" sprite="fx/flash_gold" color="#fff8e0" anchor="center" size="260,260" blend="additive" raycast="false" alpha="0"/>')
front_nodes.append('<image name="ring" sprite="fx/ring" anchor="center" size="240,240" blend="additive" raycast="false" alpha="0"/>')
front_nodes.append('<image name="groundRing" sprite="fx/ring" anchor="bottom" pos="0,-10" size="240,240" blend="additive" raycast="false" alpha="0"/>')
allfront = ['flash', 'ring', 'groundRing']
# sparks drawn in towards the heart before the reveal
n_in = 10
for i in range(n_in):
    a = i * 360 / n_in + random.uniform(-12, 12)
    r = random.uniform(230, 300)
    name = f'in{i}'
    front_nodes.append(f'<image name="{name}" sprite="fx/dot" color="#fff0a0" anchor="center" size="26,26" blend="additive" raycast="false" alpha="0"/>')
    allfront.append(name)
    t0 = random.uniform(0.0, 0.15); t1 = 0.5 + random.uniform(-0.04, 0.03)
    x, y = r * math.cos(math.radians(a)), r * math.sin(math.radians(a))
    F['uprank'] += [
        track(name, 'x', [key(0, x), key(t0, x, 'InQuad'), key(t1, 0)]),
        track(name, 'y', [key(0, y), key(t0, y, 'InQuad'), key(t1, 0)]),
        track(name, 'alpha', [key(0, 0), key(t0, 0), key(t0 + 0.12, 1), key(t1, 1), key(t1 + 0.02, 0)]),
        track(name, 'scale', [key(0, 1.6), key(t1, 0.6)]),
    ]
# a burst of stars thrown out at the reveal
n_out = 12
for i in range(n_out):
    a = i * 360 / n_out + random.uniform(-10, 10)
    r = random.uniform(190, 310)
    name = f'star{i}'
    size = random.choice([56, 64, 76])
    front_nodes.append(f'<image name="{name}" sprite="fx/twinkle" anchor="center" size="{size},{size}" blend="additive" raycast="false" alpha="0"/>')
    allfront.append(name)
    t0 = ev['uprank']; t1 = t0 + random.uniform(0.55, 0.75)
    x, y = r * math.cos(math.radians(a)), r * math.sin(math.radians(a))
    spin = random.choice([-1, 1]) * random.uniform(90, 200)
    F['uprank'] += [
        track(name, 'x', [key(0, 0), key(t0, 0, 'OutCubic'), key(t1, x)]),
        track(name, 'y', [key(0, 0), key(t0, 0, 'OutCubic'), key(t1, y + 40)]),
        track(name, 'alpha', [key(0, 0), key(t0, 0), key(t0 + 0.02, 1), key(t1 - 0.25, 1, 'InQuad'), key(t1, 0)]),
        track(name, 'scale', [key(0, 0.3), key(t0, 1.3, 'OutQuad'), key(t1, 0.35)]),
        track(name, 'rotation', [key(0, 0), key(t0, 0, 'Linear'), key(t1, spin)]),
    ]
# motes that rise from the feet: after the reveal, and as the whole of a level-up
n_up = 16
for i in range(n_up):
    name = f'mote{i}'
    twinkle = i % 3 == 0
    sprite, size = ('fx/twinkle', 60) if twinkle else ('fx/dot', random.choice([26, 32, 38]))
    colour = '' if twinkle else f' color="{random.choice(["#c4f4ff", "#fff0a0", "#2fe0ff"])}"'
    front_nodes.append(f'<image name="{name}" sprite="{sprite}"{colour} anchor="bottom" size="{size},{size}" blend="additive" raycast="false" alpha="0"/>')
    allfront.append(name)
    x0 = random.uniform(-110, 110); sway = random.uniform(-50, 50)
    y0 = random.uniform(-40, -80); y1 = y0 - random.uniform(240, 340)
    for clip, start, spread, life in (('uprank', 0.6, 0.5, 0.7), ('update', 0.0, 0.55, 0.6)):
        t0 = start + spread * i / n_up + random.uniform(0, 0.05); t1 = t0 + life + random.uniform(-0.1, 0.1)
        F[clip] += [
            track(name, 'x', [key(0, x0), key(t0, x0, 'InOutSine'), key(t1, x0 + sway)]),
            track(name, 'y', [key(0, y0), key(t0, y0, 'OutQuad'), key(t1, y1)]),
            track(name, 'alpha', [key(0, 0), key(t0, 0), key(t0 + 0.08, 1), key(t1 - 0.2, 0.9, 'InQuad'), key(t1, 0)]),
            track(name, 'scale', [key(0, 1), key(t0, 1.2), key(t1, 0.4)]),
        ]
F['uprank'] += [
    track('flash', 'scale', [key(0, 0.3), key(ev['uprank'] - 0.05, 0.3, 'OutQuad'), key(ev['uprank'] + 0.3, 2.8)]),
    track('flash', 'alpha', [key(0, 0), key(ev['uprank'] - 0.05, 0), key(ev['uprank'], 1), key(ev['uprank'] + 0.35, 0, 'InQuad')]),
    track('ring', 'scale', [key(0, 0.2), key(ev['uprank'], 0.2, 'OutQuad'), key(ev['uprank'] + 0.45, 3.2)]),
    track('ring', 'alpha', [key(0, 0), key(ev['uprank'], 0), key(ev['uprank'] + 0.02, 1), key(ev['uprank'] + 0.45, 0, 'InQuad')]),
    track('groundRing', 'alpha', [key(0, 0)]),
]
u = ev['update']
F['update'] += [
    track('groundRing', 'scaleX', [key(0, 0.3, 'OutQuad'), key(u + 0.4, 2.6)]),
    track('groundRing', 'scaleY', [key(0, 0.1, 'OutQuad'), key(u + 0.4, 0.8)]),
    track('groundRing', 'alpha', [key(0, 0), key(0.05, 1), key(u + 0.4, 0, 'InQuad')]),
    track('flash', 'scale', [key(0, 0.3), key(u - 0.05, 0.3, 'OutQuad'), key(u + 0.25, 1.6)]),
    track('flash', 'alpha', [key(0, 0), key(u - 0.05, 0), key(u, 0.8), key(u + 0.3, 0, 'InQuad')]),
    track('ring', 'alpha', [key(0, 0)]),
]
for n in allfront:
    if n.startswith('in') or n.startswith('star'):
        F['update'].append(track(n, 'alpha', [key(0, 0)]))
F['end'] += [track(n, 'alpha', [key(0, 0)]) for n in allfront]

lengths = {'uprank': 1.35, 'update': 1.0, 'end': 0.6}
def animation(layer, events):
    out = ['    <animation>']
    for name in ('uprank', 'update', 'end'):
        out.append(f'      <clip name="{name}" length="{lengths[name] * SCALE[name]:.2f}">')
        out += [written(name, t) for t in clips[layer][name]]
        if events and name in ev:
            out.append(f'        <event t="{ev[name] * SCALE[name]:.2f}" name="show"/>')
        out.append('      </clip>')
    out.append('    </animation>')
    return out

lines = ['<layout>',
         '  <!-- The light of a hero gaining power, behind the figure (glow, rays, a column of light) and in front of it',
         '       (sparks drawn in, a flash and a shock ring, a burst of stars, motes rising from the feet). "uprank" is an',
         '       unlock or an evolve, "update" a level-up; "end" lets the rays fade. The event "show" is the moment the',
         '       figure changes. Written by tools/progress_fx.py: edit that and run it. -->',
         '  <node name="fxBack" anchor="stretch" raycast="false">']
lines += ['    ' + n for n in back_nodes]
lines += animation('back', False)
lines += ['  </node>', '  <node name="fxFront" anchor="stretch" raycast="false">']
lines += ['    ' + n for n in front_nodes]
lines += animation('front', True)
lines += ['  </node>', '</layout>', '']
open(os.path.join(os.path.dirname(__file__), '..', 'assets', 'layouts', 'progress_fx.xml'), 'w').write('\n'.join(lines))
