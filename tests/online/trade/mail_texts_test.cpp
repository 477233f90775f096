// Mailbox items from the market: the card under the name the game gives it and the server's
// fixed texts in the player's language; an item without "about" (an older server, the
// administration's own mail) as sent. And the texts the game knows are the server's.
#include "online/trade/mail_texts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/translation.h"
#include "lang/lang_en.h"
#include "tests/online/trade/trade_test_kit.h"

namespace {

class MailTextsTest : public TradeTest {};

// The sale text with the numbers of the about record in the first test filled in: 5% of 1000 is
// 50, so 950 arrive. The fallback cases expect it back character for character.
const char* SOLD_BODY =
    "Bruno compró tu carta «Anillo de Amarre» por 1000 DP. Comisión del mercado: 5%. Te llegan "
    "950 DP: reclámalos aquí.";

// A null about leaves the key out of the item altogether, which is how the older server's mail is
// built here.
Record sale(const Record& about) {
  Record it{{"title", "Vendiste: Anillo de Amarre"}, {"body", SOLD_BODY}};
  if (!about.is_null()) it["about"] = about;
  return it;
}

}  // namespace

TEST_F(MailTextsTest, MarketItemsReadInThePlayersLanguage) {
  const Record about{
      {"card", "20000049"}, {"buyer", "Bruno"}, {"price", 1000}, {"fee", 5}, {"net", 950}};
  Translation::add_table("en", LangEn::table());
  Translation::set_locale("en");
  // Translation needs both a card the database knows and a text of the market's own. Card 99999999
  // fails the first, so even the fixed words stay Spanish; the administration's mail carries a
  // known card but fails the second, so it stays as sent.
  struct Case {
    const char* what;
    Record item;
    const char* title;
    const char* body;
  } cases[] = {
      {"a sale", sale(about), "Sold: Ring of Tethering",
       "Bruno bought your card \"Ring of Tethering\" for 1000 DP. Market fee: 5%. You get 950 DP: "
       "claim them here."},
      {"an older server", sale(Record()), "Vendiste: Anillo de Amarre", SOLD_BODY},
      {"an unknown card", sale(Record{{"card", "99999999"}}), "Vendiste: Anillo de Amarre",
       SOLD_BODY},
      {"a card back",
       Record{{"title", "Oferta caducada: Anillo de Amarre"},
              {"body", "Nadie compró tu carta a tiempo. Reclámala de vuelta."},
              {"about", Record{{"card", "20000049"}}}},
       "Offer expired: Ring of Tethering", "Nobody bought your card in time. Claim it back."},
      {"the administration's mail",
       Record{{"title", "Bienvenida"},
              {"body", "Hola a todos."},
              {"about", Record{{"card", "20000049"}}}},
       "Bienvenida", "Hola a todos."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MailTexts::title(c.item), c.title);
    EXPECT_EQ(MailTexts::body(c.item), c.body);
  }
  // In Spanish the item that has just read in English must give the sent text again, about record
  // included.
  Translation::set_locale("es");
  EXPECT_EQ(MailTexts::title(sale(about)), "Vendiste: Anillo de Amarre");
  EXPECT_EQ(MailTexts::body(sale(about)), SOLD_BODY);
}

TEST(MailTexts, KnowsTheServersOwnTexts) {
  // Reads the server's source as plain text, so the test needs the source tree at run time. If the
  // file can't be opened the string stays empty and the searches below fail.
  std::ifstream in(ORVANDE_TEST_SOURCE_DIR "/server/trade_desk.cpp");
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string server = ss.str();
  for (const std::string& f : MailTexts::TITLES()) {
    // A title such as "Vendiste: %s" has 12 characters, so the first 8 remain: "Vendiste". The
    // server may hold either form as a literal.
    const std::string head = f.substr(0, f.size() - 4);  // without ": %s"
    EXPECT_TRUE(server.find('"' + head + '"') != std::string::npos ||
                server.find('"' + f + '"') != std::string::npos)
        << f;
  }
  // The quotes on both sides demand a whole literal: a body that the server's source splits over
  // two lines, or that is only part of a longer text, is not found.
  for (const std::string& b : MailTexts::BODIES())
    EXPECT_NE(server.find('"' + b + '"'), std::string::npos) << b;
  // Server and game are both held to the copy written out here, so a new wording has to change in
  // all three places together.
  std::string sale = MailTexts::SALE;
  EXPECT_NE(server.find("\"%s compró tu carta «%s» por %d DP. Comisión del mercado: %d%%. Te "
                        "llegan %d DP: reclámalos aquí.\""),
            std::string::npos);
  EXPECT_EQ(sale,
            "%s compró tu carta «%s» por %d DP. Comisión del mercado: %d%%. Te llegan %d "
            "DP: reclámalos aquí.");
}
