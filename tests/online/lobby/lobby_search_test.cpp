// The lobby's searches on virtual time: the searching-state table, the join code and address
// rules, the refusals, the queue and room lines, the hand-off with its guarded 0.8 s, the
// deck refusals and the required server.
#include <gtest/gtest.h>

#include <QTcpServer>

#include "core/game.h"
#include "core/online_standing.h"
#include "engine/ui/progress_bar.h"
#include "online/duel/online_session.h"
#include "online/lobby/lobby_texts.h"
#include "online/ui/rank_badge.h"
#include "protocol/online_rank.h"
#include "tests/online/lobby/lobby_test_kit.h"

using lobbykit::LobbyTest;
using lobbykit::Recorder;

namespace {

// What the searching-state table says of each element.
void expect_state(OnlineLobby& l, bool searching, bool required) {
  SCOPED_TRACE(searching ? "searching" : "idle");
  EXPECT_EQ(l.searching(), searching);
  // The two buttons take turns: exactly one of them shows in either state.
  EXPECT_EQ(l.search_button()->is_visible(), !searching);
  EXPECT_EQ(l.cancel_button()->is_visible(), searching);
  EXPECT_EQ(l.ranking_button()->is_disabled(), searching);
  EXPECT_FLOAT_EQ(l.friend_panel()->alpha(), searching ? 0.35f : 1.0f);
  EXPECT_EQ(l.create_button()->is_disabled(), searching);
  EXPECT_EQ(l.join_button()->is_disabled(), searching);
  EXPECT_EQ(l.code_field()->is_editable(), !searching);
  // Hosting needs both an idle lobby and a free choice of server, so either condition alone hides
  // the button and its note.
  EXPECT_EQ(l.host_button()->is_visible(), !searching && !required);
  EXPECT_EQ(l.host_note()->is_visible(), !searching && !required);
  // The panel's visibility depends on the required server alone; a search locks the field inside
  // it but leaves it on screen.
  EXPECT_EQ(l.address_panel()->is_visible(), !required);
  EXPECT_EQ(l.address_field()->is_editable(), !searching && !required);
  // Leaving stays possible in both states, searching or idle.
  EXPECT_FALSE(l.back_button()->is_disabled());
}

TEST_F(LobbyTest, SearchingStateTableAcrossSearchCancelAndEachEnd) {
  Recorder rec;
  open();
  OnlineLobby* l = lobby();
  ASSERT_TRUE(l);
  expect_state(*l, false, false);
  EXPECT_TRUE(l->search_button()->has_focus());
  // The recorder takes the lobby's messages and sends no match, so each search lasts until the
  // test ends it.
  l->address_field()->set_text(rec.url());

  // Each way back to idle, with the status it leaves.
  struct End {
    const char* name;
    std::function<void(NetClient*)> act;
    std::string status;
  };
  // The first end is the lobby's own; the others are signals the test emits on the connection in
  // the server's place. They get the client as an argument because every search makes a new one.
  const std::vector<End> ends = {
      {"cancel", [l](NetClient*) { l->cancel_search(); }, ""},
      {"closed", [](NetClient* c) { emit c->disconnected("cerrada (1006)"); },
       "Sin conexión con el servidor (cerrada (1006))"},
      {"refused", [](NetClient* c) { emit c->server_error("deck", "El mazo no es válido."); },
       "El servidor rechazó la búsqueda: El mazo no es válido."},
      {"expired", [](NetClient* c) { emit c->room_expired(); },
       "La sala caducó sin que entrara nadie."},
  };
  for (const End& e : ends) {
    SCOPED_TRACE(e.name);
    l->search("queue");
    // The line is there as soon as search() returns, before a frame or an event has run.
    EXPECT_EQ(status(), "Conectando…");
    expect_state(*l, true, false);
    ASSERT_TRUE(live_until([&] { return rec.first("queue") != nullptr; }));
    EXPECT_EQ(status(), "Buscando rival…");
    NetClient* c = l->client();
    ASSERT_TRUE(c);
    // The periodic counts show while queued; the waiting number does not.
    c->my_rating = 1234;
    // The first number, 7, reaches the line; the 3 is the waiting count that must not. The rating
    // is read from the connection when this signal comes, so it is set beforehand.
    emit c->stats(7, 3);
    EXPECT_EQ(status(), "Buscando rival…\n7 en línea  ·  Puntuación: 1234");
    // One picture is enough for the four rounds. The name is wrapped in a string because comparing
    // two char pointers would compare addresses.
    if (std::string(e.name) == "cancel") grab("searching_queue");
    e.act(c);
    frames(2);
    EXPECT_EQ(status(), e.status);
    EXPECT_EQ(l->client(), nullptr);
    expect_state(*l, false, false);
    // Without this the next round would find this round's "queue" message and stop waiting before
    // its own was sent.
    rec.got.clear();
  }
}

// An address whose service takes the connection and never answers (a hung server, another
// program's port): "Conectando…" gives way to the time-out's reason and the lobby is idle.
TEST_F(LobbyTest, SearchAgainstASilentServerGivesUpWithAReason) {
  QTcpServer silent;
  // Port 0 asks the system for a free port. Listening is enough for the TCP connection to succeed,
  // but nobody reads it, so the WebSocket handshake gets no reply.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  open();
  OnlineLobby* l = lobby();
  ASSERT_TRUE(l);
  l->address_field()->set_text("ws://127.0.0.1:" + std::to_string(silent.serverPort()));
  l->search("queue");
  EXPECT_EQ(status(), "Conectando…");
  // Built from the connection's own constant, so the test follows the text if it is reworded.
  const std::string reason = LobbyTexts::closed_status(NetClient::NO_ANSWER);
  // The time-out runs on the connection's own clock (real time); frames only show it.
  ASSERT_TRUE(live_until([&] { return status() == reason; }, 600)) << status();
  EXPECT_EQ(l->client(), nullptr);
  expect_state(*l, false, false);
  grab("search_no_answer");
}

// Nothing moves while a search runs (the server button and its note keep their places), a
// 16-character name of wide letters keeps the profile card's width, and the empty address
// field shows the address it stands for.
TEST_F(LobbyTest, LayoutHoldsStillForSearchesAndWideNames) {
  Recorder rec;
  open();
  OnlineLobby* l = lobby();
  ASSERT_TRUE(l);
  // Settles the layout before the rectangles are read, so that they are final positions to compare
  // with later ones.
  Control::flush_layout();
  const QRectF card = l->profile_card()->stage_rect(), back = l->back_button()->stage_rect();
  const QRectF field = l->address_field()->stage_rect();
  l->address_field()->set_text(rec.url());
  l->search("queue");
  frames(4);
  Control::flush_layout();
  EXPECT_EQ(l->back_button()->stage_rect(), back);
  EXPECT_EQ(l->address_field()->stage_rect(), field);
  EXPECT_EQ(l->profile_card()->stage_rect(), card);
  l->cancel_search();
  frames(4);

  game->set_player_name("WWWWWWWWWWWWWWWW");
  game->set_my_badge(Record{{"b", "Campeona"}, {"bc", "7fe0a0"}});
  enter_lobby();
  // The old pointer belongs to the lobby that was just replaced, so it is fetched again.
  l = lobby();
  ASSERT_TRUE(l);
  Control::flush_layout();
  // Compared with the card of the first lobby, drawn with the earlier name and no wide badge.
  EXPECT_EQ(l->profile_card()->stage_rect(), card);
  EXPECT_EQ(l->back_button()->stage_rect(), back);
  l->address_field()->set_text("");
  frames(2);
  grab("wide_name_empty_address");
}

TEST_F(LobbyTest, JoinCodeAndAddressRules) {
  Recorder rec;
  open();
  OnlineLobby* l = lobby();
  // A short code opens nothing.
  l->code_field()->set_text("ab");
  l->search("join");
  EXPECT_EQ(status(), "Escribe el código de la sala.");
  EXPECT_EQ(l->client(), nullptr);
  EXPECT_FALSE(l->searching());
  // A typed address without a scheme gets ws:// and is stored; the code is trimmed and
  // upper-cased.
  l->address_field()->set_text("  " + rec.url().substr(5) + " ");
  l->code_field()->set_text(" abcd ");
  l->search("join");
  EXPECT_EQ(get_str(game->settings.values, "online_url", ""), rec.url());
  ASSERT_TRUE(live_until([&] { return rec.first("room_join") != nullptr; }));
  EXPECT_EQ(status(), "Entrando en la sala…");
  EXPECT_EQ(get_str(*rec.first("room_join"), "code"), "ABCD");
  EXPECT_EQ(l->join_code(), "ABCD");
  // Pings do not overwrite a room's line; the room code does.
  emit l->client()->room_code("QX7K2M");
  emit l->client()->stats(9, 1);
  EXPECT_EQ(status(), "Código de tu sala: QX7K2M\nDíselo a tu amigo.");
  emit l->client()->notice("Mantenimiento a las 18:00");
  EXPECT_EQ(status(), "Mantenimiento a las 18:00");
  l->cancel_search();

  struct Case {
    const char* typed;
    const char* used;
  };
  const Case cases[] = {{"", "ws://127.0.0.1:8910"},
                        {"   ", "ws://127.0.0.1:8910"},
                        {"192.168.1.20:8910", "ws://192.168.1.20:8910"},
                        {"wss://duelos.example.org", "wss://duelos.example.org"},
                        {" ws://10.0.0.2:9000 ", "ws://10.0.0.2:9000"}};
  for (const Case& c : cases) {
    l->address_field()->set_text(c.typed);
    EXPECT_EQ(l->server_url(), c.used) << c.typed;
    // The lobby and the text helper must give the same answer, or the address shown and the
    // address used could differ.
    EXPECT_EQ(LobbyTexts::complete_url(c.typed), c.used) << c.typed;
  }
  // An address the connection refuses.
  l->address_field()->set_text("ws://[nope");
  l->search("create");
  // The text opens a bracket for an IPv6 host and never closes it, so it is no valid URL. It
  // already has a scheme, so completion does not change it. The failed attempt must leave no
  // client and an idle lobby.
  EXPECT_EQ(status(), "Dirección no válida.");
  EXPECT_EQ(l->client(), nullptr);
  EXPECT_FALSE(l->searching());
}

TEST_F(LobbyTest, RankDisplayTable) {
  struct Case {
    int rating;
    std::string line;
    int badge;
    std::string tier;
    double bar;
    std::string next;
  };
  // Zero and negative ratings both read as no rating. At 1000 the next rank is 50 points away, at
  // 1050; 1200 is the first point of Oro, so its bar is empty and the next rank starts at 1350;
  // 1800 is in the top rank, with a full bar and nothing to reach.
  const Case cases[] = {
      {0, "Sin puntuación todavía", 0, "—", 0, "Juega tu primer duelo para tener rango."},
      {-20, "Sin puntuación todavía", 0, "—", 0, "Juega tu primer duelo para tener rango."},
      {1000, "Bronce · 1000", 1000, "Bronce", OnlineRank::progress(1000),
       "50 puntos para el siguiente rango"},
      {1200, "Oro · 1200", 1200, "Oro", 0, "150 puntos para el siguiente rango"},
      {1800, "Maestro · 1800", 1800, "Maestro", 1, "¡Rango máximo!"},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rating);
    // An older profile's single rating: it belongs to the address the lobby opens with.
    game->online_servers = Record{{"", {{"rating", c.rating}}}};
    // The lobby is left for the menu and entered again, so that a new one reads the rating just
    // written; the frames let the change of scene finish.
    game->start(game->goto_scene(OnlineLobby::MENU_SCENE));
    frames(60);
    enter_lobby();
    OnlineLobby* l = lobby();
    EXPECT_EQ(l->rank_label()->text(), c.line);
    EXPECT_EQ(l->badge()->rating(), c.badge);
    EXPECT_EQ(l->badge()->tier_text(), c.tier);
    // The ratio is a computed fraction, so it gets a tolerance instead of exact equality.
    EXPECT_NEAR(l->rank_bar()->ratio(), c.bar, 1e-9);
    EXPECT_EQ(l->next_label()->text(), c.next);
  }
}

