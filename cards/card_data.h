#pragma once
// CardData: one card definition, independent of any copy of it in a collection, deck or
// duel. The card database builds one per card id from the card data file and owns it for
// the whole run; edits replace its field values in place (copy_from) so every holder sees
// them. The card's script (`fx`) is shared by reference and never changed after loading.
// This class also holds the enumerations' data-key and Spanish-name tables, the record
// reader and writer (`CardRecord` form), validation and the derived texts screens show.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_enums.h"
#include "engine/base/record.h"

class CardData {
 public:
  // --- enumeration tables (entries in value order) ---
  static constexpr KeyMap<Kind, 3> KIND_KEYS{
      {{"monster", Kind::MONSTER}, {"spell", Kind::SPELL}, {"trap", Kind::TRAP}}};
  static constexpr NameMap<Kind, 3> KIND_NAMES{
      {{Kind::MONSTER, "Monstruo"}, {Kind::SPELL, "Mágica"}, {Kind::TRAP, "Trampa"}}};
  static constexpr KeyMap<Frame, 4> FRAME_KEYS{{{"normal", Frame::NORMAL},
                                                {"effect", Frame::EFFECT},
                                                {"ritual", Frame::RITUAL},
                                                {"fusion", Frame::FUSION}}};
  static constexpr NameMap<Frame, 4> FRAME_NAMES{{{Frame::NORMAL, "Normal"},
                                                  {Frame::EFFECT, "Efecto"},
                                                  {Frame::RITUAL, "Ritual"},
                                                  {Frame::FUSION, "Fusión"}}};
  static constexpr KeyMap<SpellTrapType, 7> TYPE_KEYS{{{"normal", SpellTrapType::NORMAL},
                                                       {"continuous", SpellTrapType::CONTINUOUS},
                                                       {"equip", SpellTrapType::EQUIP},
                                                       {"quick_play", SpellTrapType::QUICK_PLAY},
                                                       {"field", SpellTrapType::FIELD},
                                                       {"ritual", SpellTrapType::RITUAL},
                                                       {"counter", SpellTrapType::COUNTER}}};
  static constexpr NameMap<SpellTrapType, 7> TYPE_NAMES{
      {{SpellTrapType::NORMAL, "Normal"},
       {SpellTrapType::CONTINUOUS, "Continua"},
       {SpellTrapType::EQUIP, "Equipo"},
       {SpellTrapType::QUICK_PLAY, "Juego Rápido"},
       {SpellTrapType::FIELD, "de Campo"},
       {SpellTrapType::RITUAL, "Ritual"},
       {SpellTrapType::COUNTER, "Contraefecto"}}};
  static constexpr KeyMap<Attribute, 7> ATTRIBUTE_KEYS{{{"none", Attribute::NONE},
                                                        {"dark", Attribute::DARK},
                                                        {"light", Attribute::LIGHT},
                                                        {"earth", Attribute::EARTH},
                                                        {"water", Attribute::WATER},
                                                        {"fire", Attribute::FIRE},
                                                        {"wind", Attribute::WIND}}};
  static constexpr NameMap<Attribute, 7> ATTRIBUTE_NAMES{{{Attribute::NONE, "—"},
                                                          {Attribute::DARK, "OSCURIDAD"},
                                                          {Attribute::LIGHT, "LUZ"},
                                                          {Attribute::EARTH, "TIERRA"},
                                                          {Attribute::WATER, "AGUA"},
                                                          {Attribute::FIRE, "FUEGO"},
                                                          {Attribute::WIND, "VIENTO"}}};
  static constexpr KeyMap<Race, 21> RACE_KEYS{{{"none", Race::NONE},
                                               {"dragon", Race::DRAGON},
                                               {"spellcaster", Race::SPELLCASTER},
                                               {"warrior", Race::WARRIOR},
                                               {"beast", Race::BEAST},
                                               {"winged_beast", Race::WINGED_BEAST},
                                               {"fiend", Race::FIEND},
                                               {"zombie", Race::ZOMBIE},
                                               {"machine", Race::MACHINE},
                                               {"aqua", Race::AQUA},
                                               {"pyro", Race::PYRO},
                                               {"plant", Race::PLANT},
                                               {"rock", Race::ROCK},
                                               {"fairy", Race::FAIRY},
                                               {"reptile", Race::REPTILE},
                                               {"insect", Race::INSECT},
                                               {"thunder", Race::THUNDER},
                                               {"dinosaur", Race::DINOSAUR},
                                               {"fish", Race::FISH},
                                               {"sea_serpent", Race::SEA_SERPENT},
                                               {"beast_warrior", Race::BEAST_WARRIOR}}};
  static constexpr NameMap<Race, 21> RACE_NAMES{{{Race::NONE, "—"},
                                                 {Race::DRAGON, "Dragón"},
                                                 {Race::SPELLCASTER, "Lanzador de Conjuros"},
                                                 {Race::WARRIOR, "Guerrero"},
                                                 {Race::BEAST, "Bestia"},
                                                 {Race::WINGED_BEAST, "Bestia Alada"},
                                                 {Race::FIEND, "Demonio"},
                                                 {Race::ZOMBIE, "Zombi"},
                                                 {Race::MACHINE, "Máquina"},
                                                 {Race::AQUA, "Acuático"},
                                                 {Race::PYRO, "Piro"},
                                                 {Race::PLANT, "Planta"},
                                                 {Race::ROCK, "Roca"},
                                                 {Race::FAIRY, "Hada"},
                                                 {Race::REPTILE, "Reptil"},
                                                 {Race::INSECT, "Insecto"},
                                                 {Race::THUNDER, "Trueno"},
                                                 {Race::DINOSAUR, "Dinosaurio"},
                                                 {Race::FISH, "Pez"},
                                                 {Race::SEA_SERPENT, "Serpiente Marina"},
                                                 {Race::BEAST_WARRIOR, "Bestia Guerrero"}}};
  static constexpr KeyMap<Rarity, 7> RARITY_KEYS{{{"common", Rarity::COMMON},
                                                  {"rare", Rarity::RARE},
                                                  {"super", Rarity::SUPER},
                                                  {"ultra", Rarity::ULTRA},
                                                  {"secret", Rarity::SECRET},
                                                  {"gold", Rarity::GOLD},
                                                  {"star", Rarity::STAR}}};
  static constexpr NameMap<Rarity, 7> RARITY_NAMES{{{Rarity::COMMON, "Común"},
                                                    {Rarity::RARE, "Rara"},
                                                    {Rarity::SUPER, "Súper Rara"},
                                                    {Rarity::ULTRA, "Ultra Rara"},
                                                    {Rarity::SECRET, "Secreta"},
                                                    {Rarity::GOLD, "Dorada"},
                                                    {Rarity::STAR, "Estelar Rara"}}};

