from lib.cast import KILN9
from lib.fighter_sprites import hero_sprites


def sprites():
    yield from hero_sprites(KILN9)
