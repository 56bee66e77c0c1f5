"""What the shop sells, drawn big: piles of coins and gems, the no-adverts sign, a revive, and the offer cards."""
from lib.cel import Part
from lib.paint import CYAN, GOLD, GREEN, INK, RED, WHITE, at, dark, fill, grad, inked, light, line, mix
from lib.shapes import box, oval, polar, poly, star, twinkle
from lib.sprite import Sprite
from _pieces import coin, gem
from lib.widgets import slab


PILES = {
    1: [(0, 0)],
    2: [(-22, 10), (22, 10), (0, -8)],
    3: [(-40, 18), (0, 20), (40, 18), (-20, -4), (20, -4), (0, -26)],
    4: [(-54, 24), (-18, 26), (18, 26), (54, 24), (-36, 2), (0, 4), (36, 2), (-18, -20), (18, -20), (0, -42)],
}


def pile(draw, size):
    return ''.join(draw(x, y) for x, y in PILES[size]) + twinkle(44, -34, 10) + twinkle(-46, -10, 7)


def no_ads():
    clap = Part().shape(box(-24, -10, 48, 34, 4), '#3a3478', fill(poly([(-6, -2), (-6, 16), (10, 7)]), WHITE), 3)
    clap.shape('M-26,-24 L24,-30 L26,-18 L-24,-12Z', WHITE, line('M-14,-26 L-8,-13 M0,-28 L6,-15 M12,-29 L18,-16', INK, 4), 2)
    ring = inked(oval(0, 0, 31), 'none', 7, INK) + line(oval(0, 0, 31), RED, 6) + line('M-22,22 L22,-22', INK, 9) + line('M-22,22 L22,-22', RED, 6)
    return clap.alone() + ring


def revive():
    p = Part().shape('M0,26 C-40,0 -30,-34 0,-16 C30,-34 40,0 0,26Z', grad('#ff7a8a', RED), twinkle(-12, -12, 7), 5)
    return p.shape('M-6,-8 H6 V-2 H12 V10 H6 V16 H-6 V10 H-12 V-2 H-6Z', WHITE, depth=0).alone()


def offer_card(top, bottom):
    d = box(6, 6, 188, 232, 16)
    return slab(d, top, bottom, 7, fill(box(0, 170, 200, 80), dark(bottom, .45), .8), light(top, .7))


def sprites():
    for size in (1, 2, 3, 4):
        yield Sprite(f'coin_pile_{size}', 160, 120, at(80, 72, pile(coin, size)))
        yield Sprite(f'gem_pile_{size}', 160, 120, at(80, 72, pile(lambda x, y: gem(x, y, .9), size)))
    yield Sprite('no_ads', 72, 72, at(36, 36, no_ads(), .95))
    yield Sprite('revive', 72, 72, at(36, 38, revive()))
    yield Sprite('gem_card', 200, 250, offer_card('#58d8ff', '#2058d8'), border=[30, 30, 30, 80])
    yield Sprite('gem_card_hot', 200, 250, offer_card('#ffe070', '#ff5a3c'), border=[30, 30, 30, 80])
    yield Sprite('coin_card', 200, 250, offer_card('#ffd850', '#e87414'), border=[30, 30, 30, 80])
    yield Sprite('pack_card', 200, 250, offer_card('#c890ff', '#5a20b0'), border=[30, 30, 30, 80])
    yield Sprite('green_card', 200, 250, offer_card('#8cf070', '#20a050'), border=[30, 30, 30, 80])
    yield Sprite('sale_tag', 150, 52, slab(box(6, 6, 138, 34, 8, 10), '#ff6a70', '#d0143f', 4), border=[26, 14, 26, 18])
    yield Sprite('strike', 100, 12, fill(box(0, 3, 100, 5, 2), RED))
    yield from pig_sprites()


def pig(body, belly, coin):
    """A piggy bank with a coin slot on its back; each rank is a richer pig."""
    p = Part()
    for x in (-44, 22):
        p.shape(box(x, 34, 24, 30, 6), body, depth=3)
    p.shape('M40,-40 L58,-70 L66,-34Z', body, depth=2)
    p.shape(oval(0, 10, 78, 58), body, fill(oval(-6, 30, 50, 26), belly, .6) + fill(box(-18, -46, 36, 8, 4), '#5a1030')
            + fill(oval(40, -6, 5, 6), INK) + fill('M30,-28 Q40,-34 50,-26', 'none'), 8)
    p.shape(oval(72, 12, 16, 20), belly, fill(oval(68, 12, 3, 5) + oval(78, 12, 3, 5), INK), 3)
    p.paint(coin(0, -62, .8) + twinkle(-56, -40, 12) + twinkle(58, 46, 8))
    return p.alone()


def pig_sprites():
    for rank, (body, belly) in enumerate((('#ff9cc0', '#ffd0e0'), ('#c8d4f0', '#f0f4ff'), ('#ffd24a', '#fff0a0'))):
        yield Sprite(f'pig_{rank}', 220, 200, at(110, 112, pig(body, belly, coin)))
