"""The thornveil canopy: a green world inside giant trees, light falling through the leaves, a floor of roots."""
from lib.landscape import Scene, roots, sprites as scene_sprites

SCENE = Scene(
    sky=('#0a3a2a', '#1a6a3a', '#5aa84a', '#c8e880'), light='#fff8c0',
    far='#4a8a4a', mid='#2a6a3a', floor=('#6a8a3a', '#3a5a2a', '#142a1a'), near='#0a1a12',
    far_shape='trees', mid_shape='trees', front_shape='rocks',
    orb=(760, 120, 60), clouds=(),
    haze_colour='#c8f0a0', props=dict(ground=roots(620, 690, 1) + roots(260, 600, .5)),
    seed=34, floor_marks='#c0e890')


def sprites():
    yield from scene_sprites(SCENE)
