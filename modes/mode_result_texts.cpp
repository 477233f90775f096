/*
 * Builds the summary line of a duel from the record its mode returned. for_mode() picks the
 * builder by mode name; most builders collect parts in display order and let join() drop the empty
 * ones, so a card or cosmetic that yields no text needs no check of its own. Missing fields fall
 * back to defaults, which lets a partial result still give a line. Names of cards, cosmetics,
 * ranks and rounds are looked up here, since the results carry ids and indices.
 */
#include "modes/mode_result_texts.h"

#include <algorithm>

#include "cards/card_db.h"
#include "engine/base/translation.h"
#include "modes/league.h"
#include "modes/mode_host.h"
#include "modes/survival.h"
#include "modes/tournament.h"

namespace {

constexpr int64_t BIG = 1000000000;

// Reads a number within ±BIG, a range that fits an int, so the casts of rank indices below lose
// nothing.
int64_t num(const Record& r, std::string_view key, int64_t def = 0) {
  return get_int(r, key, def, -BIG, BIG);
}

}  // namespace

// The separator goes in only once some text is present, so empty parts at the start, middle or end
// leave no stray one: "A", "" and "B" give A, SEP, B.
std::string ModeResultTexts::join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += SEP;
    out += p;
  }
  return out;
}

std::string ModeResultTexts::card_part(const std::string& id) {
  if (id.empty()) return "";
  // The shared pointer keeps the database alive while the raw card pointer is in use. With no
  // database installed or an unknown id, the part is left out.
  std::shared_ptr<CardDB> db = CardDB::installed();
  const CardData* c = db ? db->get_card(id) : nullptr;
  if (!c) return "";
  return trf("Carta nueva: %s", c->card_name());
}

std::string ModeResultTexts::cosmetic_name(const std::string& cosmetic_id) {
  const std::string name = ModeHost::get().cosmetic_name(cosmetic_id);
  // The host returns the name untranslated, so translation happens here; an empty name stays empty
  // and tells callers to skip the item.
  return name.empty() ? "" : ::tr(name);
}

std::vector<std::string> ModeResultTexts::cosmetic_parts(const Record& r) {
  std::vector<std::string> out;
  for (const std::string& c : get_str_list(r, "cosmetics", 16)) {
    const std::string name = cosmetic_name(c);
    if (!name.empty()) out.push_back(trf("Nuevo: %s", name));
  }
  return out;
}

std::string ModeResultTexts::story_reward_text(const Record& r) {
  std::vector<std::string> parts{card_part(get_str(r, "card"))};
  for (std::string& p : cosmetic_parts(r)) parts.push_back(std::move(p));
  return join(parts);
}

std::string ModeResultTexts::survival_text(const Record& r) {
  std::vector<std::string> parts;
  if (get_bool(r, "over", false)) {
    parts.push_back(trf("Fin de la racha: ronda %d", num(r, "round", 1)));
  } else {
    // A run still going is shown from the live survival state, not from the result, so this text
    // has to be built after the duel has been recorded and before the run changes again.
    const Record run = Survival::run();
    parts.push_back(trf("Ronda %d   ·   Vidas: %d", num(run, "round", 1), num(run, "lives", 0)));
  }
  if (get_bool(r, "new_best", false)) parts.push_back(::tr("¡Nuevo récord!"));
  if (get_bool(r, "life", false)) parts.push_back(::tr("+1 vida"));
  parts.push_back(card_part(get_str(r, "card")));
  return join(parts);
}

std::string ModeResultTexts::league_text(const Record& r) {
  const int64_t gain = num(r, "gain");
  // The format prints a minus sign by itself, so just the plus is added: a win on a streak of 3
  // shows +34 (25 + 3 × 3), a loss of 20 shows -20.
  std::vector<std::string> parts{
      trf("%s: %s%d PL", ::tr("Liga"), gain >= 0 ? "+" : "", gain),
      trf("%s  ·  %d PL", League::rank_name(static_cast<int>(num(r, "rank"))), num(r, "pl"))};
  if (num(r, "streak") >= 2) parts.push_back(trf("Racha: %d", num(r, "streak")));
  // The default is -1 because 0 is a valid rank index. Promotion takes precedence over demotion,
  // and its DP part is left out when the result pays none.
  const int64_t promoted = num(r, "promoted", -1);
  if (promoted >= 0) {
    parts.push_back(trf("¡ASCENSO a %s!", League::rank_name(static_cast<int>(promoted))));
    if (num(r, "dp") > 0) parts.push_back(trf("+%d DP", num(r, "dp")));
  } else if (get_bool(r, "demoted", false)) {
    parts.push_back(::tr("Bajas de rango"));
  }
  if (get_bool(r, "new_best", false)) parts.push_back(::tr("¡Nuevo récord!"));
  return join(parts);
}

