"""Hand-written tables of the computer rivals: the free-duel opponents and the rival deck pool.

Every name, title and description here is our own invention.
"""

# Free-duel opponents in display order, weakest first. The lower half plays with a skill
# under 0.2 (the rule-based player); the upper half uses the look-ahead player.
# (id, name, (title es, title en), (desc es, desc en), colour, style, skill, theme, tier,
#  sleeve, music, reward_win, reward_lose)
OPPONENTS = [
    ("kael", "Kael", ("Aprendiz de la forja", "Apprentice of the forge"),
     ("Un joven herrero que duela con el corazón caliente y la cabeza fría... casi siempre. "
      "Su mazo está lleno de monstruos, ideal para empezar.",
      "A young smith who duels with a warm heart and a cool head... most of the time. "
      "His deck is full of monsters, ideal to start with."),
     "#e07a3a", "equilibrado", 0.08, "fuego", 0, "ember", "duel_kael", 60, 10),
    ("brisa", "Brisa Olmedo", ("Cartera de los tejados", "Rooftop courier"),
     ("Reparte cartas por los tejados de la ciudad y se defiende con pájaros y vendavales.",
      "She delivers letters across the city rooftops and defends herself with birds and gales."),
     "#7ad0c8", "defensivo", 0.1, "viento", 1, "storm", "duel", 80, 12),
    ("tobias", "Tobías Grava", ("Cantero del valle", "Valley stonecutter"),
     ("Paciente como la piedra que talla. Prefiere aguantar a atacar.",
      "Patient as the stone he cuts. He would rather hold out than attack."),
     "#b09060", "defensivo", 0.12, "tierra", 2, "jade", "duel", 100, 14),
    ("marena", "Marena Sal", ("Buceadora de perlas", "Pearl diver"),
     ("Conoce cada corriente de la bahía y sabe esperar el momento justo.",
      "She knows every current of the bay and knows how to wait for the right moment."),
     "#3a90d0", "estratega", 0.14, "agua", 3, "tide", "duel_kael", 120, 16),
    ("iker", "Íker Lumen", ("Farolero impaciente", "Impatient lamplighter"),
     ("Enciende los faroles a toda prisa y ataca igual: sin mirar atrás.",
      "He lights the lamps in a hurry and attacks the same way: without looking back."),
     "#f0d060", "agresivo", 0.16, "luz", 3, "sun", "duel", 140, 18),
    ("greta", "Greta Engranaje", ("Relojera del mercado", "Market clockmaker"),
     ("Cada pieza de su mazo encaja como en sus relojes. Calcula cada turno.",
      "Every piece of her deck fits like the parts of her clocks. She calculates every turn."),
     "#9aa4b4", "estratega", 0.18, "maquinas", 4, "circuit", "duel_kael", 160, 20),
    ("sera", "Sera", ("Cronista de los caminos", "Chronicler of the roads"),
     ("Viaja de mesa en mesa anotando los mejores duelos. Lee tus jugadas antes de que las hagas.",
      "She travels from table to table writing down the best duels. She reads your moves "
      "before you make them."),
     "#6ab0f0", "estratega", 0.45, "luz", 5, "checker", "duel_sera", 220, 25),
    ("dario", "Darío Zarpa", ("Domador de escamas", "Tamer of scales"),
     ("Cría dragones y bestias de sangre fría. Le gusta atacar primero y preguntar después.",
      "He raises dragons and cold-blooded beasts. He likes to attack first and ask later."),
     "#c05040", "agresivo", 0.5, "dragones", 5, "ruby", "duel_sera", 250, 28),
    ("vesna", "Vesna Umbría", ("Guardiana de la cripta", "Keeper of the crypt"),
     ("Sus muertos nunca descansan del todo. Resiste y deja que el rival se canse.",
      "Her dead never quite rest. She holds on and lets the rival wear out."),
     "#7050a0", "defensivo", 0.6, "oscuridad", 6, "amethyst", "duel_sera", 300, 32),
    ("rurik", "Rurik Colmillo", ("Campeón de la fundición", "Foundry champion"),
     ("Ha ganado cien duelos junto a los hornos. Golpea fuerte y sin pausa.",
      "He has won a hundred duels beside the furnaces. He hits hard and without pause."),
     "#ff5a2a", "agresivo", 0.7, "fuego", 7, "blood", "duel", 360, 36),
    ("yelena", "Yelena Marea", ("Almirante de la flota gris", "Admiral of the grey fleet"),
     ("Manda la flota con calma y mano firme. Ningún error pasa sin castigo.",
      "She commands the fleet calmly and firmly. No mistake goes unpunished."),
     "#2f8fd0", "equilibrado", 0.8, "agua", 8, "frost", "duel_sera", 420, 40),
    ("nefer", "Nefer", ("La duelista sin sombra", "The duelist without a shadow"),
     ("Nadie sabe de dónde vino. Dicen que nunca ha perdido un duelo a la luz de la luna.",
      "No one knows where she came from. They say she has never lost a duel by moonlight."),
     "#b070ff", "estratega", 0.95, "oscuridad", 8, "galaxy", "duel_nefer", 500, 50),
]

