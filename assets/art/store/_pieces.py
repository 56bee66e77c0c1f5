"""The shop's two coins of trade, drawn once: a bolt-stamped gold coin and a cut gem."""
from lib.cel import Part
from lib.paint import CYAN, GOLD, at, fill, inked
from lib.shapes import oval


def coin(x, y, s=1):
    bolt = 'M4,-14 L-9,3 L-1,3 L-4,14 L9,-4 L1,-4Z'
    p = Part().shape(oval(0, 0, 26), GOLD, inked(oval(0, 0, 18), '#f59a12', 2, '#b85e0c')
                     + inked(bolt, '#fff3a8', 1.4, '#b85e0c'), 3)
    return at(x, y, p.alone(), s)


def gem(x, y, s=1, r=0):
    p = Part().shape('M-15,-21 L15,-21 L28,-6 L0,27 L-28,-6Z', CYAN,
                     fill('M-28,-6 L-11,-6 L0,27Z', '#1080e0') + fill('M28,-6 L11,-6 L0,27Z', '#18b0f4')
                     + fill('M0,-21 L11,-6 L-11,-6Z', '#e0fdff'), 0)
    return at(x, y, p.alone(), s, r)
