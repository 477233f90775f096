# Hand-written tables of the packaged card set: names (English stored name, Spanish name),
# effects and values. cardgen.py turns them into data/cards.json and its companions.

# Invented proper words that give monsters their names.
COINED = [
    "Quellith", "Vorrand", "Askebel", "Myrrowen", "Thessmyr", "Brunnic", "Caelvar", "Drossin",
    "Eluvane", "Fennoch", "Garrowin", "Hyskarl", "Iltherin", "Jovandrel", "Kestrava", "Lomwick",
    "Mardegan", "Nuvessi", "Orrimel", "Pellavar", "Quorrin", "Rasthane", "Selvarro", "Tamberline",
    "Ulvenash", "Vantheric", "Wyllomar", "Xandroth", "Yselmire", "Zandrick", "Aubrecht", "Belloray",
    "Corvantis", "Dunmarrow", "Eskavel", "Feyllan", "Gorrim", "Halvessin", "Ismerai", "Jarrowind",
    "Kelloran", "Lunessar", "Mossingale", "Narvoth", "Ombrisk", "Pyrrhane", "Quillmoor", "Rovellan",
    "Sarnoth", "Tivvaleen", "Umbrelle", "Velkarn", "Whisperdale", "Yarrowick", "Zephrane", "Ardellis",
    "Brisalt", "Cindrell", "Dravoskan", "Emberlin", "Falloway", "Glimrath", "Hollowmere", "Ivorisk",
]

