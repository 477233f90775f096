/*
 * Holds the achievement table as records parsed once from an embedded JSON text and answers from
 * it which rows are finished, shown or hidden. PlayModes::ALL supplies the modes, screens and id
 * prefixes, so the mode of a row follows from how its id begins. active() leaves out the rows of
 * disabled modes, while newly_done() walks the whole table and still reports them. One
 * process-wide switch, shipped_list, decides whether the disabled lists come back filled or empty;
 * the tables are built on first use and do not change afterwards.
 */
#include "core/achievements.h"

#include <algorithm>

#include "modes/play_modes.h"

// The literal keeps each row as a compact array, and the loop below gives the cells their names,
// so the order of the cells is fixed: id, name, desc, stat, goal. The list is built on the first
// call and then shared, which lets callers iterate the returned reference directly.
const Record& Achievements::LIST() {
  static const Record rows = [] {
    // The literal has to stay valid JSON with five cells in each row, since the parse result is
    // dereferenced at once.
    const Record cells = *parse_record(R"J([
      ["first_duel", "Primer duelo", "Termina tu primer duelo.", "duels", 1],
      ["first_win", "Primera victoria", "Gana un duelo.", "wins", 1],
      ["win_5", "Duelista", "Gana 5 duelos.", "wins", 5],
      ["win_20", "Campeón", "Gana 20 duelos.", "wins", 20],
      ["streak_3", "Racha", "Gana 3 duelos seguidos.", "best_streak", 3],
      ["destroyer", "Destructor", "Destruye 25 cartas del rival.", "cards_destroyed", 25],
      ["damage", "Fuerza bruta", "Inflige 20000 puntos de daño en total.", "damage_dealt", 20000],
      ["healer", "Sanador", "Recupera 5000 LP en total.", "healed", 5000],
      ["fusion_1", "Alquimista", "Haz tu primera Invocación por Fusión.", "fusions", 1],
      ["ritual_1", "Sacerdote", "Haz tu primera Invocación por Ritual.", "rituals", 1],
      ["chains", "Encadenador", "Añade 10 eslabones a cadenas.", "chains", 10],
      ["negates", "Contraataque", "Anula 3 cartas o ataques del rival.", "negates", 3],
      ["pack_1", "Coleccionista", "Abre tu primer sobre.", "packs", 1],
      ["pack_10", "Fanático de los sobres", "Abre 10 sobres.", "packs", 10],
      ["story_1", "Cenizas", "Supera el primer capítulo del Modo Historia.", "story_done", 4],
      ["story_5", "Memoria recuperada", "Completa el Modo Historia.", "story_done", 20],
      ["surv_5", "Superviviente", "Llega a la ronda 5 en el Modo Supervivencia.", "survival_best", 5],
      ["surv_10", "Imparable", "Llega a la ronda 10 en el Modo Supervivencia.", "survival_best", 10],
      ["daily_1", "Reto cumplido", "Gana tu primer Reto diario.", "daily_wins", 1],
      ["daily_7", "Constancia", "Encadena 7 días seguidos de Reto diario.", "daily_best", 7],
      ["boss_1", "Cazador de jefes", "Derrota a tu primer jefe en el Modo Jefe.", "bosses_defeated", 1],
      ["boss_5", "Fin de la leyenda", "Derrota a los cinco jefes del Modo Jefe.", "bosses_defeated", 5],
      ["tutorial", "Aprendiz", "Completa el tutorial interactivo.", "tutorial_done", 1],
      ["tour_1", "Campeón", "Gana una copa del Modo Torneo.", "tournament_cups", 1],
      ["tour_3", "Gran Campeón", "Gana las tres copas del Modo Torneo.", "tournament_cups", 3],
      ["liga_1", "Novato de la Liga", "Gana tu primer duelo de Liga.", "league_wins", 1],
      ["liga_25", "Veterano de la Liga", "Gana 25 duelos de Liga.", "league_wins", 25],
      ["liga_100", "Pilar de la Liga", "Gana 100 duelos de Liga.", "league_wins", 100],
      ["liga_silver", "Rango Plata", "Alcanza el rango Plata en la Liga.", "league_rank", 2],
      ["liga_gold", "Rango Oro", "Alcanza el rango Oro en la Liga.", "league_rank", 3],
      ["liga_plat", "Rango Platino", "Alcanza el rango Platino en la Liga.", "league_rank", 4],
      ["liga_diam", "Rango Diamante", "Alcanza el rango Diamante en la Liga.", "league_rank", 5],
      ["liga_master", "Rango Maestro", "Alcanza el rango Maestro en la Liga.", "league_rank", 6],
      ["liga_legend", "Leyenda viva", "Alcanza el rango Leyenda en la Liga.", "league_rank", 7],
      ["liga_streak5", "Imbatible", "Gana 5 duelos de Liga seguidos.", "league_streak", 5],
      ["liga_streak10", "Racha de leyenda", "Gana 10 duelos de Liga seguidos.", "league_streak", 10],
      ["liga_season", "Cierre de temporada", "Termina una temporada de Liga en Platino o más.", "league_final", 4],
      ["variante_1", "Algo brilla distinto", "Consigue tu primera carta variante en un sobre.", "variants_found", 1],
      ["variante_5", "Cazador de variantes", "Consigue 5 cartas variante.", "variants_found", 5],
      ["variante_all", "Álbum completo", "Consigue los 8 tipos de variante.", "variants_kinds", 8],
      ["collector", "Biblioteca", "Consigue 100 cartas distintas.", "collection", 100]
    ])J");
    Record out = Record::array();
    // Unlocked achievements are remembered by id, so an id renamed here would count as not yet
    // unlocked and be announced again.
    for (const Record& c : cells)
      out.push_back({{"id", c[0]}, {"name", c[1]}, {"desc", c[2]}, {"stat", c[3]}, {"goal", c[4]}});
    return out;
  }();
  return rows;
}