  // --- fields, in declaration order, with their defaults ---
  std::string id;        ///< card id; 8 digits for packaged cards, "" for duel tokens
  std::string name_raw;  ///< the stored name; name rules compare this one
  Kind kind = Kind::MONSTER;
  std::string text;  ///< card text in Spanish
  int limit = 3;     ///< copies allowed per deck (0 = forbidden)
  Rarity rarity = Rarity::COMMON;
  int effect_value = 0;              ///< built-in effect parameter; 0 = the effect's default
  std::shared_ptr<const Record> fx;  ///< the card script (record key "script"), shared
  std::string text_en;               ///< English card text (scripted cards)
  std::string effect_id;             ///< "" none, "script", or a built-in effect id
  std::string art_path;              ///< packaged art under the resource root (record key "art")
  Frame frame = Frame::NORMAL;
  Attribute attribute = Attribute::NONE;
  Race race = Race::NONE;
  int level = 0;
  int atk = 0;
  int def = 0;
  std::vector<std::string> materials;  ///< Fusion materials, in order
  SpellTrapType spell_trap_type = SpellTrapType::NORMAL;
  std::string ritual_id;  ///< ritual spell: the ritual monster it summons

  // --- enumeration look-up ---
  /// The mapped value of key, else appends "<label>: valor desconocido ..." and gives fallback.
  template <typename E, size_t N>
  static E lookup(const KeyMap<E, N>& map, std::string_view key, std::string_view label,
                  std::vector<std::string>& errors, E fallback);
  /// The text form of a record value used as a data key (non-text values are dumped).
  static std::string key_text(const Record& v);
  /// Data key of a value ("" for a value outside the table).
  static std::string_view key_of(Kind v);
  static std::string_view key_of(Frame v);
  static std::string_view key_of(SpellTrapType v);
  static std::string_view key_of(Attribute v);
  static std::string_view key_of(Race v);
  static std::string_view key_of(Rarity v);
  /// Spanish display name of a value (untranslated; pass through tr() to show it).
  static std::string_view name_of(Kind v);
  static std::string_view name_of(Frame v);
  static std::string_view name_of(SpellTrapType v);
  static std::string_view name_of(Attribute v);
  static std::string_view name_of(Race v);
  static std::string_view name_of(Rarity v);
  /// Value of a data key, nullopt when the key is not in the table.
  static std::optional<Kind> kind_of(std::string_view key);
  static std::optional<Frame> frame_of(std::string_view key);
  static std::optional<SpellTrapType> type_of(std::string_view key);
  static std::optional<Attribute> attribute_of(std::string_view key);
  static std::optional<Race> race_of(std::string_view key);
  static std::optional<Rarity> rarity_of(std::string_view key);

