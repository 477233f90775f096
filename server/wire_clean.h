#pragma once
// WireClean: the cleaning of everything one player sends that the server keeps or passes to
// the other player: display names, player ids, card cosmetics, looks, name badges, decks and
// emote codes. Plain functions without server state.
#include <optional>
#include <string>

#include "engine/base/record.h"
#include "server/card_catalog.h"

class WireClean {
 public:
  static constexpr int MAX_NAME = 20;
  /// Trimmed, line feeds and tabs as spaces, at most 20 characters; "" becomes "Duelista".
  static std::string sanitize_name(const std::string& s);
  /// The first 40 characters, keeping only 0-9 and a-f.
  static std::string sanitize_pid(const std::string& s);
  /// `RivalCosmetics`: at most 120 entries of known card ids with clamped values.
  static Record clean_cos(const Record& v, const CardCatalog& cards);
  /// `RivalLook`: cosmetic ids of a-z, 0-9 and "_", and a plausible Base64 portrait.
  static Record clean_look(const Record& v);
  /// `NameBadge`: {}, {"nc"}, {"b", "bc"} or {"b", "bc", "nc"}.
  static Record clean_badge(const Record& v);
  /// {"main", "extra"} of known card ids (at most 80 each), or nullopt.
  static std::optional<Record> deck_from(const Record& v, const CardCatalog& cards);
  /// A whole number 0..63 or a text of 1-24 of a-z, 0-9, "_"; nullopt otherwise.
  static std::optional<Record> clean_emote(const Record* v);
  /// A field as text whatever its JSON type ("" for missing; numbers and objects as JSON).
  static std::string text_of(const Record& msg, const char* key);
  /// A field as a whole number cut toward zero (0 for missing or not a number).
  static int64_t int_of(const Record& msg, const char* key, int64_t def = 0);
};
