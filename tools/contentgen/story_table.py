"""The story campaign: prologue, chapters, duel nodes and every line in Spanish and English.

Lines are (speaker, Spanish, English); speakers: "T" the player, "R" the node's rival, "V" the
voice, "N" the narrator. A node's rival is (name, (title es, title en), colour, skill, LP,
sleeve, music, [mirror]); its deck is built from "theme" at the tier of its place in the story.
"""

PROLOGUE = [
    ('N', 'En las tierras de Orvande los pleitos no se resuelven con espadas, sino con cartas.',
     'In the lands of Orvande quarrels are not settled with swords, but with cards.'),
    ('N', 'Cada pueblo tiene su mesa, cada mesa su campeón, y cada campeón una historia.',
     'Every town has its table, every table its champion, and every champion a story.'),
    ('T', 'Y yo voy a escribir la mía.',
     "And I'm going to write mine."),
    ('N', 'Hace un año, la campana de Hollowmere dejó de sonar, y el pueblo del lago olvidó su propio nombre.',
     "A year ago the bell of Hollowmere stopped ringing, and the lake town forgot its own name."),
    ('T', 'Yo tampoco recuerdo de dónde vengo. Solo tengo este mazo... y una voz que me guía.',
     "I can't remember where I come from either. All I have is this deck... and a voice that guides me."),
    ('V', 'Empieza por el puerto. Allí todos los caminos comienzan.',
     "Start at the port. That's where every road begins."),
]
# --- chapter 1
CHAPTER_1 = {
    "title": ('El puerto de Brasaluz', 'The Port of Brasaluz'),
    "color": '#e0803a',
    "place": ('Muelles de Brasaluz', 'Brasaluz Docks'),
    "intro": [
        ('N', 'Brasaluz nunca duerme: los faroles del puerto arden toda la noche y cada muelle tiene su mesa de duelo.',
         'Brasaluz never sleeps: the harbour lanterns burn all night and every pier has its duelling table.'),
        ('V', 'Dicen que quien gana en los tres muelles recibe una invitación sellada con cera roja.',
         'They say whoever wins on all three piers receives an invitation sealed in red wax.'),
        ('T', 'Entonces empezaré por el primero.',
         "Then I'll start with the first one."),
    ],
    "outro": [
        ('N', 'La invitación llega al amanecer. El sello muestra un ojo abierto sobre un bosque.',
         'The invitation arrives at dawn. The seal shows an open eye above a forest.'),
        ('N', 'Entre los papeles de la capitana hay una carta en blanco con un matasellos borroso: Hollowmere.',
         "Among the captain's papers lies a blank letter with a smudged postmark: Hollowmere."),
        ('T', 'Hollowmere... ese nombre me suena, pero no sé de qué. Primero, Niebla Alta.',
         "Hollowmere... that name rings a bell, but I don't know why. Niebla Alta first."),
    ],
    "nodes": [
        {
            "id": 'c1_teo', "theme": 'fuego',
            "rival": ('Teo Brasas', ('Aprendiz del farol', 'Lantern apprentice'), '#f0a040', 0.3, 6000, 'ember', 'duel'),
            "dp": 120, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', '¿Otro forastero? Mis llamas te darán la bienvenida.',
                 'Another stranger? My flames will welcome you.'),
            ],
            "win": [
                ('R', 'Vaya... mi farol se ha apagado. Sigue hacia el muelle dos.',
                 'Well... my lantern went out. Go on to pier two.'),
            ],
            "lose": [
                ('R', 'Vuelve cuando sepas apagar un incendio.',
                 'Come back when you know how to put out a fire.'),
            ],
        },
        {
            "id": 'c1_marga', "theme": 'tierra',
            "rival": ('Marga Roca', ('Guardiana del rompeolas', 'Breakwater keeper'), '#b08050', 0.34, 6500, 'jade', 'duel'),
            "dp": 150, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'El rompeolas lleva cien años en pie. No lo vas a mover tú.',
                 "The breakwater has stood for a hundred years. You won't move it."),
            ],
            "win": [
                ('R', 'Hasta la piedra cede con la marea adecuada. Bien jugado.',
                 'Even stone gives way to the right tide. Well played.'),
            ],
            "lose": [
                ('R', 'Ni una grieta. Inténtalo otra vez.',
                 'Not a crack. Try again.'),
            ],
        },
        {
            "id": 'c1_quico', "theme": 'maquinas',
            "rival": ('Quico Chispa', ('Mecánico de grúas', 'Crane mechanic'), '#d86030', 0.38, 7000, 'ember', 'duel_kael'),
            "dp": 180, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'Mis máquinas no se cansan. ¿Y tú?',
                 'My machines never get tired. Do you?'),
            ],
            "win": [
                ('R', 'Se me han fundido los engranajes. Tú ganas.',
                 'My gears have melted. You win.'),
            ],
            "lose": [
                ('R', 'Otra vuelta de tuerca y listo.',
                 'One more turn of the screw and done.'),
            ],
        },
        {
            "id": 'c1_oderin', "theme": 'fuego',
            "rival": ('Capitana Oderin', ('Señora del puerto', 'Mistress of the port'), '#ff5a2a', 0.45, 8000, 'sun', 'duel_nefer'),
            "dp": 300, "reward_card": '10000128', "cosmetics": ['sleeve:ember'],
            "pre": [
                ('R', 'Has vencido a mis tres muelles. Ahora vence a la marea entera.',
                 'You beat my three piers. Now beat the whole tide.'),
                ('T', 'Para eso he venido.',
                 "That's what I came for."),
            ],
            "win": [
                ('R', 'El puerto es tuyo esta noche. Toma la invitación: te estaban esperando.',
                 'The port is yours tonight. Take the invitation: they were expecting you.'),
            ],
            "lose": [
                ('R', 'La marea siempre vuelve. Tú también puedes volver.',
                 'The tide always returns. So can you.'),
            ],
        },
    ],
}