namespace {
// Read on each call of the two lists below, so a change takes effect at once and the vectors
// already built are kept for when it is turned back on.
bool shipped_list = true;
// Both lists return references, so the empty answer needs an object that outlives the call.
const std::vector<std::string> NO_MODES;
}  // namespace

void Achievements::set_shipped_list(bool shipped) {
  shipped_list = shipped;
}

const std::vector<std::string>& Achievements::DISABLED_MODES() {
  if (!shipped_list) return NO_MODES;
  static const std::vector<std::string> v = [] {
    std::vector<std::string> out;
    for (const PlayModes::Row& r : PlayModes::ALL) out.emplace_back(r.mode);
    return out;
  }();
  return v;
}

const std::vector<std::string>& Achievements::LOCKED_SCENES() {
  if (!shipped_list) return NO_MODES;
  static const std::vector<std::string> v = [] {
    std::vector<std::string> out;
    for (const PlayModes::Row& r : PlayModes::ALL) out.emplace_back(r.scene);
    return out;
  }();
  return v;
}

// Follows the order of PlayModes::ALL, and mode_of() takes the first match: if one prefix begins
// another, the longer one has to stand earlier. The table does not depend on the switch, so a row
// keeps its mode even when no mode is disabled.
const std::vector<std::pair<std::string, std::string>>& Achievements::MODE_BY_PREFIX() {
  static const std::vector<std::pair<std::string, std::string>> v = [] {
    std::vector<std::pair<std::string, std::string>> out;
    // Modes without a prefix are left out, because an empty prefix would match every id.
    for (const PlayModes::Row& r : PlayModes::ALL)
      if (!r.achievement_prefix.empty()) out.emplace_back(r.achievement_prefix, r.mode);
    return out;
  }();
  return v;
}

bool Achievements::scene_locked(std::string_view path) {
  const auto& v = LOCKED_SCENES();
  return std::find(v.begin(), v.end(), path) != v.end();
}

bool Achievements::mode_disabled(std::string_view mode) {
  const auto& v = DISABLED_MODES();
  return std::find(v.begin(), v.end(), mode) != v.end();
}

std::string Achievements::mode_of(const Record& row) {
  const std::string id = get_str(row, "id", "", 64);
  // rfind() from position 0 can only match at the very start, which makes it a starts-with test: a
  // prefix "surv_" matches "surv_10" but not "first_win".
  for (const auto& [prefix, mode] : MODE_BY_PREFIX())
    if (id.rfind(prefix, 0) == 0) return mode;
  return "";
}

Record Achievements::active() {
  Record out = Record::array();
  for (const Record& row : LIST()) {
    const std::string mode = mode_of(row);
    // A row that belongs to no mode stays in the list whatever the switch says.
    if (mode.empty() || !mode_disabled(mode)) out.push_back(row);
  }
  return out;
}

// Wins and the collection size live outside the counters, so these two names are caught before the
// lookup: "win_5" reads the wins argument, while "streak_3" reads the counter "best_streak". A
// missing counter gives 0, which finishes no row because the goals in the table start at 1.
int64_t Achievements::value_of(const Record& row, const Record& counters, int64_t wins,
                               int64_t collection_size) {
  const std::string stat = get_str(row, "stat", "", 64);
  if (stat == "wins") return wins;
  if (stat == "collection") return collection_size;
  return get_int(counters, stat, 0, INT64_MIN, INT64_MAX);
}

// Changes nothing itself: the caller has to add the returned ids to unlocked, or the same rows
// come back on the next call. Rows sharing a counter can finish together: with 20 wins and nothing
// unlocked, first_win, win_5 and win_20 are all in the result.
Record Achievements::newly_done(const Record& counters, int64_t wins, int64_t collection_size,
                                const std::vector<std::string>& unlocked) {
  Record out = Record::array();
  for (const Record& row : LIST()) {
    const std::string id = row["id"].get<std::string>();
    if (std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end()) continue;
    // At or above the goal counts, since a counter can jump past it: 19000 damage plus 3000 gives
    // 22000 and still meets 20000.
    if (value_of(row, counters, wins, collection_size) >= row["goal"].get<int64_t>())
      out.push_back(row);
  }
  return out;
}

// Returns a copy of the row; for an unknown id the object is empty, so test that before reading
// its fields.
Record Achievements::find(std::string_view id) {
  for (const Record& row : LIST())
    if (row["id"].get<std::string>() == id) return row;
  return Record::object();
}
