"""The driftcloud ruins: broken colonnades on banks of cloud at sunrise, all pink and gold."""
from lib.landscape import Scene, drum, sprites as scene_sprites

SCENE = Scene(
    sky=('#3a2a8a', '#8a5ac0', '#f08ab0', '#ffd8a8'), light='#fff0c0',
    far='#d8a8d0', mid='#b080c0', floor=('#f0d0e0', '#b088c0', '#4a3a8a'), near='#2a2060',
    far_shape='dome', mid_shape='columns',
    orb=(380, 420, 80), clouds=((200, 300, '#ffe8f0', '#e0a0c8'), (120, 240, '#fff0f0', '#e8b0d0'), (260, 200, '#ffe0e8', '#d890c0')),
    haze_colour='#ffe0e8', props=dict(ground=drum(320, 650, .8) + drum(960, 604, .5)),
    seed=67, floor_marks='#ffffff')


def sprites():
    yield from scene_sprites(SCENE)