# Per race: attributes it favours, role nouns (English, Spanish) and flavour lines.
RACES = {
    "dragon": (["fire", "dark", "wind", "light"], [("Wyrm", "Sierpe"), ("Drake", "Draco"), ("Skyscale", "Escamacielo")],
               [("Sus escamas guardan el calor de mil ocasos.", "Its scales hold the heat of a thousand sunsets."),
                ("Duerme sobre montañas de cobre fundido.", "It sleeps on mountains of molten copper.")]),
    "spellcaster": (["light", "dark", "water"], [("Runeweaver", "Tejerrunas"), ("Seer", "Vidente"), ("Hexwright", "Hechicero")],
                    [("Escribe conjuros con tinta de luna.", "It writes spells in moonlit ink."),
                     ("Sus palabras doblan la luz de las velas.", "Its words bend the candlelight.")]),
    "warrior": (["earth", "light", "fire"], [("Blademarshal", "Mariscal"), ("Lancer", "Lancero"), ("Shieldbearer", "Escudero")],
                [("Nunca ha perdido un duelo al amanecer.", "It has never lost a duel at dawn."),
                 ("Su espada fue forjada con campanas viejas.", "Its sword was forged from old bells.")]),
    "beast": (["earth", "wind"], [("Stag", "Ciervo"), ("Prowler", "Acechador"), ("Tusker", "Colmillón")],
              [("Recorre los bosques sin dejar huella.", "It roams the forests leaving no trace."),
               ("Su rugido hace temblar las raíces.", "Its roar makes the roots tremble.")]),
    "winged_beast": (["wind", "light"], [("Gale Hawk", "Halcón"), ("Featherlord", "Señor Plumado"), ("Kestrel", "Cernícalo")],
                     [("Vuela tan alto que roza las estrellas.", "It flies so high it brushes the stars."),
                      ("Sus plumas cortan el viento como cuchillas.", "Its feathers cut the wind like blades.")]),
    "fiend": (["dark", "fire"], [("Duskfiend", "Diablo Crepuscular"), ("Gloomhorn", "Cuernosombrío"), ("Ashimp", "Diablillo")],
              [("Se alimenta de promesas rotas.", "It feeds on broken promises."),
               ("Ríe en las grietas de la noche.", "It laughs in the cracks of the night.")]),
    "zombie": (["dark", "earth"], [("Gravewalker", "Caminatumbas"), ("Bonecaller", "Llamahuesos"), ("Mournling", "Plañidero")],
               [("Regresa cada luna nueva a su antigua casa.", "It returns to its old home every new moon."),
                ("Sus pasos suenan a tierra mojada.", "Its steps sound like wet soil.")]),
    "machine": (["earth", "dark", "light"], [("Cogsentry", "Centinela de Engranajes"), ("Ironstrider", "Zancudo de Hierro"), ("Automaton", "Autómata")],
                [("Sus engranajes nunca se detienen.", "Its gears never stop turning."),
                 ("Fue construido para proteger una ciudad olvidada.", "It was built to guard a forgotten city.")]),
    "aqua": (["water"], [("Tidecaller", "Llamamareas"), ("Brinekeeper", "Guardasal"), ("Rillsprite", "Duende del Arroyo")],
             [("Canta bajo las olas para calmar tormentas.", "It sings beneath the waves to calm storms."),
              ("Lleva consigo la memoria de cada río.", "It carries the memory of every river.")]),
    "pyro": (["fire"], [("Emberling", "Brasita"), ("Kilnheart", "Corazón de Horno"), ("Flarewisp", "Fuego Fatuo")],
             [("Arde sin consumirse jamás.", "It burns without ever burning out."),
              ("Deja chispas doradas a su paso.", "It leaves golden sparks in its wake.")]),
    "plant": (["earth", "wind", "light"], [("Thornbloom", "Flor Espinosa"), ("Mossguard", "Guardamusgo"), ("Vinewarden", "Celadora de Vides")],
              [("Florece solo bajo la lluvia de otoño.", "It blooms only in the autumn rain."),
               ("Sus raíces abrazan piedras antiguas.", "Its roots embrace ancient stones.")]),
    "rock": (["earth"], [("Cragmaw", "Fauce de Risco"), ("Boulderkin", "Pedrusco"), ("Slategiant", "Gigante de Pizarra")],
             [("Ha visto pasar siglos sin moverse.", "It has watched centuries pass without moving."),
              ("Su piel es un mapa de grietas.", "Its skin is a map of cracks.")]),
    "fairy": (["light", "wind"], [("Glimmerwing", "Alabrillo"), ("Dewmaiden", "Doncella del Rocío"), ("Halo Sprite", "Hada del Halo")],
              [("Reparte sueños a los niños que no duermen.", "It hands out dreams to children who cannot sleep."),
               ("Su risa suena como campanillas.", "Its laughter sounds like little bells.")]),
    "reptile": (["earth", "water", "dark"], [("Scalebiter", "Muerdescamas"), ("Sandcrawler", "Reptaarena"), ("Basker", "Asoleador")],
                [("Espera inmóvil durante días al sol.", "It waits motionless in the sun for days."),
                 ("Su lengua siente el miedo en el aire.", "Its tongue tastes fear in the air.")]),
    "insect": (["earth", "wind"], [("Hivecutter", "Cortacolmenas"), ("Mantid", "Mántida"), ("Glowbeetle", "Escarabajo Luminoso")],
               [("Su zumbido anuncia la cosecha.", "Its buzzing heralds the harvest."),
                ("Teje túneles bajo los campos.", "It weaves tunnels beneath the fields.")]),
    "thunder": (["light", "wind"], [("Stormcaller", "Llamatormentas"), ("Voltcrest", "Cresta Voltaica"), ("Sparkhound", "Sabueso Chispa")],
                [("Despierta con cada relámpago.", "It wakes with every lightning bolt."),
                 ("El aire cruje cuando pasa cerca.", "The air crackles when it passes.")]),
    "dinosaur": (["earth", "fire"], [("Ridgeback", "Lomo Crestado"), ("Thunderhoof", "Pezuñatrueno"), ("Crestjaw", "Mandíbula Crestada")],
                 [("Sus huellas aún se ven en la roca.", "Its footprints can still be seen in the rock."),
                  ("Un rugido suyo derriba árboles viejos.", "One roar from it fells old trees.")]),
    "fish": (["water"], [("Finblade", "Aletafilo"), ("Deepglimmer", "Destello Abisal"), ("Reefdart", "Dardo de Arrecife")],
             [("Nada entre corales que brillan de noche.", "It swims among corals that glow at night."),
              ("Ningún pescador lo ha visto dos veces.", "No fisher has seen it twice.")]),
    "sea_serpent": (["water", "dark"], [("Leviathan", "Leviatán"), ("Coilfang", "Colmillo Enroscado"), ("Abyss Eel", "Anguila Abisal")],
                    [("Se enrosca alrededor de barcos hundidos.", "It coils around sunken ships."),
                     ("Sus ojos brillan en la fosa más profunda.", "Its eyes glow in the deepest trench.")]),
    "beast_warrior": (["earth", "fire", "wind"], [("Pawknight", "Caballero Zarpa"), ("Maneguard", "Guardamelena"), ("Clawduelist", "Duelista Garra")],
                      [("Combate con el honor de su manada.", "It fights with the honour of its pack."),
                       ("Afila sus garras en piedras de río.", "It sharpens its claws on river stones.")]),
}

