from lib.cast import GORRUM
from lib.fighter_sprites import hero_sprites


def sprites():
    yield from hero_sprites(GORRUM)
