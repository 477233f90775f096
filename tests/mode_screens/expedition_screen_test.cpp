// The expedition screen on virtual time over a real Game: a new run (sound, profile on disk,
// focus), a duel node whose dialog cancel cannot close and whose ENFRENTAR writes the node's
// rival, the reward after a won duel with the path colour in pixels, the shop (purchase,
// refusals, cancel and the open node reopening it), a refused event option, the rest and its
// forge, relic chips with tooltips, lost duels, the abandon dialog, a refused deck, an empty
// rival pool, the toast's timing, the shipped list, and the gallery of every state.
#include "mode_screens/expedition_screen.h"

#include <QImage>
#include <cmath>

#include "cards/card_data.h"
#include "core/achievements.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "kit/shell_modal.h"
#include "kit/toast.h"
#include "mode_screens/expedition_map.h"
#include "modes/expedition.h"
#include "modes/mode_host.h"
#include "tests/mode_screens/bare_rival_pool.h"
#include "tests/mode_screens/expedition_narrow_map.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

using Strings = std::vector<std::string>;
using Look = ExpeditionMap::Look;

// Matches a whole text; has_part() is the one for a piece of a longer text.
bool has(const Strings& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// For dialog texts that mix fixed wording with parts that depend on the rival. Callers wrap a
// single text in braces to pass it as a list of one.
bool has_part(const Strings& v, const std::string& part) {
  for (const std::string& s : v)
    if (s.find(part) != std::string::npos) return true;
  return false;
}

// Searches depth first, in the order of the children, and tests a child before going into it, so
// an outer panel is found before one nested inside it. The starting node itself isn't tested. A
// null node or a tree without a panel gives null.
const PanelContainer* panel_in(const Node* n) {
  if (!n) return nullptr;
  for (Node* c : n->children()) {
    if (auto* p = dynamic_cast<PanelContainer*>(c)) return p;
    if (const PanelContainer* p = panel_in(c)) return p;
  }
  return nullptr;
}

class ExpeditionTest : public OneModeTest<ExpeditionScreen> {
 protected:
  // The live run by reference. The tests write lives, gold, floor or map through it to reach a
  // situation without playing up to it.
  Record& run() { return ModeHost::get().section(ModeSection::EXPEDITION)["run"]; }
  // A copy read from the saved profile, used to show that a step was stored and not only made in
  // memory.
  Record disk_run() { return profile_on_disk()["expedition"]["run"]; }
  /// A run on the narrow map, standing on floor 1 with the node of `type` open.
  void open_second_floor(const std::string& type, int64_t gold = 40) {
    // start() comes first because it creates the run whose fields are replaced below. The map must
    // be in place before enter(), which opens a node of the current floor.
    Expedition::start();
    run()["map"] = narrow_map(type);
    // The path holds one node index for each floor passed, so floor 1 goes with one entry, and
    // "at" names the node last taken. The three are written together to keep the run consistent.
    run()["path"] = {0};
    run()["at"] = 0;
    run()["floor"] = 1;
    run()["gold"] = gold;
    // Node 1 is the one that narrow_map() gives the requested type; node 0 of that floor is a
    // duel.
    ASSERT_TRUE(Expedition::enter(1));
  }
  // Null when nothing is focused or the focused node isn't a Button.
  Button* focused_button() { return dynamic_cast<Button*>(stage->focused()); }
  // Finds a button of the open dialog by its full caption and gives null when there is none. The
  // captions of shop lines contain values of the run, so the tests build them with the screen's
  // own stock_line().
  Button* button_named(ExpeditionScreen* s, const std::string& text) {
    for (Button* b : s->modal_buttons())
      if (b->text() == text) return b;
    return nullptr;
  }
};

// Follows one run from the title view to the duel scene with the keyboard alone, which works
// because the focus moves by itself to the button that matters next: new run, first node, then
// ENFRENTAR.
TEST_F(ExpeditionTest, NewRunThenADuelNodeStartsItsRival) {
  ExpeditionScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->new_button(), nullptr);
  EXPECT_EQ(stage->focused(), s->new_button());
  EXPECT_EQ(s->map(), nullptr);
  grab("expedition_title.png");
  key(Qt::Key_Return);
  frames(2);
  EXPECT_EQ(sounds(), Strings{"start"});
  ASSERT_TRUE(Expedition::active());
  EXPECT_EQ(get_int(disk_run(), "floor", -1, -1, 9), 0);
  ASSERT_NE(s->map(), nullptr);
  EXPECT_EQ(s->status_label()->text(), "♥♥♥    Oro 40");
  // Floors are counted from 0 in the run and from 1 on the screen, so floor 0 reads "Piso 1".
  EXPECT_EQ(s->info_label()->text(), "Tu mazo + 0 cartas de la run  ·  Piso 1");
  EXPECT_EQ(s->relic_texts(), (Strings{"Reliquias:", "—"}));
  // Every first-floor node is enterable; the first takes the focus.
  const int64_t n = static_cast<int64_t>(run()["map"][0].size());
  // Uses the map that start() made, whose number of nodes on the first floor isn't fixed here,
  // hence the loop over its actual size.
  for (int i = 0; i < n; ++i) EXPECT_EQ(s->map()->look_of(0, i), Look::Enterable) << i;
  EXPECT_EQ(s->map()->look_of(1, 0), Look::Other);
  EXPECT_EQ(stage->focused(), s->map()->button(0, 0));
  grab("expedition_map.png");

  key(Qt::Key_Return);
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  EXPECT_EQ(Expedition::state(), "node");
  EXPECT_EQ(get_str(disk_run(), "state"), "node");
  ASSERT_EQ(s->modal_kind(), "duel");
  const Record rival = Expedition::rival();
  ASSERT_FALSE(rival.empty());
  const Strings texts = s->modal_texts();
  EXPECT_EQ(texts[0], "DUELO");
  // The expected text comes from the screen's own function, so this proves that the dialog shows
  // the text for this rival and these bonuses; it doesn't check the wording.
  EXPECT_EQ(texts[1], ExpeditionScreen::duel_text(rival, "duel", Expedition::player_mods()));
  EXPECT_EQ(focused_button()->text(), "ENFRENTAR");
  EXPECT_EQ(s->map()->look_of(0, 0), Look::Open);
  const PanelContainer* panel = panel_in(s->modal());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->size().width(), ExpeditionScreen::MODAL_W);
  EXPECT_EQ(s->modal()->z(), ExpeditionScreen::DEPTH);
  grab("expedition_duel.png");
  // Cancel is consumed but a duel dialog stays.
  key(Qt::Key_Escape);
  frames(2);
  EXPECT_EQ(s->modal_kind(), "duel");
  // The swallowed cancel makes no sound either, and the scene stays, so the key didn't fall
  // through to the screen behind the dialog.
  EXPECT_EQ(sounds(), Strings{});
  EXPECT_EQ(scene(), ExpeditionScreen::SCENE);

  key(Qt::Key_Return);
  EXPECT_EQ(sounds(), Strings{"start"});
  // The request carries the same rival record that the dialog described, so the player meets the
  // opponent that was shown.
  EXPECT_EQ(game->scene_request().opponent, rival);
  EXPECT_TRUE(get_bool(game->scene_request().opponent, "exp", false));
  frames(60);
  EXPECT_EQ(scene(), "duel");
}