# Monster effects (of the monster group), each with the values its copies use (0 = default).
MONSTER_EFFECTS = {
    "gain_lp_300": [0, 500, 200], "destroy_spelltrap_on_summon": [0, 0], "gain_lp_500_on_grave": [0, 1000, 300],
    "revive_lv4_on_battle_destroy": [0, 0], "discard_1_draw_1": [0, 0], "immune_to_spells": [0, 0],
    "destroy_monster_once_per_turn": [0], "flip_destroy_monster": [0, 0, 0], "flip_recover_spell": [0, 0],
    "grave_search_weak": [0, 1000, 1200], "piercing": [0, 0, 0], "summon_draw_1": [0, 0, 0],
    "summon_burn_500": [0, 300, 800], "hand_guard": [0, 0], "bounce_attacker": [0, 0], "negate_traps": [0],
    "negate_spells": [0], "flip_bounce": [0, 0], "double_attack": [0, 0], "battle_immune": [0, 0],
    "attack_cost_lp": [0, 500],
}

# Spells and traps: (English name, Spanish name, effect id, value, rarity).
SPELLS = {
    "normal": [
        ("Wellspring Draught", "Trago del Manantial", "gain_lp_1000", 0, "common"),
        ("Honeyed Dawn", "Amanecer de Miel", "gain_lp_1000", 1500, "rare"),
        ("Twin Omens", "Presagios Gemelos", "draw_2", 0, "rare"),
        ("Thread of Chance", "Hilo del Azar", "draw_2", 1, "common"),
        ("Lanternfall", "Caída de Faroles", "destroy_atk_1500_or_less", 0, "common"),
        ("Cinder Tide", "Marea de Ceniza", "destroy_all_foe_monsters", 0, "secret"),
        ("Fallen Canopy", "Dosel Caído", "destroy_all_spelltrap", 0, "super"),
        ("Sundering Hour", "Hora de la Ruptura", "destroy_all_monsters", 0, "ultra"),
        ("Ember Missive", "Misiva de Brasas", "burn_500", 0, "common"),
        ("Searing Letter", "Carta Abrasadora", "burn_500", 800, "rare"),
        ("Cull the Frail", "Abatir al Débil", "destroy_weakest_foe", 0, "common"),
        ("Topple the Bulwark", "Derribar el Baluarte", "destroy_top_def_foe", 0, "rare"),
        ("Sacrificial Gale", "Vendaval del Sacrificio", "discard_sweep_faceup", 0, "super"),
        ("Shuffled Fates", "Destinos Barajados", "both_discard_redraw", 0, "rare"),
        ("Gift of the Stranger", "Regalo del Extraño", "draw_1_foe_gains_lp", 0, "common"),
        ("Borrowed Allegiance", "Lealtad Prestada", "control_turn", 0, "ultra"),
        ("Veil of Stillness", "Velo de Quietud", "no_attack_turns", 0, "super"),
        ("Echo from the Barrow", "Eco del Túmulo", "recover_monster", 0, "common"),
        ("Call Beyond the Ash", "Llamada Tras la Ceniza", "revive_any_grave", 0, "ultra"),
        ("Scholar's Gamble", "Apuesta del Erudito", "draw3_discard2", 0, "rare"),
        ("Shatterbolt", "Rayo Quebrantador", "destroy_one_spelltrap", 0, "common"),
        ("Apprentice Hunt", "Cacería del Aprendiz", "search_weak_monster", 0, "rare"),
        ("Small Wonders", "Pequeñas Maravillas", "search_weak_monster", 1000, "common"),
        ("Toll of Whispers", "Peaje de Susurros", "pay_lp_foe_discard", 0, "super"),
        ("Crucible Bond", "Vínculo del Crisol", "fusion_summon", 0, "rare"),
        ("Melding Rite", "Rito de Fusión", "fusion_summon", 0, "common"),
        ("Wellspring Sip", "Sorbo del Manantial", "gain_lp_1000", 500, "common"),
        ("Kindled Warning", "Advertencia Encendida", "burn_500", 300, "common"),
        ("Clearing Breeze", "Brisa Despejada", "destroy_one_spelltrap", 0, "common"),
        ("Pilgrim's Rest", "Descanso del Peregrino", "gain_lp_1000", 2000, "super"),
        ("Threefold Insight", "Visión Triple", "draw_2", 3, "gold"),
        ("Lanternfall Storm", "Tormenta de Faroles", "destroy_atk_1500_or_less", 2000, "super"),
    ],
    "quick_play": [
        ("Sudden Respite", "Respiro Repentino", "gain_lp_1000_quick", 0, "common"),
        ("Snapping Reed", "Junco Quebradizo", "destroy_atk_1500_or_less", 1200, "rare"),
        ("Counterwind", "Contraviento", "quick_destroy_spelltrap", 0, "rare"),
        ("Hush of Dusk", "Silencio del Ocaso", "flip_face_down", 0, "common"),
        ("Rallying Cry", "Grito de Ánimo", "atk_boost_turn", 0, "common"),
        ("Surge of Valor", "Oleada de Valor", "atk_boost_turn", 1000, "rare"),
        ("Quick Poultice", "Cataplasma Veloz", "gain_lp_1000_quick", 600, "common"),
    ],
    "equip": [
        ("Gilded Gauntlet", "Guantelete Dorado", "equip_atk_500", 0, "common"),
        ("Blade of the Quiet Forge", "Hoja de la Fragua Callada", "equip_atk_500", 800, "rare"),
        ("Mantle of Oaths", "Manto de Juramentos", "equip_atk_def_300", 0, "common"),
        ("Bramble Armour", "Armadura de Zarzas", "equip_atk_def_300", 500, "super"),
        ("Husk of Becoming", "Crisálida del Devenir", "equip_atk_500", 300, "ultra"),
        ("Ring of Tethering", "Anillo de Amarre", "equip_atk_def_300", 100, "super"),
    ],
    "continuous": [
        ("Scrying Pool", "Estanque Adivino", "peek_top_card", 0, "common"),
        ("Truce of Banners", "Tregua de Estandartes", "peace_atk_1500", 0, "super"),
        ("Truce of the Low Road", "Tregua del Camino Bajo", "peace_atk_1500", 2000, "rare"),
        ("Helix Grafting", "Injerto en Hélice", "", 0, "ultra"),
    ],
    "field": [
        ("Kiln of the Red Vale", "Horno del Valle Rojo", "field_fire_up", 0, "rare"),
        ("Drowned Cathedral", "Catedral Anegada", "field_water_up", 0, "rare"),
        ("Sunspire Plateau", "Meseta de la Aguja Solar", "field_light_up", 0, "rare"),
        ("Hollow Moon Marsh", "Ciénaga de la Luna Hueca", "field_dark_up", 0, "rare"),
        ("Stonebreath Canyon", "Cañón del Aliento Pétreo", "field_earth_up", 0, "rare"),
        ("Murlo World", "Mundo Murlo", "", 0, "super"),
    ],
    "ritual": [],  # filled from RITUALS
}
SPELL_NORMAL_SCRIPTED = [("Closing Verdict", "Veredicto Final", "", 0, "star")]