TEST_F(LobbyTest, RatingsAreKeptPerServerAddress) {
  Recorder a, b;
  // The last argument leaves the lobby unopened, so the rating can be put in place before
  // enter_lobby() builds the screen that reads it.
  open(Record{{"url", ""}, {"required", false}}, Record{{"online_url", a.url()}}, false);
  game->online_servers = Record{{"", {{"rating", 1111}}}};
  enter_lobby();
  OnlineLobby* l = lobby();
  ASSERT_TRUE(l);
  // The rest depends on this: the rating under the empty key goes to whichever address the field
  // holds at the start.
  ASSERT_EQ(l->address_field()->text(), a.url());
  EXPECT_EQ(l->rank_label()->text(), LobbyTexts::rank_view(1111).line);
  // Another server has figures of its own (none yet), and its answer is the truth for it.
  l->address_field()->set_text(b.url());
  // Typing an address is enough to change the figures; no connection is made for it.
  EXPECT_EQ(l->rank_label()->text(), LobbyTexts::rank_view(0).line);
  l->search("queue");
  ASSERT_TRUE(live_until([&] { return b.first("queue") != nullptr; }));
  ASSERT_TRUE(l->client());
  // Set by hand in place of a server's answer; the stats signal then makes the lobby show 987 and
  // keep it for this address.
  l->client()->my_rating = 987;
  emit l->client()->stats(1, 0);
  EXPECT_EQ(l->rank_label()->text(), LobbyTexts::rank_view(987).line);
  EXPECT_EQ(status(), "Buscando rival…\n1 en línea  ·  Puntuación: 987");
  l->cancel_search();
  frames(2);
  l->address_field()->set_text(a.url());
  EXPECT_EQ(l->rank_label()->text(), LobbyTexts::rank_view(1111).line);
  // Both are in the profile file, by address.
  std::string text;
  ASSERT_EQ(Files::read(game->profile_path(), text), "");
  // The rating that had no address is now stored under a's, and b's answer sits beside it without
  // replacing it.
  const Record stored = get_obj(*parse_object(text), OnlineStanding::KEY);
  EXPECT_EQ(get_int(get_obj(stored, a.url()), "rating", 0, 0, 100000), 1111);
  EXPECT_EQ(get_int(get_obj(stored, b.url()), "rating", 0, 0, 100000), 987);
}

