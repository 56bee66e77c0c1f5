from lib.cast import WISP_2
from lib.fighter_sprites import hero_sprites


def sprites():
    yield from hero_sprites(WISP_2)
