// Reading side of the card import: table files, separated text, columns and values.
#include "cards/card_import.h"

#include <cmath>

#include "engine/base/files.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

// The accepted names must be written in the form norm() produces, since field_of() compares them
// with a normalised column name; an accent, space or capital here would never match. The order
// matters too: template_csv() fills its cells by position.
const std::array<CardImport::Column, 16> CardImport::COLUMNS = {{
    {"id", "id", {"id", "codigo"}},
    {"name", "nombre", {"nombre", "name"}},
    {"text", "texto", {"texto", "descripcion", "text", "description"}},
    {"kind", "categoria", {"categoria", "clase", "kind", "tipo_de_carta"}},
    {"subtype", "subtipo", {"subtipo", "marco", "frame", "subtype", "tipo_carta"}},
    {"level", "nivel", {"nivel", "level", "estrellas"}},
    {"atk", "atk", {"atk", "ataque"}},
    {"def", "def", {"def", "defensa"}},
    {"attribute", "atributo", {"atributo", "attribute"}},
    {"race", "raza", {"raza", "race", "tipo_monstruo"}},
    {"rarity", "rareza", {"rareza", "rarity"}},
    {"limit", "copias_max", {"copias_max", "copias", "limit", "limite"}},
    {"effect_id", "efecto", {"efecto", "effect", "effect_id"}},
    {"effect_value", "valor_efecto", {"valor_efecto", "valor", "effect_value"}},
    {"materials", "materiales", {"materiales", "materials"}},
    {"ritual_id", "ritual", {"ritual", "ritual_id", "monstruo_ritual"}},
}};

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";

// Accented letters folded by the normalised form, after lower-casing.
constexpr std::pair<char32_t, char32_t> FOLDS[] = {
    {U'á', U'a'}, {U'é', U'e'}, {U'í', U'i'}, {U'ó', U'o'}, {U'ú', U'u'},
    {U'ü', U'u'}, {U'ñ', U'n'}, {U'à', U'a'}, {U'è', U'e'},
};

bool ends_with_json(const std::string& path) {
  const std::string name = Files::name_of(path);
  const size_t dot = name.rfind('.');
  return dot != std::string::npos && Utf8::lower(name.substr(dot + 1)) == "json";
}

// Only the first line is counted, quoted parts included. "id;nombre;atk" has two semicolons and no
// comma, so ';' wins. The strict comparisons make a tie fall to the comma first, then to the
// semicolon; a line with no separator at all also gives the comma.
char choose_separator(std::string_view text) {
  const std::string_view first = text.substr(0, text.find('\n'));
  size_t commas = 0, semis = 0, tabs = 0;
  for (char c : first) {
    commas += c == ',';
    semis += c == ';';
    tabs += c == '\t';
  }
  char sep = ',';
  size_t best = commas;
  if (semis > best) {
    sep = ';';
    best = semis;
  }
  if (tabs > best) sep = '\t';
  return sep;
}

Record error_result(std::string_view message) {
  return {{"rows", Record::array()}, {"error", tr(message)}};
}

// A header without data lines gives no records, which rows_from() then reports as a missing id
// column. Short lines are filled with "", surplus cells are dropped, and of two equal headers the
// later cell wins.
Record records_of_table(const std::vector<std::vector<std::string>>& table) {
  Record records = Record::array();
  if (table.size() < 2) return records;
  const std::vector<std::string>& header = table[0];
  for (size_t r = 1; r < table.size(); ++r) {
    Record rec = Record::object();
    for (size_t c = 0; c < header.size(); ++c)
      rec[header[c]] = c < table[r].size() ? table[r][c] : "";
    records.push_back(std::move(rec));
  }
  return records;
}

// An object is read as id → card: its key replaces any "id" inside the value, and a value that is
// not an object becomes a record with the id alone. In an array, elements that are not objects are
// skipped. Any other document clears ok.
Record records_of_json(const Record& doc, bool& ok) {
  Record records = Record::array();
  ok = true;
  if (doc.is_object()) {
    for (const auto& [key, value] : doc.items()) {
      Record rec = value.is_object() ? value : Record::object();
      rec["id"] = key;
      records.push_back(std::move(rec));
    }
  } else if (doc.is_array()) {
    for (const Record& e : doc)
      if (e.is_object()) records.push_back(e);
  } else {
    ok = false;
  }
  return records;
}

}  // namespace

std::string CardImport::norm(std::string_view text) {
  // Lower-casing must come before the folding because FOLDS lists lower-case letters only.
  // "Copias-Máx" becomes "copias-máx" and then "copias_max".
  std::vector<char32_t> cps = Utf8::decode(Utf8::lower(Utf8::trim(text)));
  for (char32_t& c : cps) {
    for (const auto& [from, to] : FOLDS)
      if (c == from) c = to;
    if (c == U' ' || c == U'\t' || c == U'-') c = U'_';
  }
  return Utf8::encode(cps);
}

