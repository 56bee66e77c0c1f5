"""How an arena's layers are cut: each a tile as wide as the design view, repeated sideways by the game.

A layer is drawn in view coordinates (the 1280x720 design view at rest, y down) between its own top and bottom, and
every layer's pivot is the same point: the bottom-left corner of the view at rest. The fight puts all the pivots
at one place and slides each layer by its own parallax, so a layer may reach above the view (sky, for zooming
out) or below it (ground) and still line up.
"""
from lib.paint import at
from lib.sprite import Sprite

WIDTH, VIEW = 1280, 720


def layer(name, top, bottom, body):
    h = bottom - top
    return Sprite(name, WIDTH, h, at(0, -top, body), pivot=[0, round((VIEW - top) / h, 4)])
