// The online screens: sign-in, lobby, rank tiers, the local server and the online widgets.
#include "lang/lang_en.h"

namespace {

constexpr LangEn::Entry ENTRIES[] = {
    {"Sin puntuación todavía", "No rating yet"},
    {"Juega tu primer duelo para tener rango.", "Play your first duel to get a rank."},
    {"Buscando rival…", "Looking for an opponent…"},
    {"%d en línea", "%d online"},
    {"Puntuación: %d", "Rating: %d"},
    {"%s · %dV %dD", "%s · %dW %dL"},
    {"%dV %dD", "%dW %dL"},
    {"¡Recompensa de la temporada", "Season reward"},
    {"Sin conexión con el servidor", "No connection to the server"},
    {"no se pudo conectar", "could not connect"},
    {"cerrada (%d)", "closed (%d)"},
    {"el servidor no responde", "the server does not answer"},
    {"se perdió la conexión", "the connection was lost"},
    {"El servidor rechazó la búsqueda", "The server refused the search"},
    {"¡Rival encontrado: %s!", "Opponent found: %s!"},
    {"Sube de rango, desafía a tus amigos y demuestra quién manda.",
     "Climb the ranks, challenge your friends and show who is in charge."},
    {"PARTIDA CLASIFICATORIA", "RANKED MATCH"},
    {"BUSCAR RIVAL", "FIND OPPONENT"},
    {"JUEGA CON UN AMIGO", "PLAY WITH A FRIEND"},
    {"Sala privada", "Private room"},
    {"Crea una sala y pásale el código, o escribe el código que te dieron. No afecta a tu ranking.",
     "Create a room and give your friend the code, or type the code you were given. It does not "
     "affect your ranking."},
    {"CREAR SALA PRIVADA", "CREATE PRIVATE ROOM"},
    {"— o entra con un código —", "— or enter with a code —"},
    {"Código de sala", "Room code"},
    {"UNIRSE", "JOIN"},
    {"RANKING", "RANKING"},
    {"CERRAR SESIÓN", "SIGN OUT"},
    {"Necesitas un mazo activo para jugar online.", "You need an active deck to play online."},
    {"Tu mazo activo no es válido. Arréglalo en EDITAR MAZO.",
     "Your active deck is not valid. Fix it in EDIT DECK."},
    {"APAGAR MI SERVIDOR", "TURN MY SERVER OFF"},
    {"ENCENDER SERVIDOR EN ESTE PC", "TURN ON A SERVER ON THIS PC"},
    {"Dirección no válida.", "Invalid address."},
    {"Escribe el código de la sala.", "Type the room code."},
    {"Creando sala…", "Creating room…"},
    {"Entrando en la sala…", "Entering the room…"},
    {"Código de tu sala: %s\nDíselo a tu amigo.", "Your room code: %s\nTell it to your friend."},
    {"La sala caducó sin que entrara nadie.", "The room expired with nobody joining."},
    {"No se pudo abrir el puerto %d (¿ya hay un servidor encendido?).",
     "Could not open port %d (is a server already running?)."},
    {"ws://TU_IP:%s", "ws://YOUR_IP:%s"},
    {"Servidor encendido. Tú: ws://127.0.0.1:%s · Amigos en tu red: %s · La conexión no va "
     "cifrada: úsalo solo en redes de confianza.",
     "Server on. You: ws://127.0.0.1:%s · Friends on your network: %s · The connection is not "
     "encrypted: use it only on networks you trust."},
    {"TU PUESTO: %s", "YOUR PLACE: %s"},
    {"RANKING ONLINE", "ONLINE RANKING"},
    {"Temporada %s", "Season %s"},
    {"termina en %d días", "ends in %d days"},
    {"termina en %d día", "ends in %d day"},
    {"Todavía no hay duelos puntuados.", "There are no rated duels yet."},
    {"El rival se fue (%s)", "The opponent left (%s)"},
    {"Se perdió la conexión (%s)", "The connection was lost (%s)"},
    {"%s se desconectó", "%s disconnected"},
    {"%s abandonó el duelo", "%s left the duel"},
    {"A %s se le acabó el tiempo", "%s ran out of time"},
    {"Se perdió la conexión con el servidor", "The connection to the server was lost"},
    {"SIN RESULTADO", "NO RESULT"},
};

}  // namespace

// EN() places this group after market and mailbox, and table() keeps the first pair it meets for a
// key. A Spanish text that is also a key in one of those two therefore gets their English, and a
// change made to it here has no effect on the map.
std::span<const LangEn::Entry> LangEn::online() {
  // The array converts to a span that takes its length from the array type, so a new row needs no
  // count. No entry is copied.
  return ENTRIES;
}
