/*
 * Places cards in the categories of CATS and derives from that table the order, colours and
 * captions the card lists use, keeping no state.
 */
#include "menus/deck_builder_cats.h"

#include <algorithm>

#include "cards/card_data.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

// Card type is tested before the frame, so the frame only decides among the rest; one without its
// own case counts as normal.
std::string_view DeckBuilderCats::category(const CardData& c) {
  if (c.is_spell()) return "spell";
  if (c.is_trap()) return "trap";
  switch (c.frame) {
    case Frame::EFFECT:
      return "effect";
    case Frame::RITUAL:
      return "ritual";
    case Frame::FUSION:
      return "fusion";
    default:
      return "normal";
  }
}

int DeckBuilderCats::index_of(std::string_view key) {
  for (size_t i = 0; i < CATS.size(); ++i)
    if (CATS[i].key == key) return static_cast<int>(i);
  return static_cast<int>(CATS.size());
}

Color DeckBuilderCats::color_of(std::string_view key) {
  const int i = index_of(key);
  return Color::hex(CATS[i < static_cast<int>(CATS.size()) ? i : 0].rgb);
}

bool DeckBuilderCats::less(const CardData& a, const CardData& b) {
  const int ca = index_of(category(a)), cb = index_of(category(b));
  if (ca != cb) return ca < cb;
  // Higher levels come first, so a level 8 monster precedes a level 4 one of its category. Full
  // ties end in false, as sorting algorithms require.
  if (a.is_monster() && a.level != b.level) return a.level > b.level;
  if (!a.is_monster() && a.spell_trap_type != b.spell_trap_type)
    return static_cast<int>(a.spell_trap_type) < static_cast<int>(b.spell_trap_type);
  return a.card_name() < b.card_name();
}

std::string DeckBuilderCats::limit_tag(int limit) {
  if (limit >= 3) return "";
  return "  ⚠" + std::to_string(std::max(0, limit));
}

std::string DeckBuilderCats::limit_text(int limit) {
  if (limit <= 0) return tr("Carta prohibida: no se puede usar en el mazo");
  return trf("Máximo %d %s por mazo", limit, tr(limit == 1 ? "copia" : "copias"));
}

std::string DeckBuilderCats::capitalised(const std::string& text) {
  const std::string low = Utf8::lower(text);
  const std::string first = Utf8::upper(Utf8::cut(low, 1));
  // A first letter such as Á takes two bytes in UTF-8, so the rest starts after the cut's byte
  // size, not after 1.
  return first + low.substr(Utf8::cut(low, 1).size());
}
