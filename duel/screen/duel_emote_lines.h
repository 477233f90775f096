#pragma once
// DuelEmoteLines: the words of the duel emotes as constant tables: the eight phrases a
// player sends (the index is what travels online), the computer rival's two lines per
// situation for each of the four play styles, and the stickers the rival answers with
// whatever the player owns. All texts are Spanish sources; the caller passes them
// through tr() when it shows them.
#include <array>
#include <string>
#include <string_view>

class DuelEmoteLines {
 public:
  static constexpr int PHRASE_COUNT = 8;
  static constexpr std::string_view DEFAULT_STYLE = "equilibrado";

  struct Phrase {
    const char* name;
    const char* text;
  };
  /// The phrases in index order.
  static const std::array<Phrase, PHRASE_COUNT>& PHRASES();
  /// The four style keys of the rivals.
  static const std::array<std::string_view, 4>& STYLES();
  /// The situations the rival talks in, in table order.
  static const std::array<std::string_view, 8>& SITUATIONS();
  /// The stickers the rival answers a sticker with.
  static const std::array<std::string_view, 8>& ANSWER_STICKERS();

  /// The phrase text of an index, "" outside 0..7.
  static std::string phrase(int index);
  /// True for one of the four style keys.
  static bool is_style(std::string_view style);
  /// The style itself when it is a key, else the default style.
  static std::string style_or_default(std::string_view style);
  /// Line `pick` (0 or 1) of a situation for a style; "" for an unknown situation (an
  /// unknown style speaks as the default one, a pick outside 0..1 is clamped).
  static std::string line(std::string_view situation, std::string_view style, int pick);
};
