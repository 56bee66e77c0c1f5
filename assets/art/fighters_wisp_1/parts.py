from lib.cast import WISP_1
from lib.fighter_sprites import hero_sprites


def sprites():
    yield from hero_sprites(WISP_1)