TRAPS = {
    "normal": [
        ("Parry of the Willow", "Parada del Sauce", "negate_attack", 0, "common"),
        ("Mirrored Gate", "Puerta Espejada", "negate_attack", 0, "rare"),
        ("Pitfall of Pride", "Foso del Orgullo", "destroy_summoned_atk_1500_plus", 0, "common"),
        ("Snare for Giants", "Lazo para Gigantes", "destroy_summoned_atk_1500_plus", 2000, "rare"),
        ("Rupture Ward", "Guarda de Ruptura", "destroy_attackers", 0, "ultra"),
        ("Avalanche Vow", "Voto de Avalancha", "destroy_all_on_summon", 0, "super"),
        ("Thornwall Reprisal", "Represalia del Muro Espinoso", "destroy_attacker", 0, "rare"),
        ("Ember Pact", "Pacto de Brasas", "mutual_burn_destroy", 0, "super"),
        ("Recoil Mirror", "Espejo de Retroceso", "negate_attack_burn", 0, "super"),
        ("Sudden Thicket", "Matorral Repentino", "negate_attack", 0, "common"),
        ("Crumbling Bridge", "Puente Derrumbado", "destroy_attacker", 0, "common"),
    ],
    "counter": [
        ("Silenced Script", "Escrito Silenciado", "negate_spell", 0, "rare"),
        ("Unmade Snare", "Trampa Deshecha", "negate_trap", 0, "rare"),
        ("Absolute Refusal", "Negativa Absoluta", "negate_any", 0, "secret"),
        ("Stilled Heartbeat", "Latido Detenido", "negate_monster_effect", 0, "super"),
        ("Inkblot Seal", "Sello de Tinta", "negate_spell", 0, "common"),
    ],
    "continuous": [
        ("Creeping Blight", "Plaga Rastrera", "curse_drain_300", 0, "rare"),
        ("Withering Hex", "Maleficio Marchito", "curse_drain_300", 500, "super"),
        ("Weight of Crowns", "Peso de las Coronas", "level_attack_lock", 0, "rare"),
        ("Low Ceiling", "Techo Bajo", "level_attack_lock", 6, "common"),
    ],
}