std::string CardImport::field_of(std::string_view column) {
  const std::string n = norm(column);
  for (const Column& col : COLUMNS)
    for (std::string_view name : col.names)
      if (!name.empty() && name == n) return std::string(col.field);
  return "";
}

std::string CardImport::value_text(const Record& v) {
  std::string out;
  if (v.is_string()) {
    out = v.get<std::string>();
  } else if (v.is_number_integer()) {
    out = dump_record(v);
  } else if (v.is_number_float()) {
    // Staying under 1e15 keeps the cast within long long and in the range where a double holds
    // whole numbers exactly.
    const double d = v.get<double>();
    // A spreadsheet or JSON writer may give 1500 as 1500.0: that is still a whole number.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
      out = std::to_string(static_cast<long long>(d));
    else
      out = dump_record(v);
  } else if (v.is_boolean()) {
    out = v.get<bool>() ? "true" : "false";
  } else if (v.is_array()) {
    for (const Record& item : v) {
      if (!out.empty()) out += "|";
      // A nested list is dumped as a record, because joining it with "|" too would merge its items
      // with the outer ones. Null matches no branch and gives "".
      out += item.is_array() ? dump_record(item) : value_text(item);
    }
    return Utf8::trim(out);
  } else if (v.is_object()) {
    out = dump_record(v);
  }
  return Utf8::trim(out);
}

std::vector<std::vector<std::string>> CardImport::parse_csv(std::string_view text) {
  if (text.substr(0, BOM.size()) == BOM) text.remove_prefix(BOM.size());
  const char sep = choose_separator(text);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string cell;
  // pending means the current line has consumed at least one character, so a final line without a
  // line break is still emitted, while a text ending in a break gains no extra row.
  bool quoted = false, pending = false;
  auto end_row = [&] {
    row.push_back(std::move(cell));
    // A moved-from string has an unspecified value, so it is cleared before the next cell is
    // built.
    cell.clear();
    // An empty line is no row; a line of bare separators is one (it reports a missing id).
    if (!(row.size() == 1 && row[0].empty())) rows.push_back(std::move(row));
    row.clear();
    pending = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Two quotes inside a quoted cell stand for one: "a""b" in the file gives a"b. This has to
      // be tested before the closing quote.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
      // Inside quotes, separators and line breaks are plain cell content.
      continue;
    }
    pending = true;
    if (c == '"') {
      quoted = true;
    } else if (c == sep) {
      row.push_back(std::move(cell));
      cell.clear();
    } else if (c == '\n' || c == '\r') {
      // CR LF is consumed as one line break; a lone CR also ends a line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      end_row();
    } else {
      cell += c;
    }
  }
  // An unclosed quote runs to the end of the text, and what it gathered is kept as the last cell.
  if (pending || quoted) end_row();
  return rows;
}

Record CardImport::rows_from(const Record& records) {
  Record rows = Record::array();
  size_t recognised = 0;
  bool any_id = false;
  if (records.is_array()) {
    for (const Record& rec : records) {
      Record row = Record::object();
      if (rec.is_object()) {
        for (const auto& [key, value] : rec.items()) {
          const std::string field = field_of(key);
          // Columns with unknown names are ignored, so a table may carry notes of its own.
          if (field.empty()) continue;
          ++recognised;
          row[field] = value_text(value);
        }
      }
      // Only the presence of the column counts here; a row whose id is blank is reported later by
      // apply_rows().
      any_id = any_id || row.contains("id");
      // A row with no recognised field is kept as an empty object, since apply_rows() derives its
      // row numbers from the position in this list.
      rows.push_back(std::move(row));
    }
  }
  if (recognised == 0 || !any_id) return error_result("La tabla necesita una columna 'id'");
  return {{"rows", std::move(rows)}, {"error", ""}};
}

Record CardImport::read_file(const std::string& path) {
  if (!Files::exists(path) || Files::is_dir(path))
    return error_result("No se pudo abrir el archivo");
  std::string text;
  // A non-empty result from the read is treated as failure.
  if (!Files::read(path, text, MAX_FILE_BYTES).empty())
    return error_result("No se pudo abrir el archivo");
  if (ends_with_json(path)) {
    if (text.substr(0, BOM.size()) == BOM) text.erase(0, BOM.size());
    std::optional<Record> doc = parse_record(text);
    bool ok = false;
    // When parsing fails, ok keeps its false value, so broken JSON and a bare number or string end
    // in the same message.
    Record records = doc ? records_of_json(*doc, ok) : Record::array();
    if (!ok) return error_result("El archivo JSON no es válido");
    return rows_from(records);
  }
  return rows_from(records_of_table(parse_csv(Utf8::valid(text))));
}
