#pragma once
// CardDB: the process-wide card and pack database, used by the game and the game server.
// It reads the card data file into CardData definitions (reporting every problem without
// refusing the rest), indexes them by id in file order, applies the player's card
// overrides (switched off by the edit lock and on headless runs), reads the packs, maps
// legacy ids to current ones, searches cards, and is the one reader of the packaged JSON
// files (CARDS_FIXTURE points them at tests/fixture_data/).
//
// Reaching it: CardDB::get() gives the installed instance; when none is installed the first
// call makes one over Paths::resource_root()/user_root() and runs start(). A program that
// needs other settings (the server switches overrides off) or a test builds its own,
// configures it, calls start() and installs it with CardDB::install().
//
// Definitions are owned by the database as shared objects: get_card() gives a pointer valid
// until the next load_all(); card_ptr() gives a shared handle that outlives a reload.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cards/card_data.h"
#include "cards/pack_data.h"
#include "engine/base/record.h"

class CardDB {
 public:
  static constexpr const char* DATA_PATH = "data/cards.json";
  static constexpr const char* FIXTURE_PATH = "tests/fixture_data/cards.json";
  static constexpr const char* PACKS_PATH = "data/packs.json";
  static constexpr const char* LOCK_PATH = "data/locked.flag";
  static constexpr const char* CUSTOM_PATH = "cards_custom.json";
  static constexpr const char* MIGRATION_PATH = "data/id_migracion.json";
  /// Record keys an override may change.
  static constexpr std::array<std::string_view, 16> EDITABLE{
      "name",  "text",      "atk",          "def",  "level", "attribute", "race",      "rarity",
      "limit", "effect_id", "effect_value", "kind", "frame", "type",      "materials", "ritual_id"};
  /// Subtypes a spell or trap may take when an edit changes its class.
  static constexpr std::array<std::string_view, 6> SPELL_TYPES{
      "normal", "continuous", "equip", "quick_play", "field", "ritual"};
  static constexpr std::array<std::string_view, 3> TRAP_TYPES{"normal", "continuous", "counter"};
  static constexpr std::array<std::string_view, 4> MONSTER_FRAMES{"normal", "effect", "ritual",
                                                                  "fusion"};

  /// An empty database over a resource root and a user data root ("" = Paths defaults).
  explicit CardDB(std::string resource_root = "", std::string user_root = "");

  // --- the process-wide instance ---
  /// The installed database (made and started on first use when none is installed).
  static CardDB& get();
  /// Installs db as the process-wide database (nullptr removes it); resets CardNames.
  static void install(std::shared_ptr<CardDB> db);
  /// The installed database, or nullptr.
  static std::shared_ptr<CardDB> installed();

  // --- configuration ---
  /// Headless runs (the server) switch overrides off: neither read nor written.
  void set_custom_enabled(bool on) { _custom_enabled = on; }
  bool custom_enabled() const { return _custom_enabled; }
  /// Where overrides are read and written (default CUSTOM_PATH under the user root).
  void set_custom_path(const std::string& path) { _custom_path = path; }
  const std::string& custom_path() const { return _custom_path; }
  const std::string& resource_root() const { return _root; }
  const std::string& user_root() const { return _user_root; }

  // --- loading ---
  /// load_all() then load_packs(): what the programs call at start.
  void start();
  /// Rebuilds the card index from a card file ("" = the default file, or the fixture).
  void load_all(const std::string& path = "");
  /// Rebuilds the pack list from a pack file ("" = PACKS_PATH).
  void load_packs(const std::string& path = "");
  /// The parsed JSON of a file under the resource root (absolute paths as they stand);
  /// nullopt when missing or unparsable. With CARDS_FIXTURE set, "data/x" reads
  /// "tests/fixture_data/x" when that file exists.
  std::optional<Record> read_json(const std::string& path) const;
  /// The file read_json reads for path.
  std::string data_file(const std::string& path) const;
  /// The current id of a legacy id (one step), else the id itself.
  std::string migrate_id(const std::string& id) const;

