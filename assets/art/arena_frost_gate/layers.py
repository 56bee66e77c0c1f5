"""The frostmere gate: snowy peaks around a frozen lake, a pale cold sun behind thin cloud."""
from lib.landscape import Scene, ice_sheet, sprites as scene_sprites

SCENE = Scene(
    sky=('#2a4a8a', '#4a7ac0', '#a0c8f0', '#e8f4ff'), light='#ffffff',
    far='#a8c0e0', mid='#7a98c8', floor=('#e8f0ff', '#98b0d8', '#3a4a7a'), near='#24304a',
    far_shape='peaks', mid_shape='peaks', front_shape='crystals',
    orb=(300, 180, 50), clouds=((220, 280, '#ffffff', '#c8d8f0'),),
    haze_colour='#e8f4ff', props=dict(ground=ice_sheet(640, 680, 260) + ice_sheet(300, 600, 120)),
    seed=78, floor_marks='#ffffff')


def sprites():
    yield from scene_sprites(SCENE)
