from lib.cast import ZEPHINE
from lib.fighter_sprites import hero_sprites


def sprites():
    yield from hero_sprites(ZEPHINE)