  // --- reading, writing, copying ---
  /// A new definition from a card record; reading errors are appended, never fatal.
  static CardData from_dict(const Record& r, std::vector<std::string>& errors);
  /// The card record of this definition (keys in the fixed order).
  Record to_dict() const;
  /// Overwrites every field except id with other's (the script is shared, materials copied).
  void copy_from(const CardData& other);

  // --- derived values ---
  /// The display name: the Spanish name table applied to name_raw.
  std::string card_name() const;
  /// Stores a name as the stored name.
  void set_card_name(const std::string& name) { name_raw = name; }
  /// The card script, or an empty object when the card has none.
  const Record& script() const;
  /// Kind is MONSTER.
  bool is_monster() const { return kind == Kind::MONSTER; }
  bool is_spell() const { return kind == Kind::SPELL; }
  bool is_trap() const { return kind == Kind::TRAP; }
  /// A Fusion monster (it goes into the Extra Deck).
  bool is_extra_deck() const { return is_monster() && frame == Frame::FUSION; }
  /// Tributes a Normal Summon needs (0, 1 at level 5-6, 2 at 7+; 0 for Fusion/Ritual).
  int tribute_count() const;
  /// "[Raza / Marco]" for monsters, "Carta Mágica <tipo>" / "Carta de Trampa <tipo>" otherwise.
  std::string type_line() const;
  /// "Nivel %d     ATK %d     DEF %d" for monsters, "" otherwise (translated).
  std::string stats_line() const;
  /// The card text for the current language.
  std::string display_text() const;
  /// Problems of this definition, empty when valid.
  std::vector<std::string> validate() const;
};

template <typename E, size_t N>
E CardData::lookup(const KeyMap<E, N>& map, std::string_view key, std::string_view label,
                   std::vector<std::string>& errors, E fallback) {
  for (const auto& [k, v] : map)
    if (k == key) return v;
  std::string options;
  for (const auto& [k, v] : map) {
    if (!options.empty()) options += ", ";
    options += k;
  }
  std::string msg(label);
  msg += ": valor desconocido '";
  msg += key;
  msg += "' (opciones: ";
  msg += options;
  msg += ")";
  errors.push_back(std::move(msg));
  return fallback;
}
