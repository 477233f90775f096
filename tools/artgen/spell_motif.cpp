/*
 * Decides what a card's picture shows by looking for fixed English phrases in its text.
 * SpellMotif::of and SpellMotif::target_of pick the text and lower its case, then pass it to
 * of_text and target_of_text, which walk their tables from the top and stop at the first match.
 * The order of the tables therefore settles texts that fit several rows. Text that fits none gives
 * ARCANE or NONE, so there is always an answer.
 */
#include "tools/artgen/spell_motif.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "cards/card_data.h"

namespace {

// Rows with narrow phrases must stay above broader ones: "not destroyed" has to give GUARD before
// "destroy" is tried, and "cannot be attacked" before the plain "cannot" of BIND. Keep the array
// size equal to the number of rows, because a spare row would hold no words and the first
// enumerator, so it would match every text left over and return NEGATE instead of ARCANE.
const std::array<SpellMotif::Row, 30> ROWS = {{
    {Motif::NEGATE, {"negate", ""}},
    {Motif::RITUAL, {"ritual summon", ""}},
    {Motif::FUSION, {"fusion summon", ""}},
    {Motif::FUSION, {"fusion monster", ""}},
    {Motif::CHANCE, {"coin", ""}},
    {Motif::CHANCE, {"die", "roll"}},
    {Motif::CONTROL, {"control of", ""}},
    {Motif::CONTROL, {"you control it", ""}},
    {Motif::CONTROL, {"exchange control", ""}},
    {Motif::GUARD, {"take no", ""}},
    {Motif::GUARD, {"not destroyed", ""}},
    {Motif::GUARD, {"cannot be attacked", ""}},
    {Motif::DESTROY, {"destroy", ""}},
    {Motif::DAMAGE, {"damage", ""}},
    {Motif::DAMAGE, {"burn", ""}},
    {Motif::DAMAGE, {"lose", " lp"}},
    {Motif::HEAL, {"gain ", " lp"}},
    {Motif::HEAL, {"gains ", " lp"}},
    {Motif::REVIVE, {"special summon", "graveyard"}},
    {Motif::REVIVE, {"graveyard to your hand", ""}},
    {Motif::DRAW, {"draw", ""}},
    {Motif::SEARCH, {"deck", "hand"}},
    {Motif::SEARCH, {"look at", ""}},
    {Motif::POWER, {"atk", "gain"}},
    {Motif::POWER, {"def", "gain"}},
    {Motif::BIND, {"cannot", ""}},
    {Motif::DISCARD, {"discard", ""}},
    {Motif::DISCARD, {"hand", "graveyard"}},
    {Motif::CONCEAL, {"face-", ""}},
    {Motif::VOID, {"banish", ""}},
}};

// Holds every Motif once. Its order is the order all() returns, so a new motif needs a row here
// and a larger size in both places.
const std::array<std::pair<Motif, std::string_view>, 18> NAMES = {{
    {Motif::NEGATE, "negate"},
    {Motif::RITUAL, "ritual"},
    {Motif::FUSION, "fusion"},
    {Motif::CHANCE, "chance"},
    {Motif::CONTROL, "control"},
    {Motif::GUARD, "guard"},
    {Motif::DESTROY, "destroy"},
    {Motif::DAMAGE, "damage"},
    {Motif::HEAL, "heal"},
    {Motif::REVIVE, "revive"},
    {Motif::DRAW, "draw"},
    {Motif::SEARCH, "search"},
    {Motif::POWER, "power"},
    {Motif::BIND, "bind"},
    {Motif::DISCARD, "discard"},
    {Motif::CONCEAL, "conceal"},
    {Motif::VOID, "void"},
    {Motif::ARCANE, "arcane"},
}};

// Words naming what a card acts on, most specific first.
const std::array<std::pair<std::string_view, Target>, 6> TARGET_WORDS = {{
    {"attack", Target::ATTACK},
    {"spell or trap", Target::SPELL_TRAP},
    {"spells and traps", Target::SPELL_TRAP},
    {"spell", Target::SPELL},
    {"trap", Target::TRAP},
    {"monster", Target::MONSTER},
}};

// The cast to unsigned char matters for bytes above 127, as in UTF-8 text: where char is signed
// they would be negative, which std::tolower does not accept.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// With "spell or trap" tried before "spell", "destroy 1 spell or trap" gives SPELL_TRAP. "attack"
// comes first of all, so a text that names both a monster and an attack gives ATTACK.
Target SpellMotif::target_of_text(const std::string& lower_text) {
  for (const auto& [word, t] : TARGET_WORDS)
    if (lower_text.find(word) != std::string::npos) return t;
  return Target::NONE;
}

// Prefers the English text because the phrases are English, and falls back to the other text when
// there is none.
Target SpellMotif::target_of(const CardData& card) {
  return target_of_text(lower(card.text_en.empty() ? card.text : card.text_en));
}

Motif SpellMotif::of_text(const std::string& lower_text, const std::string& effect_id_raw) {
  // Effect ids join their words with "_": read them as the text's words.
  std::string effect_id = effect_id_raw;
  // "special_summon" is thus searched as "special summon". The id's case is left alone, so it only
  // matches when it is already in lower case.
  std::replace(effect_id.begin(), effect_id.end(), '_', ' ');
  for (const Row& row : ROWS) {
    bool all = true;
    // Each word may come from either source: "graveyard" in the text and "special summon" in the
    // id together satisfy a REVIVE row.
    for (std::string_view w : row.words)
      if (!w.empty() && lower_text.find(w) == std::string::npos &&
          effect_id.find(w) == std::string::npos)
        all = false;
    if (all) return row.motif;
  }
  return Motif::ARCANE;
}

Motif SpellMotif::of(const CardData& card) {
  return of_text(lower(card.text_en.empty() ? card.text : card.text_en), card.effect_id);
}

// The views point at string literals, so the result stays valid for the whole run.
std::string_view SpellMotif::name(Motif m) {
  for (const auto& [key, n] : NAMES)
    if (key == m) return n;
  return "arcane";
}

const std::array<Motif, 18>& SpellMotif::all() {
  // Filled from NAMES on the first call and kept, so the returned reference never dangles.
  static const std::array<Motif, 18> ALL = [] {
    std::array<Motif, 18> a{};
    for (size_t i = 0; i < NAMES.size(); ++i) a[i] = NAMES[i].first;
    return a;
  }();
  return ALL;
}
