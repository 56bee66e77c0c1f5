"""The cast: each hero and opponent as a build and a wardrobe, keyed as the game's tables key them.

`key` names the hero's sprites (`<key>/<part>`), `skin` the rig skin the tables ask for. Builds: `wide` fattens the
torso, `limb` the arms, `leg` the legs, `skull` the head; `size` is the whole figure's scale, applied by the game.
"""
from lib.paint import CYAN, GOLD, IVORY, STEEL

NORMAL = dict(wide=1, limb=1, leg=1, size=1)
SLIM = dict(wide=.84, limb=.76, leg=.84, size=.97)
HEAVY = dict(wide=1.42, limb=1.38, leg=1.2, size=1.05, skull=.94)

RIVAN = dict(NORMAL, key='rivan', skin_name='rivan_0', name='Rivan', head='swept', skin='#dc9560', hair='#eef0ff', braid=1,
             brow='#2c2450', eye='#12b8d8', glow=CYAN, cut='vest', top='#0fb5a6', trim=GOLD, legs=IVORY, baggy=1,
             boot='#35429a', metal='#35429a', sash='#e8344e', scarf='#ffd23e', coat='#0fb5a6', card=('#58d8ff', '#2a48d0'))
SAYELLE = dict(SLIM, key='sayelle', skin_name='sayelle_0', name='Sayelle', head='ponytail', female=1, ponytail=1,
               skin='#ffd0b0', hair='#b9a4ff', eye='#e0338c', glow='#ff7ad0', cut='wrap', top='#f0368c', trim='#ffe08a',
               legs='#52389e', boot=IVORY, sole='#f0368c', metal=IVORY, sash='#ffe08a', tabard='#f0368c', weapon='glaive',
               card=('#ffb0e8', '#b02890'))
GORRUM = dict(HEAVY, key='gorrum', skin_name='gorrum_0', name='Gorrum', head='horns', skin='#c98a68', hair='#ff8324',
              brow='#ff8324', eye='#ffb400', glow='#a4ff3c', cut='plate', top='#7040d0', trim=GOLD, legs='#4e4478',
              boot='#7040d0', sole='#3d3466', metal='#7040d0', sash='#d0243e', cape='#d0243e', tabard='#d0243e',
              pauldron='spiked', card=('#ff9a68', '#c01c50'))
KILN9 = dict(HEAVY, key='kiln9', skin_name='kiln9_0', name='Kiln-9', wide=1.3, limb=1.15, size=1, head='robot', jointed=1,
             skin='#667298', glow='#4ff0ff', cut='plate', top='#ffbe1e', trim='#e9eefb', legs='#566088', boot='#ffbe1e',
             sole='#39405e', metal='#a4b2d8', plate='#ffbe1e', glove='#ffbe1e', sash='#f04a32', pauldron='round',
             gauntlet=1.25, prop='stacks', card=('#ffe070', '#e07010'))
# Zephine, the tutorial's last opponent: a wind dancer, a crest of flame-red hair and long coat tails.
ZEPHINE = dict(NORMAL, key='zephine', skin_name='zephine_1', name='Zephine', wide=.92, limb=.86, leg=.94, head='crest',
               female=1, skin='#f0b890', hair='#ff5a3c', eye='#2fa0ff', glow='#ffd040', cut='wrap', top='#2a3c9a',
               trim=GOLD, legs=IVORY, boot='#2a3c9a', metal='#2a3c9a', sash='#ff5a3c', coat='#2a3c9a',
               glove=IVORY, card=('#8cc8ff', '#3040b0'))
# The wisps are the tutorial's plain enemies: hooded, faceless, two of a kind told apart by gear.
WISP_1 = dict(SLIM, key='wisp_1', skin_name='wisp_1', name='Wisp', wide=.9, size=.95, head='hood', hood='#5a4a9a',
              skin='#3a3470', sleeve='#3a3470', glow='#7dffc8', cut='wrap', top='#5a4a9a', trim='#c4b8ff',
              legs='#2e2860', boot='#3a3470', sole='#22c99a', metal=STEEL, glove=STEEL, sash='#17968a', cape='#3a3470',
              card=('#a89cf0', '#3a2e90'))
WISP_2 = dict(NORMAL, key='wisp_2', skin_name='wisp_2', name='Wisp', wide=1.12, limb=1.08, head='hood', helm=1,
              hood='#6a3a5a', skin='#3e2a48', sleeve='#3e2a48', glow='#ffa040', cut='plate', top='#8a96b8',
              trim='#ff9a28', legs='#3a2a4a', boot='#5a3a50', metal=STEEL, plate='#8a96b8', sash='#c8402a',
              pauldron='round', weapon='spear', card=('#ffb080', '#a03048'))

CAST = [RIVAN, SAYELLE, GORRUM, KILN9, ZEPHINE, WISP_1, WISP_2]
BY_KEY = {h['key']: h for h in CAST}
