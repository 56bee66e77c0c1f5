"""The starfall crown: a throne of floating crystal at the top of the world, under a violet sky full of stars."""
from lib.landscape import Scene, floating_shards, sprites as scene_sprites

SCENE = Scene(
    sky=('#08041a', '#1a0a3a', '#4a1a6a', '#a04a9a'), light='#ffd0ff',
    far='#5a2a7a', mid='#3a1a5a', floor=('#9a6ac0', '#4a2a7a', '#140a2a'), near='#0a0618',
    far_shape='crystals', mid_shape='spire', front_shape='crystals',
    orb=(980, 200, 60), moon=True, stars=140,
    haze_colour='#c08ae0', props=dict(ground=floating_shards(300, 620, .8) + floating_shards(980, 600, .6)),
    seed=89, floor_marks='#f0c8ff')


def sprites():
    yield from scene_sprites(SCENE)
