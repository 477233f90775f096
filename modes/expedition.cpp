/*
 * Holds the fixed tables of the expedition and rebuilds a saved section into one the rules can
 * walk. sanitize() starts from the default section and copies over only the values that pass,
 * handing the run to clean_run(). That one needs a valid map first, because the path, the open
 * node and its pending choice are all checked against it. The tables serve as whitelists: node
 * types, bosses, relics and events in a save must be found in them. Card ids are judged by the
 * caller's check instead.
 */
#include "modes/expedition.h"

#include <algorithm>

// These strings are what a map stores under "t". The names and colours below are matched by
// position, so a new type needs an entry at the same index in all three tables.
const Record& Expedition::TYPES() {
  static const Record v = {"duel", "elite", "event", "shop", "rest", "treasure", "boss"};
  return v;
}

const Record& Expedition::TYPE_NAMES() {
  static const Record v = {"Duelo", "Élite", "Evento", "Tienda", "Descanso", "Tesoro", "JEFE"};
  return v;
}

const Record& Expedition::TYPE_COLORS() {
  static const Record v = {"#c0392b", "#e08a1e", "#8e44ad", "#27ae60",
                           "#2e86de", "#d4af37", "#7a1010"};
  return v;
}

const Record& Expedition::BOSS_IDS() {
  static const Record v = {"ignarok", "thalassa", "volthar"};
  return v;
}

// Bonus keys are read in different places: "mods" by player_mods(), "lives" once by give_relic(),
// and "gold", "discount" and "choices" through relic_sum(). Runs store only the id, so renaming
// one drops that relic from saved runs.
const Record& Expedition::RELICS() {
  // Parsed once, on first use. The text must stay valid JSON, since the result is dereferenced
  // directly.
  static const Record rows = *parse_record(R"J([
    {"id": "amuleto", "name": "Amuleto Carmesí", "desc": "Empiezas cada duelo con +1500 LP.", "cost": 90, "rare": false, "mods": {"lp": 1500}},
    {"id": "filo", "name": "Filo Afilado", "desc": "Tus monstruos tienen +200 ATK.", "cost": 100, "rare": false, "mods": {"atk": 200}},
    {"id": "caliz", "name": "Cáliz Sanador", "desc": "Recuperas 300 LP al empezar tu turno.", "cost": 100, "rare": false, "mods": {"regen": 300}},
    {"id": "medallon", "name": "Medallón del Viajero", "desc": "+1 vida (y 1 más como máximo).", "cost": 110, "rare": false, "lives": 1},
    {"id": "bolsa", "name": "Bolsa sin Fondo", "desc": "Ganas un 40 % más de oro.", "cost": 80, "rare": false, "gold": 40},
    {"id": "brujula", "name": "Brújula del Mercader", "desc": "Las tiendas te hacen un 25 % de descuento.", "cost": 80, "rare": false, "discount": 25},
    {"id": "trebol", "name": "Trébol de Cuatro Hojas", "desc": "Al elegir una carta de premio ves 1 opción más.", "cost": 90, "rare": false, "choices": 1},
    {"id": "cristal", "name": "Cristal Doble", "desc": "Empiezas cada duelo con +2500 LP.", "cost": 150, "rare": true, "mods": {"lp": 2500}},
    {"id": "runica", "name": "Hoja Rúnica", "desc": "Tus monstruos tienen +400 ATK.", "cost": 160, "rare": true, "mods": {"atk": 400}},
    {"id": "pergamino", "name": "Pergamino Arcano", "desc": "Robas 1 carta extra al empezar tu turno.", "cost": 170, "rare": true, "mods": {"draw": 1}}
  ])J");
  return rows;
}

// "fx" is a flat list that event_choose() walks: "life", "gold" and "cards" are followed by their
// number, while "relic" and "chest" stand alone.
const Record& Expedition::EVENTS() {
  static const Record rows = *parse_record(R"J([
    {"id": "altar", "title": "Altar olvidado", "text": "Un altar susurra: «Una vida por un tesoro».",
     "opts": [{"label": "Ofrecer 1 vida", "fx": ["life", -1, "relic"]}, {"label": "Irte", "fx": []}]},
    {"id": "cofre", "title": "Cofre sospechoso", "text": "Un cofre entreabierto. Puede ser una trampa.",
     "opts": [{"label": "Abrirlo", "fx": ["chest"]}, {"label": "Dejarlo", "fx": []}]},
    {"id": "mercader", "title": "Mercader errante", "text": "Un viajero ofrece cartas sueltas por 50 de oro.",
     "opts": [{"label": "Comprar (50 oro)", "fx": ["gold", -50, "cards", 2]}, {"label": "Irte", "fx": []}]},
    {"id": "fuente", "title": "Fuente antigua", "text": "Sus aguas brillan con un fulgor tenue.",
     "opts": [{"label": "Beber", "fx": ["life", 1]}, {"label": "Llenar tu bolsa", "fx": ["gold", 45]}]},
    {"id": "duelista", "title": "Duelista herido", "text": "Un duelista te cuenta sus secretos a cambio de ayuda.",
     "opts": [{"label": "Darle 30 de oro", "fx": ["gold", -30, "cards", 1]}, {"label": "Ignorarlo", "fx": []}]}
  ])J");
  return rows;
}

