"""The 37 heroes, in the catalogue's order, each as its first form; `forms` grows the other two.

Each is meant to read from its outline alone at fighting size: a build, a head (hair, helmet, hood, mask, horns),
and what hangs off the figure (a cape, a coat, a tail, wings, a weapon). Colours follow the hero's ki.
"""
from lib.builds import GIANT, HEAVY, NORMAL, SLIM, TINY, forms
from lib.paint import CYAN, GOLD, IVORY, STEEL

# The drifter who starts the story: a plain fighter's wrap, then a guard's plate, then a storm's crown.
RIVAN = dict(NORMAL, key='rivan', name='Rivan', head='swept', skin='#dc9560', hair='#eef0ff', braid=1, brow='#2c2450',
             eye='#12b8d8', glow=CYAN, cut='vest', top='#0fb5a6', trim=GOLD, legs=IVORY, baggy=1, boot='#35429a',
             metal='#35429a', sash='#e8344e', scarf='#ffd23e', coat='#0fb5a6', card=('#58d8ff', '#2a48d0'))
RIVAN_FORMS = (dict(cut='plate', pauldron='round', metal='#0fb5a6', legs='#3a48a0', boot='#0fb5a6', tabard=IVORY,
                    glove=IVORY),
               dict(top=IVORY, metal=IVORY, boot=IVORY, baggy=0, pauldron='spiked', scarf=None, cape='#e8344e', coat=None,
                    tabard='#0fb5a6', glove=GOLD))
SAYELLE = dict(SLIM, key='sayelle', name='Sayelle', head='ponytail', female=1, ponytail=1, skin='#ffd0b0', hair='#b9a4ff',
               eye='#e0338c', glow='#ff7ad0', cut='wrap', top='#f0368c', trim='#ffe08a', legs='#52389e', boot=IVORY,
               sole='#f0368c', metal=IVORY, sash='#ffe08a', tabard='#f0368c', weapon='glaive', card=('#ffb0e8', '#b02890'))
SAYELLE_FORMS = (dict(cut='plate', legs='#f0368c', boot='#52389e', scarf='#ffe08a'),
                 dict(top=IVORY, plate=IVORY, metal='#ffe08a', cape='#52389e', prop='feathers', wing='#ffe6f6'))
GORRUM = dict(HEAVY, key='gorrum', name='Gorrum', head='horns', skin='#c98a68', hair='#ff8324', brow='#ff8324',
              eye='#ffb400', glow='#a4ff3c', cut='bare', top='#7040d0', trim=GOLD, legs='#4e4478', boot='#7040d0',
              sole='#3d3466', metal='#7040d0', sash='#d0243e', tabard='#d0243e', wraps=1, card=('#ff9a68', '#c01c50'))
GORRUM_FORMS = (dict(cut='plate', pauldron='spiked', cape='#d0243e', wraps=0, weapon='hammer'),
                dict(metal='#3a2a6a', top='#3a2a6a', boot='#3a2a6a', plate='#3a2a6a', prop='batwings', wing='#d0243e'))
KILN9 = dict(HEAVY, key='kiln9', name='Kiln-9', wide=1.3, limb=1.15, size=1, head='robot', jointed=1, skin='#667298',
             glow='#4ff0ff', cut='plate', top='#ffbe1e', trim='#e9eefb', legs='#566088', boot='#ffbe1e', sole='#39405e',
             metal='#a4b2d8', plate='#ffbe1e', glove='#ffbe1e', sash='#f04a32', gauntlet=1.25, card=('#ffe070', '#e07010'))
KILN9_FORMS = (dict(prop='stacks', pauldron='round'),
               dict(top='#e9eefb', plate='#e9eefb', boot='#e9eefb', glove='#e9eefb', sash='#4ff0ff', metal='#ffbe1e',
                    cape=None, crown=0))
TORVASH = dict(NORMAL, key='torvash', name='Torvash', wide=1.2, limb=1.18, leg=1.06, head='beast', skin='#6fa2e8',
               hair='#34479c', eye='#ffb400', glow='#ffe14a', cut='bare', top='#8a4a2c', trim=GOLD, legs='#c8303c', baggy=1,
               boot='#5a3428', metal=STEEL, sash='#5a3428', wraps=1, tail=1, paws=1, card=('#9cc8ff', '#2848a0'))