TEST_F(LobbyTest, DeckRefusalsDisableTheSearchesOnly) {
  struct Case {
    const char* name;
    std::function<void(Game&)> spoil;
    std::string line;
  };
  // The second case cuts the main deck to 5 cards, so a deck exists but cannot be played; each
  // fault has its own line.
  const std::vector<Case> cases = {
      {"no deck", [](Game& g) { g.decks.clear(); }, "Necesitas un mazo activo para jugar online."},
      {"invalid", [](Game& g) { g.decks[0].main.resize(5); },
       "Tu mazo activo no es válido. Arréglalo en EDITAR MAZO."},
  };
  open();
  EXPECT_EQ(lobby()->deck_label()->text(), "Mazo activo: Mazo de prueba");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case spoiled the decks, so each round starts again from a good one.
    give_starter_deck();
    c.spoil(*game);
    game->start(game->goto_scene(OnlineLobby::MENU_SCENE));
    frames(60);
    enter_lobby();
    OnlineLobby* l = lobby();
    EXPECT_EQ(l->deck_label()->text(), c.line);
    // The first letter picks the picture's name: "no deck" gives deck_missing and "invalid" gives
    // deck_invalid.
    grab(std::string("deck_") + (c.name[0] == 'n' ? "missing" : "invalid"));
    for (Button* b : {l->search_button(), l->create_button(), l->join_button()})
      EXPECT_TRUE(b->is_disabled()) << b->text();
    // Looking at the ranking and running a server need no deck, so both stay available.
    EXPECT_FALSE(l->ranking_button()->is_disabled());
    EXPECT_FALSE(l->host_button()->is_disabled());
    // Called directly, past the disabled button: the method has to refuse by itself and open no
    // connection.
    l->search("queue");
    EXPECT_EQ(l->client(), nullptr);
  }
}

