/*
 * Turns profile blobs into records and back, and decides whether an uploaded profile may replace
 * the stored one. The check validates the shape first, then reduces both profiles to totals of DP,
 * cards and games and charges each gain to a credit that refills with time. Nothing is kept
 * between calls: the caller passes the credit in and must store the one returned, or gains would
 * never be charged.
 */
#include "server/profile_check.h"

#include <algorithm>
#include <cmath>

#include "engine/base/base64.h"
#include "engine/base/gzip.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

namespace {

constexpr const char* NUMBER_KEYS[] = {"duel_points", "wins", "losses"};

// A count read as a whole number; values that are not numbers give nullopt so the shape
// rules can refuse them with their own reason.
std::optional<int64_t> whole(const Record& v) {
  if (!v.is_number()) return std::nullopt;
  return as_int(v, 0, INT64_MIN, INT64_MAX);
}

int64_t key_int(const Record& p, const char* key) {
  // A quarter of the integer range leaves room for summary to add wins and losses without
  // overflow.
  return get_int(p, key, 0, INT64_MIN / 4, INT64_MAX / 4);
}

Record refuse(const std::string& reason, const Record& credit) {
  return Record{{"ok", false}, {"reason", reason}, {"credit", credit}};
}

}  // namespace

// Every failure, from bad Base64 to invalid UTF-8 or JSON, ends in the same empty object, which
// schema_error refuses as "vacío".
Record ProfileCheck::decode(const std::string& blob) {
  Record empty = Record::object();
  if (blob.empty()) return empty;
  // Base64 of 4 MiB of gzip is the most that can matter; the upload itself is capped first.
  auto bytes = Base64::decode(blob, MAX_INFLATED * 2);
  if (!bytes || bytes->empty()) return empty;
  std::string text;
  if (!Gzip::inflate(*bytes, MAX_INFLATED, text).empty()) return empty;
  if (!Utf8::is_valid(text)) return empty;
  auto rec = parse_object(text);
  return rec ? *rec : empty;
}

std::string ProfileCheck::encode(const Record& profile) {
  return Base64::encode(Gzip::compress(dump_record(profile)));
}

Record ProfileCheck::summary(const Record& profile, const StoreCards& cards) {
  int64_t total = 0;
  if (const Record* col = find_key(profile, "collection"); col && col->is_object()) {
    for (auto it = col->begin(); it != col->end(); ++it) {
      // Ids the database does not hold add nothing, so they neither use credit nor count as cards
      // owned.
      if (!cards.holds(it.key())) continue;
      total += as_int(it.value(), 0, 0, MAX_COPIES);
    }
  }
  return Record{{"dp", key_int(profile, "duel_points")},
                {"cards", total},
                {"games", key_int(profile, "wins") + key_int(profile, "losses")}};
}

std::string ProfileCheck::schema_error(const Record& profile) {
  if (!profile.is_object() || profile.empty()) return "vacío";
  for (const char* key : NUMBER_KEYS) {
    const Record* v = find_key(profile, key);
    // A missing key is accepted and later read as 0; only a value of the wrong type is refused
    // here.
    if (v && !v->is_number()) return fmt("%s no es un número", key);
  }
  int64_t dp = key_int(profile, "duel_points");
  if (dp < 0 || dp > MAX_DP) return "DP fuera de rango";
  if (key_int(profile, "wins") < 0 || key_int(profile, "losses") < 0) return "victorias negativas";
  const Record* col = find_key(profile, "collection");
  if (col && !col->is_object()) return "colección no válida";
  if (col) {
    for (auto it = col->begin(); it != col->end(); ++it) {
      auto n = whole(it.value());
      // The count must be rejected here because summary limits it to MAX_COPIES, which would hide
      // an impossible number.
      if (!n || *n < 0 || *n > MAX_COPIES) return fmt("copias imposibles de %s", it.key());
    }
  }
  const Record* stats = find_key(profile, "stats");
  if (stats && stats->is_object()) {
    for (auto it = stats->begin(); it != stats->end(); ++it) {
      auto n = whole(it.value());
      if (!n || *n < 0 || *n > MAX_STAT) return "estadística fuera de rango";
    }
  }
  return "";
}