NOCTEL = dict(SLIM, key='noctel', name='Noctel', wide=.92, limb=.86, size=1, head='mask', skin='#4a4290', sleeve='#4a4290',
              eye='#7dffc8', glow='#7dffc8', cut='wrap', top='#4a4290', trim='#2ee8b0', legs='#3a3478', boot='#56519a',
              sole='#22c99a', metal=STEEL, glove=STEEL, sash='#17968a', cape='#147878', card=('#80f0d0', '#185a78'))
IMBRA = dict(SLIM, key='imbra', name='Imbra', limb=.84, leg=.92, size=.9, skull=1.06, head='puffs', female=1, skin='#b06c44',
             hair='#46265a', eye='#ff9d1e', glow='#7ff0ff', cut='plate', top='#8fdc28', trim=IVORY, legs='#2f6a48', baggy=1,
             boot='#ff6a2a', metal='#ff6a2a', glove='#ff6a2a', sash='#ff6a2a', gauntlet=1.5, card=('#c8ff80', '#3a8a30'))
OMBRY = dict(SLIM, key='ombry', name='Ombry', wide=1.05, limb=.95, leg=.95, size=.86, skull=1.05, head='elder', skin='#e6a878',
             hair='#f2f2fa', eye='#5a3a20', glow='#ffb03a', cut='wrap', top='#a82450', sleeve='#a82450', trim='#f4c860',
             legs='#e8d8b0', baggy=1, boot='#4a3050', metal='#f4c860', sash='#2a8c9a', coat='#a82450', tabard='#2a8c9a',
             prop='lantern', card=('#ffc890', '#a02850'))
# A cinder imp: the smallest hero, horned and tailed, all elbows.
VESKA = dict(TINY, key='veska', name='Veska', head='spikes', female=1, skin='#ffc8a0', hair='#ff5a3c', eye='#ffb400',
             glow='#ff5a3c', cut='bare', top='#3a2030', trim='#ffb43c', legs='#3a2030', boot='#ff5a3c', metal='#ffb43c',
             sash='#ff8a3c', horned=1, horn='#f6e0c0', tail=1, tail_colour='#ff5a3c', tail_tip='#ffd060', wraps=1,
             card=('#ffa080', '#c02828'))
# A wrestler-monk twice anyone's width: shaven, bearded, bare-chested.
BRUNDT = dict(GIANT, key='brundt', name='Brundt', head='topknot', beard=1, skin='#b8805a', hair='#5a3a8a', eye='#b48cff',
              glow='#b48cff', cut='bare', top='#5a3a8a', trim=GOLD, legs='#5a3a8a', baggy=1, boot='#3a2a58', metal=STEEL,
              sash='#b48cff', wraps=1, card=('#c8b0ff', '#5030a0'))
LUMEVA = dict(SLIM, key='lumeva', name='Lumeva', head='long', female=1, elf=1, skin='#f0d0b0', hair='#2e7a3a', eye='#52d83c',
              glow='#52d83c', cut='wrap', top='#3a9a4a', trim='#e8f0a0', legs='#5a4a2a', boot='#7a5a2a', metal='#e8f0a0',
              sash='#c8a040', cape='#2e6a3a', prop='glaive', card=('#b0f0a0', '#2a7a3a'))
# Scaled and horned, with a long plated tail: the roster's dragon-blood brawler.
PYRRAX = dict(HEAVY, key='pyrrax', name='Pyrrax', wide=1.3, limb=1.3, head='spikes', skin='#d89a50', hair='#c8302a',
              eye='#ffc531', glow='#ffc531', cut='plate', top='#c8302a', trim=GOLD, legs='#6a2a2a', boot='#c8302a',
              metal='#8a3a2a', sash='#ffc531', horned=1, horn='#f6e8c0', tail='scaled', tail_colour='#c8302a',
              card=('#ffd070', '#c04020'))
