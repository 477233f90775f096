/*
 * Computes the shop's strings and numbers from the arguments plus the translation lookup, keeping
 * nothing between calls. Sums of DP are done in 64 bits, and prices or counts that would break a
 * division are raised to 1 first.
 */
#include "shop/shop_format.h"

#include <algorithm>
#include <cmath>

#include "cards/card_data.h"
#include "cards/pack_data.h"
#include "engine/base/translation.h"

Color ShopFormat::rarity_color(Rarity r) {
  static constexpr uint32_t COLORS[7] = {0xb8b0d8, 0x6fb4ff, 0xf3da85, 0xff8fd8,
                                         0x7fe8ff, 0xffb21e, 0xc9a8ff};
  // A value outside the table takes the nearest end: 9 gives the last colour, -1 the first.
  const int i = std::clamp(static_cast<int>(r), 0, 6);
  return Color::hex(COLORS[i]);
}

std::string ShopFormat::rarity_name(Rarity r) {
  return ::tr(std::string(CardData::name_of(r)));
}

std::string ShopFormat::odds_text(double v) {
  // 12.4 reads "12%", 9.5 reads "9.5%", 0.05 reads "0.05%" and 0.004 reads "<0.01%"; an exact 0
  // stays "0.00%".
  if (v >= 10) return trf("%d%%", static_cast<int64_t>(std::round(v)));
  if (v < 0.1) {
    // A real chance must not read as none.
    if (v > 0 && v < 0.005) return "<0.01%";
    return trf("%.2f%%", v);
  }
  return trf("%.1f%%", v);
}

std::vector<int> ShopFormat::qty_options(int64_t dp, int price) {
  std::vector<int> out;
  // With 450 DP at 100 each, 1, 2 and 3 pass, while 5 would need 500. A negative price counts as
  // 0.
  for (int q : QTY_OPTIONS)
    if (static_cast<int64_t>(q) * std::max(price, 0) <= dp) out.push_back(q);
  return out;
}

std::string ShopFormat::question(int n, const std::string& pack_name, int price, int64_t dp) {
  const int64_t total = static_cast<int64_t>(n) * price;
  if (n <= 1)
    return trf("¿Comprar «%s» por %d DP?\nTus DP: %d  →  %d", ::tr(pack_name), total, dp,
               dp - total);
  return trf("¿Comprar %d sobres «%s» por %d DP?\nTus DP: %d  →  %d", n, ::tr(pack_name), total, dp,
             dp - total);
}

std::string ShopFormat::dialog_title(size_t options) {
  return options > 1 ? ::tr("COMPRAR SOBRES") : ::tr("COMPRAR SOBRE");
}

std::string ShopFormat::missing_text(int64_t dp, int price) {
  return trf("Te faltan %d DP para este sobre.", std::max<int64_t>(price - dp, 0));
}

std::string ShopFormat::info_line(const PackData& pack) {
  std::string line = trf("%d cartas por sobre", pack.card_count);
  if (pack.guarantee > Rarity::COMMON)
    line += trf("\nÚltima carta: %s o mejor (garantizado)", rarity_name(pack.guarantee));
  return line;
}

std::string ShopFormat::odds_lines(const PackData& pack) {
  std::string out;
  for (const auto& [rarity, pct] : pack.rarity_odds()) {
    if (!out.empty()) out += "\n";
    out += trf("%s %s", rarity_name(rarity), odds_text(pct));
  }
  return out;
}

// Two cards held 2 and 1 times in pack "a" give "a:2:3". An entry whose count is not an integer
// still counts as a distinct card but adds no copies.
std::string ShopFormat::grid_key(const std::string& pack_id, const Record& collection) {
  int64_t distinct = 0, copies = 0;
  if (collection.is_object())
    for (const auto& [id, n] : collection.items()) {
      (void)id;
      ++distinct;
      if (n.is_number_integer()) copies += n.get<int64_t>();
    }
  std::string key = pack_id;
  key += ":";
  key += std::to_string(distinct);
  key += ":";
  key += std::to_string(copies);
  return key;
}

double ShopFormat::reveal_width(int n) {
  n = std::max(n, 1);
  // The gaps come off before dividing: 6 cards get (1120 - 80) / 6, about 173, while 5 would get
  // 211.2 and are capped at 210.
  return std::min(CARD_MAX_W, (ROW_WIDTH - ROW_GAP * (n - 1)) / n);
}

int ShopFormat::reveal_columns(int n) {
  if (n <= ROW_MAX) return 0;
  return n > 40 ? 10 : 8;
}

int ShopFormat::buy_again_count(int64_t dp, int price, int n) {
  // 250 DP at 100 with n = 5 gives 2. The floor of 1 holds even at 0 DP, so a result of 1 does not
  // mean the player can pay.
  const int64_t can = dp / std::max(price, 1);
  return static_cast<int>(std::clamp<int64_t>(can, 1, std::max(n, 1)));
}

std::string ShopFormat::buy_again_label(int count, int price) {
  if (count <= 1) return trf("COMPRAR OTRO  (%d DP)", price);
  return trf("COMPRAR %d MÁS  (%d DP)", count, static_cast<int64_t>(count) * price);
}

std::string ShopFormat::new_cards_line(int fresh, int variants) {
  std::string line = fresh > 0 ? trf("¡%d carta(s) nueva(s) en tu colección!", fresh)
                               : ::tr("Todas estas cartas ya las tenías.");
  if (variants > 0) {
    line += "   ✦ ";
    line += trf("¡%d variante(s)!", variants);
  }
  return line;
}
