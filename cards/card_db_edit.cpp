// The card database's editing side: user overrides, the baked card file and searches.
#include <algorithm>
#include <unordered_map>

#include "cards/card_db.h"
#include "cards/card_names.h"
#include "cards/effect_catalog.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/object_builder.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

namespace {

constexpr const char* SAVE_FAILED = "No se pudieron guardar las cartas editadas: %s";

bool editable(std::string_view key) {
  return std::find(CardDB::EDITABLE.begin(), CardDB::EDITABLE.end(), key) != CardDB::EDITABLE.end();
}

// What an absent key stands for when set_custom() looks for changes. Sending limit 3 for a card
// whose record has no limit therefore stores nothing.
const Record& defaults() {
  static const Record DEFAULTS = {
      {"effect_id", ""}, {"effect_value", 0}, {"limit", 3},       {"rarity", "common"},
      {"text", ""},      {"frame", "normal"}, {"type", "normal"}, {"materials", Record::array()},
      {"ritual_id", ""}};
  return DEFAULTS;
}

Record editable_fields(const Record& fields) {
  Record kept = Record::object();
  if (!fields.is_object()) return kept;
  for (auto it = fields.begin(); it != fields.end(); ++it)
    if (editable(it.key())) kept[it.key()] = it.value();
  return kept;
}

Record merged_record(const Record& base, const Record& fields) {
  Record merged = base;
  // Replaces whole values: a new materials list takes the place of the old one and is not joined
  // to it.
  for (auto it = fields.begin(); it != fields.end(); ++it) merged[it.key()] = it.value();
  const Record* v = find_key(merged, "effect_value");
  // Zero means "no value of its own", so the key is dropped. A stored 700 overridden with 0 yields
  // a record without effect_value.
  if (!v || as_num(*v, 0, -1e18, 1e18) == 0) merged.erase("effect_value");
  return merged;
}

// Object keys sorted, as the files a person may compare are written.
std::string sorted_json(const Record& r, int indent) {
  // nlohmann::json keeps object keys in a sorted map, so parsing the text again sorts every level.
  // The replace handler in the dump below substitutes invalid UTF-8 instead of throwing.
  nlohmann::json j = nlohmann::json::parse(dump_record(r), nullptr, false);
  return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <size_t N>
bool listed(const std::array<std::string_view, N>& a, std::string_view key) {
  return std::find(a.begin(), a.end(), key) != a.end();
}

}  // namespace

void CardDB::_load_custom() {
  _custom = Record::object();
  _inactive = Record::object();
  _custom_unreadable = false;
  if (!_custom_enabled || _locked || !Files::exists(_custom_path)) return;
  std::string text;
  std::optional<Record> file;
  if (Files::read(_custom_path, text).empty()) file = parse_object(text);
  if (!file) {
    // The next write moves this file aside first: it may hold every edit the player made.
    _custom_unreadable = true;
    Log::warn("CardDB: ", fmt("no se pudieron leer las cartas editadas (%s)", _custom_path));
    return;
  }
  // Both tables are built through an index, so a large file loads in linear time.
  ObjectBuilder active, inactive;
  for (auto it = file->begin(); it != file->end(); ++it) {
    // A legacy key becomes active under its current id, and that is the id the next save writes.
    const std::string id = migrate_id(it.key());
    // Entries for cards this data lacks (the fixture, an update without them) or that the
    // current data refuses stay in the file as they are; they just do not apply.
    if (!has_card(id) || !it.value().is_object()) {
      inactive.set(it.key(), it.value());
      continue;
    }
    Record kept = editable_fields(it.value());
    if (kept.empty()) continue;
    // Entries apply in file order, so the recipe check of a later one sees the cards as earlier
    // ones left them.
    if (!_apply(id, kept).empty()) {
      inactive.set(it.key(), it.value());
      continue;
    }
    active.set(id, std::move(kept));
  }
  _custom = active.take();
  _inactive = inactive.take();
}

// Drops the kept entries that stand for this card, by its own id or a legacy one. If legacy "a"
// maps to "b", editing "b" removes "a"; otherwise the next load would migrate "a" and apply it to
// "b" as well.
void CardDB::_forget_inactive(const std::string& id) {
  for (auto it = _inactive.begin(); it != _inactive.end();)
    it = (it.key() == id || migrate_id(it.key()) == id) ? _inactive.erase(it) : std::next(it);
}

// Rebuilds the card from its stored record plus fields, so an earlier override is replaced, not
// extended: after {atk}, applying {def} puts atk back to the stored value. The live card is
// touched after the last check, so a refusal leaves it as it was.
std::string CardDB::_apply(const std::string& id, const Record& fields) {
  const Record* stored = base_record(id);
  auto live = _cards.find(id);
  if (!stored || live == _cards.end()) return tr("No existe esa carta");
  std::vector<std::string> errs;
  CardData next = CardData::from_dict(merged_record(*stored, fields), errs);
  // A card that was loaded despite such errors can be edited just when the new fields cure them.
  if (!errs.empty()) return errs.front();
  std::vector<std::string> base_errs;
  const CardData base = CardData::from_dict(*stored, base_errs);
  // The two flags differ on frames: a monster going from normal to effect is still same_class, yet
  // counts as class_changed and must pass the tests below.
  const bool same_class =
      base.kind == next.kind && (base.is_monster() || base.spell_trap_type == next.spell_trap_type);
  const bool class_changed = base.kind != next.kind ||
                             (next.is_monster() && next.frame != base.frame) ||
                             (!next.is_monster() && next.spell_trap_type != base.spell_trap_type);
  if (class_changed) {
    if (EffectCatalog::locked(&base)) return tr("Esta carta no se puede cambiar de tipo");
    if (next.is_monster() && !listed(MONSTER_FRAMES, CardData::key_of(next.frame)))
      return tr("Ese marco de monstruo no está disponible");
    if (!next.is_monster()) {
      const std::string_view type = CardData::key_of(next.spell_trap_type);
      const bool ok = next.is_spell() ? listed(SPELL_TYPES, type) : listed(TRAP_TYPES, type);
      if (!ok) return tr("Ese tipo de carta no está disponible");
    }
  }
  std::vector<std::string> problems = next.validate();
  if (!problems.empty()) return problems.front();
  if (std::string r = check_recipe(next); !r.empty()) return r;
  if (std::string r = EffectCatalog::check(next, base.effect_id, same_class); !r.empty()) return r;
  // Copies into the existing object rather than swapping the pointer, so those holding get_card()
  // or card_ptr() results see the edit.
  live->second->copy_from(next);
  return "";
}

std::string CardDB::set_custom(const std::string& id, const Record& fields, bool save) {
  if (_locked) return tr("Esta copia está bloqueada: no se pueden editar las cartas");
  const Record* stored = base_record(id);
  if (!stored) return tr("No existe esa carta");
  // From here fields are narrowed to the difference from the stored record. They are the card's
  // whole override: a key edited earlier but not sent now returns to its stored value.
  Record kept = editable_fields(fields);
  if (const Record* v = find_key(kept, "effect_value")) {
    std::string effect = get_str(*stored, "effect_id", "");
    if (const Record* e = find_key(kept, "effect_id")) effect = CardData::key_text(*e);
    // A value equal to the effect's default is turned into 0. If that default is 500, sending 500
    // becomes 0, which is no change for a record without effect_value and removes the key from one
    // that has another value.
    if (v->is_number() &&
        as_int(*v, 0, INT32_MIN, INT32_MAX) == EffectCatalog::default_value(effect))
      kept["effect_value"] = 0;
  }
  if (const Record* n = find_key(kept, "name"); n && n->is_string()) {
    const std::string stored_name = get_str(*stored, "name", "");
    // A form may send back the translated name unchanged; putting the stored name in its place
    // keeps the translation from being saved as an edit.
    if (n->get<std::string>() == CardNames::localized(stored_name)) kept["name"] = stored_name;
  }
  Record diff = Record::object();
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    const Record* was = find_key(*stored, it.key());
    if (!was) was = find_key(defaults(), it.key());
    // A key with neither a stored value nor a default, such as a missing atk, counts as changed.
    if (!was || !(*was == it.value())) diff[it.key()] = it.value();
  }
  // Applied before anything is recorded, so a refused edit leaves both override tables unchanged.
  if (std::string refused = _apply(id, diff); !refused.empty()) return refused;
  _forget_inactive(id);
  if (diff.empty())
    _custom.erase(id);
  else
    _custom[id] = diff;
  // A failed write returns its reason but does not undo the edit in memory. With save false,
  // flush_custom() can write several edits at once.
  return save ? _save_custom() : "";
}