TALLOWEN = dict(SLIM, key='tallowen', name='Tallowen', leg=1.04, head='topknot', band='#2fe0ff', skin='#e8b088',
                hair='#1a2a5a', eye='#2fe0ff', glow='#2fe0ff', cut='wrap', top='#e8f4ff', trim='#2fe0ff', legs='#2a3a7a',
                boot='#2a3a7a', metal='#2fe0ff', sash='#2a3a7a', coat='#e8f4ff', weapon='spear', card=('#a0f0ff', '#2858b0'))
QUENNA = dict(NORMAL, key='quenna', name='Quenna', wide=.9, limb=.84, head='long', female=1, crown=1, skin='#ffd8c8',
              hair='#ffe08a', eye='#ff7ad0', glow='#ff7ad0', cut='wrap', top='#c02878', trim=GOLD, legs='#fff0f8',
              boot='#c02878', metal=GOLD, sash=GOLD, cape='#6a1a5a', tabard='#c02878', card=('#ffb0e0', '#a02070'))
# A knight of bone-white plate, helm plumed green, who fights with a spear.
OSKEL = dict(HEAVY, key='oskel', name='Oskel', wide=1.25, limb=1.2, head='helm', skin='#c8d0d8', eye='#a4ff3c',
             glow='#a4ff3c', cut='plate', top='#e8ecf0', trim='#5a6a3a', legs='#3a4a3a', boot='#e8ecf0', metal='#e8ecf0',
             plate='#e8ecf0', sash='#5a8a2a', plume='#a4ff3c', pauldron='round', weapon='spear', card=('#d0ff90', '#4a7a20'))
# Zephine, the tutorial's last opponent: a wind dancer, a crest of flame-red hair and long coat tails.
ZEPHINE = dict(NORMAL, key='zephine', name='Zephine', wide=.92, limb=.86, leg=.94, head='crest', female=1, skin='#f0b890',
               hair='#ff5a3c', eye='#2fa0ff', glow='#ffd040', cut='wrap', top='#2a3c9a', trim=GOLD, legs=IVORY,
               boot='#2a3c9a', metal='#2a3c9a', sash='#ff5a3c', glove=IVORY, card=('#8cc8ff', '#3040b0'))
ZEPHINE_FORMS = (dict(coat='#2a3c9a', pauldron=None, tabard=None), dict(pauldron='round', prop='feathers', wing='#ffe0c0'))
# A stout little miner with a lamp-stone hammer.
HALDEK = dict(TINY, key='haldek', name='Haldek', wide=1.2, limb=1.1, leg=.9, size=.86, head='helm', beard=1, beard_length=1.6,
              skin='#e0a070', hair='#d86a2a', eye='#3a2a20', glow='#ffe14a', cut='plate', top='#7a5a3a', trim='#ffe14a',
              legs='#4a3a5a', boot='#5a3a2a', metal='#9aa0b8', plate='#7a5a3a', sash='#d86a2a', plume='#d86a2a',
              weapon='hammer', card=('#ffe090', '#a06020'))
MIRREN = dict(SLIM, key='mirren', name='Mirren', head='long', female=1, skin='#f4dcd0', hair='#dff6ff', eye='#2ab890',
              glow='#7dffc8', cut='wrap', top='#1a6a6a', trim='#dff6ff', legs='#0e4a52', boot='#dff6ff', metal='#7dffc8',
              sash='#7dffc8', coat='#1a6a6a', prop='wings', card=('#b0fff0', '#187070'))
# The second form trades the wrap for pale plate and a long scarf; the third crowns it.
MIRREN_FORMS = (dict(cut='plate', top='#dff6ff', plate='#dff6ff', legs='#1a6a6a', boot='#7dffc8', glove='#dff6ff',
                     pauldron='round', tabard='#1a6a6a', scarf='#7dffc8', coat=None),
                dict(top='#7dffc8', plate='#7dffc8', legs='#0e4a52', boot='#dff6ff', cape='#1a6a6a', scarf=None,
                     tabard='#dff6ff', glove='#7dffc8'))