# --- chapter 2
CHAPTER_2 = {
    "title": ('El bosque de Niebla Alta', 'The Niebla Alta Woods'),
    "color": '#4ab07a',
    "place": ('Senderos de Niebla Alta', 'Niebla Alta Trails'),
    "intro": [
        ('N', 'Entre los pinos de Niebla Alta el viento habla, y los arroyos contestan.',
         'Among the pines of Niebla Alta the wind speaks, and the streams answer.'),
        ('V', 'Sigue el sonido del agua. Los guardianes del bosque juegan de noche.',
         'Follow the sound of water. The forest wardens play at night.'),
    ],
    "outro": [
        ('N', 'Al salir del bosque, la niebla se abre y deja ver una ciudadela de torres negras y doradas.',
         'As you leave the forest the fog parts, showing a citadel of black and golden towers.'),
        ('V', 'La Ciudadela del Eclipse te aguarda. Sus archivos guardan lo que otros olvidaron.',
         'The Citadel of the Eclipse awaits you. Its archives keep what others forgot.'),
    ],
    "nodes": [
        {
            "id": 'c2_lia', "theme": 'viento',
            "rival": ('Lía Vendaval', ('Mensajera del viento', 'Wind courier'), '#7ad0e0', 0.46, 8000, 'storm', 'duel_sera'),
            "dp": 200, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'Llevo mensajes de árbol en árbol. El tuyo dice «derrota».',
                 'I carry messages from tree to tree. Yours says "defeat".'),
            ],
            "win": [
                ('R', 'El viento ha cambiado de dirección. Pasa.',
                 'The wind has changed direction. Go ahead.'),
            ],
            "lose": [
                ('R', 'Te lo dije: el viento no miente.',
                 "I told you: the wind doesn't lie."),
            ],
        },
        {
            "id": 'c2_bruno', "theme": 'agua',
            "rival": ('Bruno Arroyo', ('Barquero del remanso', 'Backwater ferryman'), '#3a8ad0', 0.5, 8500, 'tide', 'duel'),
            "dp": 220, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'Para cruzar el remanso hay que pagar. Yo cobro en duelos.',
                 'To cross the backwater you must pay. I charge in duels.'),
            ],
            "win": [
                ('R', 'Pasaje pagado. Sube a la barca.',
                 'Fare paid. Climb aboard.'),
            ],
            "lose": [
                ('R', 'Sin pago no hay barca.',
                 'No fare, no ferry.'),
            ],
        },
        {
            "id": 'c2_yara', "theme": 'tierra',
            "rival": ('Yara Musgo', ('Herbolaria del claro', 'Clearing herbalist'), '#60c060', 0.54, 9000, 'jade', 'duel_sera'),
            "dp": 240, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'Mis plantas curan heridas... y también las abren.',
                 'My plants heal wounds... and open them too.'),
            ],
            "win": [
                ('R', 'Toma esta hoja para el camino. La necesitarás.',
                 "Take this leaf for the road. You'll need it."),
            ],
            "lose": [
                ('R', 'Descansa un poco y vuelve a intentarlo.',
                 'Rest a little and try again.'),
            ],
        },
        {
            "id": 'c2_silvano', "theme": 'viento',
            "rival": ('Silvano el Viejo', ('Custodio de Niebla Alta', 'Warden of Niebla Alta'), '#2f9f8f', 0.6, 10000, 'frost', 'duel_nefer'),
            "dp": 350, "reward_card": '10000076', "cosmetics": ['mat:forest'],
            "pre": [
                ('R', 'Cien inviernos he guardado este bosque. Muéstrame por qué debo dejarte pasar.',
                 'A hundred winters I have guarded this forest. Show me why I should let you pass.'),
            ],
            "win": [
                ('R', 'La niebla se aparta para ti. Ve a la ciudadela, y ten cuidado con el eclipse.',
                 'The fog parts for you. Go to the citadel, and beware the eclipse.'),
                ('R', 'Esta niebla baja del lago de Hollowmere desde hace un año. Allí algo se olvida cada noche.',
                 'This fog has been rolling down from Hollowmere lake for a year. Something is forgotten there every night.'),
            ],
            "lose": [
                ('R', 'El bosque aún no te reconoce.',
                 'The forest does not know you yet.'),
            ],
        },
    ],
}

