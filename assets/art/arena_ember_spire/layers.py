"""The ember spire: black needles of rock over a river of fire, the sky red with smoke."""
from lib.landscape import Scene, lava, sprites as scene_sprites

SCENE = Scene(
    sky=('#1a0a14', '#4a1020', '#a02a20', '#ff8a3a'), light='#ffc060',
    far='#7a2a2a', mid='#4a1a20', floor=('#c0503a', '#5a1a1a', '#1a0a10'), near='#12060a',
    far_shape='spire', mid_shape='spire',
    orb=(640, 520, 120), stars=30,
    haze_colour='#ff7a3a', props=dict(ground=lava(420, 660, 220) + lava(900, 610, 150)),
    seed=56, floor_marks='#ffb060')


def sprites():
    yield from scene_sprites(SCENE)