TEST_F(ExpeditionTest, WonDuelOpensTheCardRewardAndThePathLeadsOn) {
  Expedition::start();
  // The fixed map replaces the generated one before the node is entered. Its first node links to
  // both nodes of floor 1, and node 1 there is an event, which the last click of this test relies
  // on.
  run()["map"] = narrow_map();
  ASSERT_TRUE(Expedition::enter(0));
  // Reports the duel as won without playing it. The run then waits with a pending card reward,
  // which the screen opens as a dialog by itself.
  Expedition::record_duel(true);
  ASSERT_EQ(get_str(get_obj(run(), "pending"), "kind"), "cards");
  ExpeditionScreen* s = open_screen();
  ASSERT_EQ(s->modal_kind(), "cards");
  const Strings texts = s->modal_texts();
  EXPECT_EQ(texts[0], "ELIGE UNA CARTA");
  EXPECT_EQ(texts[1], "Se añade a tu mazo solo durante esta run.");
  const Record choices = get_arr(get_obj(run(), "pending"), "choices", 16);
  ASSERT_FALSE(choices.empty());
  const CardData* first = CardDB::get().get_card(choices[0].get<std::string>());
  ASSERT_NE(first, nullptr);
  // The list of texts starts with title and explanation, and the choices follow from index 2.
  EXPECT_EQ(texts[2], ExpeditionScreen::card_line(*first));
  EXPECT_EQ(s->modal_buttons().back()->text(), "SALTAR  (+15 oro)");
  frames(2);
  ASSERT_NE(s->detail(), nullptr);
  EXPECT_EQ(s->detail()->text(), first->display_text()) << "the focused line's description";
  grab("expedition_cards.png");
  // The description shown on focus keeps the dialog centred and on the screen.
  for (Button* b : s->modal_buttons()) {
    EXPECT_GE(b->stage_rect().top(), 0) << b->text();
    EXPECT_LE(b->stage_rect().bottom(), Stage::HEIGHT) << b->text();
  }
  key(Qt::Key_Return);
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  EXPECT_EQ(s->modal_kind(), "");
  // Of the cards offered, just the chosen one joins the run; the comparison with the whole array
  // would catch an extra one.
  EXPECT_EQ(get_arr(disk_run(), "cards", 99), Record::array({choices[0]}));
  EXPECT_EQ(get_arr(disk_run(), "path", 9), Record::array({0}));
  // Taking the reward is what completes the node: the floor goes from 0 to 1, shown as "Piso 2".
  EXPECT_EQ(s->info_label()->text(), "Tu mazo + 1 cartas de la run  ·  Piso 2");
  EXPECT_EQ(s->map()->look_of(0, 0), Look::Visited);
  EXPECT_EQ(s->map()->look_of(1, 0), Look::Enterable);
  EXPECT_EQ(s->map()->look_of(1, 1), Look::Enterable);
  EXPECT_EQ(stage->focused(), s->map()->button(1, 0));

  // The links leaving the node taken are drawn in the path colour, the others not.
  frames(2);
  // The grabbed image may have another pixel size than the stage. Scaled to stage size, it can be
  // read at the coordinates that node_pos() returns.
  const QImage img = stage->grab_image().scaled(Stage::WIDTH, Stage::HEIGHT);
  // Gives the colour halfway between node a of na on floor f and node b of nb on the floor after
  // it. The counts are needed because a node's position depends on how many share its floor.
  auto at_mid = [&](int f, int a, int na, int b, int nb) {
    const QPointF m =
        (ExpeditionMap::node_pos(f, a, na) + ExpeditionMap::node_pos(f + 1, b, nb)) / 2;
    return img.pixelColor(m.toPoint());
  };
  // The path colour is 90 % opaque: the backdrop shows through a little.
  for (int to = 0; to < 2; ++to) {
    const QColor c = at_mid(0, 0, 1, to, 2);
    // The tolerance covers the backdrop: with a tenth of it showing, a red of 0.8 over black
    // becomes 0.72, which is still within 0.1.
    EXPECT_NEAR(c.redF(), 0.8, 0.1) << to;
    EXPECT_NEAR(c.greenF(), 0.7, 0.1) << to;
    EXPECT_NEAR(c.blueF(), 0.3, 0.1) << to;
  }
  const QColor off = at_mid(1, 0, 2, 0, 1);
  // Sums the distances of the three channels. A path link may be off by at most 3 × 0.1 = 0.3 in
  // total, so no colour can pass both this check and the one above.
  EXPECT_GT(std::abs(off.redF() - 0.8) + std::abs(off.greenF() - 0.7) + std::abs(off.blueF() - 0.3),
            0.4)
      << "a link off the path";
  grab("expedition_path.png");
  // The mouse enters a node too; a node of a later floor does nothing.
  sounds();
  // Floor 2 is out of reach while the run stands before floor 1, so the click neither sounds nor
  // changes the state.
  click(centre(s->map()->button(2, 0)));
  EXPECT_EQ(sounds(), Strings{});
  EXPECT_EQ(Expedition::state(), "map");
  click(centre(s->map()->button(1, 1)));
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  EXPECT_EQ(s->modal_kind(), "event");
}

