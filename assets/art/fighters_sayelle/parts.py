from lib.cast import SAYELLE
from lib.fighter_sprites import hero_sprites


def sprites():
    yield from hero_sprites(SAYELLE)
