#pragma once
// WireVersion: what a game and a server tell each other before they play: the protocol
// version, the game's build and the digest of the card data both must share.
#include <string>

struct WireVersion {
  static constexpr int VERSION = 2;
  static constexpr int BUILD = 262;
  /// SHA-256 (hex) of the packaged data/cards.json.
  static std::string hash_of_cards();
};