TEST_F(LobbyTest, RequiredServerHidesAddressAndServerControls) {
  Recorder rec;
  // The player also has an address of their own stored, which must give way to the required one.
  open(Record{{"url", rec.url()}, {"required", true}},
       Record{{"online_url", "ws://192.168.1.9:8910"}});
  OnlineLobby* l = lobby();
  expect_state(*l, false, true);
  EXPECT_EQ(l->server_url(), rec.url());
  l->search("queue");
  expect_state(*l, true, true);
  ASSERT_TRUE(live_until([&] { return rec.first("queue") != nullptr; }));
  l->cancel_search();
  expect_state(*l, false, true);
  // Nothing starts a server here.
  l->toggle_host();
  EXPECT_EQ(game->local_server, nullptr);
  grab("required");
}

TEST_F(LobbyTest, MatchHandOffIgnoresCancelAndBackForItsWait) {
  // A live server is needed here because the match has to come from two connections being paired.
  kit::LiveServer server(kit::Env{{"ORVANDE_RESOURCES", kit::source_dir()}});
  const std::string url = "ws://127.0.0.1:" + std::to_string(server.port);
  open();
  OnlineLobby* l = lobby();
  l->address_field()->set_text(url);
  l->search("queue");
  ASSERT_TRUE(live_until([&] { return l->client() && l->client()->is_open; }));
  // The second player is a bare connection with a fixed identity of its own and no lobby behind
  // it.
  NetClient rival;
  rival.secret = "0123456789abcdef0123456789abcdef";
  rival.player_id = "feedfacefeedface";
  rival.start_timer(5);
  ASSERT_EQ(rival.connect_to(url), "");
  ASSERT_TRUE(live_until([&] { return rival.is_open; }));
  rival.find_match(starter(), "Rivalia");
  // going() marks the wait between the match and the change of scene; the checks down to the duel
  // scene depend on it.
  ASSERT_TRUE(live_until([&] { return l->going(); })) << server.out;
  EXPECT_EQ(status(), "¡Rival encontrado: Rivalia!");
  grab("rival_found");
  // The session is written at once; the rival record goes with the change to the duel.
  EXPECT_TRUE(OnlineSession::active(*game));
  NetClient* handed = OnlineSession::client(*game);
  ASSERT_TRUE(handed);
  // Ownership has moved by now: Game is the parent and the lobby has let go of its pointer, so
  // ending the lobby cannot take the connection along.
  EXPECT_EQ(handed->parent(), game);
  EXPECT_EQ(l->client(), nullptr);
  // Neither the cancel key nor VOLVER act during the wait.
  key(Qt::Key_Escape);
  l->back_button()->press();
  // The third way out, called without a key or a button. All three must leave the scene and the
  // open connection as they are.
  l->cancel_search();
  frames(30);
  EXPECT_EQ(scene(), OnlineLobby::SCENE);
  EXPECT_TRUE(handed->is_open);
  // The first 30 frames stayed inside the 0.8 s wait; these carry on towards its end, and the
  // timed wait below covers what remains.
  frames(40);
  ASSERT_TRUE(live_until([&] { return scene() == OnlineLobby::DUEL_SCENE; }, 3));
  // The duel scene must find the very connection the lobby handed over, still open, and not a new
  // one.
  EXPECT_EQ(OnlineSession::client(*game), handed);
  EXPECT_TRUE(handed->is_open);
  const Record& rival_record = game->scene_request().opponent;
  EXPECT_EQ(rival_record["online"], true);
  EXPECT_EQ(rival_record["name"], "Rivalia");
  EXPECT_EQ(rival_record["short_name"], "Rivalia");
  EXPECT_EQ(rival_record["style"], "equilibrado");
  EXPECT_EQ(rival_record["music"], "duel");
}

}  // namespace