// Goes through the four outcomes of the shop: a refusal for full lives, a purchase, a refusal for
// lack of gold, and leaving. The stock is read from the run again after the purchase, since buying
// changes it.
TEST_F(ExpeditionTest, ShopBuysRefusesAndReopensFromItsNode) {
  open_second_floor("shop", 200);
  ExpeditionScreen* s = open_screen();
  ASSERT_EQ(s->modal_kind(), "shop");
  Strings texts = s->modal_texts();
  EXPECT_EQ(texts[0], "TIENDA");
  EXPECT_EQ(texts[1], "Tu oro: 200");
  EXPECT_EQ(s->modal_buttons().back()->text(), "SALIR DE LA TIENDA");
  grab("expedition_shop.png");
  const Record stock = get_arr(get_obj(run(), "pending"), "stock", 16);
  // Fatal because the entries are used by position below: 0 is a relic, 2 the heal and 3 the card
  // pack.
  ASSERT_EQ(stock.size(), 4u);
  const std::string pack = ExpeditionScreen::stock_line(stock[3], Expedition::price(stock[3]));
  const std::string heal = ExpeditionScreen::stock_line(stock[2], Expedition::price(stock[2]));
  // Full lives: the heal is refused.
  button_named(s, heal)->pressed();
  // With 200 gold in hand the refusal is about the lives, and the toast says so.
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), "Ya tienes todas tus vidas.");
  // The pack: bought, the shop reopens with the line marked and the gold lowered.
  button_named(s, pack)->pressed();
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  ASSERT_EQ(s->modal_kind(), "shop");
  texts = s->modal_texts();
  EXPECT_EQ(texts[1], fmt("Tu oro: %d", 200 - Expedition::price(stock[3])));
  // The line is built from the entry as it stands after the purchase; the caption made before it
  // no longer fits the button.
  Button* sold = button_named(
      s, ExpeditionScreen::stock_line(get_arr(get_obj(run(), "pending"), "stock", 16)[3], 0));
  ASSERT_NE(sold, nullptr);
  // rfind() with position 0 looks at the start alone, so this asks whether the caption begins with
  // the mark.
  EXPECT_EQ(sold->text().rfind("✓ ", 0), 0u);
  EXPECT_TRUE(sold->is_disabled());
  EXPECT_EQ(get_int(disk_run(), "gold", 0, 0, 9999), 200 - Expedition::price(stock[3]));
  // The pack puts three cards into the run at once, and the info line counts all three.
  EXPECT_EQ(get_arr(disk_run(), "cards", 99).size(), 3u);
  EXPECT_EQ(s->info_label()->text(), "Tu mazo + 3 cartas de la run  ·  Piso 2");
  // Too little gold for a relic.
  run()["gold"] = 5;
  s = open_screen();
  ASSERT_EQ(s->modal_kind(), "shop");
  const Record now = get_arr(get_obj(run(), "pending"), "stock", 16);
  button_named(s, ExpeditionScreen::stock_line(now[0], Expedition::price(now[0])))->pressed();
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), "No tienes suficiente oro.");
  EXPECT_EQ(s->modal_kind(), "shop");

  // Cancel closes the shop; the open node's button brings it back.
  key(Qt::Key_Escape);
  frames(2);
  EXPECT_EQ(sounds(), Strings{"back"});
  EXPECT_EQ(s->modal_kind(), "");
  EXPECT_EQ(Expedition::state(), "node");
  EXPECT_EQ(s->map()->look_of(1, 1), Look::Open);
  // While a node is open the run is not free to enter another, so the map has nothing enterable
  // and the focus goes to the open node instead.
  EXPECT_EQ(s->map()->first_enterable(), nullptr);
  EXPECT_EQ(stage->focused(), s->map()->open_button());
  grab("expedition_shop_closed.png");
  key(Qt::Key_Return);
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  ASSERT_EQ(s->modal_kind(), "shop");
  // The exit button differs from Escape: Escape merely hides the dialog and leaves the node open,
  // while this finishes the node, moves the run on to floor 2 and marks the node as visited.
  button_named(s, "SALIR DE LA TIENDA")->pressed();
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  EXPECT_EQ(s->modal_kind(), "");
  EXPECT_EQ(get_int(disk_run(), "floor", 0, 0, 9), 2);
  EXPECT_EQ(s->map()->look_of(1, 1), Look::Visited);
}

