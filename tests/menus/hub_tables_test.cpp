// The front end's tables: the shown lists, the coming-soon text, the sign-in rules and texts,
// and the hub's chips over profile fixtures.
#include <gtest/gtest.h>

#include "core/achievements.h"
#include "menus/hub_modes.h"
#include "menus/login_screen.h"
#include "menus/menu_items.h"
#include "tests/menus/hub_test_kit.h"

namespace {

// Reduces entries to their display names in list order, so one comparison checks both which
// entries show and the order they show in.
std::vector<std::string> names(const std::vector<MenuItem>& items) {
  std::vector<std::string> out;
  for (const MenuItem& m : items) out.push_back(m.name);
  return out;
}

TEST(MenuItemsTable, ShownListsFollowTheDisabledListAndTheTouchFlag) {
  const auto& off = Achievements::DISABLED_MODES();
  // The first flag picks the play list over the root list. With the full disabled list only two
  // modes are left, and VOLVER still closes the list although it is no mode.
  EXPECT_EQ(names(MenuItems::shown(true, off, false)),
            (std::vector<std::string>{"ONLINE", "DUELO LIBRE", "VOLVER"}));
  EXPECT_EQ(names(MenuItems::shown(false, off, false)),
            (std::vector<std::string>{"JUGAR", "EDITAR MAZO", "TIENDA", "COLECCIÓN", "PERSONALIZAR",
                                      "OPCIONES", "SALIR"}));
  // The third flag stands for touch. It drops SALIR from the seven root names above, which leaves
  // six and makes options the last entry.
  EXPECT_EQ(MenuItems::shown(false, off, true).size(), 6u) << "no SALIR on touch";
  EXPECT_EQ(MenuItems::shown(false, off, true).back().id, "options");
  // A mode leaving the list shows in its place of the play order.
  std::vector<std::string> fewer;
  // Taking boss and story out of the disabled list switches both on. They must then appear after
  // DUELO LIBRE and before VOLVER, story first, whatever order the disabled list itself has.
  for (const std::string& m : off)
    if (m != "boss" && m != "story") fewer.push_back(m);
  EXPECT_EQ(
      names(MenuItems::shown(true, fewer, false)),
      (std::vector<std::string>{"ONLINE", "DUELO LIBRE", "MODO HISTORIA", "MODO JEFE", "VOLVER"}));
  // With nothing disabled every play id shows, and the one extra entry is VOLVER. Comparing with
  // the size of PLAY_IDS keeps this true when a mode is added.
  EXPECT_EQ(MenuItems::shown(true, {}, false).size(), MenuItems::PLAY_IDS().size() + 1);
  // The same inputs always give the same list.
  EXPECT_EQ(names(MenuItems::shown(true, off, false)), names(MenuItems::shown(true, off, false)));
}

TEST(MenuItemsTable, EveryListedIdHasAnEntryAndThePlayTextNamesOnline) {
  for (const auto* ids : {&MenuItems::ROOT_IDS(), &MenuItems::PLAY_IDS()})
    for (const std::string& id : *ids) EXPECT_NE(MenuItems::find(id), nullptr) << id;
  // An unknown id gives a null pointer, not an empty entry, so a caller with an id from elsewhere
  // has to check the result.
  EXPECT_EQ(MenuItems::find("nothing"), nullptr);
  EXPECT_NE(MenuItems::find("play")->desc.find("Online"), std::string::npos);
  EXPECT_NE(MenuItems::find("play")->desc.find("Duelo libre"), std::string::npos);
}

TEST(MenuItemsTable, ComingSoonTextCapitalisesEachWord) {
  EXPECT_EQ(MenuItems::soon_text("EDITAR MAZO", "deck_builder"),
            "Editar Mazo: próximamente (aún no existe deck_builder)");
  // Ó takes two bytes in UTF-8, so lower-casing byte by byte would give "ColecciÓn". The change of
  // case has to work on characters.
  EXPECT_EQ(MenuItems::soon_text("COLECCIÓN", "collection"),
            "Colección: próximamente (aún no existe collection)");
  // The double space survives, so the text cannot be split into words and joined again with single
  // spaces.
  EXPECT_EQ(MenuItems::title_case("DUELO  LIBRE"), "Duelo  Libre");
}

TEST(LoginRules, NamesAreTrimmedLowerCasedAndChecked) {
  EXPECT_EQ(LoginScreen::normalise_user("  Player_01 "), "player_01");
  struct Case {
    const char* name;
    bool ok;
  };
  // The cases sit on both sides of each length limit: two letters fail and three pass, sixteen
  // pass and seventeen fail. "ABC" fails because valid_user does not lower-case, so a typed name
  // has to go through normalise_user first. "año" fails on its letter, not on its length.
  for (const Case& c :
       {Case{"abc", true}, Case{"ab", false}, Case{"player_01", true}, Case{"a-b-c", false},
        Case{"abcdefghijklmnop", true}, Case{"abcdefghijklmnopq", false}, Case{"ABC", false},
        Case{"año", false}, Case{"", false}, Case{"a b c", false}})
    EXPECT_EQ(LoginScreen::valid_user(c.name), c.ok) << c.name;
}

TEST(LoginRules, ErrorTexts) {
  EXPECT_EQ(LoginScreen::err_text("bad_user"), "Usuario no válido: 3 a 16 letras, números o _.");
  EXPECT_EQ(LoginScreen::err_text("bad_pass"), "La contraseña debe tener al menos 6 caracteres.");
  // A wait of 0 still reads as 1 s, so the player is never told to wait zero seconds.
  EXPECT_EQ(LoginScreen::err_text("locked", 0), "Demasiados intentos. Espera 1 s.");
  EXPECT_EQ(LoginScreen::err_text("locked", 42), "Demasiados intentos. Espera 42 s.");
  EXPECT_EQ(LoginScreen::err_text("offline"), LoginScreen::err_text("no_server"));
  EXPECT_EQ(LoginScreen::err_text("session"), "Tu sesión caducó. Inicia sesión otra vez.");
  EXPECT_EQ(LoginScreen::err_text("disk"), "El servidor no pudo guardar tu cuenta. Inténtalo más tarde.");
  // A code without a text of its own comes back unchanged. The loop below relies on this: a result
  // that differs from the code proves that the code has a text.
  EXPECT_EQ(LoginScreen::err_text("weird_code"), "weird_code");
  for (const char* code : {"user_taken", "bad_login", "full", "ip_limit", "blocked"})
    EXPECT_NE(LoginScreen::err_text(code), code) << code;
}

class HubChips : public HubTest {
 protected:
  // The profile text has to be set before the base SetUp runs, because that call writes it to
  // profile.json and then starts the game, which loads it.
  void SetUp() override {
    profile = R"({"version": 1, "player_name": "Nadia", "wins": 7, "losses": 3, "duel_points": 4500,
      "collection": {"30000001": 2},
      "decks": [{"name": "Luz", "main": ["30000001", "30000001"], "extra": []}], "active_index": 0,
      "stats": {"streak": 4, "packs": 9},
      "survival": {"best": 0, "runs": 2, "run": {"round": 3, "lives": 2}},
      "draft": {"best": 5, "runs": 1},
      "tournament": {"played": 6}})";
    HubTest::SetUp();
  }
  // Turns the chips into a lookup by caption. The order is lost, and of two chips with one caption
  // the later wins. Reading a caption that is absent gives an empty string, so the comparisons
  // with a value still fail as they should.
  std::map<std::string, std::string> chip_map(const std::string& id) {
    std::map<std::string, std::string> m;
    for (const auto& [c, v] : HubModes::chips(id, *game).chips) m[c] = v;
    return m;
  }
};