std::string CardDB::flush_custom() {
  if (_locked) return "";
  return _save_custom();
}

std::string CardDB::clear_custom(const std::string& id) {
  if (_locked || !has_card(id)) return "";
  // With no fields, the card is rebuilt from the stored record alone.
  _apply(id, Record::object());
  _custom.erase(id);
  _forget_inactive(id);
  return _save_custom();
}

std::string CardDB::_save_custom() {
  // Reported as success, so with overrides switched off set_custom() still changes the card in
  // memory.
  if (!_custom_enabled) return "";
  // If the file has gone since it was loaded there is nothing to move. When the move fails the
  // flag stays set, and the next save tries again.
  if (_custom_unreadable && Files::exists(_custom_path)) {
    const std::string moved = AtomicFile::move_aside(_custom_path);
    // Never write over a file that could not be moved away.
    if (moved.empty())
      return trf(SAVE_FAILED, tr("no se pudo apartar el archivo ilegible de cartas editadas"));
    Log::warn("CardDB: ", fmt("cartas editadas ilegibles apartadas en %s", moved));
  }
  // Cleared so that later saves do not move aside the readable file written below.
  _custom_unreadable = false;
  ObjectBuilder entries;
  for (auto it = _inactive.begin(); it != _inactive.end(); ++it) entries.set(it.key(), it.value());
  for (auto it = _custom.begin(); it != _custom.end(); ++it) entries.set(it.key(), it.value());
  const Record file = entries.take();
  const std::string reason = AtomicFile::write(_custom_path, sorted_json(file, 2) + "\n");
  if (reason.empty()) return "";
  return trf(SAVE_FAILED, reason);
}

