#include "modes/tournament.h"

const Record& Tournament::ROUND_NAMES() {
  static const Record names = {"Cuartos de final", "Semifinal", "La final"};
  return names;
}

const Record& Tournament::CUPS() {
  static const Record rows = *parse_record(R"([
    {"id": "bronze", "name": "Copa de Bronce", "color": "#c27a3a", "skill": [0.32, 0.6],
     "tier": [0, 3], "dp": [100, 160, 300], "lp": 8000, "card_rarity": "RARE", "cosmetic": "",
     "desc": "Para estrenarte: rivales accesibles."},
    {"id": "silver", "name": "Copa de Plata", "color": "#b8c4d8", "skill": [0.52, 0.8],
     "tier": [2, 5], "dp": [200, 320, 550], "lp": 8000, "card_rarity": "SUPER", "cosmetic": "",
     "desc": "Rivales con mazos afinados."},
    {"id": "gold", "name": "Copa de Oro", "color": "#f0c040", "skill": [0.74, 1.0],
     "tier": [4, 8], "dp": [320, 500, 900], "lp": 9000, "card_rarity": "ULTRA", "cosmetic": "",
     "desc": "Los mejores duelistas del reino."}
  ])");
  return rows;
}

const Record& Tournament::cup(const std::string& id) {
  for (const Record& c : CUPS())
    if (c["id"] == id) return c;
  return CUPS()[0];
}

bool Tournament::is_cup(const std::string& id) {
  for (const Record& c : CUPS())
    if (c["id"] == id) return true;
  return false;
}
