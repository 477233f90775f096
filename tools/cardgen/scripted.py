"""The original scripted cards of the packaged set, each with its Spanish text and "text_en".
cardgen.py calls apply() after the rest of the set is built, so the ids of the earlier cards
never move.

Each row names the script in the card-script language; together the rows use every
operation, trigger, cost kind, passive entry and continuous key at least once.
"""

# Coined words for the scripted cards' names (not used by the rest of the set).
WORDS = [
    "Vessarin", "Ophaldor", "Kyrneth", "Thalvira", "Morrigast", "Ulvedane", "Sorravel", "Brenthis",
    "Cavolune", "Drysmere", "Eshkaran", "Fyrrowen", "Gallimor", "Harrowyn", "Isolvane", "Jessumar",
    "Korvalith", "Lysandrel", "Marrowind", "Nethavel", "Orvask", "Palladrine", "Quessaly", "Rhovannis",
    "Sylmareth", "Tovarrin", "Umbraleth", "Varnessa", "Wendrathe", "Xyrellon", "Yvarosk", "Zelvaran",
    "Achterra", "Belvashe", "Corrindel", "Dumevar", "Elthessa", "Faradhune", "Grisanthe", "Holloveth",
    "Ithrenne", "Jorvacle", "Kessamund", "Lorrivane", "Mythrasse", "Nolvarek", "Oskavelle", "Pyrrendal",
]

# Spell and trap names: a head noun and a complement, (English, Spanish).
HEADS = [("Oath", "Juramento"), ("Veil", "Velo"), ("Toll", "Tañido"), ("Snare", "Lazo"), ("Rite", "Rito"),
         ("Ward", "Guarda"), ("Hymn", "Himno"), ("Gate", "Portal"), ("Seal", "Sello"), ("Tide", "Marea"),
         ("Edict", "Edicto"), ("Lantern", "Farol"), ("Mirror", "Espejo"), ("Chime", "Campanilla"),
         ("Ledger", "Libro"), ("Rune", "Runa"), ("Crown", "Corona"), ("Banner", "Estandarte")]
TAILS = [("of Ash", "de Ceniza"), ("of the Quiet Wells", "de los Pozos Callados"), ("of Thorns", "de Espinas"),
         ("of the Pale Road", "del Camino Pálido"), ("of Salt", "de Sal"), ("of the Ninth Hour", "de la Novena Hora"),
         ("of Brass", "de Latón"), ("of the Drowned Choir", "del Coro Ahogado"), ("of Embers", "de Brasas"),
         ("of the Hollow Oak", "del Roble Hueco"), ("of Glass", "de Vidrio"), ("of the Last Harvest", "de la Última Cosecha"),
         ("of Frost", "de Escarcha"), ("of the Silver Loom", "del Telar de Plata"), ("of Cinders", "de Rescoldos")]

# Passive monsters: key -> (script passive entry, Spanish text, English text).
PASSIVES = [
    ("atkall", "atkall", "Puede atacar una vez a cada monstruo que controle tu oponente.", "Can attack each monster your opponent controls once."),
    ("atkcost", "atkcost", "Para declarar un ataque con esta carta, debes tributar otro monstruo.", "To declare an attack with this card, you must Tribute another monster."),
    ("atklock", "atklock", "Un monstruo que no sea Zombi que ataque a esta carta no puede atacar en el siguiente turno de su controlador.", "A non-Zombie monster that attacks this card cannot attack during its controller's next turn."),
    ("banish", "banish", "Los monstruos destruidos en batalla por esta carta son desterrados.", "Monsters destroyed by battle with this card are banished."),
    ("bdmgfx", "bdmgfx", "El daño de batalla de esta carta se inflige como daño de efecto.", "Battle damage from this card is inflicted as effect damage."),
    ("callcoin", "callcoin", "En el cálculo de daño, lanza una moneda: con cara, destruye al otro monstruo en combate.", "At damage calculation, toss a coin: on heads, destroy the other battling monster."),
    ("control_gift_lp", "control_gift_lp", "La primera vez que cambie su control, su anterior controlador gana 3000 LP.", "The first time its control changes, its previous controller gains 3000 LP."),
    ("defafter", "defafter", "En la End Phase, si esta carta atacó, pasa a Posición de Defensa.", "During the End Phase, if this card attacked, change it to Defence Position."),
    ("defdestroy", "defdestroy", "Si esta carta está boca arriba en Posición de Defensa, se destruye.", "If this card is face-up in Defence Position, destroy it."),
    ("defdirect", "defdirect", "Ataca directamente si tu oponente no controla cartas Mágicas o de Trampa ni monstruos en Posición de Ataque.", "Attacks directly if your opponent controls no Spell or Trap and no Attack Position monster."),
    ("defguard", "defguard", "Un monstruo atacante cuyo ATK sea menor que la DEF de esta carta se destruye antes del cálculo de daño.", "An attacker whose ATK is lower than this card's DEF is destroyed before damage calculation."),
    ("defkill", "defkill", "Destruye a un monstruo boca arriba en Defensa que ataque, antes del cálculo de daño.", "Destroys a face-up Defence Position monster it attacks, before damage calculation."),
    ("direct", "direct", "Esta carta puede atacar directamente.", "This card can attack directly."),
    ("double", "double", "Esta carta puede atacar dos veces por turno.", "This card can attack twice per turn."),
    ("equipdestroy", "equipdestroy", "Destruye cualquier carta de Equipo que se le equipe.", "Destroys any Equip card equipped to it."),
    ("fiendguard", "fiendguard", "No puede ser atacada mientras controles otro Demonio boca arriba.", "Cannot be attacked while you control another face-up Fiend."),
    ("flipkill", "flipkill", "Destruye al monstruo boca abajo que ataque justo después de voltearlo.", "Destroys the face-down monster it attacks right after it is flipped."),
    ("gainburn", "gainburn", "Cada vez que ganes LP, tu oponente pierde 500 LP.", "Each time you gain LP, your opponent loses 500 LP."),
    ("halfdmg", "halfdmg", "El daño de batalla de esta carta se reduce a la mitad.", "Battle damage from this card is halved."),
    ("loneattack", "loneattack", "Solo puede atacar si es tu única carta en el campo y no tienes cartas en la mano.", "Can attack only while it is the only card you control and your hand is empty."),
    ("negatekilled", "negatekilled", "Los monstruos que destruya en batalla no activan sus efectos.", "Monsters it destroys by battle do not activate their effects."),
    ("negspell", "negspell", "Niega y destruye cada Mágica que active tu oponente.", "Negates and destroys each Spell your opponent activates."),
    ("noatk", "noatk", "Esta carta no puede atacar.", "This card cannot attack."),
    ("noatktarget", "noatktarget", "No puede ser elegida como objetivo de un ataque.", "Cannot be targeted for an attack."),
    ("nobattledestroy", "nobattledestroy", "No puede ser destruida en batalla.", "Cannot be destroyed by battle."),
    ("nocontrol", "nocontrol", "Su control no puede cambiar.", "Its control cannot change."),
    ("noefdmg", "noefdmg", "No recibes daño de efecto.", "You take no effect damage."),
    ("pierce", "pierce", "Si ataca a un monstruo en Defensa, inflige daño de batalla perforante.", "If it attacks a Defence Position monster, inflict piercing battle damage."),
    ("pyroguard", "pyroguard", "No puede ser atacada mientras controles otro Piro boca arriba.", "Cannot be attacked while you control another face-up Pyro."),
    ("slainrevive", "slainrevive", "Al final de la Battle Phase, Invoca de Modo Especial el monstruo que destruyó en batalla este turno.", "At the end of the Battle Phase, Special Summon the monster it destroyed by battle this turn."),
    ("spellimmune", "spellimmune", "No puede ser destruida por Mágicas.", "Cannot be destroyed by Spells."),
    ("stlock", "stlock", "No se pueden responder sus ataques ni su daño de batalla.", "Its attacks and battle damage cannot be answered."),
    ("tiredef", "tiredef", "Después de atacar pasa a Defensa al final de la Battle Phase y no cambia de posición hasta tu siguiente turno.", "After attacking, it changes to Defence at the end of the Battle Phase and keeps that position until your next turn."),
    ("wind2", "wind2", "Cuenta como dos tributos para la Invocación de un monstruo de VIENTO.", "Counts as two Tributes for the Tribute Summon of a WIND monster."),
    ("zero_attacker_once", "zero_attacker_once", "Una vez, el ATK de un monstruo que ataque se considera 0 en el cálculo de daño.", "Once, an attacking monster's ATK counts as 0 at damage calculation."),
    ("banishreturn", "banishreturn", "Si es desterrada boca arriba del campo, vuelve al campo en la End Phase.", "If banished face-up from the field, it returns to the field during the End Phase."),
    ("drawcounter", "drawcounter", "Gana 1 contador cada vez que tu oponente roba (máximo 5). Gana 300 ATK por cada contador.", "Gains 1 counter each time your opponent draws (max. 5). Gains 300 ATK for each counter."),
    ("lvonly", "lvonly", "Solo puede ser Invocada de Modo Especial al subir de nivel.", "Can only be Special Summoned by levelling up."),
    ("nodmg", "nodmg", "No recibes daño de batalla de los combates de esta carta.", "You take no battle damage from battles involving this card."),
    ("nonormal", "nonormal", "No puede ser Invocada de Modo Normal ni colocada.", "Cannot be Normal Summoned or Set."),
    ("nosetsummon", "nosetsummon", "No puede ser colocada.", "Cannot be Set."),
    ("nossummon", "nossummon", "No puede ser Invocada de Modo Especial.", "Cannot be Special Summoned."),
    ("notrib", "notrib", "No puede ser tributada.", "Cannot be Tributed."),
    ("noupsummon", "noupsummon", "No puede ser Invocada boca arriba (puede colocarse).", "Cannot be Normal Summoned face-up (it can be Set)."),
    ("reflectdmg", "reflectdmg", "El daño de batalla que recibirías de sus combates lo recibe tu oponente.", "Battle damage you would take from its battles is taken by your opponent instead."),
    ("revive_standby", "revive_standby", "Si un efecto de tu oponente la destruye, vuelve al campo en tu siguiente Standby Phase.", "If destroyed by your opponent's effect, it returns to the field during your next Standby Phase."),
    ("spirit", "spirit", "Vuelve a la mano en la End Phase del turno en que se Invoca.", "Returns to the hand during the End Phase of the turn it is summoned."),
    ("unique", "unique", "Solo puedes controlar una copia boca arriba de esta carta.", "You can only control one face-up copy of this card."),
    ("atkcount", ["atkcount", "me.grave:monster", 200], "Su ATK es 200 por cada monstruo en tu Cementerio.", "Its ATK is 200 for each monster in your Graveyard."),
    ("atkadd", ["atkadd", "me.monster", 300], "Gana 300 ATK por cada otro monstruo que controles.", "Gains 300 ATK for each other monster you control."),
    ("atkcounterset", ["atkcounterset", 700], "Su ATK es 700 por cada contador que tenga.", "Its ATK is 700 for each counter on it."),
    ("tribatk", ["tribatk"], "Su ATK es el doble del ATK original del monstruo tributado para Invocarla.", "Its ATK is twice the original ATK of the monster Tributed for its Summon."),
    ("elematk", ["elematk", "water", 500], "Gana 500 ATK mientras haya un monstruo de AGUA boca arriba en el campo.", "Gains 500 ATK while a face-up WATER monster is on the field."),
    ("defcount", ["defcount", "all.st", 400], "Su DEF es 400 por cada carta Mágica o de Trampa del campo.", "Its DEF is 400 for each Spell or Trap on the field."),
    ("defcounter", ["defcounter", 500], "Su DEF es 500 por cada contador que tenga.", "Its DEF is 500 for each counter on it."),
    ("spellatk", ["spellatk", 300], "Cada vez que se active una Mágica normal o de Juego Rápido, gana 300 ATK hasta el final del turno.", "Each time a Normal or Quick-Play Spell is activated, it gains 300 ATK until the end of the turn."),
    ("tribcount", ["tribcount", 3], "Necesita 3 tributos para su Invocación por Sacrificio.", "Requires 3 Tributes for its Tribute Summon."),
    ("needs", ["needs", "Murlo World"], "Solo puede ser Invocada mientras controles \"Mundo Murlo\" boca arriba.", "Can only be summoned while you control a face-up \"Murlo World\"."),
    ("elemlock", ["elemlock", "earth"], "Su control no puede cambiar mientras haya un monstruo de TIERRA en el campo.", "Its control cannot change while an EARTH monster is on the field."),
    ("elemneg", ["elemneg", "dark"], "Mientras haya un monstruo de OSCURIDAD en el campo, los monstruos que destruya en batalla no activan sus efectos.", "While a DARK monster is on the field, monsters it destroys by battle do not activate their effects."),
    ("elemagain", ["elemagain", "wind"], "Mientras haya un monstruo de VIENTO en el campo, puede atacar otra vez tras destruir un monstruo en batalla.", "While a WIND monster is on the field, it can attack again after destroying a monster by battle."),
]