# Ritual monsters and their spells: (monster en, es, spell en, es, attribute, race, level, atk, def, effect, rarity).
RITUALS = [
    ("Saint of the Sunken Bell", "Santa de la Campana Hundida", "Tolling of the Sunken Bell", "Tañido de la Campana Hundida",
     "water", "spellcaster", 7, 2600, 2100, "", "ultra"),
    ("Obsidian Hierophant", "Hierofante de Obsidiana", "Obsidian Vigil", "Vigilia de Obsidiana",
     "dark", "fiend", 8, 2900, 2300, "piercing", "secret"),
    ("Verdant Colossus Aldermoot", "Coloso Verde Aldermoot", "Rite of the Greenwood", "Rito del Bosque Verde",
     "earth", "plant", 6, 2300, 2500, "battle_immune", "super"),
    ("Stormcrowned Paladin", "Paladín Coronado de Tormentas", "Oath Beneath the Storm", "Juramento Bajo la Tormenta",
     "light", "warrior", 9, 3100, 2400, "double_attack", "gold"),
]

# Fusion monsters: (en, es, attribute, race, level, atk, def, rarity, [material names]).
# Materials name normal monsters made by cardgen (looked up by English name).
FUSIONS = [
    ("Quellith Twinscale Tyrant", "Tirano Bicéfalo Quellith", "fire", "dragon", 8, 2800, 2200, "ultra", 2),
    ("Vorrand Storm Regent", "Regente Tormenta Vorrand", "wind", "thunder", 7, 2500, 2000, "super", 2),
    ("Askebel Grove Sovereign", "Soberana del Bosque Askebel", "earth", "plant", 6, 2200, 2400, "rare", 2),
    ("Myrrowen Abyssal Choir", "Coro Abisal Myrrowen", "water", "sea_serpent", 9, 3000, 2500, "secret", 3),
    ("Thessmyr Iron Chimera", "Quimera de Hierro Thessmyr", "dark", "machine", 7, 2600, 1800, "super", 2),
    ("Brunnic Dawn Seraph", "Serafín del Alba Brunnic", "light", "fairy", 8, 2700, 2600, "ultra", 2),
    ("Caelvar Bonecrown Dynasty", "Dinastía Coronahuesos Caelvar", "dark", "zombie", 10, 3200, 2800, "gold", 3),
    ("Drossin Primeval Titan", "Titán Primigenio Drossin", "earth", "dinosaur", 11, 3500, 3000, "star", 3),
]

