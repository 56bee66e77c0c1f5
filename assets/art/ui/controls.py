"""Settings controls and tabs: the toggle in both states, the slider's track and knob, a tab and the chosen tab."""
from lib.paint import INK, WHITE, at, dark, fill, grad, inked, light
from lib.shapes import box, oval, top_box
from lib.sprite import Sprite
from lib.widgets import slab, well


def knob(x, y, r):
    return (fill(oval(x, y + 3, r), INK, .45) + inked(oval(x, y, r), grad('#ffffff', '#b8b4e8'), 4)
            + fill(oval(x, y - r * .35, r * .55, r * .3), WHITE, .8))


def toggle(on):
    track = box(5, 6, 78, 34, 17)
    colour = grad('#58e040', '#1c9a2c') if on else grad('#2a2270', '#3c3494')
    body = inked(track, INK, 6) + inked(track, colour, 2, '#0e5a1a' if on else '#5a50c8')
    body += fill(box(12, 9, 64, 8, 4), WHITE, .25 if on else .08)
    return body + knob(66 if on else 22, 23, 14)


def tab(selected):
    w, h = 150, 60
    d = top_box(4, 6 if selected else 12, w - 8, h - (10 if selected else 16), 16)
    top, bottom = ('#fff060', '#ff9410') if selected else ('#6a60d8', '#2e2684')
    return slab(d, top, bottom, 0, fill(box(-4, 0, w + 8, h * .3), WHITE, .18), light(top, .5 if selected else .3))


def sprites():
    for on in (True, False):
        yield Sprite('toggle_on' if on else 'toggle_off', 88, 48, toggle(on))
    yield Sprite('slider_track', 200, 24, well(box(4, 5, 192, 14, 7)), border=[12, 11, 12, 11])
    yield Sprite('slider_knob', 44, 46, knob(22, 21, 16) + at(22, 21, inked(oval(0, 0, 5), dark('#ffc531', .2), 1.5)))
    yield Sprite('tab', 150, 60, tab(False), border=[26, 28, 26, 10])
    yield Sprite('tab_selected', 150, 60, tab(True), border=[26, 24, 26, 10])
