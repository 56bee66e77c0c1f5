from lib.cast import atlas
from lib.fighter_sprites import hero_sprites


def sprites():
    for figure in atlas('bellwyn'):
        yield from hero_sprites(figure)
