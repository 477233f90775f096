#include "modes/league.h"

#include <algorithm>

#include "engine/base/translation.h"

const Record& League::RANKS() {
  static const Record rows = *parse_record(R"([
    {"name": "Bronce", "pl": 0, "dp": 0, "tier": 0, "skill": 0.4, "color": "#b0763a"},
    {"name": "Plata", "pl": 300, "dp": 150, "tier": 1, "skill": 0.5, "color": "#b8c0c8"},
    {"name": "Oro", "pl": 700, "dp": 300, "tier": 3, "skill": 0.6, "color": "#e3b836"},
    {"name": "Platino", "pl": 1200, "dp": 500, "tier": 4, "skill": 0.72, "color": "#6fd6d0"},
    {"name": "Diamante", "pl": 1800, "dp": 800, "tier": 6, "skill": 0.82, "color": "#6fa8ff"},
    {"name": "Maestro", "pl": 2500, "dp": 1200, "tier": 7, "skill": 0.92, "color": "#c07dff"},
    {"name": "Leyenda", "pl": 3500, "dp": 2000, "tier": 8, "skill": 1.0, "color": "#ff7a59"}
  ])");
  return rows;
}

const Record& League::QUESTS() {
  static const Record rows = *parse_record(R"([
    {"id": "l_play", "text": "Juega %d duelos de Liga", "stat": "league_duels", "goals": [3, 5], "dp": 250},
    {"id": "l_win", "text": "Gana %d duelos de Liga", "stat": "league_wins", "goals": [2, 4], "dp": 300},
    {"id": "l_pl", "text": "Gana %d PL en total", "stat": "league_pl_gain", "goals": [75, 150], "dp": 300},
    {"id": "l_streak", "text": "Encadena %d victorias seguidas", "stat": "", "goals": [2, 3], "dp": 350}
  ])");
  return rows;
}

Record League::quest_def(const std::string& id) {
  for (const Record& q : QUESTS())
    if (q["id"] == id) return q;
  return Record::object();
}

int League::rank_of(int64_t pl) {
  int rank = 0;
  for (int i = 0; i < RANK_COUNT; ++i)
    if (pl >= RANKS()[i]["pl"].get<int64_t>()) rank = i;
  return rank;
}

std::string League::rank_name(int index) {
  return tr(RANKS()[std::clamp(index, 0, RANK_COUNT - 1)]["name"].get<std::string>());
}

std::string League::rank_color(int index) {
  return RANKS()[std::clamp(index, 0, RANK_COUNT - 1)]["color"].get<std::string>();
}
