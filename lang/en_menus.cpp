// The title, the main menu and its hub, the how-to-play pages.
#include "lang/lang_en.h"

namespace {

// Spanish first, English second. Key letters in brackets are plain text and stay the same in both
// languages, so ESTADÍSTICAS [E] becomes STATISTICS [E], not [S]; the same titles without a key
// are entries of their own. Each how-to-play text has one `\n` on both sides, splitting it into
// two paragraphs. Figures such as 8000 LP, 6 cards or 28 days are written out, so a changed rule
// means editing both columns. The account limits appear twice, in the field hints and in the error
// texts (3 to 16 for the username, 6 for the password), and those must agree.
constexpr LangEn::Entry ENTRIES[] = {
    {"PRACTICAR", "PRACTISE"},
    {"OBJETIVO", "GOAL"},
    {"Cada duelista empieza con 8000 LP. Ganas cuando dejas a tu rival en 0 LP o cuando le toca "
     "robar y su mazo ya no tiene cartas.\nEn la mano caben como mucho 6 cartas: quien roba y se "
     "pasa de ese número descarta hasta quedarse con 6. Usa Flechas para elegir y Enter para "
     "aceptar.",
     "Each duelist starts with 8000 LP. You win when you bring your opponent to 0 LP or when they "
     "must draw and their deck has no cards left.\nThe hand holds 6 cards at most: whoever draws "
     "past that number discards down to 6. Use the arrow keys to choose and Enter to accept."},
    {"EL TURNO", "THE TURN"},
    {"Cada turno recorre sus fases en orden: robo, fase principal 1, batalla, fase principal 2 y "
     "final. Pulsa %s para pasar a la fase siguiente y %s para terminar el turno.\nQuien empieza "
     "el duelo no puede atacar en su primer turno: aprovéchalo para preparar tu campo.",
     "Each turn goes through its phases in order: draw, main phase 1, battle, main phase 2 and "
     "end. Press %s to move to the next phase and %s to end the turn.\nWhoever starts the duel "
     "cannot attack on their first turn: use it to prepare your field."},
    {"INVOCAR MONSTRUOS", "SUMMONING MONSTERS"},
    {"Tienes una invocación normal por turno. Los monstruos de nivel 1 a 4 no piden tributo; los "
     "de nivel 5 y 6 piden uno, y los de nivel 7 o más, dos.\nAl invocarlo decides cómo queda: "
     "boca arriba en posición de ataque o boca abajo en posición de defensa.",
     "You have one normal summon per turn. Level 1 to 4 monsters need no tribute; level 5 and 6 "
     "monsters need one, and level 7 or higher, two.\nWhen you summon it you decide how it stands: "
     "face-up in attack position or face-down in defense position."},
    {"BATALLA", "BATTLE"},
    {"En la fase de batalla, cada monstruo en posición de ataque puede atacar a un monstruo rival, "
     "o directamente al rival cuando este no tiene monstruos.\nAtaque contra ataque: el más débil "
     "se destruye y su dueño pierde la diferencia en LP. Contra un monstruo en defensa, un ataque "
     "mayor que su defensa lo destruye.",
     "In the battle phase, each monster in attack position can attack an opposing monster, or the "
     "opponent directly when they have no monsters.\nAttack against attack: the weaker one is "
     "destroyed and its owner loses the difference in LP. Against a monster in defense, an attack "
     "higher than its defense destroys it."},
    {"MAGIAS Y TRAMPAS", "SPELLS AND TRAPS"},
    {"Las magias se activan en tu propio turno. Las trampas se colocan boca abajo y se activan "
     "cuando se cumple su condición, también en el turno del rival.\nLas activaciones forman una "
     "cadena, y la última carta añadida es la primera en resolverse.",
     "Spells are activated in your own turn. Traps are set face-down and activate when their "
     "condition is met, in the opponent's turn too.\nActivations form a chain, and the last card "
     "added is the first to resolve."},
    {"FUSIÓN Y RITUAL", "FUSION AND RITUAL"},
    {"Fusión: la magia de fusión adecuada, con los materiales que nombra en tu mano o en tu campo, "
     "invoca al monstruo de fusión.\nRitual: una magia de ritual y, como tributo, monstruos con "
     "nivel suficiente invocan al monstruo de ritual.",
     "Fusion: the right fusion spell, with the materials it names in your hand or on your field, "
     "summons the fusion monster.\nRitual: a ritual spell and, as a tribute, monsters of enough "
     "level summon the ritual monster."},
    {"TIENDA Y EDITOR", "SHOP AND EDITOR"},
    {"Los DP se ganan en los duelos y se gastan en la tienda en sobres; cuanto más rara es una "
     "carta, más espectacular es su aparición.\nLas cartas salen de los sobres de la tienda, la "
     "colección te las enseña todas y en el editor de mazos armas tus mazos. Esc te devuelve al "
     "menú.",
     "DP are won in duels and spent on packs in the shop; the rarer a card, the more spectacular "
     "its entrance.\nCards come out of the shop's packs, the collection shows you all of them and "
     "in the deck editor you build your decks. Esc takes you back to the menu."},
    {"Victorias", "Wins"},
    {"Derrotas", "Losses"},
    {"Supervivencia", "Survival"},
    {"Expedición", "Expedition"},
    {"Torneo", "Tournament"},
    {"En curso: %s", "In progress: %s"},
    {"Duelos", "Duels"},
    {"Historia completada", "Story complete"},
    {"Siguiente: %s", "Next: %s"},
    {"Récord", "Record"},
    {"Rachas", "Streaks"},
    {"Racha en curso: ronda %d", "Streak in progress: round %d"},
    {"Rango", "Rank"},
    {"PL", "LP"},
    {"Temporada %d", "Season %d"},
    {"%d días", "%d days"},
    {"%d día", "%d day"},
    {"Racha", "Streak"},
    {"Hoy", "Today"},
    {"Hecho ✓", "Done ✓"},
    {"Pendiente", "Pending"},
    {"Jefes", "Bosses"},
    {"Intentos", "Attempts"},
    {"Mejor", "Best"},
    {"%dV", "%dW"},
    {"Drafts", "Drafts"},
    {"Draft en curso", "Draft in progress"},
    {"Mejor piso", "Best floor"},
    {"Completadas", "Completed"},
    {"Run en curso: piso %d", "Run in progress: floor %d"},
    {"Copas", "Cups"},
    {"Torneos", "Tournaments"},
    {"Mazo activo: %s", "Active deck: %s"},
    {"Mazos", "Decks"},
    {"Distintas", "Different"},
    {"Sobres abiertos", "Packs opened"},
    {"Funda", "Sleeve"},
    {"Tapete", "Mat"},
    {"Idioma", "Language"},
    {"Demasiados intentos. Espera %d s.", "Too many attempts. Wait %d s."},
    {"TU CUENTA", "YOUR ACCOUNT"},
    {"Guardado en la nube", "Saved in the cloud"},
    {"Ranking global", "Global ranking"},
    {"Perfil protegido", "Protected profile"},
    {"ENTRAR", "SIGN IN"},
    {"CREAR CUENTA", "CREATE ACCOUNT"},
    {"USUARIO", "USERNAME"},
    {"3-16: letras, números y _", "3-16: letters, numbers and _"},
    {"CONTRASEÑA", "PASSWORD"},
    {"Mínimo 6 caracteres", "At least 6 characters"},
    {"Recordarme en este equipo", "Remember me on this computer"},
    {"CREAR MI CUENTA", "CREATE MY ACCOUNT"},
    {"Sesión iniciada", "Signed in"},
    {"Conectando…", "Connecting…"},
    {"Usuario no válido: 3 a 16 letras, números o _.",
     "Invalid username: 3 to 16 letters, numbers or _."},
    {"La contraseña debe tener al menos 6 caracteres.",
     "The password must have at least 6 characters."},
    {"Ese usuario ya existe.", "That username already exists."},
    {"Usuario o contraseña incorrectos.", "Wrong username or password."},
    {"El servidor no admite más cuentas.", "The server does not accept more accounts."},
    {"Ya hay el máximo de cuentas creadas desde esta conexión. Entra con una que ya tengas.",
     "The most accounts allowed have already been created from this connection. Sign in with one "
     "you already have."},
    {"Demasiados intentos desde esta conexión. Espera unos minutos.",
     "Too many attempts from this connection. Wait a few minutes."},
    {"Tu sesión caducó. Inicia sesión otra vez.", "Your session expired. Sign in again."},
    {"No se pudo conectar con el servidor. Revisa tu internet.",
     "Could not connect to the server. Check your internet connection."},
    {"El servidor no pudo guardar tu cuenta. Inténtalo más tarde.",
     "The server could not save your account. Try again later."},
    {"BUZÓN", "MAILBOX"},
    {"Ver mi perfil", "See my profile"},
    {"PERFIL", "PROFILE"},
    {"%s     Victorias: %d     Derrotas: %d", "%s     Wins: %d     Losses: %d"},
    {"MISIONES [M]", "MISSIONS [M]"},
    {"PERFIL [P]", "PROFILE [P]"},
    {"ESTADÍSTICAS [E]", "STATISTICS [E]"},
    {"CÓMO JUGAR [H]", "HOW TO PLAY [H]"},
    {"LOGROS [L]", "ACHIEVEMENTS [L]"},
    {"MERCADO", "MARKET"},
    {"CÓMO JUGAR", "HOW TO PLAY"},
    {"LOGROS", "ACHIEVEMENTS"},
    {"OPCIONES", "OPTIONS"},
    {"SALIR", "QUIT"},
    {"ESTADÍSTICAS", "STATISTICS"},
    {"MISIONES", "MISSIONS"},
    {"%s: próximamente (aún no existe %s)", "%s: coming soon (%s does not exist yet)"},
    {"Cada día, un rival y una condición especial nuevos (vida reducida, monstruos acorazados, "
     "auras...). Gana para mantener tu racha y cobrar hitos con cosméticos.",
     "Every day, a new rival and a new special condition (lower life, armoured monsters, "
     "auras...). Win to keep your streak and collect milestones with cosmetics."},
    {"Una historia de misterio en 5 capítulos: vence a rivales cada vez más fuertes, descubre qué "
     "pasa en Hollowmere y gana cartas en el camino.",
     "A mystery story in 5 chapters: beat ever stronger rivals, find out what is happening in "
     "Hollowmere and win cards along the way."},
    {"Una racha de duelos con 3 vidas contra rivales cada vez más fuertes. Cada 5 rondas hay un "
     "jefe con premio. ¿Hasta dónde llegas?",
     "A run of duels with 3 lives against ever stronger rivals. Every 5 rounds there is a boss "
     "with a prize. How far can you go?"},
    {"Temporadas clasificatorias contra la IA: gana Puntos de Liga, sube de Bronce a Leyenda y "
     "cobra premios por ascenso y al cerrar cada temporada (28 días).",
     "Ranked seasons against the computer: win League Points, climb from Bronze to Legend and "
     "collect prizes for each promotion and at the close of each season (28 days)."},
    {"MODO JEFE", "BOSS MODE"},
    {"Cinco jefes con una vida enorme que se vuelven más peligrosos en cada fase. Vence a uno para "
     "desbloquear al siguiente y gana cartas únicas y cosméticos.",
     "Five bosses with huge life that grow more dangerous in each phase. Beat one to unlock the "
     "next and win unique cards and cosmetics."},
    {"Una aventura roguelike: elige tu ruta por un mapa de 8 pisos, gana cartas y reliquias en la "
     "run y vence al jefe final con solo 3 vidas.",
     "A roguelike adventure: choose your route across a map of 8 floors, win cards and relics "
     "during the run and beat the final boss with only 3 lives."},
    {"Una llave de 8 duelistas: cuartos, semifinal y final. Gana la copa para conseguir cartas, "
     "cosméticos y desbloquear la siguiente.",
     "A bracket of 8 duelists: quarter-finals, semi-final and final. Win the cup to get cards, "
     "cosmetics and unlock the next one."},
    {"Arma un mazo sobre la marcha: elige 1 carta de 5 en cada sobre y pruébalo en una mini-liga. "
     "Todas las cartas del juego pueden salir.",
     "Build a deck as you go: choose 1 card out of 5 in each pack and try it in a mini league. Any "
     "card of the game can come up."},
    {"ONLINE", "ONLINE"},
    {"Duelo en línea contra otro jugador. Busca rival y la partida empieza sola, con tu mazo "
     "activo.",
     "Online duel against another player. Look for an opponent and the match starts by itself, "
     "with your active deck."},
    {"Enfréntate a la computadora o a un amigo cuando quieras. Sin presión: solo tú, tu mazo y el "
     "duelo.",
     "Face the computer or a friend whenever you like. No pressure: just you, your deck and the "
     "duel."},
    {"Arma y ajusta tu mazo. Elige tus cartas favoritas y prueba nuevas combinaciones.",
     "Build and tune your deck. Choose your favourite cards and try new combinations."},
    {"TIENDA", "SHOP"},
    {"Gasta tus Puntos de Duelo (DP) en paquetes de cartas y objetos especiales.",
     "Spend your Duel Points (DP) on card packs and special items."},
    {"Revisa todas las cartas que has conseguido y los detalles de cada una.",
     "Look through every card you have collected and the details of each one."},
    {"PERSONALIZAR", "CUSTOMISE"},
    {"Cambia las fundas de tus cartas y el tapete del campo de duelo. Algunos son gratis y otros "
     "se compran con DP.",
     "Change your card sleeves and the duel field's mat. Some are free and others are bought with "
     "DP."},
    {"Ajusta el volumen, la pantalla y otras preferencias.",
     "Adjust the volume, the display and other preferences."},
    {"Cierra el juego y vuelve al escritorio.", "Close the game and go back to the desktop."},
    {"JUGAR", "PLAY"},
    {"Elige un modo de juego: Online o Duelo libre. (Próximamente habrá otros modos de juego.)",
     "Choose a game mode: Online or Free duel. (More game modes are coming soon.)"},
    {"Vuelve al menú principal.", "Go back to the main menu."},
    {"¿Seguro que quieres salir del juego?", "Are you sure you want to quit the game?"},
    {"Flechas: mover     Enter: aceptar     Esc: volver",
     "Arrows: move     Enter: accept     Esc: back"},
    {"◆   PRESIONA ENTER O HAZ CLIC   ◆", "◆   PRESS ENTER OR CLICK   ◆"},
    {"DUELO DE", "DUEL OF"},
};

}  // namespace

// ENTRIES here is this file's own table: the unnamed namespace gives it internal linkage, so the
// mailbox and market tables can use the same name without clashing at link time. The returned view
// points into static storage and needs no release.
std::span<const LangEn::Entry> LangEn::menus() {
  return ENTRIES;
}
