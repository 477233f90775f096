/*
 * Turns card records into CardData values and back, checks them, and builds the texts shown for a
 * card. Loading goes through from_dict, which never stops on a bad value: it appends a message to
 * the caller's list and carries on with a fallback, while range and completeness rules are left to
 * validate(). The enum tables in the header drive both directions, keys for records and Spanish
 * names for display. The display texts are worked out on each call from the stored Spanish fields,
 * the current locale, the effect catalog and the installed card database, so nothing derived is
 * kept in the object.
 */
#include "cards/card_data.h"

#include "cards/card_db.h"
#include "cards/card_names.h"
#include "cards/effect_catalog.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

namespace {

// Stats and levels are read wide so validate() can still see a bad value.
constexpr int64_t WIDE = 1000000000;

// Linear scan from value to key. The view refers to the static table's text, so it stays valid
// after the call.
template <typename E, size_t N>
std::string_view key_in(const KeyMap<E, N>& map, E v) {
  for (const auto& [k, val] : map)
    if (val == v) return k;
  return "";
}

template <typename E, size_t N>
std::string_view name_in(const NameMap<E, N>& map, E v) {
  for (const auto& [val, n] : map)
    if (val == v) return n;
  return "";
}

// The match is exact, including case: "spell" is found in KIND_KEYS, "Spell" gives nullopt.
template <typename E, size_t N>
std::optional<E> value_in(const KeyMap<E, N>& map, std::string_view key) {
  for (const auto& [k, v] : map)
    if (k == key) return v;
  return std::nullopt;
}

// A text field; texts no longer in bytes than the cap in characters need no cutting.
std::string text_field(const Record& r, std::string_view key, size_t max_chars) {
  const Record* v = find_key(r, key);
  if (v && v->is_string()) {
    const std::string& s = v->get_ref<const std::string&>();
    if (s.size() <= max_chars) return s;
  }
  // Reached for a missing key, a value that is not text, or a text with more bytes than the cap.
  return get_str(r, key, "", max_chars);
}

std::string field_text(const Record& r, std::string_view key) {
  const Record* v = find_key(r, key);
  return v ? CardData::key_text(*v) : std::string();
}

// substr shortens the count to what is there, so a text shorter than the prefix just compares
// unequal.
bool starts_with(std::string_view s, std::string_view p) {
  return s.substr(0, p.size()) == p;
}
bool ends_with(std::string_view s, std::string_view p) {
  // The length test has to come first: the sizes are unsigned, so a shorter s would wrap the
  // subtraction and make substr throw.
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// These are matched against stored Spanish card texts and also passed to the translator, so a
// changed character breaks both uses. RITUAL_HEAD must remain the exact beginning of
// RITUAL_TEMPLATE.
constexpr std::string_view FUSION_TAIL = ". Solo puede ser Invocada por Fusión.";
constexpr std::string_view RITUAL_HEAD = "Solo puede ser Invocada por Ritual con \"";
constexpr std::string_view RITUAL_TEMPLATE =
    "Solo puede ser Invocada por Ritual con \"%s\". Debes tributar monstruos cuyo Nivel total sea "
    "%d o más.";

}  // namespace

std::string CardData::key_text(const Record& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return "";
  if (v.is_number_integer() || v.is_number_unsigned()) return dump_record(v);
  // A whole float is written as an integer, so 12.0 gives "12"; 1.5 falls through to the dump.
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (d == static_cast<double>(static_cast<int64_t>(d)) && d > -1e15 && d < 1e15)
      return std::to_string(static_cast<int64_t>(d));
  }
  return dump_record(v);
}

