#pragma once
// SpellMotif: what a spell or trap does, read from its text, as the picture shows it. The
// first row of the table whose words all appear in the card's English text (in lower case)
// or in its effect id gives the motif; a text no row matches is ARCANE.
#include <array>
#include <string>
#include <string_view>

class CardData;

enum class Motif {
  NEGATE,
  RITUAL,
  FUSION,
  CHANCE,
  CONTROL,
  GUARD,
  DESTROY,
  DAMAGE,
  HEAL,
  REVIVE,
  DRAW,
  SEARCH,
  POWER,
  BIND,
  DISCARD,
  CONCEAL,
  VOID,
  ARCANE
};

/// What a motif acts on, as far as the text says: a small mark behind its icon.
enum class Target { NONE, ATTACK, SPELL, TRAP, SPELL_TRAP, MONSTER };

class SpellMotif {
 public:
  struct Row {
    Motif motif;
    std::array<std::string_view, 2> words;  ///< every non-empty word must appear
  };
  /// The motif of a card's text.
  static Motif of(const CardData& card);
  /// The motif of a text (lower case) and an effect id.
  static Motif of_text(const std::string& lower_text, const std::string& effect_id);
  /// What the card's text acts on (attack, spell, trap, both, monster), first match wins.
  static Target target_of(const CardData& card);
  /// The same for a text in lower case.
  static Target target_of_text(const std::string& lower_text);
  /// The motif's name, for sheets and tests.
  static std::string_view name(Motif m);
  /// Every motif, in table order.
  static const std::array<Motif, 18>& all();
};
