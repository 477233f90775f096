// The lobby's season side and its server: the ranking connection with a prepared ranking file
// holding an unclaimed season, the overlays of 0, 1, 2 and 10 rows, the embedded server on,
// off and on a taken port, and which address gets the account's credentials.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTcpServer>

#include "core/game.h"
#include "core/online_standing.h"
#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/panel_container.h"
#include "online/local/local_server.h"
#include "online/ui/medal.h"
#include "online/ui/rank_badge.h"
#include "online/ui/ranking_overlay.h"
#include "protocol/online_rank.h"
#include "tests/online/lobby/lobby_test_kit.h"

using lobbykit::LobbyTest;
using lobbykit::Recorder;

namespace {

// The same id keys the unclaimed season in the prepared ranking file and the guest's online_id
// setting. The two must match for the server to offer the reward.
constexpr const char* GUEST_ID = "00112233aabbccdd";

// The current season as year * 100 + month, so March 2026 gives 202603. The month is taken in UTC,
// whatever the machine's time zone.
int this_season() {
  const QDate d = QDateTime::currentDateTimeUtc().date();
  return d.year() * 100 + d.month();
}

// Every label text under a node, in tree order.
void texts_of(Node* n, std::vector<std::string>& out) {
  if (auto* l = dynamic_cast<Label*>(n)) out.push_back(l->text());
  if (auto* b = dynamic_cast<Button*>(n)) out.push_back(b->text());
  for (Node* c : n->children()) texts_of(c, out);
}
// Compares whole texts, not parts of them: a search for "5" is not satisfied by "TU PUESTO: 5".
// The place checks below depend on this.
bool shows(Node* n, const std::string& text) {
  std::vector<std::string> all;
  texts_of(n, all);
  return std::find(all.begin(), all.end(), text) != all.end();
}
// Collects the node itself and its descendants of type T, parents before children and siblings in
// order. The pointers are borrowed and hold only while the tree lives.
template <class T>
std::vector<T*> all_of(Node* n) {
  std::vector<T*> out;
  std::function<void(Node*)> walk = [&](Node* x) {
    if (auto* t = dynamic_cast<T*>(x)) out.push_back(t);
    for (Node* c : x->children()) walk(c);
  };
  walk(n);
  return out;
}

// Builds n ranking rows in falling order of rating. The fifth row (i = 4) is "Yo" with 1800 - 90 *
// 4 = 1440, the same rank and rating the ten-row case gives as its own. Only the first row carries
// a badge.
Record rows(int n) {
  Record list = Record::array();
  for (int i = 0; i < n; ++i)
    list.push_back(
        Record{{"name", i == 4 ? "Yo" : "Duelista " + std::to_string(i + 1)},
               {"rating", 1800 - 90 * i},
               {"w", 20 - i},
               {"l", i},
               {"badge", i == 0 ? Record{{"b", "CAMPEÓN"}, {"bc", "ff7043"}} : Record::object()}});
  return list;
}

// A prepared ranking file: a December season at a Maestro rating, not yet claimed by the
// guest, and one player of this season.
std::string prepared_ranking(const QTemporaryDir& files) {
  const std::string ranking = files.path().toStdString() + "/ranking.json";
  const Record file{
      {"season", this_season()},
      {"players", Record{{"rival00000000001",
                          Record{{"name", "Zafira"}, {"rating", 1320}, {"w", 4}, {"l", 1}}}}},
      {"past",
       Record{{GUEST_ID, Record{{"season", 202512}, {"rating", 1750}, {"claimed", false}}}}}};
  // An empty string means the write succeeded. This is EXPECT rather than ASSERT because a fatal
  // assertion cannot be used in a function that returns a value.
  EXPECT_EQ(AtomicFile::write(ranking, dump_record(file)), "");
  return ranking;
}

TEST_F(LobbyTest, RankingClaimsAnUnclaimedSeasonOnItsOwnConnection) {
  QTemporaryDir files;
  // Declared after the temporary folder, so it is destroyed first and the ranking file outlives
  // the server that uses it.
  kit::LiveServer server(kit::Env{{"ORVANDE_RESOURCES", kit::source_dir()},
                                  {"RANKING_FILE", prepared_ranking(files)}});
  open(Record{{"url", ""}, {"required", false}},
       Record{{"online_id", GUEST_ID},
              {"online_url", "ws://127.0.0.1:" + std::to_string(server.port)}});
  OnlineLobby* l = lobby();
  // The balance before the claim; later checks compare against it, so the test does not depend on
  // the starting amount.
  const int64_t dp = game->duel_points;
  l->open_ranking();
  // Read before any frame runs, so this is the text set by the call itself and not by an answer
  // from the server.
  EXPECT_EQ(status(), "Conectando…");
  ASSERT_TRUE(live_until([&] { return l->rank_panel() != nullptr; })) << server.out;
  // The claim keeps the ranking connection open until its answer.
  ASSERT_TRUE(live_until([&] { return l->rank_client() == nullptr; })) << server.out;
  // Season 202512 is shown as month/year, 12/2025, and the rating of 1750 falls in the Maestro
  // tier.
  EXPECT_EQ(status(), "¡Recompensa de la temporada 12/2025: Maestro · +2500 DP");
  EXPECT_EQ(game->duel_points, dp + 2500);
  std::string saved;
  // The profile is read back from disk to show that the reward was saved and not just added in
  // memory.
  ASSERT_EQ(Files::read(game->profile_path(), saved), "");
  EXPECT_EQ(get_int(*parse_record(saved), "duel_points", 0, 0, INT64_MAX), dp + 2500);
  // The TopList's own rating (1000 when it has none) is stored and drawn.
  EXPECT_EQ(OnlineStanding::of(*game, "ws://127.0.0.1:" + std::to_string(server.port)).rating,
            1000);
  EXPECT_EQ(l->rank_label()->text(), "Bronce · 1000");
  EXPECT_TRUE(shows(l->rank_panel(), "Zafira"));
  frames(30);  // the fade-in
  grab("ranking_open");
  // Closing gives the focus back to RANKING.
  Button* close = all_of<Button>(l->rank_panel()).back();
  // The close button is found as the last button of the overlay in tree order; a button added
  // after it would break this lookup.
  EXPECT_TRUE(close->has_focus());
  close->press();
  frames(3);
  EXPECT_EQ(l->rank_panel(), nullptr);
  EXPECT_TRUE(l->ranking_button()->has_focus());
  // Opened again (nothing left to claim), the cancel key leaves even over the overlay.
  l->open_ranking();
  ASSERT_TRUE(live_until([&] { return l->rank_panel() != nullptr; })) << server.out;
  // The second opening leaves the balance at one reward: a claimed season is not paid again.
  EXPECT_EQ(game->duel_points, dp + 2500);
  key(Qt::Key_Escape);
  ASSERT_TRUE(live_until([&] { return scene() == OnlineLobby::MENU_SCENE; }, 3));
}

TEST_F(LobbyTest, SeasonRewardOfferedToASearchIsClaimedOnThatConnection) {
  QTemporaryDir files;
  kit::LiveServer server(kit::Env{{"ORVANDE_RESOURCES", kit::source_dir()},
                                  {"RANKING_FILE", prepared_ranking(files)}});
  open(Record{{"url", ""}, {"required", false}},
       Record{{"online_id", GUEST_ID},
              {"online_url", "ws://127.0.0.1:" + std::to_string(server.port)}});
  OnlineLobby* l = lobby();
  const int64_t dp = game->duel_points;
  l->search("queue");
  // Waits for any change of the balance and checks the amount afterwards, so a wrong reward fails
  // with its number and not as a timeout.
  ASSERT_TRUE(live_until([&] { return game->duel_points != dp; })) << server.out;
  EXPECT_EQ(game->duel_points, dp + 2500);
  EXPECT_EQ(status(), "¡Recompensa de la temporada 12/2025: Maestro · +2500 DP");
  EXPECT_TRUE(l->searching());  // the search goes on
  grab("reward_in_queue");
}

TEST_F(LobbyTest, OverlaysOfZeroOneTwoAndTenRows) {
  open();
  // The podium takes up to three rows and the rest become lines: ten rows give 3 medals and 7
  // lines, two rows give 2 medals and none.
  struct Case {
    int rows;
    int podium;  // medals
    int lines;   // rows below the podium
    bool empty_text;
  };
  const Case cases[] = {{0, 0, 0, true}, {1, 1, 0, false}, {2, 2, 0, false}, {10, 3, 7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    Record data{{"season", 202601},
                {"days_left", 12},
                {"list", rows(c.rows)},
                {"you", c.rows == 10 ? Record{{"rank", 5}, {"rating", 1440}} : Record::object()}};
    bool closed = false;
    RankingOverlay::Built b = RankingOverlay::build(data, "Yo", [&] { closed = true; });
    lobby()->add_child(b.root);
    frames(2);
    EXPECT_EQ(b.root->z(), RankingOverlay::Z);
    EXPECT_TRUE(shows(b.root, "RANKING ONLINE"));
    EXPECT_TRUE(shows(b.root, "Temporada 01/2026"));
    EXPECT_TRUE(shows(b.root, "termina en 12 días"));
    // Comparing with the flag checks both directions: the text must be there with no rows and
    // absent otherwise.
    EXPECT_EQ(shows(b.root, "Todavía no hay duelos puntuados."), c.empty_text);
    const auto medals = all_of<Medal>(b.root);
    // Fatal on a mismatch, because the loop below uses the medal index to read the order list.
    ASSERT_EQ(static_cast<int>(medals.size()), c.podium);
    // Left to right: second, first, third.
    const std::vector<int> order = c.podium == 1   ? std::vector<int>{1}
                                   : c.podium == 2 ? std::vector<int>{2, 1}
                                   : c.podium == 3 ? std::vector<int>{2, 1, 3}
                                                   : std::vector<int>{};
    for (size_t i = 0; i < medals.size(); ++i) {
      EXPECT_EQ(medals[i]->n(), order[i]);
      // Places count from 1 and colours from 0, so second place takes colour 1.
      EXPECT_EQ(medals[i]->tint(), RankingOverlay::medal_color(order[i] - 1));
    }
    // With ten rows, place 10 gives 7 <= 7 and must be shown; with two rows, place 4 gives 1 <= 0
    // and must not.
    for (int place = 4; place <= 10; ++place)
      EXPECT_EQ(shows(b.root, std::to_string(place)), place - 3 <= c.lines) << place;
    // The own panel: the dash without a rank, the badge set to the own rating.
    EXPECT_TRUE(shows(b.root, c.rows == 10 ? "TU PUESTO: 5" : "TU PUESTO: —"));
    const auto badges = all_of<RankBadge>(b.root);
    ASSERT_EQ(badges.size(), 1u);
    // Without an own rating in the data, the badge falls back to 1000.
    EXPECT_EQ(badges[0]->rating(), c.rows == 10 ? 1440 : 1000);
    EXPECT_EQ(shows(b.root, "CAMPEÓN"), c.rows >= 1);
    grab("overlay_" + std::to_string(c.rows));
    b.close->press();
    // The button only runs the callback given to build; taking the overlay off the lobby is left
    // to the caller, as done next.
    EXPECT_TRUE(closed);
    b.root->queue_free();
    frames(2);
  }
}

TEST_F(LobbyTest, OverlayDefaultsAndEdgeValues) {
  open();
  struct Case {
    const char* name;
    Record data;
    std::vector<std::string> shown;
  };
  // Each case leaves out fields to reach a default. With no data, season 0 splits into month 00
  // and year 0, and the rating counts as 1000, which is 50 points short of the next tier. A rank
  // of 0 shows the dash, just like a missing one.
  const std::vector<Case> cases = {
      {"nothing",
       Record::object(),
       {"Temporada 00/0", "termina en 0 días", "Todavía no hay duelos puntuados.", "TU PUESTO: —",
        "50 puntos para el siguiente rango"}},
      {"top tier",
       Record{{"season", 202701}, {"you", Record{{"rank", 0}, {"rating", 1900}}}},
       {"Temporada 01/2027", "TU PUESTO: —", "¡Rango máximo!"}},
      {"last day", Record{{"days_left", 1}}, {"termina en 1 día"}},
      {"nameless row",
       Record{{"list", Record::array({Record::object()})}},
       {"?", "0", "Novato · 0V 0D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RankingOverlay::Built b = RankingOverlay::build(c.data, "", nullptr);
    for (const std::string& t : c.shown) EXPECT_TRUE(shows(b.root, t)) << t;
    b.close->press();  // no action given: nothing happens
    // This tree was never added to the stage, so the test still owns it and deletes it directly.
    delete b.root;
  }
  // Indexes outside 0 to 2 are clamped to the nearest end.
  EXPECT_EQ(RankingOverlay::medal_color(-3), RankingOverlay::medal_color(0));
  EXPECT_EQ(RankingOverlay::medal_color(7), RankingOverlay::medal_color(2));
}

TEST_F(LobbyTest, EmbeddedServerOnOffAndOnATakenPort) {
  open();
  OnlineLobby* l = lobby();
  EXPECT_EQ(l->host_button()->text(), "ENCENDER SERVIDOR EN ESTE PC");
  EXPECT_EQ(l->host_note()->text(), "");
  grab("server_off");
  // The port is a static member shared by all lobbies; TearDown sets it back to the default for
  // the next test.
  OnlineLobby::host_port = kit::free_port();
  const std::string port = std::to_string(OnlineLobby::host_port);
  l->toggle_host();
  ASSERT_NE(game->local_server, nullptr);
  // The server hangs under the game and not under the lobby, which is why it survives the change
  // of screen below.
  EXPECT_EQ(game->local_server->parent_node(), game);
  EXPECT_EQ(l->host_button()->text(), "APAGAR MI SERVIDOR");
  EXPECT_EQ(l->address_field()->text(), "ws://127.0.0.1:" + port);
  // A find from position 0 that returns 0 means the note starts with this text; what follows the
  // port is left open.
  EXPECT_EQ(l->host_note()->text().rfind("Servidor encendido. Tú: ws://127.0.0.1:" + port, 0), 0u);
  EXPECT_NE(l->host_note()->text().find("úsalo solo en redes de confianza."), std::string::npos);
  grab("server_on");
  // It keeps serving across screens.
  game->start(game->goto_scene(OnlineLobby::MENU_SCENE));
  frames(60);
  enter_lobby();
  // Entering again builds a new lobby screen, so the old pointer must be replaced before use.
  l = lobby();
  EXPECT_EQ(l->host_button()->text(), "APAGAR MI SERVIDOR");
  EXPECT_FALSE(l->host_note()->text().empty());
  l->toggle_host();
  EXPECT_EQ(game->local_server, nullptr);
  EXPECT_EQ(l->host_button()->text(), "ENCENDER SERVIDOR EN ESTE PC");
  EXPECT_EQ(l->host_note()->text(), "");

  QTcpServer taken;
  // Port 0 lets the system choose a free port. The socket holds it until the test ends, so the
  // lobby's own attempt to listen there must fail.
  ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
  OnlineLobby::host_port = taken.serverPort();
  l->toggle_host();
  // A failed start leaves no server object behind and the button still offers to turn it on.
  EXPECT_EQ(game->local_server, nullptr);
  EXPECT_EQ(l->host_button()->text(), "ENCENDER SERVIDOR EN ESTE PC");
  EXPECT_EQ(l->host_note()->text(), "No se pudo abrir el puerto " +
                                        std::to_string(taken.serverPort()) +
                                        " (¿ya hay un servidor encendido?).");
  grab("server_port_taken");
}

// Which address receives the account's name and token, and which the guest secret.
TEST_F(LobbyTest, CredentialsGoOnlyToTheAccountsOwnServer) {
  // Both recorders accept connections but answer nothing, so a search stays waiting until it is
  // cancelled.
  Recorder own, other;
  // The account is bound to the first recorder through acct_url, while online_id holds the
  // separate guest identity used elsewhere.
  const Record signed_in{{"acct_user", "ana"},
                         {"acct_rt", "11112222333344445555666677778888"},
                         {"acct_pid", "aaaabbbbccccdddd"},
                         {"acct_url", own.url()},
                         {"online_id", GUEST_ID}};
  struct Case {
    const char* name;
    Recorder* to;
    bool account;
  };
  const Case cases[] = {{"own server", &own, true}, {"another server", &other, false}};
  open(Record{{"url", ""}, {"required", false}}, signed_in);
  OnlineLobby* l = lobby();
  ASSERT_TRUE(l->account_button());
  EXPECT_EQ(l->account_button()->text(), "ana  ·  CERRAR SESIÓN");
  grab("signed_in");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    l->address_field()->set_text(c.to->url());
    l->search("queue");
    ASSERT_TRUE(live_until([&] { return c.to->first("queue") != nullptr; }));
    // Refers to an element inside the recorder's vector, which a new message could move. No events
    // are processed until the last use of it below.
    const Record& m = *c.to->first("queue");
    EXPECT_EQ(m.contains("user"), c.account);
    EXPECT_EQ(m.contains("rt"), c.account);
    if (c.account) {
      EXPECT_EQ(m["user"], "ana");
      EXPECT_EQ(m["rt"], "11112222333344445555666677778888");
      EXPECT_EQ(m["pid"], "aaaabbbbccccdddd");
    } else {
      // On any other server the player appears under the guest id, and the account's id is not
      // sent as pid.
      EXPECT_EQ(m["pid"], GUEST_ID);
    }
    // The guest secret is made once (32 hex digits) and sent with every request.
    const std::string made = get_str(game->settings.values, "online_secret", "");
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(m["secret"], made);
    l->cancel_search();
  }
  // The secret is kept in secrets.cfg only.
  std::string cfg, secrets;
  ASSERT_EQ(Files::read(Files::join(user_path(), "settings.cfg"), cfg), "");
  ASSERT_EQ(Files::read(Files::join(user_path(), "secrets.cfg"), secrets), "");
  const std::string made = get_str(game->settings.values, "online_secret", "");
  // The made secret must be missing from the general settings file and present in the other one.
  EXPECT_EQ(cfg.find(made), std::string::npos);
  EXPECT_NE(secrets.find(made), std::string::npos);
  // Signing out leads to the sign-in screen.
  l->sign_out();
  ASSERT_TRUE(live_until([&] { return scene() == OnlineLobby::LOGIN_SCENE; }, 5));
  EXPECT_FALSE(account->logged_in());
}

}  // namespace

namespace {

// The place medals' colours, pixel by pixel: the inner disc in the place colour, the rim
// darker, the number in dark ink at the centre.
TEST_F(LobbyTest, MedalsDrawTheirPlaceColours) {
  open();
  struct Case {
    int place;
    QPointF at;
  };
  const Case cases[] = {{1, {100, 100}}, {2, {200, 100}}, {3, {300, 100}}};
  for (const Case& c : cases) {
    auto* m = new Medal(c.place, RankingOverlay::medal_color(c.place - 1), lobby());
    // A medal is 54 units square, so its centre lies 27 units from its corner on both axes.
    m->set_rect(QRectF(c.at, QSizeF(54, 54)));
    m->set_z(200);
  }
  frames(3);
  // Scaled to the stage's logical size, so stage coordinates can be used directly as pixel
  // positions.
  const QImage img = stage->grab_image().scaled(Stage::WIDTH, Stage::HEIGHT);
  // Compares each colour channel on its own, within the given tolerance.
  auto near = [](QColor got, Color want, int tol) {
    const QColor w = want.to_q();
    return std::abs(got.red() - w.red()) <= tol && std::abs(got.green() - w.green()) <= tol &&
           std::abs(got.blue() - w.blue()) <= tol;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const Color tint = RankingOverlay::medal_color(c.place - 1);
    const QPointF o = c.at + QPointF(27, 27);
    // This point is 17 units from the centre, beside and below the number but still on the inner
    // disc. For first place it is pixel (112, 135).
    EXPECT_TRUE(near(img.pixelColor((o + QPointF(-15, 8)).toPoint()), tint, 6));
    // 25 units above the centre, just inside the edge at 27, so it lands on the rim.
    EXPECT_TRUE(near(img.pixelColor((o + QPointF(0, -25)).toPoint()), tint.darkened(0.5f), 12));
    // The centre must fall on a stroke of the number; only being darker than the disc is required,
    // not an exact ink colour.
    EXPECT_LT(img.pixelColor(o.toPoint()).lightness(), tint.to_q().lightness());
  }
  grab("medals");
}

}  // namespace