TEST_F(ExpeditionTest, RefusedEventOptionKeepsTheDialog) {
  open_second_floor("event");
  // Puts a known event in place of the one that came with entering the node, so that its texts and
  // options can be compared.
  run()["pending"] = {{"kind", "event"}, {"id", "altar"}};
  // With a single life left, the option that costs a life has to be refused.
  run()["lives"] = 1;
  ExpeditionScreen* s = open_screen();
  ASSERT_EQ(s->modal_kind(), "event");
  EXPECT_EQ(s->modal_texts()[0], "Altar olvidado");
  EXPECT_EQ(s->modal_texts()[1], "Un altar susurra: «Una vida por un tesoro».");
  EXPECT_EQ(focused_button()->text(), "Ofrecer 1 vida");
  grab("expedition_event.png");
  key(Qt::Key_Escape);
  EXPECT_EQ(s->modal_kind(), "event") << "cancel does not close an event";
  key(Qt::Key_Return);
  frames(2);
  EXPECT_EQ(s->modal_kind(), "event");
  EXPECT_EQ(s->toast()->text(), "No puedes permitirte perder tu última vida.");
  // Covers the Escape and the Return before it: neither makes a sound. Unlike a refusal in the
  // shop, this one shows its toast without "deny".
  EXPECT_EQ(sounds(), Strings{});
  button_named(s, "Irte")->pressed();
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  EXPECT_EQ(s->modal_kind(), "");
  EXPECT_EQ(s->toast()->text(), "Sigues tu camino.");
  // Leaving counts as the event's outcome, so the node is done and the run goes on to the next
  // floor.
  EXPECT_EQ(get_int(disk_run(), "floor", 0, 0, 9), 2);
}

