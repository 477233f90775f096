#pragma once
// Cosmetics: the one catalogue of everything a player can buy for looks, seven kinds of
// constant tables (sleeves, mats, frames, effect styles, menu themes, auras, sticker packs)
// and the lookups every screen reads. An item is a record with at least "id", "name",
// "price" and "desc"; the free "classic" row opens each kind. A cosmetic is named in the
// profile as "kind:id" (a CosmeticId). The drawings and live shaders of the items belong to
// the card rendering; this class holds only the data.
#include <QColor>
#include <string>
#include <string_view>

#include "engine/base/record.h"

class Cosmetics {
 public:
  /// The seven kinds in tab order: sleeve, mat, frame, fx, theme, aura, emoji.
  static const Record& KINDS();
  static const Record& SLEEVES();
  static const Record& MATS();
  static const Record& FRAMES();
  static const Record& FXS();
  static const Record& THEMES();
  static const Record& AURAS();
  static const Record& EMOJIS();

  /// The items of a kind, cheapest first (ties in table order); any other kind: sleeves.
  static const Record& list(std::string_view kind);
  /// The item with that id in that kind, or the kind's free "classic" item.
  static const Record& item(std::string_view kind, std::string_view id);
  /// True when the kind's table holds the id (an unknown kind holds nothing).
  static bool exists(std::string_view kind, std::string_view id);
  /// True when kind names one of the seven kinds.
  static bool is_kind(std::string_view kind);
  /// Splits a CosmeticId "kind:id"; true (and the parts) only when it names an item.
  static bool parse_id(std::string_view cosmetic_id, std::string& kind, std::string& id);
  /// The sticker pack whose stickers hold the sticker, "" when none.
  static std::string pack_of(std::string_view sticker_id);
  /// The tint of the effect style (fully transparent for "classic", "rainbow" and unknown ids).
  static QColor fx_tint(std::string_view id);
  /// The style key of the effect style, "" when absent.
  static std::string fx_style(std::string_view id);
  /// A "rrggbb" or "transparent" text as a colour (invalid text gives transparent).
  static QColor color_of(std::string_view hex);

 private:
  static const Record& table(std::string_view kind);
  static Record sorted(const Record& rows);
};
