"""The plain enemies: six kinds, each in up to four variants that climb in gear and colour with the campaign.

A kind is one wardrobe; its variants repaint it and hand it more gear (a shoulder plate, a weapon, a helmet), so the
later ones look tougher at a glance. Keys are the skins of the fighter table, `<kind>_<n>`.
"""
from lib.builds import HEAVY, NORMAL, SLIM, TINY
from lib.paint import STEEL

SCRAPPER = dict(TINY, name='Scrapper', head='mohawk', elf=1, skin='#8ab85a', hair='#c8402a', eye='#ffe14a', glow='#ffe14a',
                cut='vest', top='#6a4a2a', trim='#c8a060', legs='#4a3a2a', boot='#3a2a1a', metal=STEEL, sash='#c8402a',
                wraps=1, card=('#c0e080', '#4a6a20'))
HOUND = dict(NORMAL, name='Hound', wide=1.05, head='beast', skin='#8a7a6a', hair='#3a2a2a', eye='#ff5a3c', glow='#ff8a3c',
             cut='bare', top='#5a3a2a', trim='#c8a060', legs='#4a3a3a', boot='#3a2a2a', metal=STEEL, sash='#5a3a2a',
             tail=1, paws=1, wraps=1, card=('#e0b090', '#6a3a28'))
WISP = dict(SLIM, name='Wisp', wide=.9, size=.95, head='hood', hood='#5a4a9a', skin='#3a3470', sleeve='#3a3470',
            glow='#7dffc8', cut='wrap', top='#5a4a9a', trim='#c4b8ff', legs='#2e2860', boot='#3a3470', sole='#22c99a',
            metal=STEEL, glove=STEEL, sash='#17968a', cape='#3a3470', card=('#a89cf0', '#3a2e90'))
BRUISER = dict(HEAVY, name='Bruiser', head='topknot', band='#c8402a', skin='#c89070', hair='#2a2a3a', eye='#3a2a20',
               glow='#ff8a3c', cut='bare', top='#3a3a5a', trim='#c8c8d8', legs='#3a3a5a', baggy=1, boot='#2a2a3a',
               metal=STEEL, sash='#c8402a', wraps=1, card=('#ffb080', '#803020'))
SENTRY = dict(NORMAL, name='Sentry', wide=1.1, head='robot', jointed=1, skin='#5a6078', glow='#ff3550', cut='plate',
              top='#8a90a8', trim='#d8dce8', legs='#4a5068', boot='#8a90a8', sole='#2a3040', metal='#6a7088',
              plate='#8a90a8', glove='#8a90a8', sash='#ff3550', card=('#c0c8e0', '#404860'))
WARDEN = dict(NORMAL, name='Warden', wide=1.15, limb=1.1, head='helm', skin='#d0a080', hair='#3a2a20', eye='#3a2a20',
              glow='#ffc531', cut='plate', top='#5a6a8a', trim='#ffc531', legs='#3a3a4a', boot='#4a4a5a', metal='#aab4c8',
              plate='#5a6a8a', sash='#2a5a8a', plume='#2a5a8a', weapon='spear', card=('#c0d0f0', '#2a4070'))

# Each variant: its repaint and the gear it adds, weakest first.
VARIANTS = dict(
    scrapper=(SCRAPPER, [dict(), dict(top='#2a4a6a', sash='#3a8ac8', hair='#3a8ac8'),
                         dict(top='#5a2a4a', hair='#ffe14a', sash='#ffe14a', weapon='spear'),
                         dict(top='#2a2a2a', hair='#ff3550', sash='#ff3550', pauldron='spiked', weapon='sword')]),
    hound=(HOUND, [dict(), dict(skin='#c8c0b0', hair='#5a5a6a', eye='#2fe0ff', glow='#2fe0ff'),
                   dict(skin='#5a4a3a', hair='#1a1a2a', pauldron='round', legs='#5a1a1a'),
                   dict(skin='#3a3a4a', hair='#ff5a3c', eye='#ffe14a', pauldron='spiked', cape='#5a1a1a')]),
    wisp=(WISP, [dict(hood='#4a5a7a', sleeve='#2a3450', skin='#2a3450', top='#4a5a7a', glow='#c4f4ff', cape=None),
                 dict(),
                 dict(wide=1.12, limb=1.08, size=1, helm=1, hood='#6a3a5a', skin='#3e2a48', sleeve='#3e2a48',
                      glow='#ffa040', cut='plate', top='#8a96b8', trim='#ff9a28', legs='#3a2a4a', boot='#5a3a50',
                      plate='#8a96b8', sash='#c8402a', pauldron='round', weapon='spear', cape=None, glove='#3e2a48',
                      card=('#ffb080', '#a03048')),
                 dict(hood='#1a1a3a', skin='#1a1a3a', sleeve='#1a1a3a', glow='#ff3550', cape='#5a1a2a', top='#2a1a3a',
                      prop='batwings', wing='#2a1a3a')]),
    bruiser=(BRUISER, [dict(), dict(skin='#a87050', band='#2a8ac8', sash='#2a8ac8'),
                       dict(skin='#e0b090', band='#52d83c', sash='#52d83c', pauldron='round', weapon='hammer'),
                       dict(skin='#8a6048', band='#ff3550', sash='#ff3550', cut='plate', pauldron='spiked', weapon='hammer')]),
    sentry=(SENTRY, [dict(), dict(top='#c8a03a', plate='#c8a03a', boot='#c8a03a', glove='#c8a03a', glow='#ffc531'),
                     dict(top='#3a5a8a', plate='#3a5a8a', boot='#3a5a8a', glove='#3a5a8a', glow='#2fe0ff', pauldron='round',
                          weapon='spear'),
                     dict(top='#2a2a3a', plate='#2a2a3a', boot='#2a2a3a', glove='#2a2a3a', glow='#ff3550', pauldron='spiked',
                          prop='stacks', gauntlet=1.2)]),
    warden=(WARDEN, [dict(), dict(top='#8a3a3a', plate='#8a3a3a', plume='#8a3a3a', sash='#8a3a3a', pauldron='round'),
                     dict(top='#2a2a3a', plate='#2a2a3a', plume='#ffc531', pauldron='spiked', cape='#2a2a3a',
                          weapon='hammer')]),
)


def enemy(kind, n):
    base, changes = VARIANTS[kind]
    key = f'{kind}_{n}'
    return dict(base, **changes[n], key=key, skin_name=key, atlas=kind)


ENEMIES = [enemy(kind, n) for kind, (_, changes) in VARIANTS.items() for n in range(len(changes))]