# Extra scripts that join a passive monster's entry (so counters have a source).
PASSIVE_EXTRA = {
    "atkcounterset": {"trig": "endphase", "ops": [["addcounter", 1]]},
    "defcounter": {"trig": "standby", "ops": [["addcounter", 1]]},
    "drawcounter": {"passive": [["atkcounter", 300]]},
}

# Continuous keys on continuous spells and traps: (key, value, kind, Spanish text, English text).
CONTS = [
    ("backfire", 500, "trap", "Cada vez que un monstruo de FUEGO que controles vaya del campo al Cementerio, tu oponente recibe 500 de daño.", "Each time a FIRE monster you control goes from the field to the Graveyard, your opponent takes 500 damage."),
    ("coinzero", True, "trap", "Cada vez que tu oponente declare un ataque, lanza una moneda: con cara, el ATK del atacante pasa a ser 0.", "Each time your opponent declares an attack, toss a coin: on heads, the attacker's ATK becomes 0."),
    ("dismissal", True, "spell", "En la End Phase, destruye los monstruos boca arriba de Nivel 3 o menos Invocados este turno.", "During the End Phase, destroy face-up Level 3 or lower monsters summoned this turn."),
    ("expire_foe", 3, "spell", "Se destruye en la tercera End Phase de tu oponente.", "Destroy it during your opponent's third End Phase."),
    ("extrasummon", 1000, "spell", "Puedes Invocar de Modo Normal una vez más por turno pagando 1000 LP.", "You can Normal Summon once more per turn by paying 1000 LP."),
    ("foeatkrace", "warrior", "trap", "Los Guerreros boca arriba de tu oponente deben estar en Posición de Ataque.", "Your opponent's face-up Warriors must be in Attack Position."),
    ("foegain", 500, "spell", "En cada Standby Phase de tu oponente, tu oponente gana 500 LP.", "During each of your opponent's Standby Phases, your opponent gains 500 LP."),
    ("foenew", True, "trap", "Los monstruos de tu oponente no pueden atacar en el turno en que llegan al campo.", "Your opponent's monsters cannot attack the turn they arrive on the field."),
    ("foenoatk", True, "trap", "Los monstruos de tu oponente no pueden atacar.", "Your opponent's monsters cannot attack."),
    ("lockpos", ["def", "lv_le=4"], "spell", "Los monstruos de Nivel 4 o menos deben estar en Posición de Defensa.", "Level 4 or lower monsters must be in Defence Position."),
    ("milltoll", 2, "trap", "Para atacar, tu oponente debe mandar las 2 cartas superiores de su Deck al Cementerio.", "To attack, your opponent must send the top 2 cards of their Deck to the Graveyard."),
    ("noatkge", 2000, "spell", "Los monstruos con 2000 o más ATK no pueden atacar.", "Monsters with 2000 or more ATK cannot attack."),
    ("nobdmg", True, "trap", "No recibes daño de batalla mientras controles un monstruo.", "You take no battle damage while you control a monster."),
    ("nodiscost", True, "spell", "No se pueden activar efectos que descarten como coste.", "Effects that discard as a cost cannot be activated."),
    ("nofdtarget", True, "spell", "Tus monstruos boca abajo en Defensa no pueden ser atacados.", "Your face-down Defence Position monsters cannot be attacked."),
    ("nograveban", True, "trap", "Mientras se resuelva un efecto de tu oponente, las cartas de los Cementerios no pueden ser desterradas.", "While your opponent's effect resolves, cards in the Graveyards cannot be banished."),
    ("noquick", True, "trap", "Tu oponente no puede activar Mágicas de Juego Rápido.", "Your opponent cannot activate Quick-Play Spells."),
    ("noset", True, "spell", "No se pueden colocar monstruos.", "Monsters cannot be Set."),
    ("nospells", True, "trap", "Todas las demás Mágicas quedan negadas.", "All other Spells are negated."),
    ("nossummon_all", True, "spell", "Ningún monstruo puede ser Invocado de Modo Especial.", "No monster can be Special Summoned."),
    ("notraps", True, "spell", "Todas las demás Trampas quedan negadas.", "All other Traps are negated."),
    ("notribute", True, "trap", "Ningún monstruo puede ser tributado.", "No monster can be Tributed."),
    ("on_banish", 300, "spell", "Cada vez que una carta sea desterrada, su controlador gana 300 LP.", "Each time a card is banished, its controller gains 300 LP."),
    ("on_bdmg", True, "trap", "Cuando un monstruo que controles inflija daño de batalla a tu oponente, tu oponente descarta 1 carta al azar.", "When a monster you control inflicts battle damage to your opponent, your opponent discards 1 random card."),
    ("on_bounce", 500, "spell", "Cada vez que un monstruo vuelva del campo a la mano, su controlador gana 500 LP.", "Each time a monster returns from the field to the hand, its controller gains 500 LP."),
    ("on_bounce_discard", True, "trap", "Cada vez que un monstruo vuelva del campo a una mano, ese jugador manda 1 carta de su mano al Cementerio.", "Each time a monster returns from the field to a hand, that player sends 1 card from their hand to the Graveyard."),
    ("on_draw", 200, "spell", "Cada vez que robes, ganas 200 LP por carta.", "Each time you draw, you gain 200 LP per card."),
    ("on_grave", ["foe_mon", 300], "trap", "Cada vez que un monstruo de tu oponente vaya al Cementerio, su dueño recibe 300 de daño.", "Each time an opponent's monster goes to the Graveyard, its owner takes 300 damage."),
    ("on_spell", ["foe", "dmg", 300], "trap", "Cada vez que se active otra Mágica, el jugador que la activa recibe 300 de daño.", "Each time another Spell is activated, the activating player takes 300 damage."),
    ("on_trap", ["me", "gain", 500], "spell", "Cada vez que se active otra Trampa, ganas 500 LP.", "Each time another Trap is activated, you gain 500 LP."),
    ("oneatk", True, "spell", "Cada jugador solo puede atacar con un monstruo por Battle Phase.", "Each player can attack with only one monster per Battle Phase."),
    ("paidrefund", True, "spell", "En tu Standby Phase, recuperas la mitad de los LP que pagaste en tu turno anterior.", "During your Standby Phase, regain half the LP you paid during your previous turn."),
    ("protectrace", "plant", "spell", "Tus Plantas boca arriba no pueden ser atacadas.", "Your face-up Plants cannot be attacked."),
    ("skilldrain", True, "trap", "Los monstruos boca arriba que no sean Normales tienen sus efectos negados.", "Face-up non-Normal monsters have their effects negated."),
    ("spellquota", 4, "spell", "Gana 1 contador por cada otra Mágica activada; con 4, va al Cementerio y quien activó la última pierde 3000 LP.", "Gains 1 counter for each other Spell activated; at 4, it goes to the Graveyard and the last activating player loses 3000 LP."),
    ("spiritstay", True, "spell", "Los monstruos que vuelven a la mano en la End Phase se quedan en el campo.", "Monsters that return to the hand during the End Phase stay on the field."),
    ("standbydmg", 300, "spell", "En cada Standby Phase, el jugador del turno recibe 300 de daño.", "During each Standby Phase, the turn player takes 300 damage."),
    ("toll", 500, "trap", "Cada ataque cuesta 500 LP a quien ataca.", "Each attack costs the attacking player 500 LP."),
    ("upkeep", 500, "spell", "Paga 500 LP en tu Standby Phase o destruye esta carta. Tus monstruos ganan 400 ATK.", "Pay 500 LP during your Standby Phase or destroy this card. Your monsters gain 400 ATK."),
]

