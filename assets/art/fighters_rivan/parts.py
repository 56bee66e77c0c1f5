from lib.cast import RIVAN
from lib.fighter_sprites import hero_sprites


def sprites():
    yield from hero_sprites(RIVAN)
