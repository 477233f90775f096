#pragma once
// MailTexts: how the mailbox shows an item the server wrote. The server writes titles and
// texts in Spanish with the card's name in its own words; a market item also carries
// "about" (the card id and, for a sale, its figures). With it, the game shows the server's
// fixed titles and texts it knows in the player's language and the card under the name the
// game gives it; without it (an older server, a message from the administration) the item
// shows as sent.
#include <string>
#include <vector>

#include "engine/base/record.h"

class MailTexts {
 public:
  /// The market's title formats: the server's fixed part, then the card's name.
  static const std::vector<std::string>& TITLES();
  /// The market's fixed texts.
  static const std::vector<std::string>& BODIES();
  /// The text of a sale, filled with buyer, card, price, fee and proceeds.
  static constexpr const char* SALE =
      "%s compró tu carta «%s» por %d DP. Comisión del mercado: "
      "%d%%. Te llegan %d DP: reclámalos aquí.";

  /// The item's title for the player.
  static std::string title(const Record& item);
  /// The item's text for the player.
  static std::string body(const Record& item);

 private:
  /// The card the item is about, as the game names it; "" when unknown.
  static std::string _card_name(const Record& item);
};
