#pragma once
// CardImport: turns a table of card changes (comma-, semicolon- or tab-separated text from a
// spreadsheet, or JSON) into user card overrides. Columns are recognised by name and by
// synonyms; Spanish or English values become the card definition's data keys; each row is
// checked and applied through the card database's override operation, and the overrides
// file is written once at the end. Also writes the report of an import, a template table of
// every card in the form the import reads, and a help text of the built-in effects. Offered
// to card-editing tools; every problem is reported as text, nothing raises.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/record.h"

class CardData;

class CardImport {
 public:
  /// File names under the user data root reserved for the tools' texts.
  static constexpr const char* TEMPLATE_FILE = "plantilla_cartas.csv";
  static constexpr const char* EFFECTS_FILE = "efectos_disponibles.txt";
  static constexpr const char* REPORT_FILE = "importacion.txt";
  /// Largest table file read.
  static constexpr size_t MAX_FILE_BYTES = 64u << 20;

  struct Column {
    std::string_view field;                 ///< canonical field
    std::string_view header;                ///< template column
    std::array<std::string_view, 5> names;  ///< accepted column names ("" = unused)
  };
  /// The sixteen columns in template order.
  static const std::array<Column, 16> COLUMNS;

  /// Reads a table file: {"rows": [import rows], "error": "" or the message}.
  static Record read_file(const std::string& path);
  /// Cells of a separated text (separator chosen from the first line).
  static std::vector<std::vector<std::string>> parse_csv(std::string_view text);
  /// Import rows from records (column name → value): {"rows", "error"}.
  static Record rows_from(const Record& records);
  /// Normalised form: trimmed, lower case, accents folded, blanks and "-" as "_".
  static std::string norm(std::string_view text);
  /// The canonical field of a column name, or "".
  static std::string field_of(std::string_view column);
  /// The text form of a table value (whole floats without ".0", lists joined by "|"), trimmed.
  static std::string value_text(const Record& v);
  /// {"fields": override fields} or {"error": message} for one row against a card.
  static Record build_fields(const CardData& card, const Record& row);
  /// Applies rows as overrides: {"rows", "changed", "same", "unknown", "errors", "save_error"}.
  static Record apply_rows(const Record& rows);
  /// The report text of an import result.
  static std::string summary(const Record& result);
  /// The template table (UTF-8 with a byte-order mark, ";"-separated, one line per card).
  static std::string template_csv();
  /// The help text listing the built-in effects (Spanish, untranslated).
  static std::string effects_help();

  /// The data key of a value of an enumeration ("kind", "frame", "type", "attribute",
  /// "race", "rarity"), by data key, display name or extra value; "" when not found.
  static std::string _enum_lookup(std::string_view enumeration, std::string_view value);
  /// The card id a reference names (id, legacy id, short number or display name), or "".
  static std::string _card_ref(std::string_view value);
  /// A short numeric id padded to eight digits when only that form names a card.
  static std::string _fix_id(const std::string& id);

 private:
  static std::string _number_field(Record& fields, const Record& row, std::string_view key);
  static std::string _effect_field(Record& fields, const CardData& card, const Record& row);
  static std::string _uses_of(std::string_view effect);
  static std::string _csv_cell(const std::string& cell);
  static Record _override_record(const std::string& id, const CardData& card, const Record& built);
};
