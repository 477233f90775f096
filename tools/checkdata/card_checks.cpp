/*
 * Checks a loaded card database and the JSON files behind it, returning each problem as a Spanish
 * text that names the file or card at fault. Each check stands alone and can run in any order, but
 * the database must have been loaded first, since most of them read its cards and packs rather
 * than the files. The name, migration and starter deck checks read their own table again through
 * the database and stop with a single problem when it is not an object. The fixture check loads a
 * second database of its own.
 */
#include "tools/checkdata/card_checks.h"

#include <algorithm>

#include "cards/card_db.h"
#include "cards/deck_data.h"
#include "cards/effect_catalog.h"
#include "engine/base/files.h"
#include "engine/base/rng.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

using Problems = std::vector<std::string>;

namespace {

bool in_list(const std::vector<std::string_view>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The effect ids a packaged card of this class may carry ("" is always allowed: the card's
// behaviour then comes from the rules by name or from a script yet to come).
std::string effect_problem(const CardData& c) {
  if (c.effect_id.empty()) return "";
  // "script" is settled before the catalog is asked, so such a card needs only a script; the frame
  // and group tests below do not apply to it.
  if (c.effect_id == "script") return c.script().empty() ? "efecto 'script' sin script" : "";
  if (!EffectCatalog::known(c.effect_id)) return "efecto desconocido '" + c.effect_id + "'";
  if (c.is_monster()) {
    if (c.frame == Frame::NORMAL) return "un monstruo Normal no puede tener efecto";
    const auto& g = EffectCatalog::MONSTER_GROUP;
    if (std::find(g.begin(), g.end(), c.effect_id) == g.end())
      return "efecto no apto para monstruos";
  } else if (!in_list(EffectCatalog::group(c.kind, c.spell_trap_type), c.effect_id)) {
    return "efecto no apto para este tipo de carta";
  }
  return "";
}

}  // namespace

Problems CardChecks::json_files(const CardDB& db) {
  Problems out;
  const std::string dir = Files::join(db.resource_root(), "data");
  for (const std::string& name : Files::list(dir)) {
    // The size test comes first because size() - 5 would wrap round on a shorter name.
    if (name.size() < 5 || name.substr(name.size() - 5) != ".json") continue;
    std::string text;
    const std::string path = Files::join(dir, name);
    if (std::string r = Files::read(path, text); !r.empty())
      out.push_back("data/" + name + ": " + r);
    else if (!parse_record(text))
      out.push_back("data/" + name + ": no es JSON válido");
  }
  return out;
}

Problems CardChecks::cards(const CardDB& db) {
  // Nothing is loaded here: the list starts as a copy of what the database recorded while loading.
  Problems out = db.errors();
  if (!db.has_data()) out.push_back(std::string(CardDB::DATA_PATH) + ": no hay cartas");
  return out;
}

Problems CardChecks::effects(const CardDB& db) {
  Problems out;
  for (const CardData* c : db.all()) {
    const std::string label = "carta '" + c->id + "' (" + c->name_raw + "): ";
    if (std::string p = effect_problem(*c); !p.empty()) out.push_back(label + p);
    // A value of 0 skips the range check, and an unknown id is left out because effect_problem has
    // already reported it.
    if (c->effect_value != 0 && EffectCatalog::known(c->effect_id)) {
      // The catalog check gets a copy, so the database's card stays as it was loaded.
      CardData probe = *c;
      if (std::string p = EffectCatalog::check(probe, c->effect_id); !p.empty())
        out.push_back(label + p);
    }
    if (Utf8::trim(c->text_en).empty()) out.push_back(label + "falta text_en");
    if (std::string p = db.check_recipe(*c); !p.empty()) out.push_back(label + p);
  }
  return out;
}

// Compares in both directions: each card's name_raw must be a key with a non-blank string value,
// and each key must be some card's name_raw. A renamed card therefore gives two problems, one for
// the missing new name and one for the old key left behind.
Problems CardChecks::names(const CardDB& db) {
  Problems out;
  std::optional<Record> t = db.read_json("data/nombres_es.json");
  if (!t || !t->is_object()) return {"data/nombres_es.json: debe ser un objeto"};
  std::vector<std::string> stored;
  for (const CardData* c : db.all()) {
    stored.push_back(c->name_raw);
    const Record* es = find_key(*t, c->name_raw);
    if (!es || !es->is_string() || Utf8::trim(es->get<std::string>()).empty())
      out.push_back("data/nombres_es.json: falta el nombre de '" + c->name_raw + "'");
  }
  for (auto it = t->begin(); it != t->end(); ++it)
    if (std::find(stored.begin(), stored.end(), it.key()) == stored.end())
      out.push_back("data/nombres_es.json: ninguna carta se llama '" + it.key() + "'");
  return out;
}

Problems CardChecks::migration(const CardDB& db) {
  Problems out;
  std::optional<Record> t = db.read_json(CardDB::MIGRATION_PATH);
  if (!t) return out;  // a missing table behaves as an empty one
  if (!t->is_object()) return {std::string(CardDB::MIGRATION_PATH) + ": debe ser un objeto"};
  // Only the target is tested; an old id that is still a card is not reported.
  for (auto it = t->begin(); it != t->end(); ++it) {
    const std::string to = CardData::key_text(it.value());
    if (!db.has_card(to))
      out.push_back(std::string(CardDB::MIGRATION_PATH) + ": '" + it.key() + "' apunta a '" + to +
                    "', que no existe");
  }
  return out;
}

Problems CardChecks::packs(const CardDB& db) {
  Problems out;
  int sold = 0;
  for (const PackData& p : db.packs()) {
    if (p.hidden) continue;
    ++sold;
    // A new generator with the same seed for each pack makes the result repeatable and independent
    // of the order of the packs.
    Rng rng(1);
    if (static_cast<int>(p.roll(rng, db).size()) != p.card_count)
      out.push_back("sobre '" + p.id + "': no se puede abrir");
  }
  if (sold == 0) out.push_back(std::string(CardDB::PACKS_PATH) + ": ningún sobre a la venta");
  return out;
}

Problems CardChecks::starter_deck(const CardDB& db) {
  const std::string path = "data/starter_deck.json";
  std::optional<Record> r = db.read_json(path);
  if (!r || !r->is_object()) return {path + ": debe ser un objeto"};
  Problems out;
  DeckData deck =
      DeckData::from_counts(get_str(*r, "name", "Mazo"), get_obj(*r, "main"), get_obj(*r, "extra"));
  for (const std::string& p : deck.validate_with(db)) out.push_back(path + ": " + p);
  // Kept in a local so that begin() and end() belong to the same object. Only the ids are checked,
  // not the values stored with them.
  const Record bonus = get_obj(*r, "bonus_collection");
  for (auto it = bonus.begin(); it != bonus.end(); ++it)
    if (!db.has_card(it.key()))
      out.push_back(path + ": la carta extra '" + it.key() + "' no existe");
  return out;
}

Problems CardChecks::fixture(const CardDB& db) {
  // The fixture is optional: without the file there is nothing to report.
  if (!Files::exists(Files::join(db.resource_root(), CardDB::FIXTURE_PATH))) return {};
  CardDB fx(db.resource_root(), db.user_root());
  // Set before load_all, so the setting already holds when the fixture's cards are read.
  fx.set_custom_enabled(false);
  fx.load_all(CardDB::FIXTURE_PATH);
  Problems out;
  for (const std::string& e : fx.errors())
    out.push_back(std::string(CardDB::FIXTURE_PATH) + ": " + e);
  if (!fx.has_data()) out.push_back(std::string(CardDB::FIXTURE_PATH) + ": no hay cartas");
  return out;
}