bool CardDB::has_custom(const std::string& id) const {
  return _custom.contains(id);
}

Record CardDB::custom_fields(const std::string& id) const {
  const Record* f = find_key(_custom, id);
  return f ? *f : Record::object();
}

std::string CardDB::baked_json() const {
  std::optional<Record> file = read_json(_card_file.empty() ? DATA_PATH : _card_file);
  // Starting from the whole file keeps its other top-level keys; the cards list alone is replaced.
  // It is rebuilt from _order, so repeated and non-object entries are left out.
  Record out = (file && file->is_object()) ? *file : Record::object();
  // One look-up table for the overrides: searching the ordered object per card would cost
  // cards x overrides comparisons.
  std::unordered_map<std::string_view, const Record*> overrides;
  for (auto it = _custom.begin(); it != _custom.end(); ++it)
    overrides.emplace(it.key(), &it.value());
  // Cards without an override still go through merged_record(), which strips a zero effect_value
  // from them too.
  const Record none = Record::object();
  Record cards = Record::array();
  for (const std::string& id : _order) {
    auto o = overrides.find(id);
    cards.push_back(merged_record(*base_record(id), o == overrides.end() ? none : *o->second));
  }
  out["cards"] = std::move(cards);
  return sorted_json(out, 1);
}

std::optional<CardData> CardDB::base_card(const std::string& id) const {
  const Record* stored = base_record(id);
  if (!stored) return std::nullopt;
  std::vector<std::string> errs;
  return CardData::from_dict(*stored, errs);
}

std::optional<CardData> CardDB::preview_card(const std::string& id, const Record& fields) const {
  const Record* stored = base_record(id);
  if (!stored) return std::nullopt;
  std::vector<std::string> errs;
  CardData c = CardData::from_dict(merged_record(*stored, editable_fields(fields)), errs);
  // Only reading errors count here. The validate, recipe and effect checks of _apply() are not
  // run, so set_custom() may refuse fields that preview well.
  if (!errs.empty()) return std::nullopt;
  return c;
}

std::string CardDB::check_recipe(const CardData& card) const {
  if (card.is_extra_deck()) {
    std::vector<std::string> seen;
    for (const std::string& m : card.materials) {
      const CardData* mc = get_card(m);
      // The id test matters during an edit: the live card is still the old one, so a normal
      // monster being turned into a Fusion would otherwise pass as its own material.
      if (!mc || !mc->is_monster() || m == card.id)
        return trf("Material de Fusión no válido: %s", m);
      if (mc->is_extra_deck()) return tr("Un Material no puede ser otro monstruo de Fusión");
      if (std::find(seen.begin(), seen.end(), m) != seen.end())
        return tr("Los Materiales no pueden repetirse");
      seen.push_back(m);
    }
    return "";
  }
  // A ritual target is required by this effect id, not by the card's subtype.
  if (!card.is_monster() && card.effect_id == "ritual_summon") {
    const CardData* r = get_card(card.ritual_id);
    if (!r || !r->is_monster() || r->frame != Frame::RITUAL)
      return tr("El Ritual necesita un monstruo de Ritual válido");
  }
  return "";
}

std::vector<const CardData*> CardDB::search(const Record& o) const {
  // Trimmed first, so a name of spaces becomes empty and switches the filter off.
  const std::string name = Utf8::lower(Utf8::trim(get_str(o, "name", "")));
  const std::string text = Utf8::lower(Utf8::trim(get_str(o, "text", "")));
  auto opt = [&](const char* key) -> std::optional<int64_t> {
    const Record* v = find_key(o, key);
    // An absent option gives nullopt and skips its filter, while a given 0 still filters.
    if (!v) return std::nullopt;
    return as_int(*v, 0, INT32_MIN, INT32_MAX);
  };
  const auto kind = opt("kind"), frame = opt("frame"), attribute = opt("attribute"),
             race = opt("race");
  const auto min_level = opt("min_level"), max_level = opt("max_level");
  std::vector<const CardData*> out;
  for (const std::string& id : _order) {
    const CardData* c = get_card(id);
    // A card passes if either its displayed name or its raw name contains the search text.
    if (!name.empty() && Utf8::lower(c->card_name()).find(name) == std::string::npos &&
        Utf8::lower(c->name_raw).find(name) == std::string::npos)
      continue;
    if (!text.empty() && Utf8::lower(c->text).find(text) == std::string::npos) continue;
    if (kind && enum_value(c->kind) != *kind) continue;
    if (frame && (!c->is_monster() || enum_value(c->frame) != *frame)) continue;
    if (attribute && enum_value(c->attribute) != *attribute) continue;
    if (race && enum_value(c->race) != *race) continue;
    // Both bounds are inclusive, so 4 and 4 finds level 4. Giving either one drops spells and
    // traps, even with a minimum of 0.
    if (min_level && (!c->is_monster() || c->level < *min_level)) continue;
    if (max_level && (!c->is_monster() || c->level > *max_level)) continue;
    out.push_back(c);
  }
  return out;
}
