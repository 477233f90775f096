// The options dialog and the key bindings.
#include "lang/lang_en.h"

namespace {

// A sentence split over several literals is joined by the compiler with nothing in between, so one
// side of the break must carry the space: "si cambias a " followed by "otro programa" gives the
// intended key, while without that blank the two words would run together and the key would no
// longer match. A doubled percent sign prints one: "TEXT SIZE: %d%%" with 120 reads "TEXT SIZE:
// 120%". The full-screen labels are two whole keys, one for each state, whereas labels such as
// "FPS COUNTER: %s" take the state as an argument.
constexpr LangEn::Entry ENTRIES[] = {
    {"Elige una acción y pulsa la tecla nueva. Clic en el botón otra vez para cancelar.",
     "Choose an action and press the new key. Click the button again to cancel."},
    {"RESTABLECER TECLAS", "RESET KEYS"},
    {"Pulsa una tecla…", "Press a key…"},
    {"%s → %s", "%s → %s"},
    {"%s pasa a %s", "%s moves to %s"},
    {"Teclas por defecto restauradas.", "Default keys restored."},
    {"SONIDO", "SOUND"},
    {"PANTALLA", "DISPLAY"},
    {"JUEGO", "GAME"},
    {"ACCESIBILIDAD", "ACCESSIBILITY"},
    {"TECLAS", "KEYS"},
    {"DATOS", "DATA"},
    {"CRÉDITOS", "CREDITS"},
    {"SÍ", "YES"},
    {"NO", "NO"},
    {"PANTALLA COMPLETA: SÍ", "FULL SCREEN: YES"},
    {"PANTALLA COMPLETA: NO", "FULL SCREEN: NO"},
    {"CALIDAD GRÁFICA: %s", "GRAPHICS QUALITY: %s"},
    {"LÍMITE DE FPS: %s", "FPS LIMIT: %s"},
    {"SIN LÍMITE", "NO LIMIT"},
    {"TAMAÑO DEL TEXTO: %d%%", "TEXT SIZE: %d%%"},
    {"DALTONISMO: %s", "COLOUR BLINDNESS: %s"},
    {"Si lo activas, el juego calla mientras no es la ventana activa (por ejemplo, si cambias a "
     "otro programa).",
     "When on, the game goes quiet while it is not the active window (for example, when you switch "
     "to another program)."},
    {"IDIOMA", "LANGUAGE"},
    {"TUTORIAL AL ENTRAR: %s", "TUTORIAL ON START: %s"},
    {"Todos los rivales juegan al máximo nivel. Cada duelista tiene su propio estilo (agresivo, "
     "defensivo, estratega o equilibrado) que se nota en cómo ataca y cuida su campo.",
     "Every opponent plays at the highest level. Each duelist has a style of their own "
     "(aggressive, defensive, strategist or balanced) that shows in how they attack and look after "
     "their field."},
    {"RESTABLECER AJUSTES", "RESET SETTINGS"},
    {"RESTABLECER AJUSTES devuelve sonido, pantalla, opciones de juego, accesibilidad y teclas a "
     "como vienen de fábrica. No toca tu colección, mazos ni DP.",
     "RESET SETTINGS returns sound, display, game options, accessibility and keys to how they came "
     "out of the box. It does not touch your collection, decks or DP."},
    {"Carpeta donde se guardan tus datos:", "Folder where your data is kept:"},
    {"DUELO DE ORVANDE", "ORVANDE DUEL"},
    {"Hecho con Qt 6 (qt.io), usado bajo la licencia GNU LGPL versión 3. También usa nlohmann/json "
     "(licencia MIT), OpenAL Soft (LGPL), libsndfile (LGPL), libsodium (licencia ISC), zlib "
     "(licencia zlib), libzip (licencia BSD) y OpenSSL (licencia Apache 2.0). El texto usa la "
     "fuente DejaVu, de licencia libre derivada de la de Bitstream Vera.",
     "Made with Qt 6 (qt.io), used under the GNU LGPL licence version 3. It also uses "
     "nlohmann/json (MIT licence), OpenAL Soft (LGPL), libsndfile (LGPL), libsodium (ISC licence), "
     "zlib (zlib licence), libzip (BSD licence) and OpenSSL (Apache 2.0 licence). The text uses "
     "the DejaVu font, under a free licence derived from the Bitstream Vera one."},
    {"ILUSTRACIONES DEL MENÚ", "MENU ILLUSTRATIONS"},
    {"Las ilustraciones del menú, los iconos, las cartas dibujadas y los sonidos son obra propia "
     "del proyecto: cada escena se dibuja en el propio juego con formas vectoriales y se colorea "
     "con el tono de cada entrada.",
     "The menu illustrations, the icons, the drawn cards and the sounds are the project's own "
     "work: each scene is drawn in the game itself with vector shapes and coloured with the tone "
     "of each entry."},
    {"proyecto Orvande", "the Orvande project"},
    {"Todas las escenas, dibujos y sonidos del juego los ha creado el proyecto Orvande y se "
     "distribuyen con él.",
     "Every scene, drawing and sound of the game was made by the Orvande project and is shipped "
     "with it."},
    {"Jugar", "Play"},
    {"Espadas y círculo de runas", "Swords and a rune circle"},
    {"Volver", "Back"},
    {"Rombos", "Diamonds"},
    {"Duelo libre", "Free duel"},
    {"Editar mazo", "Edit deck"},
    {"Abanico de cartas", "Fan of cards"},
    {"Draft", "Draft"},
    {"Cartas y enigmas", "Cards and riddles"},
    {"Tienda", "Shop"},
    {"Sobre de cartas y monedas", "Card pack and coins"},
    {"Colección", "Collection"},
    {"Carpeta de cartas", "Card binder"},
    {"Personalizar", "Customise"},
    {"Carta pintada", "Painted card"},
    {"Opciones", "Options"},
    {"Engranajes y deslizadores", "Gears and sliders"},
    {"Salir", "Quit"},
    {"Puerta abierta a la luz", "Door open to the light"},
    {"Reto diario", "Daily Challenge"},
    {"Calendario", "Calendar"},
    {"Historia", "Story"},
    {"Libro y castillo", "Book and castle"},
    {"Calavera en llamas", "Skull in flames"},
    {"Copa y laurel", "Cup and laurel"},
    {"Jefe", "Boss"},
    {"Calavera coronada", "Crowned skull"},
    {"Montañas y brújula", "Mountains and compass"},
    {"Cuadro del torneo", "Tournament bracket"},
    {"Online", "Online"},
    {"Baja: sin partículas, destellos ni sacudidas, y el fondo del menú queda quieto. Para equipos "
     "lentos.",
     "Low: no particles, flashes or shakes, and the menu backdrop stands still. For slow "
     "computers."},
    {"Media: la mitad de partículas y un fondo más sencillo.",
     "Medium: half the particles and a simpler backdrop."},
    {"Alta: todos los efectos.", "High: every effect."},
    {"Volumen general", "Master volume"},
    {"Música", "Music"},
    {"Efectos", "Effects"},
    {"SILENCIAR AL CAMBIAR DE VENTANA: %s", "MUTE WHEN SWITCHING WINDOWS: %s"},
    {"CONTADOR DE FPS: %s", "FPS COUNTER: %s"},
    {"SINCRONIZACIÓN VERTICAL: %s", "VERTICAL SYNC: %s"},
    {"EFECTOS POR ATRIBUTO Y TIPO", "EFFECTS BY ATTRIBUTE AND TYPE"},
    {"ENTRADA ESPECIAL DE MONSTRUOS", "SPECIAL MONSTER ENTRANCES"},
    {"ANIMACIONES DE MENÚS Y PANTALLAS", "MENU AND SCREEN ANIMATIONS"},
    {"ANIMACIONES DEL DUELO", "DUEL ANIMATIONS"},
    {"AVISO DE JUGADAS POSIBLES", "POSSIBLE PLAYS HINT"},
    {"BRILLO, MARCOS, TAPETES Y DESTELLOS ANIMADOS", "ANIMATED SHINE, FRAMES, MATS AND FLASHES"},
    {"EMOTES DEL RIVAL: %s", "OPPONENT EMOTES: %s"},
    {"ALTO CONTRASTE: %s", "HIGH CONTRAST: %s"},
    {"REDUCIR MOVIMIENTO: %s", "REDUCE MOTION: %s"},
};

}  // namespace

// Keys are compared with case, so "Editar mazo" does not serve a label written in capitals. Some
// English texts quote others: the paragraph that explains RESET SETTINGS names that button, so
// rewording one means rewording both. Pairs whose two sides are equal, such as "Draft" or "NO", go
// into the map like the rest. This group stands fifth in EN(), after market, mailbox, online and
// menus. A key already given by one of those keeps its earlier English in table(), so look there
// first before changing a short, common word such as "Volver" here.
std::span<const LangEn::Entry> LangEn::options() {
  // The span points into the array and does not own it. EN() can store it in a group because the
  // array has static storage and lives until the program ends. Each string_view points at a
  // literal in the same way, so entries() copies pairs without copying their text, while table()
  // makes std::string copies of both sides. The length comes from the array type and follows rows
  // that are added or removed.
  return ENTRIES;
}