KAZUREI = dict(NORMAL, key='kazurei', name='Kazurei', wide=.96, head='topknot', skin='#f0c498', hair='#1c1c3a', eye='#3a5ab0',
               glow='#7ff0ff', cut='wrap', top='#2a3a8a', trim='#e8e8f8', legs='#1c1c3a', baggy=1, boot='#1c1c3a',
               metal='#e8e8f8', sash='#7ff0ff', scarf='#e8e8f8', weapon='sword', card=('#a0e8ff', '#2038a0'))
# A swordsman in a wrap, then in a long blue coat with plated shoulders, then in white and gold under a cape.
KAZUREI_FORMS = (dict(cut='plate', coat='#2a3a8a', top='#e8e8f8', legs='#2a3a8a', baggy=0, boot='#e8e8f8',
                      pauldron='round', tabard='#7ff0ff', glove='#2a3a8a', metal='#7ff0ff'),
                 dict(top='#ffffff', coat=None, legs='#1c1c3a', boot='#ffffff', tabard='#2a3a8a', cape='#7ff0ff',
                      scarf=None, glove='#ffffff'))
SOLVAAR = dict(HEAVY, key='solvaar', name='Solvaar', head='helm', skin='#d89a70', hair='#ffb03a', eye='#3a2a20',
               glow='#ffb03a', cut='plate', top='#ffd060', trim='#ffffff', legs='#8a3a1a', boot='#ffd060', metal='#ffd060',
               plate='#ffd060', sash='#c8402a', plume='#ffffff', cape='#c8402a', pauldron='round', prop='wings',
               card=('#ffe080', '#d06010'))
# A striped cat of the dunes, quick and tailed.
TEMBRA = dict(NORMAL, key='tembra', name='Tembra', wide=1.1, limb=1.15, head='beast', female=1, skin='#ff9a3a',
              hair='#2a1a2a', eye='#52d83c', glow='#ff5a3c', cut='wrap', top='#2a1a2a', trim='#ffe0a0', legs='#2a1a2a',
              boot='#5a2a2a', metal='#ffe0a0', sash='#ff5a3c', tail=1, tail_tip='#2a1a2a', paws=1, wraps=1, gauntlet=1.3,
              card=('#ffb060', '#b03018'))
ISKARO = dict(NORMAL, key='iskaro', name='Iskaro', head='spikes', skin='#e8c8b0', hair='#5a3ab8', eye='#b48cff',
              glow='#b48cff', cut='vest', top='#2a1a5a', trim='#b48cff', legs='#1a1240', boot='#2a1a5a', metal='#b48cff',
              sash='#b48cff', coat='#2a1a5a', scarf='#1a1240', card=('#d0b8ff', '#3a2090'))
VOLTRANE = dict(HEAVY, key='voltrane', name='Voltrane', wide=1.2, limb=1.25, head='robot', jointed=1, skin='#3a4a3a',
                glow='#52d83c', cut='plate', top='#2a3a2a', trim='#52d83c', legs='#2a3a2a', boot='#2a3a2a', sole='#52d83c',
                metal='#c8d8c8', plate='#2a3a2a', glove='#2a3a2a', sash='#52d83c', gauntlet=1.35, prop='stacks',
                card=('#b0ff90', '#206020'))
# A serpent-blooded dancer: long hair, a gold-scaled tail.
NYRETH = dict(SLIM, key='nyreth', name='Nyreth', head='long', female=1, skin='#c8e0a8', hair='#1a4a3a', eye='#ffc531',
              glow='#ffc531', cut='wrap', top='#1a6a4a', trim=GOLD, legs='#1a4a3a', boot=GOLD, metal=GOLD, sash=GOLD,
              tail='scaled', tail_colour='#3a8a4a', horn=GOLD, card=('#e0f080', '#2a7040'))
# A crow-masked knight: the masked hunter's big, armoured cousin, black-winged.
CORBEL = dict(HEAVY, key='corbel', name='Corbel', wide=1.3, head='mask', skin='#2a2a4a', sleeve='#2a2a4a', eye='#2fe0ff',
              glow='#2fe0ff', cut='plate', top='#2a2a4a', trim='#8ab0d8', legs='#1a1a34', boot='#2a2a4a', metal='#5a6a8a',
              plate='#3a3a5a', sash='#1a1a34', pauldron='spiked', prop='batwings', wing='#1a1a34',
              card=('#90c8ff', '#202050'))
