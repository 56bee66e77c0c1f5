"""How an atlas module declares its pictures.

A module under art/<group>/ defines `sprites()`, yielding one `Sprite` for each picture. Sizes are design units
(the atlas is rendered at its group's scale), the body is SVG drawn in a box from 0,0 to w,h.
"""


class Sprite:
    """One picture of an atlas: its name, design size, SVG body and how the game places and stretches it.

    `pivot` is 0-1 from the top left (the centre when left out); `border` is a 9-slice inset in design units,
    left, top, right, bottom, for pictures that stretch.
    """

    def __init__(self, name, w, h, body, pivot=None, border=None):
        self.name, self.w, self.h, self.body = name, w, h, body
        self.pivot, self.border = pivot, border

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">{self.body}</svg>')
