"""The sunken bell court: drowned bell towers in green-blue light, shafts of sun from the surface far above."""
from lib.landscape import Scene, fallen_bell, sprites as scene_sprites

SCENE = Scene(
    sky=('#0a2a4a', '#0e4a6a', '#1a7a8a', '#5ac0b0'), light='#c8fff0',
    far='#3a8a98', mid='#246a7a', floor=('#5aa89a', '#2a6a6a', '#0e2a3a'), near='#0a2030',
    far_shape='bells', mid_shape='columns', front_shape='rocks',
    orb=(640, -120, 90), stars=40,
    haze_colour='#7ad8c8', props=dict(ground=fallen_bell(330, 640, .8) + fallen_bell(940, 612, .5)),
    seed=12, floor_marks='#a8f0e0')


def sprites():
    yield from scene_sprites(SCENE)
