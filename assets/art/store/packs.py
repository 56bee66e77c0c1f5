"""The packs that are not on sale, each a wrapped box in its own colours with what it would hold heaped behind the
bow: gems and coins for the combos, a hero's fragment for the fighter pack, a small heap for the saver packs, a
crowned box for the starter and a snow-capped one for winter."""
from lib.cel import Part
from lib.paint import GOLD, INK, RED, WHITE, at, dark, fill, grad, light, line
from lib.shapes import box, oval, star, twinkle
from lib.sprite import Sprite
from _pieces import coin, gem

SIZE = 240


def wrapped(paper, ribbon):
    """A box with its lid, a ribbon crossing both, and a bow on top; drawn about its centre."""
    p = Part().shape(box(-66, -6, 132, 82, 8), grad(light(paper, .2), dark(paper, .25)), depth=8)
    p.shape(box(-74, -30, 148, 30, 7), grad(light(paper, .35), paper), depth=4)
    p.shape(box(-13, -6, 26, 82, 2), grad(light(ribbon, .3), ribbon), depth=3)
    p.shape(box(-15, -30, 30, 30, 2), grad(light(ribbon, .4), ribbon), depth=2)
    p.shape('M0,-32 C-14,-62 -58,-58 -46,-38 C-40,-28 -16,-30 0,-32Z', grad(light(ribbon, .4), ribbon), depth=3)
    p.shape('M0,-32 C14,-62 58,-58 46,-38 C40,-28 16,-30 0,-32Z', grad(light(ribbon, .4), ribbon), depth=3)
    p.shape(oval(0, -33, 10, 8), light(ribbon, .2), depth=2)
    return p.alone()


def heap(items):
    return ''.join(draw(x, y) for draw, x, y in items)


def fragment(x, y):
    piece = 'M-20,-22 L4,-22 Q4,-34 14,-30 Q22,-26 16,-18 L20,-18 L20,22 L-20,22 L-20,4 Q-30,6 -30,-4 Q-30,-12 -20,-10Z'
    face = fill(oval(0, -2, 9), '#f6d0b0') + fill('M-9,-6 Q0,-18 9,-6 Q4,-12 -9,-6Z', INK)
    return at(x, y, Part().shape(piece, grad('#c890ff', '#6a2ad0'), face, 4).alone())


def crown(x, y):
    p = Part().shape('M-30,14 L-34,-16 L-16,-2 L0,-24 L16,-2 L34,-16 L30,14Z', GOLD, fill(star(7, 3, 5, 0, 4), RED), 4)
    return at(x, y, p.alone())


def snow(body):
    cap = Part().shape('M-78,-26 Q-80,-44 -50,-40 Q-30,-50 -8,-40 Q14,-52 38,-40 Q70,-48 78,-28 Q60,-18 40,-26 '
                       'Q22,-14 4,-24 Q-16,-14 -34,-24 Q-56,-14 -78,-26Z', '#f2fbff', depth=3).alone()
    flakes = ''.join(twinkle(x, y, r, WHITE) for x, y, r in ((-84, 30, 9), (86, 10, 8), (60, 70, 6), (-60, 80, 7)))
    return body + cap + flakes


def gems_and_coins(n):
    spots = [(-48, -56), (48, -58), (-24, -74), (26, -76), (0, -90)][:n]
    return heap([(gem if i % 2 == 0 else coin, x, y) for i, (x, y) in enumerate(spots)])


PACKS = {
    'combo_1': ('#ff5a8a', GOLD, lambda: gems_and_coins(3)),
    'combo_2': ('#3a8cff', GOLD, lambda: gems_and_coins(5)),
    'fighter': ('#8a4ae0', '#52d83c', lambda: fragment(-50, -62) + fragment(48, -66)),
    'saver_1': ('#52c040', '#ffe070', lambda: heap([(coin, -40, -60), (coin, 40, -60)])),
    'saver_2': ('#20a0a0', '#ffe070', lambda: heap([(coin, -44, -60), (gem, 44, -62), (coin, 0, -80)])),
    'starter': ('#ff8a1e', '#ff3550', lambda: gems_and_coins(2) + crown(0, -92)),
    'winter': ('#2a62d8', '#e8f4ff', lambda: heap([(gem, -46, -58), (gem, 46, -60)])),
}


def sprites():
    for name, (paper, ribbon, goods) in PACKS.items():
        body = goods() + wrapped(paper, ribbon) + twinkle(70, -70, 10) + twinkle(-78, -20, 7)
        if name == 'winter':
            body = snow(body)
        yield Sprite(f'pack_{name}', SIZE, SIZE, at(SIZE / 2, SIZE / 2 + 30, body))