# --- chapter 3
CHAPTER_3 = {
    "title": ('La Ciudadela del Eclipse', 'The Citadel of the Eclipse'),
    "color": '#8a5ae0',
    "place": ('Ciudadela del Eclipse', 'Citadel of the Eclipse'),
    "intro": [
        ('N', 'Las torres de la ciudadela proyectan dos sombras: una negra y otra de luz.',
         'The citadel towers cast two shadows: one black and one of light.'),
        ('R', 'Bienvenido a la ciudadela, duelista. Pocos llegan tan lejos.',
         'Welcome to the citadel, duelist. Few get this far.'),
        ('T', '¿Quién habla?',
         "Who's speaking?"),
        ('V', 'Lo sabrás cuando llegues a la cima.',
         "You'll know when you reach the top."),
    ],
    "outro": [
        ('N', 'Cuando la última carta cae, el eclipse termina sobre la ciudadela.',
         'When the last card falls, the eclipse over the citadel ends.'),
        ('N', 'En el archivo de Selene, un mapa señala un lago gris al norte: Hollowmere.',
         "In Selene's archive, a map marks a grey lake to the north: Hollowmere."),
        ('V', 'Esto no ha terminado. Lo que buscas está bajo el agua.',
         'This is not over. What you are looking for lies under the water.'),
        ('T', 'Entonces iré hasta el fondo.',
         "Then I'll go all the way down."),
    ],
    "nodes": [
        {
            "id": 'c3_dante', "theme": 'oscuridad',
            "rival": ('Dante Ceniza', ('Centinela de la puerta', 'Gate sentinel'), '#706080', 0.62, 10000, 'obsidian', 'duel_kael'),
            "dp": 260, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'Nadie cruza esta puerta sin dejar algo atrás.',
                 'No one crosses this gate without leaving something behind.'),
            ],
            "win": [
                ('R', 'Has dejado atrás tu miedo. Es suficiente.',
                 "You've left your fear behind. That's enough."),
            ],
            "lose": [
                ('R', 'Lo que has dejado atrás es la partida.',
                 "What you've left behind is the game."),
            ],
        },
        {
            "id": 'c3_aurora', "theme": 'luz',
            "rival": ('Aurora Vidriera', ('Guardiana del rosetón', 'Keeper of the rose window'), '#f0e080', 0.66, 10500, 'sun', 'duel_sera'),
            "dp": 280, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'Mi luz atraviesa cualquier sombra. ¿Atravesará también tu mazo?',
                 'My light pierces any shadow. Will it pierce your deck too?'),
            ],
            "win": [
                ('R', 'Tu luz brilla más que la mía esta noche.',
                 'Your light shines brighter than mine tonight.'),
            ],
            "lose": [
                ('R', 'Demasiada sombra en tus cartas.',
                 'Too much shadow in your cards.'),
            ],
        },
        {
            "id": 'c3_ismael', "theme": 'oscuridad',
            "rival": ('Ismael Penumbra', ('Archivero de la torre', 'Tower archivist'), '#5040a0', 0.7, 11000, 'galaxy', 'duel_nefer'),
            "dp": 300, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'He leído todos los duelos de la historia. El tuyo ya sé cómo acaba.',
                 'I have read every duel in history. I already know how yours ends.'),
            ],
            "win": [
                ('R', 'Tendré que escribir un final nuevo. Por cierto: en mis crónicas falta un año entero, el año de Hollowmere.',
                 "I'll have to write a new ending. By the way: a whole year is missing from my chronicles, the year of Hollowmere."),
            ],
            "lose": [
                ('R', 'Tal y como estaba escrito.',
                 'Just as it was written.'),
            ],
        },
        {
            "id": 'c3_selene', "theme": 'oscuridad',
            "rival": ('Selene del Eclipse', ('Reina de la Ciudadela', 'Queen of the Citadel'), '#b070ff', 0.76, 12000, 'galaxy', 'duel_nefer'),
            "dp": 500, "reward_card": '10000126', "cosmetics": ['sleeve:galaxy'],
            "pre": [
                ('R', 'Fui yo quien selló tu invitación. Quería ver hasta dónde llegabas.',
                 'It was I who sealed your invitation. I wanted to see how far you would go.'),
                ('T', 'Hasta aquí. Y un poco más.',
                 'This far. And a little further.'),
            ],
            "win": [
                ('R', 'El eclipse ha terminado. Pero tu camino no acaba aquí: lo que te quitaron está en Hollowmere.',
                 'The eclipse is over. But your road does not end here: what was taken from you is in Hollowmere.'),
            ],
            "lose": [
                ('R', 'La luna siempre vuelve a cubrir el sol. Inténtalo en el próximo eclipse.',
                 'The moon always covers the sun again. Try at the next eclipse.'),
            ],
        },
    ],
}


