#include "modes/missions.h"

#include <ctime>

#include "engine/base/clock.h"

const Record& Missions::DAILY() {
  static const Record rows = *parse_record(R"([
    {"id": "play", "text": "Juega %d duelos", "stat": "duels", "goals": [2, 3], "dp": 80},
    {"id": "win", "text": "Gana %d duelos", "stat": "won", "goals": [1, 2], "dp": 120},
    {"id": "damage", "text": "Inflige %d de daño en total", "stat": "damage_dealt", "goals": [5000, 8000], "dp": 100},
    {"id": "destroy", "text": "Destruye %d cartas del rival", "stat": "cards_destroyed", "goals": [6, 10], "dp": 90},
    {"id": "chain", "text": "Añade %d eslabones a cadenas", "stat": "chains", "goals": [2, 4], "dp": 90},
    {"id": "negate", "text": "Anula %d cartas o ataques", "stat": "negates", "goals": [1, 2], "dp": 90},
    {"id": "heal", "text": "Recupera %d LP", "stat": "healed", "goals": [1000, 2000], "dp": 80},
    {"id": "summon", "text": "Invoca %d monstruos", "stat": "summons", "goals": [4, 6], "dp": 80},
    {"id": "activate", "text": "Activa %d cartas Mágicas o Trampas", "stat": "activations", "goals": [3, 5], "dp": 90},
    {"id": "trap", "text": "Activa %d Trampas", "stat": "traps", "goals": [1, 2], "dp": 110},
    {"id": "fusion", "text": "Haz %d Invocaciones por Fusión", "stat": "fusions", "goals": [1, 2], "dp": 130}
  ])");
  return rows;
}

const Record& Missions::WEEKLY() {
  static const Record rows = *parse_record(R"([
    {"id": "w_play", "text": "Juega %d duelos", "stat": "duels", "goals": [10, 14], "dp": 400},
    {"id": "w_win", "text": "Gana %d duelos", "stat": "won", "goals": [5, 8], "dp": 500},
    {"id": "w_damage", "text": "Inflige %d de daño en total", "stat": "damage_dealt", "goals": [30000, 45000], "dp": 450},
    {"id": "w_packs", "text": "Abre %d sobres", "stat": "packs", "goals": [3, 5], "dp": 400},
    {"id": "w_summon", "text": "Invoca %d monstruos", "stat": "summons", "goals": [25, 35], "dp": 400},
    {"id": "w_activate", "text": "Activa %d cartas Mágicas o Trampas", "stat": "activations", "goals": [20, 30], "dp": 420},
    {"id": "w_fusion", "text": "Haz %d Invocaciones por Fusión", "stat": "fusions", "goals": [3, 5], "dp": 480},
    {"id": "w_ritual", "text": "Haz %d Invocaciones por Ritual", "stat": "rituals", "goals": [2, 3], "dp": 500},
    {"id": "w_destroy", "text": "Destruye %d cartas del rival", "stat": "cards_destroyed", "goals": [30, 45], "dp": 420}
  ])");
  return rows;
}

Record Missions::def(const std::string& id) {
  for (const Record* table : {&DAILY(), &WEEKLY()})
    for (const Record& row : *table)
      if (row["id"] == id) return row;
  return Record::object();
}

static int64_t floor_div(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t Missions::today() {
  const int64_t now = Clock::unix_time();
  // The zone offset of this moment, so the day changes at local midnight (summer time too).
  std::time_t t = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&t, &local);
  return floor_div(now + static_cast<int64_t>(local.tm_gmtoff), 86400);
}

int64_t Missions::week_of(int64_t day) {
  return floor_div(day + 3, 7);
}
