/*
 * Reads the server's market settings and does the whole-number arithmetic behind offers: free
 * copies, time left, price bounds and proceeds. Nothing is kept between calls, so both the panel
 * and the code that sends a request can ask at any time and get the same result. Refusal codes are
 * looked up in a table built on first use and translated on each call.
 */
#include "online/trade/market_rules.h"

#include <algorithm>
#include <map>

#include "engine/base/translation.h"

namespace {
constexpr const char* FALLBACK = "No se pudo completar.";

const std::map<std::string, std::string>& ERR_TEXTS() {
  static const std::map<std::string, std::string> t = {
      {"price", "Precio fuera de los límites del mercado."},
      {"limit", "Ya tienes el máximo de ofertas activas."},
      {"full", "El mercado está lleno. Inténtalo más tarde."},
      {"nocard", "No tienes esa carta."},
      {"indeck", "Esa copia la usa uno de tus mazos. Quítala del mazo primero."},
      {"nofunds", "No tienes DP suficientes."},
      {"nocap", "Ya tienes el máximo de copias de esa carta."},
      {"own", "Es tu propia oferta."},
      {"gone", "Esa oferta ya no está disponible."},
      {"slow", "Más despacio, inténtalo otra vez."},
      {"offline", "No se pudo conectar con el servidor."},
      {"login", "No se pudo conectar con el servidor."},
      {"disk", "El servidor no pudo guardar el cambio. Inténtalo más tarde."},
      {"no_profile",
       "El servidor aún no tiene tu perfil. Espera unos segundos y vuelve a intentarlo."},
  };
  return t;
}
}  // namespace

MarketRules::Config MarketRules::config(const Record& answer) {
  Config c;
  const Record cfg = get_obj(answer, "cfg");
  c.fee = get_int(cfg, "fee", c.fee, 0, 100);
  c.min = get_int(cfg, "min", c.min, 0, 1'000'000'000);
  // The lower bound is the min just read, so min has to be read first: with min 200, a sent max of
  // 100 becomes 200.
  c.max = get_int(cfg, "max", c.max, c.min, 1'000'000'000);
  c.per = get_int(cfg, "per", c.per, 0, 1'000'000);
  c.days = get_int(cfg, "days", c.days, 0, 10'000);
  return c;
}

int64_t MarketRules::free_copies(int64_t owned, const std::vector<DeckData>& decks,
                                 const std::string& id) {
  // Decks share copies, so only the hungriest deck counts: 3 owned with decks using 2 and 1 leave
  // 1 free, not 0.
  int64_t most = 0;
  for (const DeckData& d : decks) most = std::max<int64_t>(most, d.count(id));
  return std::max<int64_t>(0, owned - most);
}

std::string MarketRules::time_left(int64_t expiry, int64_t now) {
  const int64_t secs = std::max<int64_t>(0, expiry - now);
  // 90000 s gives 1 day and 1 hour, shown without minutes.
  const int64_t days = secs / 86400, hours = (secs % 86400) / 3600, mins = (secs % 3600) / 60;
  if (days > 0) return fmt("%dd %dh", days, hours);
  return fmt("%dh %02dm", hours, mins);
}

int64_t MarketRules::fit_price(int64_t price, const Config& cfg) {
  // std::clamp needs its low bound not above its high one, which a hand-made Config may break.
  return std::clamp(price, cfg.min, std::max(cfg.min, cfg.max));
}

int64_t MarketRules::proceeds(int64_t price, int64_t fee_percent) {
  // 155 DP at 5%: 775 / 100 is 7, so the seller gets 148.
  return price - (price * fee_percent) / 100;
}

std::string MarketRules::err_text(const std::string& code) {
  const auto it = ERR_TEXTS().find(code);
  return ::tr(it == ERR_TEXTS().end() ? FALLBACK : it->second);
}