namespace {

// The keys alone reach every control a search needs, as the launch test presses them.
TEST_F(LobbyTest, ArrowKeysLinkThePanelsAndTheBottomBar) {
  open();
  OnlineLobby* l = lobby();
  // Return will really start a server in this test, so it gets a free port instead of the usual
  // one, which may be taken.
  OnlineLobby::host_port = kit::free_port();
  struct Step {
    int key;
    std::function<Control*()> focused;
  };
  // Each step is a key and the control that must hold the focus afterwards, looked up only once
  // the key has acted. The walk starts on the search button, goes down to the server button and
  // back, across to the friend panel, and ends where it began. Return acts on its button without
  // moving the focus.
  const std::vector<Step> steps = {
      {Qt::Key_Down, [l] { return l->host_button(); }},
      {Qt::Key_Return, [l] { return l->host_button(); }},
      {Qt::Key_Up, [l] { return l->search_button(); }},
      {Qt::Key_Right, [l] { return l->create_button(); }},
      {Qt::Key_Down, [l] { return l->code_field(); }},
      {Qt::Key_Up, [l] { return l->create_button(); }},
      {Qt::Key_Left, [l] { return l->search_button(); }},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    key(steps[i].key);
    frames(2);
    EXPECT_TRUE(steps[i].focused()->has_focus()) << "step " << i;
  }
  EXPECT_NE(game->local_server, nullptr);  // Enter on the server button turned it on
  EXPECT_EQ(l->host_button()->text(), "APAGAR MI SERVIDOR");
}

}  // namespace