// A new enum value needs an entry in its key table and its name table, otherwise these overloads
// return an empty view for it.
std::string_view CardData::key_of(Kind v) {
  return key_in(KIND_KEYS, v);
}
std::string_view CardData::key_of(Frame v) {
  return key_in(FRAME_KEYS, v);
}
std::string_view CardData::key_of(SpellTrapType v) {
  return key_in(TYPE_KEYS, v);
}
std::string_view CardData::key_of(Attribute v) {
  return key_in(ATTRIBUTE_KEYS, v);
}
std::string_view CardData::key_of(Race v) {
  return key_in(RACE_KEYS, v);
}
std::string_view CardData::key_of(Rarity v) {
  return key_in(RARITY_KEYS, v);
}
std::string_view CardData::name_of(Kind v) {
  return name_in(KIND_NAMES, v);
}
std::string_view CardData::name_of(Frame v) {
  return name_in(FRAME_NAMES, v);
}
std::string_view CardData::name_of(SpellTrapType v) {
  return name_in(TYPE_NAMES, v);
}
std::string_view CardData::name_of(Attribute v) {
  return name_in(ATTRIBUTE_NAMES, v);
}
std::string_view CardData::name_of(Race v) {
  return name_in(RACE_NAMES, v);
}
std::string_view CardData::name_of(Rarity v) {
  return name_in(RARITY_NAMES, v);
}
// The reverse look-ups need separate names because they all take the same argument type, and keys
// such as "normal" and "ritual" occur in more than one table.
std::optional<Kind> CardData::kind_of(std::string_view k) {
  return value_in(KIND_KEYS, k);
}
std::optional<Frame> CardData::frame_of(std::string_view k) {
  return value_in(FRAME_KEYS, k);
}
std::optional<SpellTrapType> CardData::type_of(std::string_view k) {
  return value_in(TYPE_KEYS, k);
}
std::optional<Attribute> CardData::attribute_of(std::string_view k) {
  return value_in(ATTRIBUTE_KEYS, k);
}
std::optional<Race> CardData::race_of(std::string_view k) {
  return value_in(RACE_KEYS, k);
}
std::optional<Rarity> CardData::rarity_of(std::string_view k) {
  return value_in(RARITY_KEYS, k);
}

CardData CardData::from_dict(const Record& r, std::vector<std::string>& errors) {
  CardData c;
  c.id = field_text(r, "id");
  // The label opens every look-up message of this card; "?" marks a record with no id key at all.
  const std::string label = "carta '" + (find_key(r, "id") ? c.id : std::string("?")) + "'";
  c.name_raw = text_field(r, "name", 1000);
  c.text = text_field(r, "text", 20000);
  c.effect_id = text_field(r, "effect_id", 200);
  // A script that is not an object leaves fx null and adds no message. The record is copied once
  // here and then shared read-only.
  if (const Record* s = find_key(r, "script"); s && s->is_object())
    c.fx = std::make_shared<const Record>(*s);
  c.text_en = text_field(r, "text_en", 20000);
  c.effect_value = static_cast<int>(get_int(r, "effect_value", 0, -WIDE, WIDE));
  c.art_path = text_field(r, "art", 1000);
  // Kind has no silent default: a missing key reads as empty text, which is not in the table, so
  // it adds an error and the card continues as a monster.
  c.kind = lookup(KIND_KEYS, field_text(r, "kind"), label + " (kind)", errors, Kind::MONSTER);
  // A missing rarity quietly means common; only a present but unknown one is reported.
  const Record* rar = find_key(r, "rarity");
  c.rarity = lookup(RARITY_KEYS, rar ? key_text(*rar) : "common", label + " (rarity)", errors,
                    Rarity::COMMON);
  // The limit is set here, not taken from the record.
  c.limit = 3;
  // Gives the default for a missing key without an error, while a present but unknown key still
  // reaches lookup and is reported.
  auto keyed = [&](std::string_view key, std::string_view def) {
    const Record* v = find_key(r, key);
    return v ? key_text(*v) : std::string(def);
  };
  if (c.kind == Kind::MONSTER) {
    c.frame =
        lookup(FRAME_KEYS, keyed("frame", "normal"), label + " (frame)", errors, Frame::NORMAL);
    c.attribute = lookup(ATTRIBUTE_KEYS, keyed("attribute", "none"), label + " (attribute)", errors,
                         Attribute::NONE);
    c.race = lookup(RACE_KEYS, keyed("race", "none"), label + " (race)", errors, Race::NONE);
    c.level = static_cast<int>(get_int(r, "level", 0, -WIDE, WIDE));
    c.atk = static_cast<int>(get_int(r, "atk", 0, -WIDE, WIDE));
    c.def = static_cast<int>(get_int(r, "def", 0, -WIDE, WIDE));
    // Materials are read for Fusion frames only; on other frames the key is ignored.
    if (c.frame == Frame::FUSION)
      for (const Record& m : get_arr(r, "materials", 16)) c.materials.push_back(key_text(m));
  } else {
    c.spell_trap_type = lookup(TYPE_KEYS, keyed("type", "normal"), label + " (type)", errors,
                               SpellTrapType::NORMAL);
    c.ritual_id = field_text(r, "ritual_id");
  }
  return c;
}

