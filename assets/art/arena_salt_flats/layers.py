"""The saltglass flats: a white plain to the horizon, glassy crystals, a hard blue sky and a small white sun."""
from lib.landscape import Scene, salt_shards, sprites as scene_sprites

SCENE = Scene(
    sky=('#1a4ab0', '#3a8ae8', '#8ad0ff', '#e8f8ff'), light='#ffffff',
    far='#b0c8e8', mid='#8aa8d8', floor=('#f0f4ff', '#b8c4e8', '#5a6aa8'), near='#3a4a8a',
    far_shape='dome', mid_shape='crystals', front_shape='crystals',
    orb=(1040, 140, 40), clouds=((150, 260, '#ffffff', '#b8d8ff'), (90, 200, '#ffffff', '#c8e0ff')),
    haze_colour='#ffffff', props=dict(ground=salt_shards(300, 640, .9) + salt_shards(900, 600, .6) + salt_shards(1050, 700, .8)),
    seed=45, floor_marks='#ffffff')


def sprites():
    yield from scene_sprites(SCENE)
