"""The saltglass flats: a white plain to the horizon, glassy crystals, a hard blue sky and a small white sun."""
from lib.landscape import Scene, salt_shards, sprites as scene_sprites

SCENE = Scene(
    sky=('#123a9a', '#2a72d8', '#6ab8f4', '#cce8ff'), light='#ffffff',
    far='#8aa8dc', mid='#5a78c0', floor=('#e4ecff', '#a4b4e0', '#4a5a98'), near='#2a3a7a',
    far_shape='dome', mid_shape='geode', front_shape='crystals',
    orb=(1000, 300, 46), clouds=((330, 300, '#ffffff', '#a8c8f4'), (390, 220, '#f4f8ff', '#b8d4f8')),
    haze_colour='#d4e6ff', props=dict(ground=salt_shards(300, 640, .9) + salt_shards(900, 600, .6) + salt_shards(1050, 700, .8)),
    seed=45, floor_marks='#ffffff')


def sprites():
    yield from scene_sprites(SCENE)