TEST_F(ExpeditionTest, RestHealsOrForgesIntoACardReward) {
  open_second_floor("rest");
  ExpeditionScreen* s = open_screen();
  ASSERT_EQ(s->modal_kind(), "rest");
  EXPECT_EQ(s->modal_texts(),
            (Strings{"DESCANSO", "Una fogata tranquila. ¿Qué haces?", "DESCANSAR  (+1 vida)",
                     "FORJAR  (elige 1 carta rara)", ""}));
  grab("expedition_rest.png");
  button_named(s, "FORJAR  (elige 1 carta rara)")->pressed();
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  ASSERT_EQ(s->modal_kind(), "cards");
  // Forging swaps the pending rest for a card reward on the same node and stores it, so the choice
  // to forge is already on disk before a card is taken.
  EXPECT_EQ(get_str(get_obj(disk_run(), "pending"), "kind"), "cards");
  button_named(s, "SALTAR  (+15 oro)")->pressed();
  frames(2);
  // The run began with 40 gold, and the 15 of the skip button make 55.
  EXPECT_EQ(get_int(disk_run(), "gold", 0, 0, 999), 40 + Expedition::SKIP_GOLD);
  EXPECT_EQ(s->modal_kind(), "");
}

TEST_F(ExpeditionTest, EliteRelicRewardAndRelicChips) {
  open_second_floor("elite");
  // The relics are given after the node was entered but before the screen is opened, and the duel
  // text includes them because the dialog is built on opening.
  Expedition::give_relic("amuleto");
  Expedition::give_relic("filo");
  ExpeditionScreen* s = open_screen();
  ASSERT_EQ(s->modal_kind(), "duel");
  Strings texts = s->modal_texts();
  EXPECT_EQ(texts[0], "DUELO DE ÉLITE");
  // Compared in part, since the text also describes a rival that isn't fixed by the test.
  EXPECT_TRUE(has_part({texts[1]}, "Sus monstruos tienen +200 ATK. Premio: una reliquia."));
  // The bonuses of both relics are gathered on one line of their own: LP from the first, ATK from
  // the second.
  EXPECT_TRUE(has_part({texts[1]}, "\nTus reliquias: +1500 LP, +200 ATK"));
  EXPECT_EQ(s->relic_texts(), (Strings{"Reliquias:", "Amuleto Carmesí", "Filo Afilado"}));
  EXPECT_EQ(s->relic_tips(),
            (Strings{"Empiezas cada duelo con +1500 LP.", "Tus monstruos tienen +200 ATK."}));
  grab("expedition_elite.png");
  // A won elite duel leads to a choice of relics, where a won plain duel offers cards.
  Expedition::record_duel(true);
  s = open_screen();
  ASSERT_EQ(s->modal_kind(), "relic");
  texts = s->modal_texts();
  EXPECT_EQ(texts[0], "ELIGE UNA RELIQUIA");
  EXPECT_EQ(texts[1], "Mejora todos tus duelos de esta run.");
  const Record choices = get_arr(get_obj(run(), "pending"), "choices", 8);
  ASSERT_FALSE(choices.empty());
  const Record first = Expedition::relic(choices[0].get<std::string>());
  EXPECT_EQ(texts[2], get_str(first, "name") + " — " + get_str(first, "desc"));
  EXPECT_EQ(s->modal_buttons().back()->text(), "SALTAR");
  grab("expedition_relic.png");
  key(Qt::Key_Return);
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  EXPECT_TRUE(has(s->relic_texts(), get_str(first, "name")));
  // Two relics given at the start and one chosen make three.
  EXPECT_EQ(get_arr(disk_run(), "relics", 9).size(), 3u);
  grab("expedition_relics.png");
  // A chip's description shows as its tooltip under the pointer.
  PanelContainer* chip = nullptr;
  ASSERT_NE(s->relic_row(), nullptr);
  // The row also holds its caption, so the first child that is a PanelContainer is taken. That is
  // the chip of the first relic given, whose LP text is expected below.
  for (Node* c : s->relic_row()->children())
    if (!chip) chip = dynamic_cast<PanelContainer*>(c);
  ASSERT_NE(chip, nullptr);
  stage->feed(InputEvent::mouse_motion(centre(chip)));
  // 45 frames are 0.75 s of virtual time, long enough for the pointer to rest until the tooltip
  // appears.
  frames(45);
  EXPECT_EQ(stage->tooltip_text(), "Empiezas cada duelo con +1500 LP.");
}

