"""The interface kit: every panel and button is a slab with ink, a darker lip below, a gradient face and a bevel."""
from lib.paint import INK, WELL, WHITE, at, clip, dark, fade, fill, grad, inked, light, line, mix
from lib.shapes import box, oval

MARGIN = 4  # room for the ink stroke around a slab
SHADOW = 3  # the soft drop below the lip


def slab(d, top, bottom, lip=5, gloss='', bevel=None, ink=6):
    """`ink` is the outline's width; art drawn large and scaled down passes a wider one to keep the weight."""
    under = mix(dark(bottom, .5), INK, .25)
    bevel, k = bevel or light(top, .6), ink / 6
    return (fade(.3, at(0, lip + SHADOW * k, inked(d, INK, ink))) + at(0, lip, inked(d, under, ink)) + inked(d, INK, ink)
            + at(0, lip, fill(d, under)) + fill(d, grad(top, bottom))
            + clip(d, gloss + at(0, 2 * k, line(d, bevel, 3 * k, .75))))


def face(w, h, lip, slant=0, r=12, sink=0):
    """The face of a slab filling a w x h sprite, leaving room for the ink, the lip and the drop below it.

    A pressed slab `sink`s into its lip, so that its bottom edge stays where it was.
    """
    x, y = MARGIN + abs(slant) / 2, MARGIN + sink
    return box(x, y, w - 2 * x, h - 2 * MARGIN - lip - SHADOW, r, slant)


def shine(w, h, right=True):
    """The glossy top band and, near the right end, two diagonal glints."""
    s = fill(box(-10, 0, w + 20, h * .46), WHITE, .2)
    if right:
        s += fill(box(w - 40, 0, 9, h, 0, h * .6), WHITE, .18) + fill(box(w - 25, 0, 3.5, h, 0, h * .6), WHITE, .18)
    return s


def button(w, h, top, bottom, pressed=False, slant=10, lip=7, r=12):
    """A button face; pressed, its lip squashes to 2 and its colours darken, and nothing else moves."""
    if pressed:
        d = face(w, h, lip, slant, r, sink=lip - 2)
        # Pushed in: the face flattens towards its lower colour and darkens a little, with no mud.
        return slab(d, dark(mix(top, bottom, .4), .1), dark(bottom, .14), 2, fade(.5, shine(w, h)), top)
    return slab(face(w, h, lip, slant, r), top, bottom, lip, shine(w, h))


def well(d, c=WELL, rim='#5a50c8'):
    """A recess: dark, with a lighter rim and a shadow inside its top edge."""
    return inked(d, INK, 6) + inked(d, c, 2.2, rim) + clip(d, at(0, -3.5, line(d, INK, 5, .55)))


def round_button(r, c, art):
    """A round skill button: an ink-ringed light rim, a face of `c` lit from above, and its art on top."""
    return (fill(oval(0, 4, r + 3), INK, .5) + inked(oval(0, 0, r), grad('#f0f0ff', '#6a62b8'), 4)
            + inked(oval(0, 0, r - 4.5), grad(light(c, .2), dark(c, .5)), 1.6)
            + fill(oval(0, -r * .42, r * .62, r * .38), grad((0, WHITE, .5), (1, WHITE, 0))) + art)
