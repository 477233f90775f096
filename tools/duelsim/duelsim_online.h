#pragma once
// DuelsimOnline: the --online mode of duelsim (built only where Qt is available): two
// headless computer players queue on a running servidor, play one whole duel through
// NetClient and OnlineLink, and print what each side saw and the server's settlement.
#include <string>

#include "cards/deck_data.h"

class DuelsimOnline {
 public:
  DuelsimOnline() = delete;
  /// Plays one online duel on the server at url; the process exit code (0 when settled).
  static int run(int argc, char** argv, const std::string& url, const DeckData& d0, const DeckData& d1,
                 int64_t seed, const std::string& resource_root);
};