Record ProfileCheck::fresh_credit(double now) {
  return Record{{"dp", DP_CREDIT_MAX}, {"cards", CARD_CREDIT_MAX}, {"games", GAMES_CREDIT_MAX},
                {"t", now}};
}

Record ProfileCheck::check(const Record& stored, const Record& upload, const Record& credit,
                           double now, const StoreCards& cards) {
  std::string shape = schema_error(upload);
  // Each refusal returns the credit it was given, with its old timestamp, so a rejected upload
  // costs nothing and the refill keeps accruing.
  if (!shape.empty()) return refuse(shape, credit);
  Record up = summary(upload, cards);
  int64_t up_dp = up["dp"], up_cards = up["cards"], up_games = up["games"];
  // With no stored copy there is nothing to compare, so fixed limits apply and the account starts
  // with full credit.
  if (!stored.is_object() || stored.empty()) {
    if (up_dp > FIRST_MAX_DP || up_cards > FIRST_MAX_CARDS || up_games > FIRST_MAX_GAMES)
      return refuse("perfil inicial demasiado grande", credit);
    return Record{{"ok", true}, {"reason", ""}, {"credit", fresh_credit(now)}};
  }
  Record old = summary(stored, cards);
  bool has_credit = credit.is_object() && !credit.empty();
  Record base = has_credit ? credit : fresh_credit(now);
  double dp_c = get_num(base, "dp", 0, 0, DP_CREDIT_MAX);
  double card_c = get_num(base, "cards", 0, 0, CARD_CREDIT_MAX);
  double games_c = get_num(base, "games", 0, 0, GAMES_CREDIT_MAX);
  double t = get_num(base, "t", 0, -1e15, 1e15);
  // A clock that went backwards counts as no time, and a long absence counts as MAX_ELAPSED at
  // most.
  double elapsed = std::clamp(now - t, 0.0, MAX_ELAPSED);
  // The refill is capped at the maximum: at 5 per unit of time, an empty DP credit is full again
  // after 2400 units.
  dp_c = std::min(DP_CREDIT_MAX, dp_c + DP_REFILL * elapsed);
  card_c = std::min(CARD_CREDIT_MAX, card_c + CARD_REFILL * elapsed);
  games_c = std::min(GAMES_CREDIT_MAX, games_c + GAMES_REFILL * elapsed);

  int64_t dp_gain = up_dp - old["dp"].get<int64_t>();
  // Only gains are charged; a fall in DP gives no credit back.
  if (dp_gain > 0) {
    if (static_cast<double>(dp_gain) > dp_c)
      return refuse(fmt("demasiados DP de golpe (+%d)", dp_gain), credit);
    dp_c -= static_cast<double>(dp_gain);
  }
  int64_t card_gain = up_cards - old["cards"].get<int64_t>();
  if (card_gain > 0) {
    // DP that went down is taken as spent on cards, at DP_PER_CARD each plus 5 free. If DP falls
    // by 1000 and 12 cards appear, the allowance is 1000 / 200 + 5 = 10 and the other 2 come out
    // of the card credit.
    double spent = dp_gain < 0 ? static_cast<double>(-dp_gain) : 0.0;
    double allowance = spent / DP_PER_CARD + 5.0;
    double excess = std::max(0.0, static_cast<double>(card_gain) - allowance);
    if (excess > card_c) return refuse(fmt("demasiadas cartas nuevas (+%d)", card_gain), credit);
    card_c -= excess;
  }
  int64_t games_gain = up_games - old["games"].get<int64_t>();
  if (games_gain > 0) {
    if (static_cast<double>(games_gain) > games_c)
      return refuse(fmt("demasiados duelos de golpe (+%d)", games_gain), credit);
    games_c -= static_cast<double>(games_gain);
  }
  // Stamped with now because the refill up to this moment is already included; keeping the old t
  // would grant it twice.
  Record out{{"dp", dp_c}, {"cards", card_c}, {"games", games_c}, {"t", now}};
  return Record{{"ok", true}, {"reason", ""}, {"credit", out}};
}