Record CardData::to_dict() const {
  Record r = Record::object();
  r["id"] = id;
  r["name"] = name_raw;
  r["kind"] = std::string(key_of(kind));
  r["text"] = text;
  r["limit"] = limit;
  r["rarity"] = std::string(key_of(rarity));
  if (!effect_id.empty()) r["effect_id"] = effect_id;
  if (effect_value > 0) r["effect_value"] = effect_value;
  // An empty script is left out. Reading the record back then gives a null fx, and script() still
  // returns an empty object.
  if (fx && !fx->empty()) r["script"] = *fx;
  if (!text_en.empty()) r["text_en"] = text_en;
  if (!art_path.empty()) r["art"] = art_path;
  if (is_monster()) {
    r["frame"] = std::string(key_of(frame));
    r["attribute"] = std::string(key_of(attribute));
    r["race"] = std::string(key_of(race));
    r["level"] = level;
    r["atk"] = atk;
    r["def"] = def;
    if (!materials.empty()) r["materials"] = materials;
  } else {
    r["type"] = std::string(key_of(spell_trap_type));
    if (!ritual_id.empty()) r["ritual_id"] = ritual_id;
  }
  return r;
}

// Fields are listed by hand, so a new one must be added here or edits will not carry it over. The
// id stays, as it is what other cards and the database refer to.
void CardData::copy_from(const CardData& o) {
  kind = o.kind;
  name_raw = o.name_raw;
  text = o.text;
  limit = o.limit;
  rarity = o.rarity;
  effect_id = o.effect_id;
  effect_value = o.effect_value;
  fx = o.fx;
  text_en = o.text_en;
  art_path = o.art_path;
  frame = o.frame;
  attribute = o.attribute;
  race = o.race;
  level = o.level;
  atk = o.atk;
  def = o.def;
  materials = std::vector<std::string>(o.materials);
  spell_trap_type = o.spell_trap_type;
  ritual_id = o.ritual_id;
}

std::string CardData::card_name() const {
  return CardNames::localized(name_raw);
}

const Record& CardData::script() const {
  // Static, so the returned reference stays valid for cards without a script. For the others it
  // lasts only while some holder keeps that fx alive, and copy_from may drop it.
  static const Record EMPTY = Record::object();
  return fx ? *fx : EMPTY;
}

int CardData::tribute_count() const {
  if (!is_monster() || frame == Frame::FUSION || frame == Frame::RITUAL) return 0;
  // The higher bound is tested first; the other way round, level 8 would stop at 1 tribute.
  if (level >= 7) return 2;
  if (level >= 5) return 1;
  return 0;
}

std::string CardData::type_line() const {
  // Before translation, a Dragon with the effect frame gives "[Dragón / Efecto]".
  if (is_monster()) return fmt("[%s / %s]", tr(name_of(race)), tr(name_of(frame)));
  const std::string head = kind == Kind::SPELL ? tr("Carta Mágica") : tr("Carta de Trampa");
  return head + " " + tr(name_of(spell_trap_type));
}