# Named families whose rules go by stored name (behaviour comes with their scripts).
SPECIAL_MONSTERS = [
    # (en, es, attribute, race, level, atk, def, frame, effect, rarity, text es, text en)
    ("Zorvath the Sealed Colossus", "Zorvath, el Coloso Sellado", "dark", "spellcaster", 3, 1000, 1000, "effect", "zorvath", "star", None, None),
    ("Left Arm of Zorvath", "Brazo Izquierdo de Zorvath", "dark", "spellcaster", 1, 200, 300, "normal", "", "rare",
     "El brazo izquierdo del coloso, sellado bajo siete cerrojos.", "The colossus's left arm, sealed beneath seven locks."),
    ("Right Arm of Zorvath", "Brazo Derecho de Zorvath", "dark", "spellcaster", 1, 200, 300, "normal", "", "rare",
     "El brazo derecho del coloso, que aún late en la oscuridad.", "The colossus's right arm, still throbbing in the dark."),
    ("Left Leg of Zorvath", "Pierna Izquierda de Zorvath", "dark", "spellcaster", 1, 200, 300, "normal", "", "rare",
     "La pierna izquierda del coloso, enterrada en un desierto de vidrio.", "The colossus's left leg, buried in a desert of glass."),
    ("Right Leg of Zorvath", "Pierna Derecha de Zorvath", "dark", "spellcaster", 1, 200, 300, "normal", "", "rare",
     "La pierna derecha del coloso, custodiada por monjes sin nombre.", "The colossus's right leg, guarded by nameless monks."),
    ("Torvessa Warden", "Guardiana Torvessa", "light", "warrior", 4, 1500, 1900, "effect", "", "super",
     "Mientras esta carta esté boca arriba, tu oponente no puede atacar a otros monstruos \"Torvessa\" que controles.",
     "While this card is face-up, your opponent cannot attack other \"Torvessa\" monsters you control."),
    ("Torvessa Lancer", "Lancera Torvessa", "light", "warrior", 4, 1700, 1200, "normal", "", "common",
     "La lanza más joven de la casa Torvessa, siempre en primera fila.", "The youngest lance of house Torvessa, always in the front rank."),
    ("Torvessa Falconer", "Halconera Torvessa", "wind", "warrior", 3, 1300, 1000, "normal", "", "common",
     "Sus halcones llevan mensajes entre las torres de la familia.", "Her falcons carry messages between the family towers."),
    ("Torvessa Matriarch", "Matriarca Torvessa", "light", "spellcaster", 6, 2100, 1800, "effect", "gain_lp_300", "rare", None, None),
    ("Murlo Jester", "Bufón Murlo", "light", "fairy", 2, 1000, 800, "effect", "", "common",
     "No puede atacar el turno en que se Invoca. Ataca directamente salvo que tu oponente controle un monstruo Murlo boca arriba. Se destruye si no controlas \"Mundo Murlo\".",
     "Cannot attack the turn it is summoned. Attacks directly unless your opponent controls a face-up Murlo monster. Destroyed if you do not control \"Murlo World\"."),
    ("Murlo Puppeteer", "Titiritero Murlo", "dark", "spellcaster", 3, 1200, 1100, "effect", "", "rare",
     "No puede atacar el turno en que se Invoca. Ataca directamente salvo que tu oponente controle un monstruo Murlo boca arriba. Se destruye si no controlas \"Mundo Murlo\".",
     "Cannot attack the turn it is summoned. Attacks directly unless your opponent controls a face-up Murlo monster. Destroyed if you do not control \"Murlo World\"."),
    ("Murlo Tumbling Knight", "Caballero Saltimbanqui Murlo", "earth", "warrior", 4, 1500, 1300, "effect", "", "rare",
     "No puede atacar el turno en que se Invoca. Ataca directamente salvo que tu oponente controle un monstruo Murlo boca arriba. Se destruye si no controlas \"Mundo Murlo\".",
     "Cannot attack the turn it is summoned. Attacks directly unless your opponent controls a face-up Murlo monster. Destroyed if you do not control \"Murlo World\"."),
]

