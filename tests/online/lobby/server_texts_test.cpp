// The server's texts in the game: the fixed ones it knows read in the player's language, any
// other as sent; and the game knows every fixed refusal the server has.
#include "online/lobby/server_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/base/translation.h"
#include "online/lobby/lobby_texts.h"

// The sources are read as text, not run, so what gets checked is a refusal written as a literal
// inside an `_err` call; a text put together at run time does not match the pattern.
TEST(ServerTexts, EveryFixedRefusalOfTheServerIsKnown) {
  // Group 1 is the text shown to the player: `_err(c, "deck", "El mazo no es válido.")` would give
  // `El mazo no es válido.`, without its quotes.
  const std::regex refusal(R"re(_err\(c, "[a-z_]+", "([^"]+)"\))re");
  int found = 0;
  for (const auto& f : std::filesystem::directory_iterator(ORVANDE_TEST_SOURCE_DIR "/server")) {
    if (f.path().extension() != ".cpp") continue;
    std::ifstream in(f.path());
    std::stringstream ss;
    ss << in.rdbuf();
    // A named string is needed here: the regex iterators point into it for the whole loop.
    const std::string text = ss.str();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), refusal);
         it != std::sregex_iterator(); ++it, ++found) {
      const std::string sent = (*it)[1];
      const auto& known = ServerTexts::KNOWN();
      EXPECT_NE(std::find(known.begin(), known.end(), sent), known.end())
          << f.path().filename() << ": \"" << sent << "\" is not in ServerTexts::KNOWN";
    }
  }
  // Without a minimum, a changed spelling of the calls would leave nothing to compare and the test
  // would still pass.
  EXPECT_GE(found, 10) << "the server's refusals are no longer found where they were";
}

TEST(ServerTexts, KnownTextsShowInThePlayersLanguageAndOthersAsSent) {
  // The translation tables are shared by the whole process, hence a reset before the table is
  // added and another at the end.
  Translation::reset();
  Translation::add_table(
      "en",
      {{"El mazo no es válido.", "The deck is not valid."},
       {"para siempre", "forever"},
       {"durante %d min más", "for %d more min"},
       {"Tu cuenta está suspendida %s. Motivo: %s", "Your account is suspended %s. Reason: %s"},
       {"El servidor rechazó la búsqueda", "The server refused the search"}});
  Translation::set_locale("en");
  struct Case {
    const char* sent;
    const char* shown;
  } cases[] = {
      {"El mazo no es válido.", "The deck is not valid."},
      {"Tu cuenta está suspendida para siempre. Motivo: trampas",
       "Your account is suspended forever. Reason: trampas"},  // the reason is the admin's own
      {"Tu cuenta está suspendida durante 15 min más. Motivo: insultos",
       "Your account is suspended for 15 more min. Reason: insultos"},
      // forms the game does not know stay as sent
      {"Tu cuenta está suspendida hasta mañana. Motivo: x",
       "Tu cuenta está suspendida hasta mañana. Motivo: x"},
      {"Tu cuenta está suspendida durante 015 min más. Motivo: x",
       "Tu cuenta está suspendida durante 015 min más. Motivo: x"},
      {"Tu cuenta está suspendida para siempre", "Tu cuenta está suspendida para siempre"},
      {"Un texto nuevo del servidor.", "Un texto nuevo del servidor."},
      {"", ""},
  };
  // A suspension is translated in pieces: "durante 15 min más" becomes "for 15 more min", then
  // fills the first %s of the sentence, while the reason goes into the second untouched.
  for (const Case& c : cases) EXPECT_EQ(ServerTexts::shown(c.sent), c.shown) << c.sent;
  EXPECT_EQ(LobbyTexts::refused_status("El mazo no es válido."),
            "The server refused the search: The deck is not valid.");
  Translation::reset();
}
