// The constant tables the coverage check asks their owning modules for: what they give is
// harvested like any looked-up literal, so a table entry the source scan cannot read as text
// still needs its English entry.
#include <memory>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/deck_name.h"
#include "cards/effect_catalog.h"
#include "core/achievements.h"
#include "core/profile_state.h"
#include "duel/ai/duel_ai.h"
#include "duel/screen/duel_emote_lines.h"
#include "modes/tournament.h"
#include "catalog/cosmetics.h"
#include "tests/lang/coverage_run.h"
#include "tools/checkdata/english_card_texts.h"

namespace {

template <typename E>
void names_of(int count, std::vector<std::string>& out) {
  for (int i = 0; i < count; ++i) {
    std::string_view n = CardData::name_of(static_cast<E>(i));
    if (!n.empty()) out.emplace_back(n);
  }
}

}  // namespace

void CoverageRun::add_tables(TextCoverage& c) {
  // The card texts that reach the lookup whole, decided by the cards' own display code.
  c.add_table("card_texts", [] {
    auto db = std::make_shared<CardDB>(ORVANDE_TEST_SOURCE_DIR);
    db->start();
    std::vector<std::string> out;
    for (const auto& [es, en] : EnglishCardTexts::entries(*db)) out.push_back(es);
    return out;
  });
  // The default names of a profile's decks (a numbered one as its format) and of the player.
  c.add_table("default_names", [] {
    return std::vector<std::string>{"Mazo nuevo", DeckName::NUMBERED, ProfileState::DEFAULT_NAME};
  });
  // Kinds, frames, spell and trap types, attributes, types and rarities.
  c.add_table("card_words", [] {
    std::vector<std::string> out;
    names_of<Kind>(3, out);
    names_of<Frame>(4, out);
    names_of<SpellTrapType>(7, out);
    names_of<Attribute>(7, out);
    names_of<Race>(21, out);
    names_of<Rarity>(7, out);
    return out;
  });
  // The built-in effects' names, templates and value labels.
  c.add_table("effects", [] {
    std::vector<std::string> out;
    for (const EffectInfo& e : EffectCatalog::INFO)
      for (std::string_view s : {e.name, e.text, e.label})
        if (!s.empty()) out.emplace_back(s);
    return out;
  });
  // Cosmetics of every kind: names and descriptions.
  c.add_table("cosmetics", [] {
    std::vector<std::string> out;
    for (const Record* list :
         {&Cosmetics::SLEEVES(), &Cosmetics::MATS(), &Cosmetics::FRAMES(), &Cosmetics::FXS(),
          &Cosmetics::THEMES(), &Cosmetics::AURAS(), &Cosmetics::EMOJIS()})
      for (const Record& item : *list)
        for (const char* key : {"name", "desc"})
          if (!get_str(item, key).empty()) out.push_back(get_str(item, key));
    return out;
  });
  // Achievements: names and descriptions.
  c.add_table("achievements", [] {
    std::vector<std::string> out;
    for (const Record& row : Achievements::LIST())
      for (const char* key : {"name", "desc"}) out.push_back(get_str(row, key));
    return out;
  });
  // The tournament's round names (the bracket's heading, the hub's chips, the result line).
  c.add_table("round_names", [] {
    std::vector<std::string> out;
    for (const Record& name : Tournament::ROUND_NAMES()) out.push_back(name.get<std::string>());
    return out;
  });
  // The computer players' style names (the free-duel screen and the versus intro).
  c.add_table("style_names", [] {
    std::vector<std::string> out;
    for (const auto& [key, name] : DuelAI::STYLE_NAMES) out.emplace_back(name);
    return out;
  });
  // The emote phrases and every rival line of every situation and style.
  c.add_table("emotes", [] {
    std::vector<std::string> out;
    for (int i = 0; i < DuelEmoteLines::PHRASE_COUNT; ++i) out.push_back(DuelEmoteLines::phrase(i));
    for (std::string_view s : DuelEmoteLines::SITUATIONS())
      for (std::string_view style : DuelEmoteLines::STYLES())
        for (int pick = 0; pick < 2; ++pick) out.push_back(DuelEmoteLines::line(s, style, pick));
    return out;
  });
}