namespace {

TEST_F(LobbyTest, GuestIdentityMadeWhenMissingOrShortAndKeptOtherwise) {
  struct Case {
    const char* name;
    Record stored;  // online_id, online_secret as found
    bool id_kept, secret_kept;
  };
  const std::string id16 = "0123456789abcdef", secret32 = "0123456789abcdef0123456789abcdef";
  // Kept values are exactly 16 and 32 characters long; "abc" is too short for either, and a number
  // or an array counts as missing.
  const std::vector<Case> cases = {
      {"missing", Record::object(), false, false},
      {"short", Record{{"online_id", "abc"}, {"online_secret", "abc"}}, false, false},
      {"long enough", Record{{"online_id", id16}, {"online_secret", secret32}}, true, true},
      {"not text", Record{{"online_id", 7}, {"online_secret", Record::array()}}, false, false},
  };
  Recorder rec;
  open();
  OnlineLobby* l = lobby();
  l->address_field()->set_text(rec.url());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both are erased first, or the identity made in one round would be found and kept in the
    // next.
    game->settings.values.erase("online_id");
    game->settings.values.erase("online_secret");
    for (auto it = c.stored.begin(); it != c.stored.end(); ++it)
      game->settings.values[it.key()] = it.value();
    rec.got.clear();
    l->search("queue");
    ASSERT_TRUE(live_until([&] { return rec.first("queue") != nullptr; }));
    const std::string id = get_str(game->settings.values, "online_id", "");
    const std::string secret = get_str(game->settings.values, "online_secret", "");
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(secret.size(), 32u);
    // No character outside the lower-case hexadecimal digits may appear, whether the value was
    // made or kept.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
    // In the cases that need a new value, equality with the fixed text would mean that it was not
    // made at random.
    EXPECT_EQ(id == id16, c.id_kept);
    EXPECT_EQ(secret == secret32, c.secret_kept);
    // The server must be told the same identity that was stored, or the player would be someone
    // else at the next search.
    EXPECT_EQ((*rec.first("queue"))["pid"], id);
    EXPECT_EQ((*rec.first("queue"))["secret"], secret);
    // The connection's badge becomes the player's own.
    emit l->client()->badge(Record{{"b", "  Veterano  "}, {"bc", "#00FF88"}});
    // The text is trimmed, and the colour loses its hash sign and goes to lower case: "#00FF88"
    // becomes "00ff88".
    EXPECT_EQ(game->my_badge(), (Record{{"b", "Veterano"}, {"bc", "00ff88"}}));
    l->cancel_search();
  }
}

TEST(LobbyTexts, RewardAndQueueLines) {
  struct Case {
    int season, rating;
    const char* want;
  };
  // The season is year times 100 plus month, so 202607 reads 07/2026 with the month padded to two
  // digits. A rating of 0 still earns the lowest reward, under the name Novato.
  const Case cases[] = {
      {202607, 1250, "¡Recompensa de la temporada 07/2026: Oro · +700 DP"},
      {202512, 1750, "¡Recompensa de la temporada 12/2025: Maestro · +2500 DP"},
      {202501, 0, "¡Recompensa de la temporada 01/2025: Novato · +100 DP"},
  };
  for (const Case& c : cases) EXPECT_EQ(LobbyTexts::reward_status(c.season, c.rating), c.want);
  // The second argument is the rating; at 0 that half of the line is left out, where 1234 would
  // add "Puntuación: 1234".
  EXPECT_EQ(LobbyTexts::queue_status(3, 0), "Buscando rival…\n3 en línea");
  // An empty name shows as a question mark, so the sentence still has a subject.
  EXPECT_EQ(LobbyTexts::found_status(""), "¡Rival encontrado: ?!");
  EXPECT_EQ(LobbyTexts::join_code("\t x7k2  "), "X7K2");
  // The length is counted in letters, not bytes: these three take five bytes in UTF-8 and are
  // still too short, while four letters are enough.
  EXPECT_FALSE(LobbyTexts::code_ok("ÑÁB"));
  EXPECT_TRUE(LobbyTexts::code_ok("ÑÁBC"));
}

}  // namespace