# Extra entries of some continuous cards.
CONT_EXTRA = {
    "upkeep": {"aura": [["me", "", 400, 0]]},
}

# Effects built from the rest of the vocabulary: (kind, type or "", level, atk, def, attribute,
# race, script, Spanish text, English text). kind is "monster", "spell" or "trap".
EFFECTS = [
    # self triggers
    ("monster", "", 4, 1600, 1000, "fire", "pyro", {"trig": "summon", "ops": [["dmg", "foe", 500]]},
     "Cuando esta carta es Invocada de Modo Normal: inflige 500 de daño a tu oponente.", "When this card is Normal Summoned: inflict 500 damage to your opponent."),
    ("monster", "", 6, 2300, 1600, "dark", "fiend", {"trig": ["summon", "tsummon"], "by": {"summon": {"ops": []}}, "ops": [["destroy", "foe.monster", "1"]]},
     "Cuando esta carta es Invocada por Sacrificio: destruye 1 monstruo que controle tu oponente.", "When this card is Tribute Summoned: destroy 1 monster your opponent controls."),
    ("monster", "", 3, 1200, 1300, "light", "fairy", {"trig": "fsummon", "ops": [["draw", "me", 1]]},
     "Cuando esta carta es Invocada por Volteo: roba 1 carta.", "When this card is Flip Summoned: draw 1 card."),
    ("monster", "", 3, 1000, 1500, "wind", "insect", {"trig": "flip", "ops": [["destroy", "foe.st", "1"]]},
     "VOLTEO: destruye 1 carta Mágica o de Trampa que controle tu oponente.", "FLIP: destroy 1 Spell or Trap your opponent controls."),
    ("monster", "", 4, 1400, 1200, "water", "aqua", {"trig": "ssummon", "ops": [["gain", "me", 800]]},
     "Cuando esta carta es Invocada de Modo Especial: ganas 800 LP.", "When this card is Special Summoned: gain 800 LP."),
    ("monster", "", 3, 1200, 800, "earth", "beast", {"trig": "grave", "cond": ["destroyed"], "ops": [["tohand", "me.deck:monster,lv_le=3", "~1"]]},
     "Si esta carta es destruida y enviada al Cementerio: añade a tu mano 1 monstruo de Nivel 3 o menos de tu Deck.", "If this card is destroyed and sent to the Graveyard: add 1 Level 3 or lower monster from your Deck to your hand."),
    ("trap", "continuous", 0, 0, 0, "", "", {"trig": ["main", "leave"], "by": {"main": {"ops": [["gain", "me", 500]]}}, "ops": [["dmg", "foe", 800]]},
     "Ganas 500 LP. Si esta carta deja el campo: inflige 800 de daño a tu oponente.", "Gain 500 LP. If this card leaves the field: inflict 800 damage to your opponent."),
    ("monster", "", 4, 1500, 1100, "dark", "zombie", {"trig": "handfx", "ops": [["draw", "me", 2]]},
     "Si un efecto de tu oponente manda esta carta de tu mano al Cementerio: roba 2 cartas.", "If your opponent's effect sends this card from your hand to the Graveyard: draw 2 cards."),
    ("monster", "", 4, 1300, 1600, "light", "plant", {"trig": "standby", "ops": [["gain", "me", 300]]},
     "Durante tu Standby Phase: ganas 300 LP.", "During your Standby Phase: gain 300 LP."),
    ("monster", "", 4, 1800, 900, "fire", "warrior", {"trig": "endkill", "ops": [["draw", "me", 1]]},
     "En la End Phase, si esta carta destruyó un monstruo en batalla este turno: roba 1 carta.", "During the End Phase, if this card destroyed a monster by battle this turn: draw 1 card."),
    ("monster", "", 3, 1100, 1100, "dark", "zombie", {"trig": "endgrave", "ops": [["ssummon", "@self", "all", "me", "def"]]},
     "En la End Phase del turno en que fue destruida en batalla: Invoca de Modo Especial esta carta en Defensa.", "During the End Phase of the turn it was destroyed by battle: Special Summon this card in Defence Position."),
    ("monster", "", 4, 1200, 1200, "earth", "rock", {"trig": "equipped", "ops": [["atk", "@self", "all", 700]]},
     "Cuando se le equipe una carta: gana 700 ATK hasta el final del turno.", "When a card is equipped to it: it gains 700 ATK until the end of the turn."),
    ("monster", "", 4, 1500, 800, "wind", "winged_beast", {"trig": "atkdecl", "ops": [["atk", "@self", "all", 400]]},
     "Cuando esta carta declare un ataque: gana 400 ATK hasta el final del turno.", "When this card declares an attack: it gains 400 ATK until the end of the turn."),
    ("monster", "", 4, 1400, 1000, "light", "warrior", {"trig": "afterdmg", "cond": ["@monster:race=dragon"], "ops": [["destroy", "@monster", "all"]]},
     "Si esta carta combate con un Dragón: destruye ese monstruo antes del cálculo de daño.", "If this card battles a Dragon: destroy that monster before damage calculation."),
    ("monster", "", 4, 1600, 1200, "wind", "beast", {"trig": "afterbattle", "ops": [["tohand", "@monster", "all"]]},
     "Después de combatir: devuelve a la mano el monstruo que combatió con esta carta.", "After battling: return the monster that battled this card to the hand."),
    ("monster", "", 4, 1700, 700, "water", "fish", {"trig": "bdmg", "ops": [["gain", "me", "bdmg"]]},
     "Cuando esta carta inflija daño de batalla a tu oponente: ganas LP iguales a ese daño.", "When this card inflicts battle damage to your opponent: gain LP equal to that damage."),
    ("monster", "", 3, 1000, 600, "dark", "fiend", {"trig": "bdmgd", "passive": ["direct"], "ops": [["discard", "foe", 1, "rand"]]},
     "Puede atacar directamente. Cuando inflija daño con un ataque directo: tu oponente descarta 1 carta al azar.", "Can attack directly. When it inflicts damage with a direct attack: your opponent discards 1 random card."),
    ("monster", "", 4, 1400, 1400, "earth", "machine", {"trig": "bdestroyed", "ops": [["token", "me", 2, "Scrap Sprout", "machine", "earth", 1, 0, 0, "def", ["dmg300"]]]},
     "Si es destruida en batalla: Invoca 2 Fichas \"Brote de Chatarra\" en Defensa; cuando una deja el campo, su controlador recibe 300 de daño.", "If destroyed by battle: Special Summon 2 \"Scrap Sprout\" Tokens in Defence; when one leaves the field, its controller takes 300 damage."),
    ("monster", "", 5, 2000, 1500, "dark", "dragon", {"trig": "bwin", "ops": [["gain", "me", "matk"]]},
     "Cuando esta carta destruya un monstruo en batalla: ganas LP iguales al ATK original de ese monstruo.", "When this card destroys a monster by battle: gain LP equal to that monster's original ATK."),
    # unions and rule summons
    ("monster", "", 3, 900, 900, "earth", "machine", {"union": {"host": "race=machine", "sac_direct": True}, "equip": {"atk": 500, "def": 500}, "trig": ["ebdmg"], "ops": [["draw", "me", 1]]},
     "Unión: una vez por turno puede equiparse a una Máquina que controles (+500 ATK/DEF) o desequiparse. Equipada, puedes tributarla para que su portador ataque directamente. Si su portador inflige daño de batalla: roba 1 carta.",
     "Union: once per turn it can equip to a Machine you control (+500 ATK/DEF) or unequip. While equipped, you can Tribute it so its host attacks directly. If its host inflicts battle damage: draw 1 card."),
    ("monster", "", 3, 800, 1200, "wind", "winged_beast", {"union": {"host": "attr=wind"}, "equip": {"atk": 400, "flags": ["pierce"]}, "trig": ["ebwin"], "ops": [["dmg", "foe", 400]]},
     "Unión: puede equiparse a un monstruo de VIENTO (+400 ATK, daño perforante). Si su portador destruye un monstruo en batalla: inflige 400 de daño.",
     "Union: can equip to a WIND monster (+400 ATK, piercing damage). If its host destroys a monster by battle: inflict 400 damage."),
    ("monster", "", 7, 2400, 2000, "dark", "machine", {"ssrule": {"cost": [["tribute", "me.monster", 1, "any"]]}, "passive": [["atkcounter", 400]],
                                                          "trig": "ssummon", "cond": ["ss_rule"], "ops": [["draw", "me", 1]]},
     "Puedes Invocarla de Modo Especial desde tu mano tributando 1 o más monstruos; tiene 1 contador por monstruo tributado y gana 400 ATK por contador. Si se Invoca así: roba 1 carta.",
     "You can Special Summon it from your hand by Tributing 1 or more monsters; it gets 1 counter per Tributed monster and gains 400 ATK per counter. If summoned this way: draw 1 card."),
    ("monster", "", 6, 2200, 1700, "light", "fairy", {"ssrule": {"cond": ["foemore"], "cost": [["banish", "me.grave:monster", 2]], "also_normal": True}},
     "Si tu oponente controla más monstruos que tú, puedes Invocarla de Modo Especial desde tu mano desterrando 2 monstruos de tu Cementerio.",
     "If your opponent controls more monsters than you, you can Special Summon it from your hand by banishing 2 monsters from your Graveyard."),
    ("monster", "", 5, 1900, 1400, "fire", "dinosaur", {"ssrule": {"cost": [["send", "me.hand:monster", 1]]}, "passive": ["nonormal"]},
     "No puede ser Invocada de Modo Normal. Puedes Invocarla de Modo Especial desde tu mano mandando 1 monstruo de tu mano al Cementerio.",
     "Cannot be Normal Summoned. You can Special Summon it from your hand by sending 1 monster from your hand to the Graveyard."),
    # chain responses
    ("trap", "normal", 0, 0, 0, "", "", {"trig": "attack", "ops": [["negate_atk"], ["atk", "@attacker", "all", -600]]},
     "Cuando un monstruo de tu oponente declare un ataque: niega el ataque y ese monstruo pierde 600 ATK hasta el final del turno.", "When an opponent's monster declares an attack: negate the attack and that monster loses 600 ATK until the end of the turn."),
    ("trap", "normal", 0, 0, 0, "", "", {"trig": "summon", "ops": [["destroy", "@monster:atk_ge=1500", "all"]]},
     "Cuando tu oponente Invoque un monstruo con 1500 o más ATK: destrúyelo.", "When your opponent summons a monster with 1500 or more ATK: destroy it."),
    ("trap", "normal", 0, 0, 0, "", "", {"trig": "mysummon", "ops": [["atkperm", "@monster", "all", 500]]},
     "Cuando Invoques de Modo Normal un monstruo: gana 500 ATK mientras siga en el campo.", "When you Normal Summon a monster: it gains 500 ATK while it stays on the field."),
    ("trap", "normal", 0, 0, 0, "", "", {"trig": "monlost", "ops": [["draw", "me", 1], ["gain", "me", 500]]},
     "Cuando un monstruo tuyo sea destruido: roba 1 carta y ganas 500 LP.", "When one of your monsters is destroyed: draw 1 card and gain 500 LP."),
    ("trap", "normal", 0, 0, 0, "", "", {"trig": "damage", "ops": [["gain", "me", 1000]]},
     "Cuando un jugador reciba daño de batalla: ganas 1000 LP.", "When a player takes battle damage: gain 1000 LP."),
    ("trap", "normal", 0, 0, 0, "", "", {"trig": "damage_direct", "ops": [["ssummon", "me.hand:monster,lv_le=4", "~1", "me", "def"]]},
     "Cuando un jugador reciba daño de un ataque directo: Invoca de Modo Especial en Defensa 1 monstruo de Nivel 4 o menos de tu mano.", "When a player takes damage from a direct attack: Special Summon 1 Level 4 or lower monster from your hand in Defence."),
    ("trap", "normal", 0, 0, 0, "", "", {"trig": "damage_me", "ops": [["dmg", "foe", 800]]},
     "Cuando recibas daño de batalla: inflige 800 de daño a tu oponente.", "When you take battle damage: inflict 800 damage to your opponent."),
    ("trap", "counter", 0, 0, 0, "", "", {"trig": "spell", "cost": [["lp", 1000]], "ops": [["negate"]]},
     "Paga 1000 LP: niega la activación de una Mágica de tu oponente.", "Pay 1000 LP: negate the activation of your opponent's Spell."),
    ("trap", "counter", 0, 0, 0, "", "", {"trig": "trap", "cost": [["discard", 1]], "ops": [["negate"]]},
     "Descarta 1 carta: niega la activación de una Trampa de tu oponente.", "Discard 1 card: negate the activation of your opponent's Trap."),
    ("trap", "counter", 0, 0, 0, "", "", {"trig": "spelltrap", "cost": [["lphalf"]], "ops": [["negate"]]},
     "Paga la mitad de tus LP: niega la activación de una Mágica o Trampa de tu oponente.", "Pay half your LP: negate the activation of your opponent's Spell or Trap."),
    ("trap", "counter", 0, 0, 0, "", "", {"trig": "monster_fx", "ops": [["negate", "destroy"]]},
     "Niega la activación del efecto de un monstruo de tu oponente y destrúyelo.", "Negate the activation of your opponent's monster effect and destroy that monster."),
    ("trap", "counter", 0, 0, 0, "", "", {"trig": "any", "cost": [["banish", "me.grave", 2]], "ops": [["negate"]]},
     "Destierra 2 cartas de tu Cementerio: niega la activación de una carta de tu oponente.", "Banish 2 cards from your Graveyard: negate the activation of your opponent's card."),
    ("trap", "counter", 0, 0, 0, "", "", {"trig": "discardfx", "ops": [["negate"]]},
     "Cuando tu oponente active una carta que te haría descartar: niega su activación.", "When your opponent activates a card that would make you discard: negate its activation."),
    ("trap", "counter", 0, 0, 0, "", "", {"trig": "spell", "ops": [["drain"]]},
     "Niega la activación de una Mágica de tu oponente, salvo que descarte 1 Mágica de su mano.", "Negate the activation of your opponent's Spell, unless they discard 1 Spell from their hand."),
    ("trap", "normal", 0, 0, 0, "", "", {"trig": "free", "ops": [["destroy", "foe.monster:atkpos", "1"]]},
     "Destruye 1 monstruo en Posición de Ataque de tu oponente. Puedes activarla en respuesta a un ataque, una Invocación o una carta que la destruiría.", "Destroy 1 Attack Position monster your opponent controls. You can activate it in response to an attack, a summon or a card that would destroy it."),
    ("monster", "", 4, 1200, 1000, "light", "spellcaster", {"handresp": True, "trig": ["spell"], "cost": [["send", "@self", 1]], "ops": [["negate"]]},
     "Cuando tu oponente active una Mágica, puedes mandar esta carta de tu mano al Cementerio para negar su activación.", "When your opponent activates a Spell, you can send this card from your hand to the Graveyard to negate its activation."),
    # ignition and costs
    ("monster", "", 4, 1500, 1200, "dark", "spellcaster", {"trig": "ign", "cost": [["discard", 1]], "ops": [["destroy", "foe.st", "1"]]},
     "Una vez por turno: puedes descartar 1 carta para destruir 1 carta Mágica o de Trampa de tu oponente.", "Once per turn: you can discard 1 card to destroy 1 Spell or Trap your opponent controls."),
    ("monster", "", 5, 1800, 1600, "earth", "warrior", {"trig": "ign", "cost": [["tribute", 1]], "ops": [["atk", "@self", "all", 1000]]},
     "Una vez por turno: puedes tributar 1 monstruo para que esta carta gane 1000 ATK hasta el final del turno.", "Once per turn: you can Tribute 1 monster for this card to gain 1000 ATK until the end of the turn."),
    ("monster", "", 4, 1100, 1100, "light", "spellcaster", {"trig": "ign", "passive": ["spellcounter", ["atkcounter", 300]], "cost": [["counter", 2]], "ops": [["counterkill"]]},
     "Gana 1 contador cada vez que se active otra Mágica (+300 ATK por contador). Una vez por turno: quita 2 contadores para destruir un monstruo boca arriba cuyo ATK sea como mucho 700 por contador.",
     "Gains 1 counter each time another Spell is activated (+300 ATK per counter). Once per turn: remove 2 counters to destroy a face-up monster whose ATK is at most 700 per counter."),
    ("monster", "", 4, 1000, 1000, "fire", "pyro", {"trig": "ign", "ops": [["selfblast"]]},
     "Una vez por turno: tributa esta carta para destruir los demás monstruos que controles; tu oponente recibe la mitad de su ATK total como daño.", "Once per turn: Tribute this card to destroy your other monsters; your opponent takes half their total ATK as damage."),
    ("monster", "", 4, 1400, 1000, "wind", "fairy", {"trig": "ign", "ops": [["lvup", "Vessarin Skyscale"]]},
     "Una vez por turno: manda esta carta al Cementerio para Invocar de Modo Especial \"Sierpe Vessarin\" desde tu mano o tu Deck.", "Once per turn: send this card to the Graveyard to Special Summon \"Vessarin Skyscale\" from your hand or Deck."),
    ("monster", "", 6, 2500, 2000, "wind", "dragon", {"passive": ["lvonly"], "trig": "ssummon", "ops": [["draw", "me", "lvc"]]},
     "Solo puede ser Invocada de Modo Especial al subir de nivel. Cuando es Invocada: roba 2 cartas si subió de nivel, si no, 1.", "Can only be Special Summoned by levelling up. When summoned: draw 2 cards if it levelled up, otherwise 1."),
    ("monster", "", 4, 1600, 1200, "earth", "warrior", {"trig": "summon", "ops": [["equipgrave", "me.grave:spell,type=equip"]]},
     "Cuando esta carta es Invocada de Modo Normal: puedes equiparle 1 Mágica de Equipo de tu Cementerio.", "When this card is Normal Summoned: you can equip it with 1 Equip Spell from your Graveyard."),
    ("monster", "", 4, 1300, 1300, "dark", "reptile", {"trig": "ign", "ops": [["setattr", "fire"], ["doubleatk"]]},
     "Una vez por turno: esta carta pasa a ser de FUEGO y puede atacar dos veces este turno.", "Once per turn: this card becomes FIRE and can attack twice this turn."),
    ("monster", "", 4, 1500, 1000, "dark", "fiend", {"trig": "ign", "ops": [["swapctl", "foe.monster", "1"]]},
     "Una vez por turno: intercambia el control de esta carta con 1 monstruo de tu oponente.", "Once per turn: exchange control of this card with 1 monster your opponent controls."),
    ("monster", "", 4, 1200, 1400, "water", "sea_serpent", {"trig": "ign", "cont": {"fromhand": True}, "cost": [["send", "@self", 1]], "ops": [["draw", "me", 2]]},
     "Puedes mandar esta carta de tu mano o de tu campo al Cementerio para robar 2 cartas.", "You can send this card from your hand or field to the Graveyard to draw 2 cards."),
    ("monster", "", 4, 1400, 1200, "earth", "beast_warrior", {"trig": "ign", "ops": [["givedeck"]]},
     "Una vez por turno: baraja esta carta en el Deck de tu oponente; cuando la robe, se Invoca en su campo y pierde 1000 LP.", "Once per turn: shuffle this card into your opponent's Deck; when they draw it, it is summoned on their field and they lose 1000 LP."),
    ("monster", "", 5, 1900, 1300, "dark", "spellcaster", {"trig": "ign", "cont": {"insectify": True}, "ops": [["controlw", "foe.monster:race=insect", "1"]]},
     "Tus monstruos son Insectos. Una vez por turno: toma el control de 1 Insecto de tu oponente mientras esta carta siga boca arriba.", "Your monsters are Insects. Once per turn: take control of 1 opponent's Insect while this card stays face-up."),
    # spells
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["dmgcount", "foe", 300, "foe.monster"]]},
     "Inflige 300 de daño a tu oponente por cada monstruo que controle.", "Inflict 300 damage to your opponent for each monster they control."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["discdmg", 200]]},
     "Tu oponente descarta 1 carta al azar; si es un monstruo, pierde 200 LP por cada Nivel.", "Your opponent discards 1 random card; if it is a monster, they lose 200 LP per Level."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["dicefeud", 300]]},
     "Cada jugador tira un dado: quien saque menos pierde 300 LP por el resultado mayor.", "Each player rolls a die: the lower roller loses 300 LP times the higher result."),
    ("spell", "continuous", 0, 0, 0, "", "", {"trig": "standby", "ops": [["upkeep", 700]], "cont": {"foenoatk": True}},
     "Los monstruos de tu oponente no pueden atacar. En tu Standby Phase paga 700 LP o destruye esta carta.", "Your opponent's monsters cannot attack. During your Standby Phase pay 700 LP or destroy this card."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["dumphand", "all"], ["draw", "me", 3], ["draw", "foe", 3]]},
     "Ambos jugadores mandan su mano al Cementerio y roban 3 cartas.", "Both players send their hands to the Graveyard and draw 3 cards."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["dumpnext", "foe"], ["skipstandby", "foe"]]},
     "En su próximo turno, tu oponente descarta toda su mano antes de robar y no tiene Standby Phase.", "In their next turn your opponent discards their whole hand before drawing and skips the Standby Phase."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["handreset"]]},
     "Baraja tu mano en el Deck y roba el mismo número de cartas.", "Shuffle your hand into your Deck and draw the same number of cards."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["mill", "foe", 3], ["gain", "me", "x200"]]},
     "Tu oponente manda las 3 cartas superiores de su Deck al Cementerio; ganas 200 LP por cada una.", "Your opponent sends the top 3 cards of their Deck to the Graveyard; you gain 200 LP for each."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["mill", "me", 2, "banish"], ["excavate", "me"]]},
     "Destierra las 2 cartas superiores de tu Deck; luego revela cartas hasta encontrar una que no sea monstruo y añádela a tu mano.", "Banish the top 2 cards of your Deck; then reveal cards until you find a non-monster and add it to your hand."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["totop", "me.deck:monster", "~1"], ["shuffle", "foe"]]},
     "Elige 1 monstruo de tu Deck y ponlo encima de tu Deck; luego baraja el Deck de tu oponente.", "Choose 1 monster from your Deck and place it on top of your Deck; then shuffle your opponent's Deck."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["pickfive"]]},
     "Elige 5 cartas de tu Deck; tu oponente elige 1 para tu mano y las demás van al Cementerio.", "Choose 5 cards from your Deck; your opponent picks 1 for your hand and the rest go to the Graveyard."),
    ("spell", "quick_play", 0, 0, 0, "", "", {"ops": [["peekfoe"]]},
     "Mira la carta superior del Deck de tu oponente; puedes ponerla al fondo.", "Look at the top card of your opponent's Deck; you can place it at the bottom."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["top5summon"]]},
     "Cada jugador revela las 5 cartas superiores de su Deck: Invoca los monstruos de Nivel 4 o menos y añade las demás a su mano.", "Each player reveals the top 5 cards of their Deck: summon the Level 4 or lower monsters and add the rest to the hand."),
    ("spell", "normal", 0, 0, 0, "", "", {"cond": ["lpdiff>=3000"], "ops": [["resetall", "all"], ["draw", "me", 5], ["draw", "foe", 5]]},
     "Si tienes 3000 LP menos que tu oponente: todas las cartas de las manos, el campo y los Cementerios vuelven al Deck y cada jugador roba 5.", "If you have 3000 LP less than your opponent: every card in the hands, on the field and in the Graveyards returns to the Deck and each player draws 5."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["token", "me", 3, "Lantern Moth", "insect", "light", 1, 300, 300, "def", ["notrib", "foe500"]]]},
     "Invoca 3 Fichas \"Polilla Farol\" en Defensa; no pueden ser tributadas y, si dejan el campo, tu oponente recibe 500 de daño.", "Special Summon 3 \"Lantern Moth\" Tokens in Defence; they cannot be Tributed and, if one leaves the field, your opponent takes 500 damage."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["creatureswap"]]},
     "Cada jugador elige 1 monstruo que controle e intercambian su control.", "Each player chooses 1 monster they control and they exchange control."),
    ("spell", "quick_play", 0, 0, 0, "", "", {"ops": [["swapstats"]]},
     "Intercambia el ATK y la DEF de todos los monstruos boca arriba hasta el final del turno.", "Swap the ATK and DEF of every face-up monster until the end of the turn."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["matchcount"]]},
     "Tu oponente conserva tantos monstruos como controles tú y destruye los demás.", "Your opponent keeps as many monsters as you control and destroys the rest."),
    ("spell", "continuous", 0, 0, 0, "", "", {"ops": [["blockzones", 2]]},
     "Bloquea 2 Zonas de Monstruo vacías de tu oponente mientras esta carta siga boca arriba.", "Block 2 of your opponent's empty Monster Zones while this card stays face-up."),
    ("trap", "continuous", 0, 0, 0, "", "", {"trig": "main", "ops": [["ssummon", "me.grave:monster", "1", "me", "atk"], ["bond"]]},
     "Invoca de Modo Especial 1 monstruo de tu Cementerio. Si esta carta o ese monstruo dejan el campo, el otro se destruye.", "Special Summon 1 monster from your Graveyard. If this card or that monster leaves the field, destroy the other."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["skipdraw", "foe"], ["skipturn", "me"]]},
     "Tu oponente no roba en su próxima Draw Phase y tú te saltas tu próximo turno.", "Your opponent skips their next draw and you skip your next turn."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["nosummon", "foe"], ["nospell", "foe", 1], ["noatk_now", "foe"]]},
     "Este turno tu oponente no puede Invocar ni colocar monstruos ni atacar, y no puede activar Mágicas hasta el final de su próximo turno.", "This turn your opponent cannot summon, Set or attack, and cannot activate Spells until the end of their next turn."),
    ("spell", "quick_play", 0, 0, 0, "", "", {"ops": [["nosummon", "foe", "faceup"], ["notraps"]]},
     "Este turno tu oponente no puede Invocar boca arriba y no se pueden activar Trampas.", "This turn your opponent cannot summon face-up and no Traps can be activated."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["noatk_turns", "foe", 2]]},
     "Tu oponente no puede atacar durante sus 2 próximos turnos.", "Your opponent cannot attack during their next 2 turns."),
    ("spell", "quick_play", 0, 0, 0, "", "", {"ops": [["shield", "me"], ["nofxdmg", "me"]]},
     "Este turno no recibes daño de batalla ni de efecto y tus monstruos no son destruidos en batalla.", "This turn you take no battle or effect damage and your monsters are not destroyed by battle."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["choose", ["¿Robar 2 cartas?", [["draw", "me", 2]]], ["¿Ganar 2000 LP?", [["gain", "me", 2000]]], ["¿Infligir 1000 de daño?", [["dmg", "foe", 1000]]]]]},
     "Elige 1: roba 2 cartas, ganas 2000 LP o infliges 1000 de daño a tu oponente.", "Choose 1: draw 2 cards, gain 2000 LP or inflict 1000 damage to your opponent."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["coin", [["destroy", "foe.monster", "all"]], [["destroy", "me.monster", "all"]]]]},
     "Lanza una moneda: con cara destruye todos los monstruos de tu oponente; con cruz, todos los tuyos.", "Toss a coin: on heads destroy all your opponent's monsters; on tails, all of yours."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["coins", 3, [[0, 0, [["dmg", "me", 1000]]], [1, 2, [["draw", "me", 1]]], [3, 3, [["draw", "me", 3]]]]]]},
     "Lanza 3 monedas: ninguna cara, recibes 1000 de daño; 1 o 2 caras, roba 1 carta; 3 caras, roba 3.", "Toss 3 coins: no heads, take 1000 damage; 1 or 2 heads, draw 1 card; 3 heads, draw 3."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["die", [1, 2, [["gain", "me", "die300"]]], [3, 6, [["dmg", "foe", "die200"]]]], ["ssummon?", "me.grave:monster,lv=DIE", "~1", "me", "def"]]},
     "Tira un dado: con 1 o 2 ganas 300 LP por el resultado; con 3 o más, infliges 200 de daño por el resultado. Luego puedes Invocar en Defensa 1 monstruo de tu Cementerio con Nivel igual al resultado.",
     "Roll a die: on 1 or 2 gain 300 LP times the result; on 3 or more, inflict 200 damage times the result. Then you can summon in Defence 1 monster from your Graveyard whose Level equals the result."),
    # targeted operations
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["banish", "foe.grave", "2"]]},
     "Destierra 2 cartas del Cementerio de tu oponente.", "Banish 2 cards from your opponent's Graveyard."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["tograve", "foe.hand", "rand"]]},
     "Manda al Cementerio 1 carta al azar de la mano de tu oponente.", "Send 1 random card from your opponent's hand to the Graveyard."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["todeck", "foe.monster", "1", "shuf"]]},
     "Baraja en el Deck 1 monstruo que controle tu oponente.", "Shuffle 1 monster your opponent controls into the Deck."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["pos", "foe.monster:up", "all", "def"]]},
     "Cambia todos los monstruos boca arriba de tu oponente a Posición de Defensa.", "Change all face-up monsters your opponent controls to Defence Position."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["control", "foe.monster", "1", "noatk"]]},
     "Toma el control de 1 monstruo de tu oponente hasta el final del turno; no puede atacar.", "Take control of 1 opponent's monster until the end of the turn; it cannot attack."),
    ("spell", "quick_play", 0, 0, 0, "", "", {"ops": [["def", "me.monster", "1", 1000]]},
     "1 monstruo que controles gana 1000 DEF hasta el final del turno.", "1 monster you control gains 1000 DEF until the end of the turn."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["flipup", "foe.monster:down", "all"]]},
     "Pon boca arriba todos los monstruos boca abajo de tu oponente (sin activar sus efectos de volteo).", "Turn all your opponent's face-down monsters face-up (their flip effects do not activate)."),
    ("spell", "quick_play", 0, 0, 0, "", "", {"ops": [["dimhole", "me.monster", "1"]]},
     "Destierra 1 monstruo que controles hasta tu próxima Standby Phase, cuando vuelve al campo.", "Banish 1 monster you control until your next Standby Phase, when it returns to the field."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["noatk", "foe.monster", "strong"]]},
     "El monstruo con más ATK de tu oponente no puede atacar este turno.", "Your opponent's monster with the highest ATK cannot attack this turn."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["defperm", "me.monster", "stdef", 800]]},
     "Tu monstruo con más DEF gana 800 DEF mientras siga en el campo.", "Your monster with the highest DEF gains 800 DEF while it stays on the field."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["doom", "foe.monster", "1", "banish"]]},
     "Elige 1 monstruo de tu oponente: se destierra en la End Phase de este turno.", "Choose 1 opponent's monster: it is banished during this turn's End Phase."),
    ("spell", "continuous", 0, 0, 0, "", "", {"ops": [["marktarget", "foe.monster", "1"]], "cont": {"maskdmg": 400}},
     "Elige 1 monstruo de tu oponente: en cada una de tus Standby Phases, su controlador recibe 400 de daño mientras siga boca arriba.", "Choose 1 opponent's monster: during each of your Standby Phases, its controller takes 400 damage while it stays face-up."),
    ("spell", "normal", 0, 0, 0, "", "", {"cost": [["send", "me.hand:monster", 1]], "ops": [["ssummon", "me.grave:monster,lv_cost1", "~1", "me", "atk"]]},
     "Manda 1 monstruo de tu mano al Cementerio: Invoca de Modo Especial desde tu Cementerio 1 monstruo de exactamente 1 Nivel más.", "Send 1 monster from your hand to the Graveyard: Special Summon from your Graveyard 1 monster exactly 1 Level higher."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["tohand", "me.grave:monster,lv_le=4", "1"]]},
     "Añade a tu mano 1 monstruo de Nivel 4 o menos de tu Cementerio.", "Add 1 Level 4 or lower monster from your Graveyard to your hand."),
    ("trap", "normal", 0, 0, 0, "", "", {"trig": "main", "ops": [["ssummon", "me.grave:monster", "1", "me", "down"]]},
     "Invoca de Modo Especial boca abajo en Defensa 1 monstruo de tu Cementerio.", "Special Summon 1 monster from your Graveyard face-down in Defence Position."),
    # continuous entries with auras and equips
    ("spell", "continuous", 0, 0, 0, "", "", {"aura": [["foe", "", "half", 0]], "cont": {"expire_foe": 2}},
     "Los monstruos de tu oponente pierden la mitad de su ATK original. Se destruye en la segunda End Phase de tu oponente.", "Your opponent's monsters lose half their original ATK. Destroy it during your opponent's second End Phase."),
    ("spell", "field", 0, 0, 0, "", "", {"aura": [["all", "race=plant", 400, 400], ["all", "race=insect", -300, 0]]},
     "Las Plantas ganan 400 ATK y DEF; los Insectos pierden 300 ATK.", "Plants gain 400 ATK and DEF; Insects lose 300 ATK."),
    ("trap", "continuous", 0, 0, 0, "", "", {"trig": "main", "aura": [["foe", "lv_ge=5", 0, 0, "", "noatk"]]},
     "Los monstruos de Nivel 5 o más de tu oponente no pueden atacar.", "Your opponent's Level 5 or higher monsters cannot attack."),
    ("monster", "", 4, 1400, 1200, "light", "warrior", {"aura": [["me", "race=warrior", 300, 0, "bmine"], ["self", "", 0, 500, "bfoe"]]},
     "Durante tu Battle Phase, tus Guerreros ganan 300 ATK. Durante la Battle Phase de tu oponente, esta carta gana 500 DEF.", "During your Battle Phase, your Warriors gain 300 ATK. During your opponent's Battle Phase, this card gains 500 DEF."),
    ("monster", "", 6, 2300, 1800, "wind", "dragon", {"aura": [["self", "", 800, 0, "lvchain"]]},
     "Si fue Invocada al subir de nivel, gana 800 ATK.", "If it was summoned by levelling up, it gains 800 ATK."),
    ("spell", "equip", 0, 0, 0, "", "", {"equip": {"side": "me", "to": "race=dragon", "atk": 400, "per": ["me.grave:race=dragon", 100], "flags": ["spellimmune", "nopos"]}},
     "Equipa solo a un Dragón que controles: gana 400 ATK y 100 ATK/DEF por cada Dragón en tu Cementerio; no puede ser destruido por Mágicas ni cambiar de posición.",
     "Equip only to a Dragon you control: it gains 400 ATK and 100 ATK/DEF for each Dragon in your Graveyard; it cannot be destroyed by Spells or change its position."),
    ("spell", "equip", 0, 0, 0, "", "", {"equip": {"side": "foe", "flags": ["control"]}},
     "Equipa a un monstruo de tu oponente: tomas su control mientras esté equipado.", "Equip to an opponent's monster: you control it while it stays equipped."),
    ("spell", "equip", 0, 0, 0, "", "", {"equip": {"atk": 600}, "cont": {"atkcap": 3000, "doomhost": 3}},
     "El monstruo equipado gana 600 ATK. Si su ATK llega a 3000, esta carta se destruye. En la tercera End Phase de su controlador, el monstruo equipado se destruye.",
     "The equipped monster gains 600 ATK. If its ATK reaches 3000, destroy this card. During its controller's third End Phase, destroy the equipped monster."),
    ("trap", "continuous", 0, 0, 0, "", "", {"trig": "main", "cost": [["lpwall"]], "cont": {"wall": True}},
     "Paga LP en múltiplos de 1000 para alzar un muro de esa altura: los monstruos de tu oponente con ATK igual o menor no pueden atacar.", "Pay LP in multiples of 1000 to raise a wall of that height: your opponent's monsters with that much ATK or less cannot attack."),
    ("monster", "", 4, 1000, 1600, "earth", "plant", {"trig": "ign", "cond": ["my_turn", "main1", "nopos"], "ops": [["gain", "me", "lvx200"]], "passive": ["notrib"]},
     "No puede ser tributada. En tu Fase Principal 1, si no cambió de posición: ganas LP.", "Cannot be Tributed. During your Main Phase 1, if it did not change position: gain LP."),
    ("monster", "", 3, 900, 900, "dark", "zombie", {"trig": "grave", "cond": ["bdest"], "ops": [["dmg", "ctrl", 500]]},
     "Si es destruida en batalla: el controlador del primer monstruo del último efecto recibe 500 de daño.", "If destroyed by battle: the controller of the last affected monster takes 500 damage."),
    ("monster", "", 4, 1500, 1300, "fire", "beast_warrior", {"trig": "afterbattle", "cond": ["defended"], "ops": [["dmg", "foe", 500]]},
     "Si esta carta fue atacada y sobrevive al combate: inflige 500 de daño a tu oponente.", "If this card was attacked and survives the battle: inflict 500 damage to your opponent."),
    ("monster", "", 4, 1700, 1000, "earth", "dinosaur", {"trig": "standby", "cond": ["dhit"], "ops": [["draw", "me", 1]]},
     "En tu Standby Phase, si esta carta infligió daño con un ataque directo: roba 1 carta.", "During your Standby Phase, if this card inflicted direct battle damage: draw 1 card."),
    ("monster", "", 4, 1300, 1000, "water", "aqua", {"trig": "grave", "cond": ["sent_mon", "foe_turn"], "ops": [["ssummon", "me.deck:monster,lv_le=2", "~1", "me", "def"]]},
     "Si es destruida en el turno de tu oponente: Invoca en Defensa 1 monstruo de Nivel 2 o menos de tu Deck.", "If destroyed during your opponent's turn: Special Summon 1 Level 2 or lower monster from your Deck in Defence."),
    ("spell", "equip", 0, 0, 0, "", "", {"equip": {"def": 500}, "trig": "leave", "cond": ["equiplost"], "ops": [["draw", "me", 1]]},
     "El monstruo equipado gana 500 DEF. Si esta carta va al Cementerio porque el monstruo equipado dejó el campo: roba 1 carta.", "The equipped monster gains 500 DEF. If this card goes to the Graveyard because the equipped monster left the field: draw 1 card."),
    ("trap", "normal", 0, 0, 0, "", "", {"trig": ["main", "leave"], "cond": ["wasset"], "by": {"main": {"cond": [], "ops": [["atk", "foe.monster", "weak", "set0"]]}}, "ops": [["gain", "me", 600]]},
     "El monstruo de tu oponente con menos ATK pasa a tener 0 ATK hasta el final del turno. Si esta carta es destruida boca abajo: ganas 600 LP.", "Your opponent's monster with the lowest ATK has its ATK become 0 until the end of the turn. If this card is destroyed face-down: gain 600 LP."),
    ("monster", "", 4, 1200, 1200, "light", "spellcaster", {"trig": "ign", "cond": ["counters>=3"], "passive": ["spellcounter"], "cost": [["counter", 3]], "ops": [["draw", "me", "fill5"]]},
     "Gana 1 contador cada vez que se active otra Mágica. Quita 3 contadores: roba hasta tener 5 cartas en la mano.", "Gains 1 counter each time another Spell is activated. Remove 3 counters: draw until you have 5 cards in your hand."),
    ("monster", "", 4, 1600, 1100, "dark", "warrior", {"trig": "ign", "cond": ["foe.monster:atk_gt_self#>=1"], "ops": [["atk", "@self", "all", "x2"]]},
     "Si tu oponente controla un monstruo con más ATK que esta carta: su ATK se duplica hasta el final del turno.", "If your opponent controls a monster with more ATK than this card: its ATK is doubled until the end of the turn."),
    ("spell", "normal", 0, 0, 0, "", "", {"cond": ["foehand>=3", "hand<=2", "lp<=4000", "foelp>=4000", "deck>=5"], "ops": [["draw", "me", 2]]},
     "Si tienes 4000 LP o menos, tu oponente 4000 o más, tu mano tiene 2 cartas o menos y la de tu oponente 3 o más: roba 2 cartas.", "If you have 4000 LP or less, your opponent 4000 or more, your hand holds 2 cards or fewer and theirs 3 or more: draw 2 cards."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["destroy", "foe.monster:atk_le_lp,notoken,efm", "1"], ["destroy?", "all.st:destroyst", "all"]]},
     "Destruye 1 monstruo de Efecto de tu oponente con ATK igual o menor que sus LP; luego destruye las Mágicas que destruyen Mágicas o Trampas.", "Destroy 1 opponent's Effect monster whose ATK is at most their LP; then destroy the Spells that destroy Spells or Traps."),
    ("spell", "quick_play", 0, 0, 0, "", "", {"cond": ["battle"], "ops": [["destroy", "all.monster:killed_now,ss", "all"], ["tohand", "me.grave:flipbattle,flip", "all"]]},
     "Solo en la Battle Phase: destruye los monstruos Invocados de Modo Especial que destruyeron en batalla este turno; añade a tu mano los monstruos de volteo que fueron volteados por un ataque.",
     "Battle Phase only: destroy the Special Summoned monsters that destroyed by battle this turn; add to your hand the flip monsters turned face-up by an attack."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["atk", "me.monster:new,equipped", "all", 500], ["atk", "me.monster:evolved", "all", 500], ["atk", "me.monster:evolved4", "all", 500], ["atk", "me.monster:evolved6", "all", 500]]},
     "Tus monstruos equipados que llegaron este turno ganan 500 ATK; los que llevan \"Crisálida del Devenir\" desde hace tiempo ganan hasta 1500 ATK más.",
     "Your equipped monsters that arrived this turn gain 500 ATK; those wearing \"Husk of Becoming\" for a long time gain up to 1500 more ATK."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["tohand", "me.grave:extra,lv_lt_cost", "1"], ["todeck", "me.grave:main,notrace=dragon,race_in=warrior|beast,notattr=dark,frame=normal", "1", "bottom"]]},
     "Añade a tu mano 1 monstruo de Fusión de tu Cementerio; pon al fondo de tu Deck 1 Guerrero o Bestia Normal.", "Add 1 Fusion monster from your Graveyard to your hand; place 1 Normal Warrior or Beast at the bottom of your Deck."),
    ("spell", "normal", 0, 0, 0, "", "", {"cost": [["send", "me.monster", 1]], "ops": [["destroy", "foe.monster:atk_le_cost", "all"]]},
     "Manda al Cementerio 1 monstruo que controles: destruye los monstruos de tu oponente cuyo ATK no supere el ATK original del monstruo enviado.",
     "Send 1 monster you control to the Graveyard: destroy your opponent's monsters whose ATK does not exceed the original ATK of the sent monster."),
    ("monster", "", 4, 1500, 1100, "light", "fairy", {"trig": "ign", "ops": [["atk", "me.monster:self,attr=light", "all", 300]]},
     "Una vez por turno: esta carta y los demás monstruos de LUZ que controles ganan 300 ATK hasta el final del turno.",
     "Once per turn: this card and the other LIGHT monsters you control gain 300 ATK until the end of the turn."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["destroy", "all.monster:oatk_ge=2500,oatk_le=3000,def_ge=1000,def_le=3000,atk_ge=0,atk_le=5000,atk_eq=2500", "all"]]},
     "Destruye todos los monstruos con exactamente 2500 ATK.", "Destroy every monster with exactly 2500 ATK."),
    ("spell", "normal", 0, 0, 0, "", "", {"ops": [["banish", "all.grave:name_in=Ashen Seal|Gilded Gauntlet,notname=Lanternfall,has=seal", "all"], ["tograve", "me.deck:name=Lanternfall,type=normal,lv=0,lv_ge=0,lv_le=12,trap,nonmonster", "all"]]},
     "Destierra de los Cementerios las cartas cuyo nombre contenga \"Sello\"; manda al Cementerio las Trampas Normales de tu Deck.", "Banish from the Graveyards the cards whose name contains \"Seal\"; send the Normal Traps in your Deck to the Graveyard."),
    ("monster", "", 4, 1500, 1300, "earth", "warrior", {"trig": "ign", "ops": [["count", "me.st:equipself"], ["tograve", "@last", "all"], ["atk", "@self", "all", "k500"]]},
     "Una vez por turno: manda al Cementerio las cartas equipadas a esta carta; gana 500 ATK por cada una hasta el final del turno.",
     "Once per turn: send the cards equipped to this card to the Graveyard; it gains 500 ATK for each until the end of the turn."),
    ("monster", "", 2, 600, 900, "fire", "pyro", {"union": {"host": "attr=fire"}, "equip": {"atk": 300}, "trig": ["ebwin"], "ops": [["atkperm", "all.monster:wearing", "all", 300]]},
     "Unión: puede equiparse a un monstruo de FUEGO (+300 ATK). Cada vez que su portador destruya un monstruo en batalla, gana 300 ATK más mientras siga en el campo.",
     "Union: can equip to a FIRE monster (+300 ATK). Each time its host destroys a monster by battle, the host gains 300 more ATK while it stays on the field."),
    ("trap", "normal", 0, 0, 0, "", "", {"trig": "any", "cost": [["lp", 1500]], "ops": [["destroy", "@link", "all"]]},
     "Paga 1500 LP cuando tu oponente active una carta: destruye esa carta.", "Pay 1500 LP when your opponent activates a card: destroy that card."),
    ("trap", "normal", 0, 0, 0, "", "", {"trig": "attack", "ops": [["atkperm", "@target:defpos", "all", 500], ["pos", "@target", "all", "atk"]]},
     "Cuando un monstruo de tu oponente ataque: si el monstruo atacado está en Defensa, gana 500 ATK y pasa a Posición de Ataque.",
     "When an opponent's monster attacks: if the attacked monster is in Defence, it gains 500 ATK and changes to Attack Position."),
    ("monster", "", 6, 2200, 1500, "dark", "zombie", {"trig": ["summon", "tsummon"], "by": {"summon": {"ops": []}}, "ops": [["ssummon", "@mat", "all", "me", "def"]]},
     "Cuando es Invocada por Sacrificio: Invoca de Modo Especial en Defensa el monstruo tributado para ella.",
     "When it is Tribute Summoned: Special Summon in Defence the monster Tributed for it."),
    ("spell", "quick_play", 0, 0, 0, "", "", {"ops": [["destroy", "all.monster:token", "all"], ["gain", "me", "x300"]]},
     "Destruye todas las Fichas del campo; ganas 300 LP por cada una.", "Destroy every Token on the field; gain 300 LP for each."),
]

