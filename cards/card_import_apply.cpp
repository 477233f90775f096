// Applying side of the card import: row checks, overrides, the report, the template table
// and the effects help.
#include <charconv>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/card_import.h"
#include "cards/effect_catalog.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

namespace {

// One extra spelling. The enumeration is part of the match because the same word can belong to two
// of them: "ritual" is both a frame and a spell subtype.
struct Extra {
  std::string_view enumeration, value, key;
};

// Values accepted beside each enumeration's data keys and display names (normalised form).
constexpr Extra EXTRA_VALUES[] = {
    {"frame", "efecto", "effect"},
    {"frame", "fusion", "fusion"},
    {"frame", "ritual", "ritual"},
    {"frame", "normal", "normal"},
    {"type", "continua", "continuous"},
    {"type", "equipo", "equip"},
    {"type", "juego_rapido", "quick_play"},
    {"type", "campo", "field"},
    {"type", "de_campo", "field"},
    {"type", "contraefecto", "counter"},
    {"type", "normal", "normal"},
    {"type", "ritual", "ritual"},
    {"kind", "monstruo", "monster"},
    {"kind", "magica", "spell"},
    {"kind", "trampa", "trap"},
    {"kind", "spell", "spell"},
    {"kind", "trap", "trap"},
    {"kind", "monster", "monster"},
    {"rarity", "comun", "common"},
    {"rarity", "rara", "rare"},
    {"rarity", "super_rara", "super"},
    {"rarity", "ultra_rara", "ultra"},
    {"rarity", "secreta", "secret"},
    {"rarity", "dorada", "gold"},
    {"rarity", "estelar", "star"},
    {"rarity", "super", "super"},
    {"rarity", "ultra", "ultra"},
    {"rarity", "secret", "secret"},
    {"rarity", "gold", "gold"},
    {"rarity", "star", "star"},
};

// Words that clear the effect, in normalised form. A lone "-" cannot be listed here because norm()
// turns it into "_"; _effect_field() tests it on the raw text.
constexpr std::string_view NO_EFFECT[] = {"ninguno", "sin_efecto", "none"};

// Data key of v by key or display name in one enumeration's tables.
template <typename KeyTable, typename NameTable>
std::string lookup_in(const KeyTable& keys, const NameTable& names, const std::string& v) {
  // v must already be normalised. Keys are compared as they stand and take precedence over display
  // names.
  for (const auto& [key, value] : keys)
    if (key == v) return std::string(key);
  // The name table leads to a value, which the key table then turns back into its data key.
  for (const auto& [value, name] : names)
    if (CardImport::norm(name) == v)
      for (const auto& [key, kv] : keys)
        if (kv == value) return std::string(key);
  return "";
}

// Accepts an optional sign followed by digits only, so "12.5", "1e3" and a lone "-" are refused. A
// number too large for int64_t fails in from_chars and is refused as well.
bool is_whole(const std::string& s, int64_t& out) {
  if (s.empty()) return false;
  size_t start = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (start == s.size()) return false;
  for (size_t i = start; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  // from_chars understands a leading '-' but not '+', so the plus is stepped over: "+1500" is read
  // as 1500.
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

bool is_short_number(const std::string& s) {
  if (s.empty() || s.size() >= 8) return false;
  size_t start = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (start == s.size()) return false;
  for (size_t i = start; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// A missing column gives the same "" as an empty cell, which is why the checks below treat both as
// "leave this field alone".
std::string row_str(const Record& row, std::string_view key) {
  return get_str(row, key, "", 1u << 20);
}

}  // namespace

// Tries the enumeration's own tables first and the extra values only when they give nothing.
// "Juego rápido" is normalised to "juego_rapido", which the extra table maps to "quick_play". An
// enumeration name not listed here has no table and ends as "".
std::string CardImport::_enum_lookup(std::string_view enumeration, std::string_view value) {
  const std::string v = norm(value);
  std::string key;
  if (enumeration == "kind")
    key = lookup_in(CardData::KIND_KEYS, CardData::KIND_NAMES, v);
  else if (enumeration == "frame")
    key = lookup_in(CardData::FRAME_KEYS, CardData::FRAME_NAMES, v);
  else if (enumeration == "type")
    key = lookup_in(CardData::TYPE_KEYS, CardData::TYPE_NAMES, v);
  else if (enumeration == "attribute")
    key = lookup_in(CardData::ATTRIBUTE_KEYS, CardData::ATTRIBUTE_NAMES, v);
  else if (enumeration == "race")
    key = lookup_in(CardData::RACE_KEYS, CardData::RACE_NAMES, v);
  else if (enumeration == "rarity")
    key = lookup_in(CardData::RARITY_KEYS, CardData::RARITY_NAMES, v);
  if (!key.empty()) return key;
  for (const Extra& e : EXTRA_VALUES)
    if (e.enumeration == enumeration && e.value == v) return std::string(e.key);
  return "";
}

std::string CardImport::_fix_id(const std::string& id) {
  const CardDB& db = CardDB::get();
  // An id that already names a card is never padded. Otherwise "1234567" is tried as "01234567",
  // which repairs ids whose leading zeros a spreadsheet dropped.
  if (db.has_card(id) || !is_short_number(id)) return id;
  const std::string padded = std::string(8 - id.size(), '0') + id;
  // If padding finds no card either, the id is returned as given and the caller's own lookup fails
  // on it.
  return db.has_card(padded) ? padded : id;
}

std::string CardImport::_card_ref(std::string_view value) {
  const CardDB& db = CardDB::get();
  const std::string trimmed = Utf8::trim(value);
  // Ids are resolved before names: the reference goes through migration, then padding, and only if
  // no card has the result are the display names scanned.
  const std::string id = _fix_id(db.migrate_id(trimmed));
  if (db.has_card(id)) return id;
  const std::string wanted = norm(trimmed);
  // Names are compared in normalised form, so case and the folded accents do not matter. When
  // several cards share a name, the first one in the database's order is taken.
  for (const CardData* c : db.all())
    if (norm(c->card_name()) == wanted) return c->id;
  return "";
}

// Returns "" on success or the message to show. An empty cell succeeds without adding the key;
// otherwise the value must lie between 0 and 1000000000, and it is stored as a number, not as
// text.
std::string CardImport::_number_field(Record& fields, const Record& row, std::string_view key) {
  const std::string text = row_str(row, key);
  if (text.empty()) return "";
  int64_t n = 0;
  if (!is_whole(text, n) || n < 0 || n > 1000000000)
    return trf("'%s' debe ser un número entero (no %s)", key, text);
  fields[std::string(key)] = n;
  return "";
}

std::string CardImport::_effect_field(Record& fields, const CardData& card, const Record& row) {
  const std::string raw = row_str(row, "effect_id");
  // The frame is read from the fields gathered so far, so build_fields() must have handled the
  // subtype before calling this.
  if (raw.empty()) {
    // A monster made Normal by this row loses its effect.
    if (get_str(fields, "frame") == "normal" && !card.effect_id.empty()) fields["effect_id"] = "";
    return "";
  }
  const std::string v = norm(raw);
  for (std::string_view none : NO_EFFECT)
    if (v == none) {
      fields["effect_id"] = "";
      return "";
    }
  if (Utf8::trim(raw) == "-") {
    fields["effect_id"] = "";
    return "";
  }
  for (const EffectInfo& info : EffectCatalog::INFO) {
    // An entry without an id cannot be chosen by its name.
    if (info.id.empty()) continue;
    if (info.id == v || norm(info.name) == v) {
      fields["effect_id"] = std::string(info.id);
      return "";
    }
  }
  return trf("Efecto desconocido: %s", raw);
}

// Turns the filled cells of one row into override fields and stops at the first bad one, so a row
// with an error yields no fields at all. It changes neither the card nor the database;
// apply_rows() does that with the result.
Record CardImport::build_fields(const CardData& card, const Record& row) {
  Record fields = Record::object();
  auto fail = [](std::string msg) { return Record{{"error", std::move(msg)}}; };
  // An empty cell means no change, so a name or text cannot be blanked through a table.
  for (std::string_view key : {"name", "text"})
    if (!row_str(row, key).empty()) fields[std::string(key)] = row_str(row, key);
  // The kind in force decides how the subtype is read: the row's own if given, otherwise the
  // card's. A monster whose row says "magica" and "campo" gets kind "spell" and type "field", not
  // a frame.
  std::string kind(CardData::key_of(card.kind));
  if (const std::string v = row_str(row, "kind"); !v.empty()) {
    kind = _enum_lookup("kind", v);
    if (kind.empty()) return fail(trf("Categoría desconocida: %s", v));
    fields["kind"] = kind;
  }
  for (std::string_view key : {"level", "atk", "def", "limit", "effect_value"})
    if (std::string err = _number_field(fields, row, key); !err.empty()) return fail(err);
  struct EnumCol {
    std::string_view field, message;
  };
  for (const EnumCol& col : {EnumCol{"rarity", "Rareza desconocida: %s"},
                             EnumCol{"attribute", "Atributo desconocido: %s"},
                             EnumCol{"race", "Raza desconocida: %s"}}) {
    const std::string v = row_str(row, col.field);
    if (v.empty()) continue;
    const std::string key = _enum_lookup(col.field, v);
    if (key.empty()) return fail(trf(col.message, v));
    fields[std::string(col.field)] = key;
  }
  // Uses the kind settled above, so it has to come after the kind column.
  if (const std::string v = row_str(row, "subtype"); !v.empty()) {
    const bool monster = kind == "monster";
    const std::string key = _enum_lookup(monster ? "frame" : "type", v);
    if (key.empty()) return fail(trf("Subtipo desconocido: %s", v));
    fields[monster ? "frame" : "type"] = key;
  }
  // Placed after the subtype because an empty effect cell is judged by the frame this row sets.
  if (std::string err = _effect_field(fields, card, row); !err.empty()) return fail(err);
  // "+", ";" and "|" all separate materials, so a reference by name cannot contain any of them. A
  // material listed twice stays twice in the list, and one unresolved piece rejects the whole row.
  if (std::string v = row_str(row, "materials"); !v.empty()) {
    for (char& c : v)
      if (c == '+' || c == ';') c = '|';
    Record ids = Record::array();
    size_t start = 0;
    // With no further bar, min() turns npos into the size, and start then moves one past it, which
    // ends the loop. For "123|456" the pieces end at 3 and 7, and start goes 0, 4, 8.
    while (start <= v.size()) {
      const size_t bar = std::min(v.find('|', start), v.size());
      const std::string piece = v.substr(start, bar - start);
      start = bar + 1;
      // Leading, trailing or doubled separators leave empty pieces, which are skipped.
      if (piece.empty()) continue;
      const std::string id = _card_ref(piece);
      if (id.empty()) return fail(trf("Material de Fusión no válido: %s", Utf8::trim(piece)));
      ids.push_back(id);
    }
    fields["materials"] = std::move(ids);
  }
  if (const std::string v = row_str(row, "ritual_id"); !v.empty()) {
    const std::string id = _card_ref(v);
    if (id.empty()) return fail(tr("El Ritual necesita un monstruo de Ritual válido"));
    fields["ritual_id"] = id;
  }
  return {{"fields", std::move(fields)}};
}

// The row's fields plus every editable key it leaves alone, so the database's difference
// against the packaged card keeps earlier overrides of those keys. The current override
// is asked first: the card's record form leaves out empty and zero values, and an override
// to "" or 0 must survive an import that does not touch it.
Record CardImport::_override_record(const std::string& id, const CardData& card,
                                    const Record& built) {
  const CardDB& db = CardDB::get();
  const Record current = card.to_dict();
  const Record custom = db.custom_fields(id);
  // built is the inner "fields" record, so the values of the row are in place first and the loop
  // below only fills the gaps. A key found in neither the override nor the card's record stays
  // absent.
  Record rec = built;
  // A row that changes the effect without a value gives the new effect its default: the
  // old effect's value may not even be allowed on it (or on no effect at all).
  if (const Record* e = find_key(built, "effect_id");
      e && !built.contains("effect_value") && CardData::key_text(*e) != card.effect_id)
    rec["effect_value"] = 0;
  for (std::string_view key : CardDB::EDITABLE) {
    const std::string k(key);
    if (rec.contains(k)) continue;
    if (const Record* v = find_key(custom, k))
      rec[k] = *v;
    else if (const Record* cv = find_key(current, k))
      rec[k] = *cv;
  }
  return rec;
}

// Rows are independent: a failing row is recorded and the loop goes on, and rows applied before it
// stay applied. Each row adds to exactly one of changed, same, unknown or errors, so those four
// add up to the "rows" figure.
Record CardImport::apply_rows(const Record& rows) {
  CardDB& db = CardDB::get();
  int changed = 0, same = 0, given = 0;
  Record unknown = Record::array(), errors = Record::array();
  const Record list = rows.is_array() ? rows : Record::array();
  // given advances in the loop header so that rows left by continue are counted too.
  for (size_t i = 0; i < list.size(); ++i, ++given) {
    const Record& row = list[i];
    const std::string text = Utf8::trim(row_str(row, "id"));
    if (text.empty()) {
      // The number is meant for someone looking at the table: one for the header line and one for
      // counting from 1, so index 0 is reported as row 2.
      errors.push_back(trf("fila %d: falta el id", static_cast<int>(i + 2)));
      continue;
    }
    const std::string id = _fix_id(db.migrate_id(text));
    const CardData* card = db.get_card(id);
    if (!card) {
      // The id is listed as it was typed, not in its migrated or padded form, so the user can find
      // it in the table.
      unknown.push_back(text);
      continue;
    }
    const Record built = build_fields(*card, row);
    if (const Record* err = find_key(built, "error")) {
      errors.push_back(id + ": " + err->get<std::string>());
      continue;
    }
    // build_fields() returns either "error" or "fields", so after the check above this key is
    // present.
    const Record& fields = built["fields"];
    // Taken before set_custom(), as the old state is needed afterwards to tell whether the
    // override had any effect.
    const Record before_dict = card->to_dict();
    const std::string before = dump_record(before_dict);
    bool unchanged = true;
    for (const auto& [key, value] : fields.items()) {
      const Record* cur = find_key(before_dict, key);
      // Compared as text, so the number 1500 equals a stored 1500 whatever its type, and lists
      // compare in their joined form. A key missing from the card's record counts as "", so an
      // explicit 0 against it looks like a change here and is settled by the comparison after
      // set_custom().
      if (value_text(value) != (cur ? value_text(*cur) : "")) unchanged = false;
    }
    if (unchanged) {
      ++same;
      continue;
    }
    // A non-empty result is the reason for refusing the override and goes into the report under
    // the card's id.
    const std::string refusal = db.set_custom(id, _override_record(id, *card, fields), false);
    if (!refusal.empty()) {
      errors.push_back(id + ": " + refusal);
      continue;
    }
    // The card is fetched again instead of reusing the earlier pointer, so the comparison sees the
    // definition as it stands after the override.
    const CardData* after = db.get_card(id);
    if (after && dump_record(after->to_dict()) != before)
      ++changed;
    else
      ++same;
  }
  // Runs once after all rows, even when some failed. Its message travels in the result instead of
  // being counted as a row error, since the rows themselves were applied.
  const std::string save_error = db.flush_custom();
  return {{"rows", given},      {"changed", changed}, {"same", same},
          {"unknown", unknown}, {"errors", errors},   {"save_error", save_error}};
}

// Missing keys in the result read as 0 or as empty lists. The first line gives the full number of
// errors, while at most three of them are spelled out below it.
std::string CardImport::summary(const Record& result) {
  const Record errors = get_arr(result, "errors", 100000);
  std::string out =
      trf("%d cartas cambiadas, %d sin cambios, %d con error, %d ids desconocidos",
          static_cast<int>(get_int(result, "changed", 0, 0, 1 << 30)),
          static_cast<int>(get_int(result, "same", 0, 0, 1 << 30)), static_cast<int>(errors.size()),
          static_cast<int>(get_arr(result, "unknown", 100000).size()));
  // Lines are appended piece by piece: GCC 12 reports a false overlap (-Wrestrict) for
  // "text" + std::string once inlined.
  for (size_t i = 0; i < errors.size() && i < 3; ++i) {
    out += '\n';
    out += as_str(errors[i], "", 1u << 16);
  }
  // A failed write of the overrides file must not read as a finished import.
  if (const std::string save = get_str(result, "save_error"); !save.empty()) {
    out += '\n';
    out += trf("No se pudieron guardar los cambios: %s", save);
  }
  return out;
}

std::string CardImport::_csv_cell(const std::string& cell) {
  // Only cells holding a separator, quote or line feed are quoted. The cell a;b is written as
  // "a;b" and the cell 5" as "5""", which parse_csv() turns back into the original text.
  if (cell.find_first_of(";\"\n,") == std::string::npos) return cell;
  std::string out = "\"";
  for (char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string CardImport::template_csv() {
  // The byte-order mark lets spreadsheets recognise UTF-8; parse_csv() removes it so that it does
  // not become part of the first column name.
  std::string out = "\xEF\xBB\xBF";
  for (size_t i = 0; i < COLUMNS.size(); ++i) {
    if (i) out += ';';
    out += COLUMNS[i].header;
  }
  out += "\n";
  for (const CardData* c : CardDB::get().all()) {
    // Level, ATK, DEF, attribute and race are left blank for spells and traps, and a blank cell is
    // read back as no change.
    const bool m = c->is_monster();
    std::string materials;
    for (const std::string& id : c->materials) {
      if (!materials.empty()) materials += '|';
      materials += id;
    }
    // One cell per entry of COLUMNS and in the same order; a cell added or moved here must be
    // matched there, or values land under the wrong header. The enumeration cells hold
    // untranslated display names, which _enum_lookup() accepts whatever language is in use.
    const std::vector<std::string> cells = {
        c->id,
        c->name_raw,
        c->text,
        std::string(CardData::name_of(c->kind)),
        std::string(m ? CardData::name_of(c->frame) : CardData::name_of(c->spell_trap_type)),
        m ? std::to_string(c->level) : "",
        m ? std::to_string(c->atk) : "",
        m ? std::to_string(c->def) : "",
        m ? std::string(CardData::name_of(c->attribute)) : "",
        m ? std::string(CardData::name_of(c->race)) : "",
        std::string(CardData::name_of(c->rarity)),
        std::to_string(c->limit),
        c->effect_id,
        c->effect_value > 0 ? std::to_string(c->effect_value) : "",
        materials,
        c->ritual_id,
    };
    for (size_t i = 0; i < cells.size(); ++i) {
      if (i) out += ';';
      out += _csv_cell(cells[i]);
    }
    out += "\n";
  }
  return out;
}

// Builds the list from the effect groups themselves, so it follows the catalogue.
std::string CardImport::_uses_of(std::string_view effect) {
  std::vector<std::string> uses;
  for (std::string_view id : EffectCatalog::MONSTER_GROUP)
    if (id == effect) {
      uses.emplace_back("Monstruo de Efecto");
      break;
    }
  // Checks every subtype for both kinds. The break leaves only the innermost loop, so one effect
  // can be listed under several subtypes but once under each.
  for (Kind kind : {Kind::SPELL, Kind::TRAP})
    for (const auto& [type, type_name] : CardData::TYPE_NAMES)
      for (std::string_view id : EffectCatalog::group(kind, type))
        if (id == effect) {
          uses.push_back(std::string(CardData::name_of(kind)) + " " + std::string(type_name));
          break;
        }
  // An effect found in no group still gets an entry in the help, with this text in place of its
  // uses.
  if (uses.empty()) return "(solo cartas especiales)";
  std::string out;
  for (const std::string& u : uses) out += (out.empty() ? "" : ", ") + u;
  return out;
}

std::string CardImport::effects_help() {
  std::string out =
      "EFECTOS DISPONIBLES (columna 'efecto' de la tabla: escribe el id o el nombre)\n\n";
  for (const EffectInfo& info : EffectCatalog::INFO) {
    if (info.id.empty()) continue;
    out += fmt("%s  ·  %s\n    Para: %s\n    Texto: %s\n", info.id, info.name, _uses_of(info.id),
               info.text);
    // The step is passed twice because the Spanish phrase "de %d en %d" repeats it: a step of 100
    // reads "de 100 en 100".
    if (info.has_value)
      out += fmt("    Valor (%s): de %d a %d, de %d en %d; por defecto %d\n", info.label, info.min,
                 info.max, info.step, info.step, info.def);
    out += "\n";
  }
  return out;
}
