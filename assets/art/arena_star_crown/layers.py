"""The starfall crown: a throne of floating crystal at the top of the world, under a violet sky full of stars."""
from lib.landscape import Scene, floating_shards, sprites as scene_sprites

SCENE = Scene(
    sky=('#08041a', '#1a0a3a', '#5a1a7a', '#e07ab0'), light='#ffe4c4',
    far='#7a3a92', mid='#4a1a6a', floor=('#b07ad0', '#4a2a7a', '#140a2a'), near='#0a0618',
    far_shape='isles', mid_shape='geode', front_shape='crystals',
    orb=(1000, 390, 54), stars=160, star_band=(240, 470),
    haze_colour='#e0a0f0',
    props=dict(ground=floating_shards(260, 600, 1.1) + floating_shards(700, 580, .7) + floating_shards(1010, 596, .9)),
    seed=89, floor_marks='#f0c8ff')


def sprites():
    yield from scene_sprites(SCENE)