TEST_F(ExpeditionTest, ThreeLivesOfFourAndTheBossDialog) {
  Expedition::start();
  run()["map"] = narrow_map();
  // This relic adds a fourth life, so it has to come before the loss: 4 - 1 leaves three full
  // hearts and an empty one.
  Expedition::give_relic("medallon");
  ASSERT_TRUE(Expedition::enter(0));
  Expedition::record_duel(false);
  ExpeditionScreen* s = open_screen();
  EXPECT_EQ(s->status_label()->text(), "♥♥♥♡    Oro 40");
  EXPECT_EQ(s->modal_kind(), "") << "a lost duel leads back to the map";
  EXPECT_EQ(s->map()->look_of(0, 0), Look::Visited);
  // The boss floor.
  run()["floor"] = 7;
  run()["path"] = {0, 0, 0, 0, 0, 0, 0};
  run()["at"] = 0;
  ASSERT_TRUE(Expedition::enter(0));
  s = open_screen();
  ASSERT_EQ(s->modal_kind(), "duel");
  EXPECT_EQ(s->modal_texts()[0], "JEFE FINAL");
  EXPECT_TRUE(has_part({s->modal_texts()[1]}, "Se vuelve más peligroso en cada fase."));
  grab("expedition_boss.png");
  // A lost boss duel opens the boss dialog again; losing the last life ends the run.
  Expedition::record_duel(false);
  s = open_screen();
  EXPECT_EQ(s->modal_kind(), "duel");
  // Both defeats cost a life, 4 - 2 = 2. The boss node stays open after the loss, whereas the
  // plain duel before it was left behind as visited.
  EXPECT_EQ(s->status_label()->text(), "♥♥♡♡    Oro 40");
  // The next loss takes the count to zero, which ends the run even though a boss can otherwise be
  // tried again.
  run()["lives"] = 1;
  Expedition::record_duel(false);
  s = open_screen();
  EXPECT_EQ(s->modal_kind(), "");
  ASSERT_NE(s->new_button(), nullptr) << "the title view";
  EXPECT_EQ(s->map(), nullptr);
}

