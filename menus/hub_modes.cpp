/*
 * Turns an entry id into the caption and value pairs and the status line the hub shows for it.
 * HubModes::chips matches the id to one branch, which reads totals from Game and run state from
 * the mode classes, then formats and translates them. Nothing is stored here: a call rebuilds its
 * result from the current values. An empty status is how a builder says there is nothing to
 * report, such as no run in progress.
 */
#include "menus/hub_modes.h"

#include "cards/card_db.h"
#include "cards/deck_name.h"
#include "core/game.h"
#include "engine/base/record.h"
#include "engine/base/translation.h"
#include "modes/bosses.h"
#include "modes/daily.h"
#include "modes/draft.h"
#include "modes/expedition.h"
#include "modes/league.h"
#include "modes/missions.h"
#include "modes/story.h"
#include "modes/survival.h"
#include "modes/tournament.h"
#include "catalog/cosmetics.h"

namespace {
using Chips = HubModes::Chips;

std::string num(int64_t v) {
  return std::to_string(v);
}
std::string of(int64_t a, int64_t b) {
  return num(a) + " / " + num(b);
}

// Several modes can have a run open at the same time, so their names are gathered first and
// joined: Survival and Draft both active give "En curso: Supervivencia, Draft".
Chips play_chips(Game& g) {
  Chips c{{{::tr("Victorias"), num(g.won_duels())}, {::tr("Derrotas"), num(g.lost_duels())}}, ""};
  std::vector<std::string> runs;
  if (Survival::active()) runs.push_back(::tr("Supervivencia"));
  if (Draft::active()) runs.push_back("Draft");
  if (Expedition::active()) runs.push_back(::tr("Expedición"));
  if (Tournament::active()) runs.push_back(::tr("Torneo"));
  if (!runs.empty()) {
    std::string joined;
    for (size_t i = 0; i < runs.size(); ++i) joined += (i ? ", " : "") + runs[i];
    c.status = trf("En curso: %s", joined);
  }
  return c;
}

Chips story_chips() {
  Chips c{{{::tr("Duelos"), of(Story::completed(), static_cast<int64_t>(Story::nodes().size()))}},
          ""};
  // An empty record means no node is left, which selects the completed text; otherwise the name
  // comes from the nested "rival" object.
  const Record next = Story::next_node();
  c.status = next.empty() ? ::tr("Historia completada")
                          : trf("Siguiente: %s", get_str(get_obj(next, "rival"), "name"));
  return c;
}

Chips survival_chips(Game& g) {
  // A best of 0 counts as no record yet and shows as a dash.
  const int64_t best = Survival::best();
  Chips c{{{::tr("Récord"), best > 0 ? num(best) : "—"},
           {::tr("Rachas"), num(get_int(g.section(ModeSection::SURVIVAL), "runs", 0, 0, 1 << 30))}},
          ""};
  if (Survival::active())
    c.status = trf("Racha en curso: ronda %d", get_int(Survival::run(), "round", 0, 0, 1 << 30));
  return c;
}

Chips league_chips() {
  // Runs before any league value is read, so rank, points, season and days left all come from the
  // state after the sync.
  League::sync();
  Chips c{
      {{::tr("Rango"), ::tr(League::rank_name(League::rank()))}, {::tr("PL"), num(League::pl())}},
      ""};
  // The season counts from 0 but is shown from 1, and only exactly 1 day takes the singular:
  // season 2 with 5 days left gives "Temporada 3 · 5 días".
  c.status = trf("Temporada %d", League::season() + 1) + " · " +
             trf(League::days_left() == 1 ? "%d día" : "%d días", League::days_left());
  return c;
}

Chips daily_chips() {
  return Chips{{{::tr("Racha"), num(Daily::streak())},
                {::tr("Hoy"), Daily::won_today() ? ::tr("Hecho ✓") : ::tr("Pendiente")}},
               Daily::date_text(Daily::today())};
}

Chips boss_chips(Game& g) {
  return Chips{
      {{::tr("Jefes"), of(Bosses::defeated_count(), static_cast<int64_t>(Bosses::all().size()))},
       {::tr("Intentos"), num(get_int(g.section(ModeSection::BOSSES), "tries", 0, 0, 1 << 30))}},
      ""};
}

Chips draft_chips(Game& g) {
  const int64_t best = Draft::best();
  Chips c{{{::tr("Mejor"), best > 0 ? trf("%dV", best) : "—"},
           {::tr("Drafts"), num(get_int(g.section(ModeSection::DRAFT), "runs", 0, 0, 1 << 30))}},
          ""};
  if (Draft::active()) c.status = ::tr("Draft en curso");
  return c;
}

Chips expedition_chips(Game& g) {
  Chips c{{{::tr("Mejor piso"), of(Expedition::best(), Expedition::FLOORS)},
           {::tr("Completadas"),
            num(get_int(g.section(ModeSection::EXPEDITION), "wins", 0, 0, 1 << 30))}},
          ""};
  // The stored floor counts from 0, so a run on floor 0 reads "piso 1".
  if (Expedition::active())
    c.status = trf("Run en curso: piso %d", get_int(Expedition::run(), "floor", 0, 0, 1 << 30) + 1);
  return c;
}

Chips tournament_chips(Game& g) {
  Chips c{{{::tr("Copas"),
            of(Tournament::total_cups_won(), static_cast<int64_t>(Tournament::cups().size()))},
           {::tr("Torneos"),
            num(get_int(g.section(ModeSection::TOURNAMENT), "played", 0, 0, 1 << 30))}},
          ""};
  if (Tournament::active()) {
    // The round is used as an index, so it is read with bounds 0 to 2; if the name list is not an
    // array, is too short or holds a non-string there, the status stays empty.
    const int64_t round = get_int(Tournament::run(), "round", 0, 0, 2);
    const Record& names = Tournament::ROUND_NAMES();
    if (names.is_array() && round < static_cast<int64_t>(names.size()) && names[round].is_string())
      c.status = ::tr(names[round].get<std::string>());
  }
  return c;
}

Chips duel_chips(Game& g) {
  Chips c{{{::tr("Victorias"), num(g.won_duels())},
           {::tr("Derrotas"), num(g.lost_duels())},
           {::tr("Racha"), num(g.stat("streak"))}},
          ""};
  if (const DeckData* d = g.active_deck())
    c.status = trf("Mazo activo: %s", DeckName::shown(d->deck_name));
  return c;
}

Chips deck_chips(Game& g) {
  Chips c{{{::tr("Mazos"), num(g.deck_count())}}, ""};
  // With no active deck only the deck count shows; the card chip counts the deck's main list
  // alone.
  if (const DeckData* d = g.active_deck()) {
    c.chips.push_back({::tr("Cartas"), num(static_cast<int64_t>(d->main.size()))});
    c.status = trf("Mazo activo: %s", DeckName::shown(d->deck_name));
  }
  return c;
}

Chips collection_chips(Game& g) {
  // Counts different cards, not copies, and skips entries at 0: owned counts of 3, 0 and 1 give 2.
  int64_t have = 0;
  for (const auto& [id, n] : g.owned_counts())
    if (n > 0) ++have;
  return Chips{{{::tr("Distintas"), of(have, g.db().count())}}, ""};
}

std::string cosmetic_name(const std::string& kind, const std::string& id) {
  return ::tr(get_str(Cosmetics::item(kind, id), "name"));
}
}  // namespace