std::string ModeResultTexts::tournament_text(const Record& r) {
  const Record& names = Tournament::ROUND_NAMES();
  // Held within 0..2 before the lookup because at() throws on an index past the end.
  const int64_t round = std::clamp<int64_t>(num(r, "round"), 0, 2);
  const std::string round_name = ::tr(names.at(static_cast<size_t>(round)).get<std::string>());
  // Tested before "over" so that a won cup whose result also says the run has ended is not
  // announced as an elimination.
  if (get_bool(r, "champion", false)) {
    std::vector<std::string> parts{::tr("¡CAMPEÓN DE LA COPA!"), card_part(get_str(r, "card"))};
    for (std::string& p : cosmetic_parts(r)) parts.push_back(std::move(p));
    return join(parts);
  }
  if (get_bool(r, "over", false)) return trf("Eliminado en: %s", round_name);
  return join({::tr("¡Pasas a la siguiente ronda!"), round_name});
}

std::string ModeResultTexts::draft_text(const Record& r) {
  std::string out = trf("Victorias: %d   ·   Derrotas: %d", num(r, "wins"), num(r, "losses"));
  // While the draft goes on, the tally is the whole text; DP and the record mark belong to its end
  // and go on a second line.
  if (!get_bool(r, "over", false)) return out;
  out += "\n";
  out += ::tr("¡Draft terminado!");
  out += trf("   +%d DP", num(r, "dp"));
  if (get_bool(r, "new_best", false)) out += "   " + ::tr("¡Nuevo récord!");
  return out;
}

std::string ModeResultTexts::boss_text(const Record& r) {
  if (!get_bool(r, "won", false))
    return ::tr("El jefe sigue en pie... prepárate mejor y vuelve a intentarlo.");
  // "first" changes just the headline; the card and cosmetics are shown whenever the result names
  // them.
  std::vector<std::string> parts{
      get_bool(r, "first", false) ? ::tr("¡JEFE DERROTADO!") : ::tr("Jefe derrotado de nuevo"),
      card_part(get_str(r, "card"))};
  for (std::string& p : cosmetic_parts(r)) parts.push_back(std::move(p));
  return join(parts);
}

std::string ModeResultTexts::daily_text(const Record& r) {
  if (!get_bool(r, "won", false)) return ::tr("Reto fallido... puedes intentarlo otra vez hoy.");
  // A repeated win stops here, so the streak and the milestones appear just for the win that earns
  // the day's prize.
  if (!get_bool(r, "first", false)) return ::tr("Reto repetido: ya cobraste el premio de hoy.");
  std::vector<std::string> parts{::tr("¡RETO CUMPLIDO!"), trf("Racha: %d", num(r, "streak", 1))};
  for (const Record& m : get_arr(r, "milestones", 16)) {
    // One win can carry several milestones, each becoming its own part: 7 days with 500 DP reads
    // "Hito de 7 días: +500 DP", followed by the cosmetic's name when it has one.
    std::string part = trf("Hito de %d días", num(m, "days")) + trf(": +%d DP", num(m, "dp"));
    const std::string name = cosmetic_name(get_str(m, "cosmetic"));
    if (!name.empty()) part += " · " + name;
    parts.push_back(part);
  }
  return join(parts);
}

std::string ModeResultTexts::exp_text(const Record& r) {
  // Without this check an empty result would fall through to the last line and announce a lost
  // life.
  if (!r.is_object() || r.empty()) return "";
  // The order matters: the end of the expedition, completed or out of lives, is tested before the
  // single duel's win, and what remains is a loss with lives left.
  if (get_bool(r, "complete", false)) {
    return join({::tr("¡EXPEDICIÓN COMPLETADA!"), trf("+%d DP", num(r, "dp")),
                 get_str(r, "cosmetic").empty()
                     ? ""
                     : trf("Nuevo: %s", cosmetic_name(get_str(r, "cosmetic")))});
  }
  if (get_bool(r, "over", false))
    return ::tr("Te quedaste sin vidas: fin de la Expedición.") + trf("   +%d DP", num(r, "dp"));
  if (get_bool(r, "won", false))
    return trf("Oro +%d   ·   Elige tu premio en el mapa.", num(r, "gold"));
  return trf("Pierdes una vida. Vidas: %d", num(r, "lives"));
}

// These names must match the mode column of ModeDuels::MARKERS; a name missing here gives an empty
// line rather than an error.
std::string ModeResultTexts::for_mode(const std::string& mode, const Record& r) {
  if (mode == "story") return story_reward_text(r);
  if (mode == "survival") return survival_text(r);
  if (mode == "league") return league_text(r);
  if (mode == "tournament") return tournament_text(r);
  if (mode == "draft") return draft_text(r);
  if (mode == "boss") return boss_text(r);
  if (mode == "daily") return daily_text(r);
  if (mode == "expedition") return exp_text(r);
  return "";
}