# --- chapter 4
CHAPTER_4 = {
    "title": ('Las orillas de Hollowmere', 'The Shores of Hollowmere'),
    "color": '#5a9ab0',
    "place": ('Pueblo de Hollowmere', 'Hollowmere Village'),
    "intro": [
        ('N', 'Hollowmere duerme junto a un lago gris. Sus calles están limpias, sus relojes en hora... y nadie recuerda el último año.',
         'Hollowmere sleeps beside a grey lake. Its streets are clean, its clocks on time... and no one remembers the past year.'),
        ('T', 'Estas calles... las conozco. ¿He vivido aquí?',
         'These streets... I know them. Have I lived here?'),
        ('V', 'Aquí empezó todo. Escucha lo que el pueblo no sabe que sabe.',
         "This is where it all began. Listen to what the town doesn't know it knows."),
    ],
    "outro": [
        ('N', 'La alcaldesa deja sobre la mesa una llave de bronce cubierta de algas.',
         'The mayor leaves a bronze key covered in weed on the table.'),
        ('V', 'Ya no puedo esconderme de ti. Te espero en el fondo del lago.',
         "I can't hide from you any longer. I'll wait for you at the bottom of the lake."),
        ('T', 'Esa voz... has estado conmigo desde el principio. ¿Quién eres?',
         'That voice... you have been with me from the start. Who are you?'),
    ],
    "nodes": [
        {
            "id": 'c4_nilo', "theme": 'agua',
            "rival": ('Nilo Sinfecha', ('Pescador sin recuerdos', 'Fisherman without memories'), '#4a90c0', 0.78, 12000, 'tide', 'duel_sera'),
            "dp": 320, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'Cada mañana echo la red y no sé para qué. ¿Nos conocemos de algo?',
                 "Every morning I cast my net and don't know why. Do we know each other?"),
            ],
            "win": [
                ('R', 'Tu mazo lleva el sello de la campana, como el mío. Pregunta en la escuela.',
                 'Your deck bears the seal of the bell, like mine. Ask at the school.'),
            ],
            "lose": [
                ('R', 'Mañana lo habré olvidado, pero vuelve de todos modos.',
                 "I'll have forgotten by tomorrow, but come back anyway."),
            ],
        },
        {
            "id": 'c4_hilda', "theme": 'tierra',
            "rival": ('Hilda Pizarra', ('Maestra de la escuela vacía', 'Teacher of the empty school'), '#a08a60', 0.82, 12500, 'pharaoh', 'duel'),
            "dp": 340, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'A mi pizarra le falta un año entero. Si me ganas, te enseño lo único que quedó escrito.',
                 'My blackboard is missing a whole year. Beat me and I will show you the one thing left written.'),
            ],
            "win": [
                ('R', 'Solo quedó una frase, con mi letra: «La campana guarda lo que el lago se llevó».',
                 'Only one sentence is left, in my hand: "The bell keeps what the lake took."'),
            ],
            "lose": [
                ('R', 'Repasa la lección y vuelve mañana.',
                 'Go over the lesson and come back tomorrow.'),
            ],
        },
        {
            "id": 'c4_tomas', "theme": 'viento',
            "rival": ('Tomás Remo', ('Barquero del lago gris', 'Boatman of the grey lake'), '#80a8b8', 0.86, 13000, 'storm', 'duel_kael'),
            "dp": 360, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'Nadie rema hasta el centro del lago. Dicen que allí suena algo bajo el agua.',
                 'No one rows to the middle of the lake. They say something rings under the water there.'),
            ],
            "win": [
                ('R', 'Te llevaré hasta la torre de la campana. La alcaldesa te espera allí.',
                 'I will take you to the bell tower. The mayor is waiting for you there.'),
            ],
            "lose": [
                ('R', 'El lago no acepta a quien duda.',
                 'The lake does not take those who doubt.'),
            ],
        },
        {
            "id": 'c4_orla', "theme": 'oscuridad',
            "rival": ('Alcaldesa Orla', ('Guardiana del silencio', 'Keeper of the silence'), '#6a5a90', 0.9, 14000, 'obsidian', 'duel_nefer'),
            "dp": 600, "reward_card": '10000222', "cosmetics": ['mat:glacier'],
            "pre": [
                ('R', 'Hace un año pedimos olvidar, y el olvido nos fue concedido. No dejaré que lo deshagas.',
                 'A year ago we asked to forget, and forgetting was granted. I will not let you undo it.'),
                ('T', '¿Olvidar qué? ¿Y quién os lo concedió?',
                 'Forget what? And who granted it?'),
            ],
            "win": [
                ('R', 'Fue la Voz del Lago... la misma que te habla a ti. Baja a la campana y pregúntale.',
                 'It was the Voice of the Lake... the same one that speaks to you. Go down to the bell and ask it.'),
            ],
            "lose": [
                ('R', 'Hay puertas que están mejor cerradas.',
                 'Some doors are better left shut.'),
            ],
        },
    ],
}