TEST_F(ExpeditionTest, AbandonDialogClosesOnCancelAndEndsTheRun) {
  Expedition::start();
  ExpeditionScreen* s = open_screen();
  s->ask_abandon();
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  ASSERT_EQ(s->modal_kind(), "abandon");
  EXPECT_EQ(s->modal_texts()[0], "¿ABANDONAR?");
  // The focus starts on the confirming button, so a Return right after opening ends the run, and
  // Escape is the way to keep it.
  EXPECT_EQ(focused_button()->text(), "SÍ, ABANDONAR");
  grab("expedition_abandon.png");
  key(Qt::Key_Escape);
  frames(2);
  EXPECT_EQ(sounds(), Strings{"back"});
  EXPECT_EQ(s->modal_kind(), "");
  // The run is still before its first floor, so the focus falls back to the first node that can be
  // entered.
  EXPECT_EQ(stage->focused(), s->map()->button(0, 0));
  EXPECT_TRUE(Expedition::active());
  s->ask_abandon();
  frames(2);
  key(Qt::Key_Return);
  frames(2);
  EXPECT_FALSE(Expedition::active());
  EXPECT_TRUE(disk_run().empty());
  ASSERT_NE(s->new_button(), nullptr);
  EXPECT_EQ(stage->focused(), s->new_button());
  // Without a dialog cancel leaves for the hub.
  sounds();
  key(Qt::Key_Escape);
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(ExpeditionTest, UnusableDeckStartsNoRun) {
  // The run is played with the player's own deck plus the run's cards, so without a deck there is
  // nothing to start from.
  game->decks.clear();
  ExpeditionScreen* s = open_screen();
  s->new_run();
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), "Arregla tu mazo primero: " + ::tr("No tienes ningún mazo."));
  EXPECT_FALSE(Expedition::active());
  // Accepts both forms of "no run" on disk: no "run" entry at all, or an empty one.
  EXPECT_FALSE(profile_on_disk()["expedition"].contains("run") && !disk_run().empty());
}

TEST_F(ExpeditionTest, EmptyRivalPoolStartsNothing) {
  // The run and its duel node are set up while rivals exist; the pool is emptied afterwards, for
  // the length of the block. That gives a saved duel whose rival can't be found.
  Expedition::start();
  ASSERT_TRUE(Expedition::enter(0));
  const Record before = game->scene_request().opponent;
  {
    BareRivalPool bare(db, user.path().toStdString());
    ExpeditionScreen* s = open_screen();
    ASSERT_EQ(s->modal_kind(), "duel");
    // Without a rival the dialog still opens, with "?" for the name and 8000 LP.
    EXPECT_EQ(s->modal_texts()[1], "?\nVida del rival: 8000 LP");
    key(Qt::Key_Return);
    EXPECT_EQ(sounds(), Strings{"deny"});
    EXPECT_EQ(s->toast()->text(), "No hay rivales disponibles.");
    // The refused start must not overwrite the opponent already requested, so the record is
    // compared with the one taken before.
    EXPECT_EQ(game->scene_request().opponent, before);
    frames(30);
    EXPECT_EQ(scene(), ExpeditionScreen::SCENE);
    grab("expedition_no_rivals.png");
    // With no rival to face, cancel lets the player reach MENÚ and ABANDONAR.
    key(Qt::Key_Escape);
    frames(2);
    EXPECT_EQ(s->modal_kind(), "");
    // The old run has to go first: new_run() is then refused for the empty pool and not because a
    // run is under way.
    Expedition::abandon();
    s = open_screen();
    s->new_run();
    EXPECT_EQ(sounds(), Strings{"deny"});
    EXPECT_EQ(s->toast()->text(), "No hay rivales disponibles.");
    EXPECT_FALSE(Expedition::active());
  }
}

