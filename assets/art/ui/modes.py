"""The mode screens' small pictures: the champion's crown, a padlock, the bracket's line, the settings' four
switches, the language globe, the restore arrows, the social page, the help mark, the versus bolt and the countdown
ring."""
from lib.cel import Part
from lib.paint import CYAN, GOLD, GREEN, INK, RED, WHITE, at, fill, grad, inked, line
from lib.shapes import box, oval, poly, star, twinkle
from lib.sprite import Sprite

SIZE = 76


def crown():
    p = Part().shape('M-30,18 L-34,-18 L-16,-2 L0,-26 L16,-2 L34,-18 L30,18Z', GOLD, fill(star(7, 3, 5, 0, 6), RED), 4)
    return p.shape(box(-30, 16, 60, 10, 3), GOLD, depth=2).alone()


def padlock():
    p = Part().paint(line('M-14,-4 L-14,-16 Q-14,-30 0,-30 Q14,-30 14,-16 L14,-4', INK, 12) + line('M-14,-4 L-14,-16 Q-14,-30 0,-30 Q14,-30 14,-16 L14,-4', '#c8c4f0', 5))
    return p.shape(box(-22, -6, 44, 36, 6), GOLD, fill(oval(0, 8, 5) + box(-2, 8, 4, 12), INK), 4).alone()


def speaker():
    p = Part().shape('M-26,-10 L-12,-10 L4,-26 L4,26 L-12,10 L-26,10Z', '#dfe6ff', depth=3)
    return p.alone() + line('M12,-12 Q20,0 12,12 M18,-20 Q32,0 18,20', WHITE, 5)


def note():
    s = line('M-10,18 L-10,-22 L22,-30 L22,10', INK, 10) + line('M-10,18 L-10,-22 L22,-30 L22,10', '#dfe6ff', 5)
    return s + Part().shape(oval(-17, 20, 10, 8), '#dfe6ff', depth=2).alone() + Part().shape(oval(15, 12, 10, 8), '#dfe6ff', depth=2).alone()


def phone():
    p = Part().shape(box(-14, -26, 28, 52, 6), '#dfe6ff', fill(box(-9, -19, 18, 32, 2), '#4a3fb8'), 3)
    return p.alone() + line('M-24,-12 L-28,0 L-24,12 M24,-12 L28,0 L24,12', WHITE, 4)


def bell():
    p = Part().shape('M-22,14 Q-20,-24 0,-26 Q20,-24 22,14 L28,20 L-28,20Z', GOLD, depth=3)
    return p.shape(oval(0, 26, 6), GOLD, depth=1).alone()


def globe():
    g = oval(0, 0, 28)
    art = line('M-28,0 L28,0 M0,-28 Q-18,0 0,28 M0,-28 Q18,0 0,28 M-24,-14 Q0,-8 24,-14 M-24,14 Q0,8 24,14', '#1c4a6a', 3)
    return Part().shape(g, grad('#8cf2ff', '#2a7ac0'), art, 4).alone()


def restore():
    s = line('M-20,-6 Q-16,-24 4,-24 Q22,-22 24,-4', INK, 11) + line('M-20,-6 Q-16,-24 4,-24 Q22,-22 24,-4', GREEN, 5)
    s += line('M20,6 Q16,24 -4,24 Q-22,22 -24,4', INK, 11) + line('M20,6 Q16,24 -4,24 Q-22,22 -24,4', GREEN, 5)
    return s + inked('M16,-12 L32,-6 L24,6Z', GREEN, 3) + inked('M-16,12 L-32,6 L-24,-6Z', GREEN, 3)


def social():
    p = Part().shape(box(-26, -26, 52, 52, 12), grad('#5a8aff', '#2a52d8'), depth=3)
    people = fill(oval(-8, -6, 8) + oval(10, -4, 7), WHITE) + fill('M-22,20 Q-8,2 6,20Z M2,20 Q12,6 24,20Z', WHITE)
    return p.alone() + people


def help_mark():
    p = Part().shape(oval(0, 0, 28), CYAN, depth=3)
    q = line('M-9,-8 Q-8,-20 2,-20 Q12,-19 11,-9 Q10,-2 1,2 L1,8', INK, 6) + fill(oval(1, 17, 4), INK)
    return p.alone() + q


def bolt():
    return Part().shape('M6,-34 L-20,4 L-2,4 L-10,34 L20,-6 L2,-6Z', GOLD, depth=4).alone()


ICONS = {'crown': crown, 'padlock': padlock, 'sound': speaker, 'music': note, 'vibrate': phone, 'bell': bell,
         'globe': globe, 'restore': restore, 'social': social, 'help': help_mark, 'bolt': bolt}


def sprites():
    for name, draw in ICONS.items():
        yield Sprite(f'mode_{name}', SIZE, SIZE, at(SIZE / 2, SIZE / 2, draw()))
    yield Sprite('bracket_line', 40, 12, fill(box(0, 2, 40, 8, 3), GOLD) + line(box(0, 2, 40, 8, 3), INK, 2), border=[6, 4, 6, 4])
    yield Sprite('ring_count', 120, 120, inked(oval(60, 60, 54), grad('#ffeb90', '#d87c14'), 5) + fill(oval(60, 60, 42), '#231c66'))