# A fox of the orchards, all tail and grin.
FENVARA = dict(SLIM, key='fenvara', name='Fenvara', limb=.8, head='beast', female=1, skin='#ff8a4a', hair='#fff0e0',
               eye='#ff7ad0', glow='#ff7ad0', cut='vest', top='#8a2a6a', trim='#ffd0e8', legs='#fff0e0', baggy=1,
               boot='#8a2a6a', metal='#ffd0e8', sash='#ff7ad0', tail=1, tail_tip='#fff0e0', scarf='#ff7ad0',
               card=('#ffb8d8', '#b03070'))
GRISTAN = dict(GIANT, key='gristan', name='Gristan', wide=1.45, head='mohawk', beard=1, skin='#a87858', hair='#52a82a',
               eye='#a4ff3c', glow='#a4ff3c', cut='plate', top='#4a5a3a', trim='#c8c8a0', legs='#3a3a2a', boot='#4a5a3a',
               metal='#8a8a78', plate='#4a5a3a', sash='#8a3a2a', pauldron='spiked', weapon='hammer',
               card=('#c8f090', '#3a6a20'))
# A firebird's champion: a crest of flame, feathered wings.
ARDENIX = dict(NORMAL, key='ardenix', name='Ardenix', wide=1.05, limb=1.05, head='crest', skin='#e8b080', hair='#2fe0ff',
               eye='#2fe0ff', glow='#4ff0ff', cut='plate', top='#1a5a9a', trim='#c4f4ff', legs='#eef4ff', boot='#1a5a9a',
               metal='#1a5a9a', sash='#2fe0ff', prop='feathers', wing='#c4f4ff', card=('#a0f4ff', '#1850a0'))
MOKKAR = dict(GIANT, key='mokkar', name='Mokkar', head='mohawk', skin='#8a6a5a', hair='#ffe14a', eye='#ffe14a',
              glow='#ffe14a', cut='bare', top='#5a2a1a', trim='#ffe14a', legs='#5a2a1a', baggy=1, boot='#3a1a10',
              metal='#ffe14a', sash='#ffe14a', wraps=1, card=('#fff090', '#a07010'))
SERAVELLE = dict(SLIM, key='seravelle', name='Seravelle', head='long', female=1, skin='#ffe0d0', hair='#ffe890', eye='#2ab890',
                 glow='#7dffc8', cut='wrap', top='#f8fff8', trim='#7dffc8', legs='#f8fff8', boot='#7dffc8', metal='#7dffc8',
                 sash='#7dffc8', prop='feathers', wing='#ffffff', tabard='#7dffc8', card=('#c0fff0', '#30a080'))
JORVEK = dict(HEAVY, key='jorvek', name='Jorvek', head='helm', horned=1, beard=1, beard_length=1.4, skin='#e0a888',
              hair='#e8e8f0', eye='#3a6ab0', glow='#7ff0ff', cut='plate', top='#3a5a8a', trim='#c4f4ff', legs='#2a3a5a',
              boot='#5a3a2a', metal='#aab8d0', plate='#3a5a8a', sash='#7ff0ff', plume='#e8e8f0', cape='#2a3a6a',
              weapon='hammer', card=('#b0e8ff', '#204880'))
ULLAMAE = dict(SLIM, key='ullamae', name='Ullamae', head='topknot', female=1, band='#ffffff', skin='#c88858',
               hair='#ffe8c0', eye='#ffb03a', glow='#ffb03a', cut='wrap', top='#ffb03a', trim='#ffffff', legs='#5a2a1a',
               boot='#ffffff', metal='#ffffff', sash='#5a2a1a', cape='#ffe8c0', weapon='spear', card=('#ffd890', '#c06010'))