# Rule-summoned, union and elemental extras already covered above; these fill the remaining
# continuous keys that take part in other rows.
CONT_ONLY = {"fromhand", "insectify", "maskdmg", "atkcap", "doomhost", "expire_foe", "murlodef", "wall", "foenoatk"}


def _names():
    """Endless distinct names: a coined word and a role (monsters) or a head and tail (cards)."""
    import tables as T
    state = {"m": 0, "s": 0}

    def monster(race):
        rs = T.RACES[race][1]
        i = state["m"]
        state["m"] += 1
        w = WORDS[i % len(WORDS)]
        en_role, es_role = rs[(i // len(WORDS) + i) % len(rs)]
        return "%s %s" % (w, en_role), "%s %s" % (es_role, w)

    def card():
        i = state["s"]
        state["s"] += 1
        h = HEADS[i % len(HEADS)]
        t = TAILS[(i // len(HEADS) + i) % len(TAILS)]
        return "%s %s" % (h[0], t[0]), "%s %s" % (h[1], t[1])

    return monster, card


RACE_CYCLE = ["dragon", "spellcaster", "warrior", "beast", "winged_beast", "fiend", "zombie", "machine", "aqua",
              "pyro", "plant", "rock", "fairy", "reptile", "insect", "thunder", "dinosaur", "fish", "sea_serpent",
              "beast_warrior"]
ATTR_CYCLE = ["light", "dark", "earth", "water", "fire", "wind"]
RARITY_CYCLE = ["common", "rare", "common", "super", "rare", "ultra", "common", "secret"]


def apply(cards, by_name, add_monster, add_spell_trap):
    """Appends the scripted cards (the named cards get theirs from tables.SCRIPTS)."""
    monster_name, card_name = _names()

    def unique(fn, *a):
        while True:
            en, es = fn(*a)
            if en not in by_name:
                return en, es

    n = 0
    for i, (key, entry, es, en) in enumerate(PASSIVES):
        race = RACE_CYCLE[i % len(RACE_CYCLE)]
        attr = ATTR_CYCLE[i % len(ATTR_CYCLE)]
        level = [3, 4, 4, 5, 4, 6, 3, 4][i % 8]
        atk = {3: 1200, 4: 1500, 5: 1900, 6: 2200}[level] + (i % 3) * 100
        script = {"passive": [entry]}
        for k, v in PASSIVE_EXTRA.get(key, {}).items():
            script[k] = script.get(k, []) + v if isinstance(v, list) else v
        if key == "lvonly":
            script["trig"] = "ssummon"
            script["ops"] = [["gain", "me", 500]]
        nm = unique(monster_name, race)
        c = add_monster(1, nm[0], nm[1], attr, race, level, atk, atk - 300, "effect", RARITY_CYCLE[n % 8], es, en, "script")
        c["script"] = script
        n += 1
    for i, (key, value, kind, es, en) in enumerate(CONTS):
        script = {"cont": {key: value}}
        script.update(CONT_EXTRA.get(key, {}))
        if kind == "trap":
            script["trig"] = "main"
        nm = unique(card_name)
        c = add_spell_trap(2 if kind == "spell" else 3, kind, "continuous", nm[0], nm[1], "script", 0,
                           RARITY_CYCLE[n % 8], es, en)
        c["script"] = script
        n += 1
    for i, (kind, typ, level, atk, dfn, attr, race, script, es, en) in enumerate(EFFECTS):
        if kind == "monster":
            nm = unique(monster_name, race)
            if "Vessarin Skyscale" not in by_name and race == "dragon" and "lvonly" in str(script):
                nm = ("Vessarin Skyscale", "Sierpe Vessarin")
            c = add_monster(1, nm[0], nm[1], attr, race, level, atk, dfn, "effect", RARITY_CYCLE[n % 8], es, en, "script")
        else:
            nm = unique(card_name)
            c = add_spell_trap(2 if kind == "spell" else 3, kind, typ, nm[0], nm[1], "script", 0,
                               RARITY_CYCLE[n % 8], es, en)
        c["script"] = script
        n += 1
    return n