TEST_F(ExpeditionTest, ShippedListKeepsTheScreenOff) {
  Achievements::set_shipped_list(true);
  EXPECT_TRUE(Achievements::scene_locked(ExpeditionScreen::SCENE));
  // Asks for the locked scene directly, and the game ends up in the main menu instead.
  game->start(game->goto_scene(ExpeditionScreen::SCENE));
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(ExpeditionTest, ToastHoldsThenFades) {
  open_second_floor("event");
  run()["pending"] = {{"kind", "event"}, {"id", "altar"}};
  run()["lives"] = 1;
  ExpeditionScreen* s = open_screen();
  key(Qt::Key_Return);  // refused: the reason as a toast over the dialog
  ASSERT_EQ(s->toast()->text(), "No puedes permitirte perder tu última vida.");
  // The toast must lie above the dialog that caused it, otherwise the reason for the refusal would
  // be hidden.
  EXPECT_GT(s->toast()->z(), s->modal()->z());
  // The counts build on each other at 60 frames a second: 126 frames are 2.1 s, just inside the
  // hold of 2.2 s; 18 more make 2.4 s, about a third into the fade of 0.6 s; 30 more make 2.9 s,
  // past the end at 2.8 s.
  frames(126);  // 2.1 s
  EXPECT_GT(s->toast()->age(), 0);
  EXPECT_FLOAT_EQ(s->toast()->modulate().a, 1.0f) << "still held";
  frames(18);  // 2.4 s: fading
  EXPECT_LT(s->toast()->modulate().a, 1.0f);
  EXPECT_GT(s->toast()->modulate().a, 0.0f);
  frames(30);  // 2.9 s
  // A negative age marks a toast that is no longer showing.
  EXPECT_LT(s->toast()->age(), 0) << "faded out after 2.2 + 0.6 s";
}

TEST_F(ExpeditionTest, GalleryTouchAndLargeText) {
  // Both settings have to stand before start_game(), so that the screen is laid out for touch and
  // larger text from the beginning.
  Mobile::force(true);
  text_scale = 1.2;
  start_game();
  add_screen();
  Expedition::start();
  Expedition::give_relic("brujula");
  ExpeditionScreen* s = open_screen();
  ASSERT_NE(s->map(), nullptr);
  grab("expedition_touch_scale12.png");
  // Larger text widens a node button; it stays centred on its node and holds its caption.
  const Record map = run()["map"];
  // Walks the whole generated map, because floors differ in their number of nodes and so in the
  // positions their buttons must keep.
  for (size_t f = 0; f < map.size(); ++f)
    for (size_t i = 0; i < map[f].size(); ++i) {
      Button* b = s->map()->button(static_cast<int>(f), static_cast<int>(i));
      ASSERT_NE(b, nullptr);
      const QPointF want = ExpeditionMap::node_pos(static_cast<int>(f), static_cast<int>(i),
                                                   static_cast<int>(map[f].size()));
      EXPECT_NEAR(b->stage_rect().center().x(), want.x(), 0.5) << f << "/" << i;
      EXPECT_NEAR(b->stage_rect().center().y(), want.y(), 0.5) << f << "/" << i;
      // A button narrower than its minimum would cut off its caption at this text scale.
      EXPECT_GE(b->size().width(), b->minimum_size().width()) << f << "/" << i;
    }
  Expedition::abandon();
  ASSERT_NE(open_screen(), nullptr);
  grab("expedition_title_touch_scale12.png");
}

TEST_F(ExpeditionTest, GalleryColourFilter) {
  Expedition::start();
  // A fixed map makes the picture repeatable, with a shop among the next nodes.
  run()["map"] = narrow_map("shop");
  ASSERT_TRUE(Expedition::enter(0));
  Expedition::record_duel(false);  // the path leads on with one life fewer
  game->settings.values["colorblind"] = 1;
  // apply() is needed after writing the value by hand; it comes before the screen is opened and
  // the picture taken.
  static_cast<Access*>(game->access)->apply();
  ASSERT_NE(open_screen(), nullptr);
  grab("expedition_map_filter.png");
}

}  // namespace