  // --- queries ---
  bool has_card(std::string_view id) const;
  /// The live definition, or nullptr.
  const CardData* get_card(std::string_view id) const;
  /// The live definition as a shared handle, or nullptr.
  std::shared_ptr<const CardData> card_ptr(std::string_view id) const;
  /// Number of loaded cards.
  int count() const { return static_cast<int>(_order.size()); }
  /// A new list of every definition in file order.
  std::vector<const CardData*> all() const;
  /// The card ids in file order.
  const std::vector<std::string>& ids() const { return _order; }
  /// Definitions passing every given option (name, text, kind, frame, attribute, race,
  /// min_level, max_level), in file order.
  std::vector<const CardData*> search(const Record& options) const;
  /// The packs in file order.
  const std::vector<PackData>& packs() const { return _packs; }
  /// The first pack with this id, or nullptr.
  const PackData* get_pack(std::string_view id) const;
  /// Problems of the last card load followed by those of the last pack load.
  const std::vector<std::string>& errors() const { return _errors; }
  /// True only when the card file was read, holds at least one card, and nothing was
  /// reported by the last loads.
  bool is_ok() const { return _loaded && !_order.empty() && _errors.empty(); }
  /// True when the card file was read and holds at least one card (problems aside).
  bool has_data() const { return _loaded && !_order.empty(); }
  /// True when the card file was read, holds cards and its load reported no problem (the
  /// packs aside): only then may a reader drop ids this database does not hold.
  bool cards_clean() const { return has_data() && _card_errors.empty(); }

  // --- editing (card tools only) ---
  /// The edit lock was present at the last default load.
  bool locked() const { return _locked; }
  /// Stores an override of the card; "" when stored (and written when save), else the reason.
  /// Every write keeps the file's entries for cards the loaded data lacks (or refuses), and
  /// first moves an unreadable overrides file aside (name.unreadable-<time>); when it cannot
  /// be moved, nothing is written.
  std::string set_custom(const std::string& id, const Record& fields, bool save = true);
  /// Writes the overrides file; "" when written (or nothing to do), else the reason.
  std::string flush_custom();
  /// Restores the stored record's values and removes the override; "" or the reason.
  std::string clear_custom(const std::string& id);
  bool has_custom(const std::string& id) const;
  /// A copy of the card's active override, or an empty object.
  Record custom_fields(const std::string& id) const;
  /// Number of cards with an active override.
  int custom_count() const { return static_cast<int>(_custom.size()); }
  /// The card file with every active override applied, as JSON text.
  std::string baked_json() const;
  /// A new definition from the stored record (no override), or nullopt.
  std::optional<CardData> base_card(const std::string& id) const;
  /// A new definition from the stored record with fields replacing its keys, or nullopt.
  std::optional<CardData> preview_card(const std::string& id, const Record& fields) const;
  /// "" or the first materials problem of a definition (Fusion materials, ritual target).
  std::string check_recipe(const CardData& card) const;
  /// The stored record of a card exactly as read, or nullptr.
  const Record* base_record(std::string_view id) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  using CardMap = std::unordered_map<std::string, std::shared_ptr<CardData>, Hash, std::equal_to<>>;

  void _fail(const std::string& problem);
  void _join_errors();
  void _load_pack_list(const std::string& file_path);
  void _merge_backup(Record& cards) const;
  void _register(Record& entry, int number);
  void _load_custom();
  void _forget_inactive(const std::string& id);
  std::string _apply(const std::string& id, const Record& fields);
  std::string _save_custom();
  void _load_migration() const;

  std::string _root;
  std::string _user_root;
  std::string _custom_path;
  std::string _card_file;
  bool _custom_enabled = true;
  bool _locked = false;
  bool _loaded = false;
  CardMap _cards;
  std::vector<std::string> _order;
  std::unordered_map<std::string, Record, Hash, std::equal_to<>> _base;
  Record _custom = Record::object();
  // Overrides file entries that do not apply to the loaded cards, written back untouched.
  Record _inactive = Record::object();
  // The overrides file did not parse: the next write moves it aside first.
  bool _custom_unreadable = false;
  std::vector<std::string> _errors;
  std::vector<std::string> _card_errors;
  std::vector<std::string> _pack_errors;
  bool _loading_packs = false;
  std::vector<PackData> _packs;
  mutable bool _migration_read = false;
  mutable std::unordered_map<std::string, std::string> _migration;
};