# A horned, bat-winged imp grown up: spiked hair and a devil's tail.
XANTHRA = dict(NORMAL, key='xanthra', name='Xanthra', wide=.9, limb=.84, head='spikes', female=1, horned=1, horn='#ffd8c8',
               skin='#f0a8a0', hair='#2a1a3a', eye='#ff5a3c', glow='#ff5a3c', cut='wrap', top='#8a1a2a', trim='#ff9a8a',
               legs='#2a1a3a', boot='#8a1a2a', metal='#ff9a8a', sash='#ff5a3c', prop='batwings', wing='#8a1a2a', tail=1,
               tail_colour='#8a1a2a', tail_tip='#ff5a3c', card=('#ff9090', '#901828'))
# A small bell-keeper in a long coat, crowned with a wizard's hat.
BELLWYN = dict(TINY, key='bellwyn', name='Bellwyn', head='elder', skin='#f0c0a0', hair='#b48cff', eye='#5a3a8a',
               glow='#b48cff', cut='wrap', top='#3a2a8a', sleeve='#3a2a8a', trim='#ffe08a', legs='#ffe8c0', baggy=1,
               boot='#3a2a8a', metal='#ffe08a', sash='#b48cff', coat='#3a2a8a', card=('#d8c0ff', '#4028a0'))
RUSKELD = dict(HEAVY, key='ruskeld', name='Ruskeld', head='robot', jointed=1, skin='#7a5a4a', glow='#52d83c', cut='plate',
               top='#a8683a', trim='#d8c8a0', legs='#5a4a3a', boot='#a8683a', sole='#3a2a20', metal='#7a8a7a',
               plate='#a8683a', glove='#a8683a', sash='#52d83c', pauldron='round', weapon='spear', gauntlet=1.15,
               card=('#d0e890', '#6a4a20'))
# A queen of dragons: crest, horns, a gold-plated tail.
TIAMORA = dict(NORMAL, key='tiamora', name='Tiamora', wide=.94, limb=.88, head='crest', female=1, horned=1, horn=IVORY,
               skin='#e8c0a0', hair='#ffc531', eye='#c8302a', glow='#ffc531', cut='plate', top='#8a1a3a', trim=GOLD,
               legs='#5a1a2a', boot='#8a1a3a', metal='#8a1a3a', sash=GOLD, tail='scaled', tail_colour='#8a1a3a',
               card=('#ffe080', '#a02040'))
# A giant of the tides: the biggest build, long white hair and beard, a finned tail and a fishing spear.
OKKEN = dict(GIANT, key='okken', name='Okken', wide=1.6, limb=1.55, size=1.15, head='long', beard=1, skin='#6a9ab8',
             hair='#e8f4ff', eye='#2fe0ff', glow='#2fe0ff', cut='bare', top='#1a5a6a', trim='#e8f4ff', legs='#1a4a5a',
             baggy=1, boot='#1a3a4a', metal='#e8f4ff', sash='#2fe0ff', wraps=1, weapon='spear', tail='scaled',
             tail_colour='#1a8a9a', horn='#e8f4ff', card=('#a0e8ff', '#186080'))

_FORMS = dict(rivan=RIVAN_FORMS, sayelle=SAYELLE_FORMS, gorrum=GORRUM_FORMS, kiln9=KILN9_FORMS, zephine=ZEPHINE_FORMS,
              mirren=MIRREN_FORMS, kazurei=KAZUREI_FORMS)
HEROES = [RIVAN, SAYELLE, GORRUM, KILN9, TORVASH, NOCTEL, IMBRA, OMBRY, VESKA, BRUNDT, LUMEVA, PYRRAX, TALLOWEN,
          QUENNA, OSKEL, ZEPHINE, HALDEK, MIRREN, KAZUREI, SOLVAAR, TEMBRA, ISKARO, VOLTRANE, NYRETH, CORBEL, FENVARA,
          GRISTAN, ARDENIX, MOKKAR, SERAVELLE, JORVEK, ULLAMAE, XANTHRA, BELLWYN, RUSKELD, TIAMORA, OKKEN]
HERO_FORMS = [form for h in HEROES for form in forms(h, *_FORMS.get(h['key'], ()))]
