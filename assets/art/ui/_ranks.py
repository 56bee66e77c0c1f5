"""The colour of each hero rank, lowest first, shared by the rank shields, the cards and the stones."""
from lib.paint import grad

RANKS = {
    'F': '#b08a6c', 'D': '#9aa4bc', 'C': '#5fd060', 'B': '#3aa6ff', 'A': '#b45cff',
    'AA': '#ff5cb0', 'S': '#ffb020', 'SS': '#ff4040', 'O': '#38e8d8',
}
WINGED = ('A', 'AA', 'S', 'SS', 'O')


def prism():
    """The top rank shimmers through the palette instead of holding one colour."""
    return grad('#fff4a0', '#7df9ff', '#b48cff', '#ff7ad0')
