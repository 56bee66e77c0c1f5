"""The hollow moon quarry: a night pit under a huge moon, cut terraces of pale stone, cranes of timber."""
from lib.landscape import Scene, crane, cut_blocks, sprites as scene_sprites

SCENE = Scene(
    sky=('#0a0a2a', '#141a4a', '#2a2a6a', '#5a5a9a'), light='#cfd4f4',
    far='#5a5a92', mid='#3a3a74', floor=('#9a9ac4', '#4a4a78', '#1a1a3a'), near='#10102a',
    far_shape='terraces', mid_shape='terraces',
    orb=(960, 430, 84), moon=True, stars=110, star_band=(240, 460),
    haze_colour='#9aa0d8',
    props=dict(ground=crane(150, 600, .9) + cut_blocks(420, 640, .8) + cut_blocks(1000, 606, .55) + crane(1150, 596, .6)),
    seed=23, floor_marks='#d0d0f0')


def sprites():
    yield from scene_sprites(SCENE)