# --- chapter 5
CHAPTER_5 = {
    "title": ('La campana hundida', 'The Sunken Bell'),
    "color": '#4a70d8',
    "place": ('Fondo del lago de Hollowmere', 'Bottom of Hollowmere Lake'),
    "intro": [
        ('N', 'Bajo el lago duerme el viejo Hollowmere, el pueblo que las aguas se tragaron en una sola noche de riada.',
         'Under the lake sleeps old Hollowmere, the town the waters swallowed in a single night of flood.'),
        ('N', 'En la plaza hundida, la campana espera sin sonar.',
         'In the sunken square, the bell waits without ringing.'),
        ('V', 'Para llegar hasta mí tendrás que vencer a tus propios recuerdos.',
         'To reach me you will have to defeat your own memories.'),
    ],
    "outro": [
        ('N', 'La campana suena por primera vez en un año, y su eco sube hasta la orilla.',
         'The bell rings for the first time in a year, and its echo rises to the shore.'),
        ('N', 'En Hollowmere la gente llora y ríe a la vez: recuerdan la riada, a quienes perdieron y quiénes son.',
         'In Hollowmere people weep and laugh at once: they remember the flood, those they lost, and who they are.'),
        ('T', 'Ahora lo recuerdo todo. Este era mi pueblo, y esta era mi mesa.',
         'Now I remember everything. This was my town, and this was my table.'),
        ('V', 'Gracias por recordar por todos. Tu historia ya no tiene páginas en blanco.',
         'Thank you for remembering for everyone. Your story has no blank pages any more.'),
    ],
    "nodes": [
        {
            "id": 'c5_eco', "theme": 'agua',
            "rival": ('Eco', ('Voz de los ahogados', 'Voice of the drowned'), '#60b0d0', 0.92, 14000, 'frost', 'duel_sera'),
            "dp": 400, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'Somos los recuerdos que el pueblo tiró al agua. ¿Vienes a llevarnos de vuelta?',
                 'We are the memories the town threw into the water. Have you come to take us back?'),
            ],
            "win": [
                ('R', 'Llévanos contigo. Pesamos menos de lo que crees.',
                 'Take us with you. We weigh less than you think.'),
            ],
            "lose": [
                ('R', 'Quédate con nosotros. Aquí abajo nada duele.',
                 'Stay with us. Down here nothing hurts.'),
            ],
        },
        {
            "id": 'c5_reflejo', "theme": 'luz',
            "rival": ('El Reflejo', ('Quien fuiste', 'Who you were'), '#c0c8d8', 0.94, 14500, 'mono', 'duel_kael', True),
            "dp": 420, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'Juego tus cartas y pienso tus jugadas. Soy quien eras antes de olvidar.',
                 'I play your cards and think your moves. I am who you were before you forgot.'),
                ('T', 'Entonces ya sabes que no pienso rendirme.',
                 'Then you already know I will not give up.'),
            ],
            "win": [
                ('R', 'Recuerda, pues: tú defendías la mesa de Hollowmere, y fuiste quien primero aceptó olvidar.',
                 'Remember, then: you defended the table of Hollowmere, and you were the first to agree to forget.'),
            ],
            "lose": [
                ('R', 'Si no puedes vencerte, no puedes recordarte.',
                 'If you cannot beat yourself, you cannot remember yourself.'),
            ],
        },
        {
            "id": 'c5_velmora', "theme": 'maquinas',
            "rival": ('Velmora', ('Campanera del fondo', 'Bell-ringer of the deep'), '#b89a50', 0.97, 15000, 'circuit', 'duel_sera'),
            "dp": 450, "reward_card": '', "cosmetics": [],
            "pre": [
                ('R', 'Toqué la campana por última vez la noche de la riada. Desde entonces guardo su silencio.',
                 'I rang the bell for the last time on the night of the flood. I have kept its silence ever since.'),
            ],
            "win": [
                ('R', 'La cuerda está libre. Solo la Voz puede impedir ya que suene.',
                 'The rope is free. Only the Voice can stop it ringing now.'),
            ],
            "lose": [
                ('R', 'El silencio también es una forma de paz.',
                 'Silence is a kind of peace too.'),
            ],
        },
        {
            "id": 'c5_voz', "theme": 'oscuridad',
            "rival": ('La Voz del Lago', ('Memoria de Hollowmere', 'Memory of Hollowmere'), '#9a7af0', 1.0, 16000, 'live_galaxy', 'duel_nefer'),
            "dp": 800, "reward_card": '50000001', "cosmetics": ['frame:live_prism'],
            "pre": [
                ('R', 'Yo guardé el dolor de la riada para que Hollowmere pudiera seguir viviendo. Y te guardé a ti, que me lo pediste.',
                 'I kept the grief of the flood so that Hollowmere could go on living. And I kept you, who asked me to.'),
                ('T', 'Nos quitaste un año entero y a quienes perdimos. Devuélvenoslo.',
                 'You took a whole year from us, and those we lost. Give it back.'),
                ('R', 'Gáname, y la campana volverá a sonar.',
                 'Beat me, and the bell will ring again.'),
            ],
            "win": [
                ('R', 'Entonces recuerda... y que recuerden todos contigo.',
                 'Then remember... and let everyone remember with you.'),
            ],
            "lose": [
                ('R', 'Descansa. Olvidar también puede ser un regalo.',
                 'Rest. Forgetting can be a gift too.'),
            ],
        },
    ],
}

CHAPTERS = [CHAPTER_1, CHAPTER_2, CHAPTER_3, CHAPTER_4, CHAPTER_5]