// Returns a copy, or an empty object when no row matches; callers use empty() as the test for an
// unknown id.
static Record row_with_id(const Record& table, const std::string& id) {
  for (const Record& row : table)
    if (row["id"] == id) return row;
  return Record::object();
}

Record Expedition::relic(const std::string& id) {
  return row_with_id(RELICS(), id);
}
Record Expedition::event_data(const std::string& id) {
  return row_with_id(EVENTS(), id);
}

Record Expedition::empty_section() {
  return {
      {"run", Record::object()}, {"best", 0}, {"runs", 0}, {"wins", 0}, {"done", Record::array()}};
}

bool Expedition::in_list(const Record& list, const Record& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

Record Expedition::sanitize(const Record& raw, const CardCheck& known) {
  Record out = empty_section();
  if (!raw.is_object()) return out;
  out["best"] = get_int(raw, "best", 0, 0, FLOORS);
  out["runs"] = get_int(raw, "runs", 0, 0, 100000);
  out["wins"] = get_int(raw, "wins", 0, 0, 100000);
  // Keeps known bosses only, once apiece.
  for (const Record& id : get_arr(raw, "done", 64))
    if (id.is_string() && in_list(BOSS_IDS(), id) && !in_list(out["done"], id))
      out["done"].push_back(id);
  const Record run = get_obj(raw, "run");
  if (!run.empty()) out["run"] = clean_run(run, known);
  return out;
}

// A map is all or nothing: a run on a map the rules cannot walk is worse than no run.
Record Expedition::clean_map(const Record& raw) {
  // The count must match exactly, because clean_run() indexes the map with floors up to FLOORS -
  // 1.
  if (!raw.is_array() || raw.size() != FLOORS) return Record();
  for (const Record& floor : raw) {
    if (!floor.is_array() || floor.empty() || floor.size() > 3) return Record();
    for (const Record& node : floor) {
      if (!node.is_object() || !in_list(TYPES(), node.value("t", Record()))) return Record();
    }
  }
  Record map = Record::array();
  for (size_t f = 0; f < raw.size(); ++f) {
    Record floor = Record::array();
    // Links are indexes into the next floor, so with two nodes there 0 and 1 stay and 2 is
    // dropped. The last floor gets 0 here and therefore keeps no links.
    const int64_t next = f + 1 < raw.size() ? static_cast<int64_t>(raw[f + 1].size()) : 0;
    for (const Record& node : raw[f]) {
      Record links = Record::array();
      for (const Record& l : get_arr(node, "l", 16))
        if (l.is_number_integer() && l.get<int64_t>() >= 0 && l.get<int64_t>() < next)
          links.push_back(l);
      floor.push_back({{"t", node["t"]}, {"l", links}});
    }
    map.push_back(floor);
  }
  return map;
}

Record Expedition::clean_run(const Record& raw, const CardCheck& known) {
  Record map = clean_map(raw.value("map", Record()));
  if (map.is_null()) return Record::object();
  Record relics = Record::array();
  // A duplicate would count its bonus twice in the relic sums, so repeats are dropped along with
  // unknown ids.
  for (const Record& id : get_arr(raw, "relics", 64))
    if (id.is_string() && !relic(id.get<std::string>()).empty() && !in_list(relics, id))
      relics.push_back(id);
  Record cards = Record::array();
  for (const Record& id : get_arr(raw, "cards", 100000)) {
    // The cap counts kept cards, so unknown ids in the save take no place.
    if (cards.size() >= CARDS_MAX) break;
    if (id.is_string() && known(id.get<std::string>())) cards.push_back(id);
  }
  const Record* boss = find_key(raw, "boss");
  Record run;
  run["seed"] = get_int(raw, "seed", 1, INT64_MIN, INT64_MAX);
  run["floor"] = get_int(raw, "floor", 0, 0, FLOORS - 1);
  run["at"] = get_int(raw, "at", -1, -1, 2);
  run["lives"] = get_int(raw, "lives", 1, 1, 9);
  run["max_lives"] = get_int(raw, "max_lives", 3, 1, 9);
  run["gold"] = get_int(raw, "gold", 0, 0, 99999);
  run["relics"] = relics;
  run["cards"] = cards;
  run["map"] = map;
  Record path = Record::array();
  // Entry i is the node taken on floor i. The first bad entry ends the path, since skipping it
  // would shift later ones to the wrong floor: if floor 1 has two nodes, [1, 5, 0] becomes [1].
  for (const Record& p : get_arr(raw, "path", FLOORS)) {
    const size_t i = path.size();
    if (!p.is_number_integer() || p.get<int64_t>() < 0 ||
        p.get<int64_t>() >= static_cast<int64_t>(map[i].size()))
      break;
    path.push_back(p);
  }
  run["path"] = path;
  // The run starts out as standing on the map; it becomes "node" only once the saved open node
  // proves to exist.
  run["cur"] = Record::object();
  run["pending"] = Record::object();
  run["state"] = "map";
  run["boss"] =
      (boss && boss->is_string() && in_list(BOSS_IDS(), *boss)) ? *boss : Record("ignarok");
  const Record cur = get_obj(raw, "cur");
  const int64_t floor = run["floor"].get<int64_t>();
  // An open node counts only on the floor the run is on. Otherwise it is dropped and the player
  // chooses again from the map.
  if (!cur.empty() && get_int(cur, "floor", -1, -1, 99) == floor) {
    const int64_t idx = get_int(cur, "idx", -1, -1, 99);
    if (idx >= 0 && idx < static_cast<int64_t>(map[floor].size())) {
      run["cur"] = {{"floor", floor}, {"idx", idx}};
      run["state"] = "node";
      const Record* pending = find_key(raw, "pending");
      if (pending && pending->is_object())
        run["pending"] = clean_pending(*pending, map[floor][idx]["t"].get<std::string>(), known);
    }
  }
  return run;
}

// The kind is not matched against the node type, because rest_forge() puts a card choice on a rest
// node and that must survive a reload. Anything unusable turns into the fallback.
Record Expedition::clean_pending(const Record& raw, const std::string& type,
                                 const CardCheck& known) {
  const std::string kind = get_str(raw, "kind", "", 16);
  // Fighting nodes fall back to their duel, so a damaged record cannot skip the fight; other nodes
  // fall back to a rest.
  const Record fallback = (type == "duel" || type == "elite" || type == "boss")
                              ? Record{{"kind", "duel"}, {"type", type}}
                              : Record{{"kind", "rest"}};
  // The type comes from the map node, not from the saved pending record.
  if (kind == "duel") return {{"kind", "duel"}, {"type", type}};
  if (kind == "rest") return {{"kind", "rest"}};
  if (kind == "event") {
    const std::string id = get_str(raw, "id", "", 32);
    return event_data(id).empty() ? fallback : Record{{"kind", "event"}, {"id", id}};
  }
  if (kind == "cards" || kind == "relic") {
    Record choices = Record::array();
    // Bad ids are removed one by one; the fallback applies only when none are left.
    for (const Record& id : get_arr(raw, "choices", 16)) {
      if (!id.is_string()) continue;
      const bool ok =
          kind == "cards" ? known(id.get<std::string>()) : !relic(id.get<std::string>()).empty();
      if (ok) choices.push_back(id);
    }
    return choices.empty() ? fallback : Record{{"kind", kind}, {"choices", choices}};
  }
  if (kind == "shop") {
    Record stock = clean_stock(get_arr(raw, "stock", 16));
    return stock.empty() ? fallback : Record{{"kind", "shop"}, {"stock", stock}};
  }
  return fallback;
}

// Later items move up when one is dropped, and buy() addresses the stock by position in this
// cleaned list.
Record Expedition::clean_stock(const Record& raw) {
  Record stock = Record::array();
  for (const Record& item : raw) {
    if (!item.is_object()) continue;
    const std::string t = get_str(item, "t", "", 16);
    const std::string id = get_str(item, "id", "", 32);
    const bool ok = (t == "relic" && !relic(id).empty()) || t == "heal" || t == "cards";
    if (!ok) continue;
    // The quantity "n" is not narrowed here; buy() reads it with a range of 0 to 16.
    stock.push_back({{"t", t},
                     {"id", id},
                     {"cost", get_int(item, "cost", 99, 0, 9999)},
                     {"sold", get_bool(item, "sold", false)},
                     {"n", get_int(item, "n", 3, INT64_MIN, INT64_MAX)}});
  }
  return stock;
}