TEST_F(HubChips, ChipsReadTheProfile) {
  auto play = chip_map("play");
  EXPECT_EQ(play["Victorias"], "7");
  EXPECT_EQ(play["Derrotas"], "3");
  auto duel = chip_map("duel");
  EXPECT_EQ(duel["Racha"], "4");
  EXPECT_EQ(chip_map("shop")["Sobres abiertos"], "9");
  // Compared with the loaded game's points, not with the fixture's 4500, so the check covers the
  // chip alone and not the loading.
  EXPECT_EQ(chip_map("shop")["DP"], std::to_string(game->duel_points));
  // The fixture holds two copies of the only card in the pool. Copies do not count, so the chip
  // reads 1 of 1 and not 2 of 1.
  EXPECT_EQ(chip_map("collection")["Distintas"], "1 / 1");
  // Looks up Mejor by caption and compares it with the first chip, which ties that value to the
  // front of the draft row.
  EXPECT_EQ(chip_map("draft")["Mejor"], HubModes::chips("draft", *game).chips[0].second);
  EXPECT_EQ(chip_map("draft")["Drafts"], "1");
  EXPECT_EQ(chip_map("tournament")["Torneos"], "6");
  EXPECT_EQ(chip_map("survival")["Rachas"], "2");
  EXPECT_EQ(chip_map("survival")["Récord"], "—") << "a best of 0 reads as a dash";
  EXPECT_EQ(chip_map("options")["Idioma"], "Español");
  EXPECT_TRUE(HubModes::chips("online", *game).chips.empty());
  EXPECT_TRUE(HubModes::chips("quit", *game).chips.empty());
  // The deck checks run only when the loaded game has an active deck, since the status text is
  // built from that deck's name.
  if (game->active_deck()) {
    EXPECT_EQ(HubModes::chips("deck", *game).status,
              "Mazo activo: " + game->active_deck()->deck_name);
    EXPECT_EQ(chip_map("deck")["Mazos"], std::to_string(game->decks.size()));
  }
  EXPECT_EQ(HubModes::missions_claimable(), 0);
}

TEST_F(HubChips, MissingCountersReadAsZero) {
  // The fixture profile has no section for any of these five modes, so their values come from
  // defaults. Each mode must still give at least one chip, and no chip may have a blank value.
  for (const char* id : {"boss", "expedition", "league", "daily", "story"}) {
    const HubModes::Chips c = HubModes::chips(id, *game);
    EXPECT_FALSE(c.chips.empty()) << id;
    for (const auto& [caption, value] : c.chips)
      EXPECT_FALSE(value.empty()) << id << " " << caption;
  }
  EXPECT_EQ(chip_map("boss")["Intentos"], "0");
  EXPECT_EQ(chip_map("expedition")["Completadas"], "0");
}

}  // namespace