std::string CardData::stats_line() const {
  if (!is_monster()) return "";
  return trf("Nivel %d     ATK %d     DEF %d", level, atk, def);
}

std::string CardData::display_text() const {
  const std::string& loc = Translation::locale();
  // Scripted cards skip all the rebuilding below: any locale but "es" gets the English text if
  // there is one, else the Spanish.
  if (effect_id == "script") return (loc != "es" && !text_en.empty()) ? text_en : text;
  if (loc == "es") return text;
  const bool builtin = !effect_id.empty() && EffectCatalog::known(effect_id);
  // Only a text identical to the catalog's own Spanish wording for this effect and value is
  // replaced by the catalog's display version; a hand-written text goes on to the later cases.
  if (builtin && text == EffectCatalog::text_for(effect_id, EffectCatalog::value_of(*this)))
    return EffectCatalog::text_for_display(effect_id, EffectCatalog::value_of(*this));
  std::shared_ptr<CardDB> db = CardDB::installed();
  // The whole text is rebuilt from the materials, as "A" + "B" followed by the translated tail. A
  // material not found in the database shows its stored string instead.
  if (is_extra_deck() && !materials.empty() && ends_with(text, FUSION_TAIL)) {
    std::string out;
    for (const std::string& m : materials) {
      const CardData* mc = db ? db->get_card(m) : nullptr;
      if (!out.empty()) out += " + ";
      out += "\"" + (mc ? mc->card_name() : m) + "\"";
    }
    return out + tr(FUSION_TAIL);
  }
  if (is_monster() && frame == Frame::RITUAL && starts_with(text, RITUAL_HEAD)) {
    std::string spell;
    if (db) {
      // Finds the spell that points to this monster through ritual_id. The first match in database
      // order wins; with no match the quotes in the sentence stay empty.
      for (const std::string& sid : db->ids()) {
        const CardData* s = db->get_card(sid);
        if (s && !s->is_monster() && s->ritual_id == id) {
          spell = s->card_name();
          break;
        }
      }
    }
    std::string out = trf(RITUAL_TEMPLATE, spell, level);
    // The effect's sentence is appended because the rebuilt summoning line replaced the whole
    // stored text.
    if (builtin)
      out += " " + EffectCatalog::text_for_display(effect_id, EffectCatalog::value_of(*this));
    return out;
  }
  return tr(text);
}

std::vector<std::string> CardData::validate() const {
  // Checks do not stop at the first problem, so one call can report several.
  std::vector<std::string> p;
  if (id.empty()) p.push_back("falta el id");
  if (Utf8::trim(card_name()).empty()) p.push_back("falta el nombre");
  if (Utf8::trim(text).empty()) p.push_back("falta el texto");
  if (limit < 0 || limit > 3) p.push_back("limit debe estar entre 0 y 3");
  if (is_monster()) {
    if (level < 1 || level > 12)
      p.push_back(trf("el nivel debe estar entre 1 y 12 (es %d)", level));
    if (atk < 0 || def < 0) p.push_back("ATK y DEF no pueden ser negativos");
    // The remainder keeps the sign in C++, so -50 passes this check and -5 fails it as well as the
    // one above.
    if (atk % 10 != 0 || def % 10 != 0) p.push_back("ATK y DEF deben ser múltiplos de 10");
    if (attribute == Attribute::NONE) p.push_back("un monstruo necesita attribute");
    if (race == Race::NONE) p.push_back("un monstruo necesita race");
    if (frame == Frame::FUSION && (materials.size() < 2 || materials.size() > 3))
      p.push_back(tr("una carta de Fusión necesita 2 o 3 materiales"));
  } else if (effect_id == "ritual_summon" && ritual_id.empty()) {
    // Tied to the effect id, not to the spell type: a card of type "ritual" with another effect
    // passes without a ritual_id.
    p.push_back(tr("una Mágica de Ritual necesita ritual_id"));
  }
  return p;
}
