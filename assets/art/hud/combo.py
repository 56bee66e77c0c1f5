"""The combo counter's banner: a red brush sweep with a gold underline. The count and "HITS" are set over it as text."""
from lib.paint import GOLD, INK, at
from lib.shapes import brush
from lib.sprite import Sprite


def sprites():
    sweep = brush(INK, (-104, -10, 194, -20, 48), o=.35) + brush('#e8244e', (-100, -12, 190, -20, 44), o=.92)
    sweep += brush('#ff6a7a', (-60, -26, 150, -30, 6), o=.6) + brush(GOLD, (-70, 16, 170, 8, 3))
    yield Sprite('combo_banner', 320, 110, at(116, 58, sweep, r=-6), pivot=[.36, .53])