MURLO_WORLD_TEXT = (
    "Los monstruos Murlo pueden existir en el campo. Cuando un monstruo Murlo de Nivel 4 o menos que controles sea atacado, puedes convertir el ataque en un ataque directo.",
    "Murlo monsters can exist on the field. When a Level 4 or lower Murlo monster you control is attacked, you can turn the attack into a direct attack.")
HELIX_TEXT = (
    "Declara 1 Tipo de monstruo: todos los monstruos boca arriba del campo pasan a ser de ese Tipo.",
    "Declare 1 monster Type: all face-up monsters on the field become that Type.")
VERDICT_TEXT = (
    "Elige 1 monstruo que controles: todas las demás cartas del campo y de las manos van al Cementerio. "
    "Tu oponente Invoca de Modo Especial el monstruo con más ATK de su Deck y ambos combaten una última vez, "
    "sin daño: gana el duelo el jugador cuyo monstruo sobreviva; si sobreviven o caen los dos, el duelo es un empate. "
    "Si tu oponente no puede Invocar ningún monstruo, ganas el duelo.",
    "Choose 1 monster you control: every other card on the field and in the hands goes to the Graveyard. "
    "Your opponent Special Summons the monster with the highest ATK from their Deck and both fight one last battle, "
    "without damage: the player whose monster survives wins the duel; if both or neither survive, the duel is a draw. "
    "If your opponent cannot summon a monster, you win the duel.")
RING_TEXT = (
    "Equipa a 1 monstruo que controles: gana 100 ATK y 100 DEF. Mientras controles un monstruo equipado con "
    "esta carta, tu oponente solo puede atacar a ese monstruo.",
    "Equip to 1 monster you control: it gains 100 ATK and 100 DEF. While you control a monster equipped with "
    "this card, your opponent can only attack that monster.")
HUSK_TEXT_PREFIX = ("Un capullo que envuelve al monstruo hasta que esté listo para cambiar. ",
                    "A cocoon that wraps the monster until it is ready to change. ")

# A second flavour line by attribute, so normal monsters of one race read differently.
ATTRIBUTE_LINES = {
    "dark": ("Prefiere las horas sin luna.", "It prefers the moonless hours."),
    "light": ("Brilla con un resplandor tranquilo.", "It shines with a calm glow."),
    "earth": ("La tierra se aquieta bajo sus pies.", "The ground grows still beneath it."),
    "water": ("Huele a lluvia y a sal.", "It smells of rain and salt."),
    "fire": ("El aire tiembla de calor a su alrededor.", "The air shimmers with heat around it."),
    "wind": ("Llega y se va con la brisa.", "It comes and goes with the breeze."),
}

# Card scripts of the cards whose behaviour the rules give by name or by script key.
SCRIPTS = {
    "Murlo Jester": {"passive": ["murlo"]},
    "Murlo Puppeteer": {"passive": ["murlo"]},
    "Murlo Tumbling Knight": {"passive": ["murlo"]},
    "Torvessa Warden": {"passive": ["torvprot"]},
    "Murlo World": {"cont": {"murlodef": True}},
    "Helix Grafting": {"ops": [["helixdecl"]]},
    "Closing Verdict": {"ops": [["closingverdict"]]},
    "Ring of Tethering": {"equip": {"side": "me", "atk": 100, "def": 100, "flags": ["tether"]}},
}