// Ids are tested in turn and the first match returns; a new entry shows no chips until it gets a
// branch here.
HubModes::Chips HubModes::chips(const std::string& id, Game& g) {
  if (id == "play") return play_chips(g);
  if (id == "story") return story_chips();
  if (id == "survival") return survival_chips(g);
  if (id == "league") return league_chips();
  if (id == "daily") return daily_chips();
  if (id == "boss") return boss_chips(g);
  if (id == "draft") return draft_chips(g);
  if (id == "expedition") return expedition_chips(g);
  if (id == "tournament") return tournament_chips(g);
  if (id == "duel") return duel_chips(g);
  if (id == "deck") return deck_chips(g);
  if (id == "shop")
    return Chips{{{"DP", num(g.dp())}, {::tr("Sobres abiertos"), num(g.stat("packs"))}}, ""};
  if (id == "collection") return collection_chips(g);
  if (id == "customize")
    return Chips{{{::tr("Funda"), cosmetic_name("sleeve", g.equipped_cosmetic("sleeve"))},
                  {::tr("Tapete"), cosmetic_name("mat", g.equipped_cosmetic("mat"))}},
                 ""};
  if (id == "options") {
    // A language code that is not in the table is shown as the code itself.
    const auto it = Game::LANGS().find(g.active_lang);
    return Chips{{{::tr("Idioma"), it != Game::LANGS().end() ? it->second : g.active_lang}}, ""};
  }
  return Chips{};
}

int64_t HubModes::missions_claimable() {
  return Missions::claimable();
}
