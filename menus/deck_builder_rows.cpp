/*
 * Computes the texts and small decisions shown by the deck builder's rows and panels, in static
 * functions without state of their own. The row functions get a card and counts the caller has
 * already taken, while summary looks its cards up in CardDB.
 */
#include "menus/deck_builder_rows.h"

#include <algorithm>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/deck_data.h"
#include "engine/base/translation.h"
#include "menus/deck_builder_cats.h"

// Widens the search one step at a time from r, which is first pulled into range. With card rows at
// 0 and 2, r = 1 gives 2, and so does r = 9.
int DeckBuilderRows::nearest(const std::vector<bool>& rows, int r) {
  const int n = static_cast<int>(rows.size());
  if (n == 0) return -1;
  r = std::clamp(r, 0, n - 1);
  for (int d = 0; d < n; ++d) {
    if (r + d < n && rows[r + d]) return r + d;
    if (r - d >= 0 && rows[r - d]) return r - d;
  }
  return -1;
}

std::string DeckBuilderRows::pool_text(const CardData& c, int in_deck, long long owned) {
  return fmt("%s   %d/%d%s", c.card_name(), in_deck, owned, DeckBuilderCats::limit_tag(c.limit));
}

bool DeckBuilderRows::spent(const CardData& c, int in_deck, long long owned) {
  // With a limit of 3 and 2 owned, the second copy in the deck makes the row spent. A limit or
  // owned count of 0 makes it spent from the start.
  return in_deck >= std::min<long long>(c.limit, owned);
}

std::string DeckBuilderRows::deck_text(const CardData& c, int copies) {
  return fmt("×%d   %s%s", copies, c.card_name(), DeckBuilderCats::limit_tag(c.limit));
}

std::string DeckBuilderRows::summary(const DeckData& deck) {
  // One slot per category, filled from main and extra together; a category without cards is still
  // listed with 0.
  std::vector<int> counts(DeckBuilderCats::CATS.size(), 0);
  auto count = [&](const std::vector<std::string>& ids) {
    for (const auto& id : ids)
      if (const CardData* c = CardDB::get().get_card(id))
        ++counts[DeckBuilderCats::index_of(DeckBuilderCats::category(*c))];
  };
  count(deck.main);
  count(deck.extra);
  std::string out;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (i) out += "  ·  ";
    out += DeckBuilderCats::capitalised(tr(DeckBuilderCats::CATS[i].chip)) + " " +
           std::to_string(counts[i]);
  }
  return out;
}

std::string DeckBuilderRows::problems(const std::vector<std::string>& errors) {
  if (errors.empty()) return tr("Mazo válido: ya puedes duelar con él.");
  std::string out;
  const int n = static_cast<int>(errors.size());
  // Five errors give three lines and then (+2 más).
  for (int i = 0; i < std::min(n, SHOWN_ERRORS); ++i) {
    if (i) out += "\n";
    out += "• " + errors[i];
  }
  if (n > SHOWN_ERRORS) {
    out += "\n";
    out += trf("(+%d más)", n - SHOWN_ERRORS);
  }
  return out;
}

std::string DeckBuilderRows::type_text(const CardData& c) {
  std::string out = c.type_line();
  if (c.limit < 3) out += "\n⚠ " + DeckBuilderCats::limit_text(c.limit);
  return out;
}

std::string DeckBuilderRows::stats_text(const CardData& c) {
  if (!c.is_monster()) return "";
  return trf("%s   Nv %d\nATK %d   DEF %d", tr(CardData::name_of(c.attribute)), c.level, c.atk,
             c.def);
}
