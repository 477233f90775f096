#include "modes/bosses.h"

const Record& Bosses::LIST() {
  static const Record rows = *parse_record(R"([
    {"id": "ignarok", "name": "Ignarok", "title": "Señor de las Brasas", "color": "#e0572a", "theme": 0, "tier": 6,
     "lp": 12000, "skill": 0.6, "dp": 500, "cosmetic": "",
     "desc": "Un coloso de lava que arde más cuanto más lo golpeas.",
     "phases": [
       {"at": 0.66, "atk": 300, "burn": 0, "regen": 0, "draw": 0, "name": "Brasas vivas", "text": "Sus monstruos ganan +300 ATK."},
       {"at": 0.33, "atk": 300, "burn": 300, "regen": 0, "draw": 0, "name": "Erupción", "text": "+300 ATK más y te quema 300 LP cada turno suyo."}]},
    {"id": "thalassa", "name": "Thalassa", "title": "Reina Abisal", "color": "#2f8fd0", "theme": 1, "tier": 6,
     "lp": 14000, "skill": 0.7, "dp": 700, "cosmetic": "",
     "desc": "Las mareas curan sus heridas mientras la corriente te arrastra.",
     "phases": [
       {"at": 0.66, "atk": 0, "burn": 0, "regen": 500, "draw": 0, "name": "Marea alta", "text": "Recupera 500 LP al empezar su turno."},
       {"at": 0.33, "atk": 0, "burn": 0, "regen": 300, "draw": 1, "name": "Remolino", "text": "Recupera 300 LP más y roba 1 carta extra por turno."}]},
    {"id": "volthar", "name": "Volthar", "title": "Tirano Mecánico", "color": "#9aa4b4", "theme": 6, "tier": 7,
     "lp": 17000, "skill": 0.8, "dp": 900, "cosmetic": "",
     "desc": "Una fortaleza de engranajes que se reconfigura en combate.",
     "phases": [
       {"at": 0.66, "atk": 0, "burn": 0, "regen": 0, "draw": 1, "name": "Sobrecarga", "text": "Roba 1 carta extra por turno."},
       {"at": 0.33, "atk": 500, "burn": 0, "regen": 0, "draw": 1, "name": "Modo asalto", "text": "+500 ATK y otra carta extra por turno."}]},
    {"id": "nyxara", "name": "Nyxara", "title": "Eclipse Eterno", "color": "#7a4ad0", "theme": 5, "tier": 7,
     "lp": 20000, "skill": 0.9, "dp": 1100, "cosmetic": "",
     "desc": "La oscuridad que devora la luz de cada duelista.",
     "phases": [
       {"at": 0.66, "atk": 0, "burn": 500, "regen": 0, "draw": 1, "name": "Penumbra", "text": "Roba 1 carta extra por turno y te quita 500 LP al terminar su turno."},
       {"at": 0.33, "atk": 600, "burn": 300, "regen": 400, "draw": 0, "name": "Eclipse total", "text": "+600 ATK, recupera 400 LP y 300 LP más de aura."}]},
    {"id": "zenith", "name": "Zenith", "title": "Dragón del Fin", "color": "#e0b030", "theme": 7, "tier": 8,
     "lp": 25000, "skill": 1.0, "dp": 1500, "cosmetic": "",
     "desc": "El último guardián. Nadie ha visto el final de su tercera fase.",
     "phases": [
       {"at": 0.66, "atk": 300, "burn": 0, "regen": 0, "draw": 1, "name": "Despertar", "text": "+300 ATK y roba 1 carta extra por turno."},
       {"at": 0.33, "atk": 600, "burn": 400, "regen": 500, "draw": 0, "name": "El Fin", "text": "+600 ATK, recupera 500 LP y te quema 400 LP por turno."}]}
  ])");
  return rows;
}

Record Bosses::get_boss(const std::string& id) {
  const int i = index_of(id);
  return i < 0 ? Record::object() : LIST()[i];
}

int Bosses::index_of(const std::string& id) {
  for (size_t i = 0; i < LIST().size(); ++i)
    if (LIST()[i]["id"] == id) return static_cast<int>(i);
  return -1;
}