# The tutorial copies the first rival's deck with its monsters only: it holds this many.
FIRST_RIVAL_MONSTERS = 34

# Rival deck pool: per theme (in the modes' theme order) the nine rivals from tier 0 to 8,
# the theme's colour pair (weakest, strongest), its sleeves for tiers 0-2, 3-5 and 6-8, and
# the phrase its titles end with.
POOL = [
    ("fuego", ["Chispa Ardez", "Tizón Varga", "Rubí Calcina", "Ascua Morell", "Fogón Brenn",
               "Lumbre Sáez", "Ignara Solvet", "Candela Roux", "Piroska Venn"],
     ("#d07040", "#ff3a1a"), ("ember", "blood", "live_ember"),
     ("de las Brasas", "of the Embers")),
    ("agua", ["Perla Brisal", "Nácar Onde", "Marisa Fondal", "Coral Arrecife", "Delmar Quill",
              "Ondina Varel", "Abisa Lenk", "Tadeo Resaca", "Maréa Ossel"],
     ("#5aa0d0", "#1a60e0"), ("tide", "frost", "live_ocean"),
     ("de las Mareas", "of the Tides")),
    ("tierra", ["Cardo Terral", "Berta Arcilla", "Gonzalo Pedrusco", "Mina Cantal",
                "Bruno Losa", "Roca Ibarne", "Tierna Galdós", "Herminio Basalto", "Ossa Granel"],
     ("#b09060", "#8a5a20"), ("jade", "pharaoh", "obsidian"),
     ("de la Roca", "of the Rock")),
    ("viento", ["Pluma Ventós", "Cirro Albar", "Nube Sotavento", "Alisio Garza", "Racha Miro",
                "Céfiro Lune", "Brama Estela", "Ráfaga Ortiz", "Vendela Aquilón"],
     ("#90d8c8", "#30b0a0"), ("storm", "sakura", "live_aurora"),
     ("del Vendaval", "of the Gale")),
    ("luz", ["Albo Candil", "Clara Vitral", "Lucio Alborada", "Irene Destello", "Fausto Prisma",
             "Aurelia Faro", "Sol Marinel", "Helio Cordal", "Lumina Varsa"],
     ("#f0e090", "#ffd030"), ("sun", "checker", "live_holo"),
     ("del Alba", "of the Dawn")),
    ("oscuridad", ["Umbra Poe", "Noctis Ferrán", "Lóbrega Sil", "Mortem Andrade",
                   "Sombra Lisán", "Tenebra Vool", "Cripta Nadal", "Nyx Orvelle", "Vesper Mordaz"],
     ("#8060a0", "#5020a0"), ("amethyst", "obsidian", "live_galaxy"),
     ("de la Penumbra", "of the Gloom")),
    ("maquinas", ["Tuerca Pimpi", "Biela Rondal", "Pistón Garrido", "Manivela Suárez",
                  "Dínamo Creus", "Volta Ferrer", "Cobalta Iriarte", "Ignacio Forja", "Magna Torsión"],
     ("#a0a8b8", "#6a7890"), ("circuit", "mono", "live_matrix"),
     ("de los Engranajes", "of the Gears")),
    ("dragones", ["Escama Ruiz", "Garra Olvera", "Draco Mérida", "Sierpe Abad", "Colmillo Uría",
                  "Wyrna Castel", "Ala Parda", "Serpa Zafiro", "Zirael Antigua"],
     ("#c08050", "#e03020"), ("ruby", "jade", "galaxy"),
     ("de las Escamas", "of the Scales")),
]

# The word of a tier's title (neutral in Spanish), weakest first.
TIER_WORDS = [
    ("Aprendiz", "Apprentice"), ("Promesa", "Hopeful"), ("Vigía", "Lookout"),
    ("Centinela", "Sentinel"), ("Estratega", "Strategist"), ("Élite", "Elite"),
    ("Azote", "Scourge"), ("Portento", "Prodigy"), ("Leyenda", "Legend"),
]

# The five boss slots of the pool (theme, tier): the monster that stands out as its prize
# (the best of the deck by rarity, then ATK) and the title that suits the boss it serves.
BOSS_SLOTS = {
    ("fuego", 6): ("10000050", ("Azote de la lava", "Scourge of the lava")),         # Sarnoth Emberling
    ("agua", 6): ("10000102", ("Azote del abismo", "Scourge of the abyss")),         # Rovellan Hexwright
    ("maquinas", 7): ("10000048", ("Portento de hierro", "Prodigy of iron")),        # Drossin Automaton
    ("oscuridad", 7): ("10000126", ("Portento del eclipse", "Prodigy of the eclipse")),  # Quillmoor Ashimp
    ("dragones", 8): ("10000154", ("Leyenda del fin", "Legend of the end")),         # Caelvar Sandcrawler
}
