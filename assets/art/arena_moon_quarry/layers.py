"""The hollow moon quarry: a night pit under a huge moon, cut terraces of pale stone, cranes of timber."""
from lib.landscape import Scene, cut_blocks, sprites as scene_sprites

SCENE = Scene(
    sky=('#0a0a2a', '#141a4a', '#2a2a6a', '#5a5a9a'), light='#f0f0ff',
    far='#4a4a80', mid='#34346a', floor=('#8a8ab0', '#4a4a78', '#1a1a3a'), near='#10102a',
    far_shape='peaks', mid_shape='spire',
    orb=(330, 200, 110), moon=True, stars=90,
    haze_colour='#9aa0d8', props=dict(ground=cut_blocks(300, 630, .8) + cut_blocks(960, 600, .55)),
    seed=23, floor_marks='#d0d0f0')


def sprites():
    yield from scene_sprites(SCENE)
