/*
 * Gives tests a fixture that ties together a duel state, a builder that fills it and a context
 * that points at the state and at the nodes of a screen. A test places cards with the builder,
 * makes nodes for them with node() and passes an FxEvent to event(), which hands it to
 * DuelVisuals::fx and steps the stage's loop until that coroutine ends. Results are read from the
 * context, the screen's children or the sound list. SetUp builds all of this in a fixed order, and
 * TearDown empties the context before the stage goes.
 */
#pragma once
// The presentation tests' world: the game tests' root over a small card set, drawn without
// Mobile, on a stage (raster, or GL when `gl` is set before SetUp), and a bare duel screen —
// a 1280×720 root with the effect layer, banner, log, toast, LP labels and bars, chain box,
// piles and card nodes — whose DuelContext the static operations take. Events run as
// coroutines on the screen and are timed on virtual time.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/game.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_context.h"
#include "duel/presentation/duel_log.h"
#include "duel/presentation/duel_pile.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/rules/duel_state.h"
#include "engine/base/files.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "render/card_view.h"
#include "fx/duel_fx.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/core/game_kit/text_fit_audit.h"
#include "tests/duel/kit/board_builder.h"
#include "tests/engine/ui/ui_test_kit.h"

// Test classes derive from it directly for the raster stage, or through GlWorld<PresTest> for the
// GL one.
class PresTest : public GameTestRoot {
 protected:
  // The card set.
  static constexpr const char* M1500 = "11000001";   // lv 4, 1500: tier 0
  static constexpr const char* M1800 = "11000002";   // lv 4, 1800: tier 1
  static constexpr const char* LV5 = "11000003";     // lv 5, 1000: tier 1
  static constexpr const char* LV7 = "11000004";     // lv 7, 500: tier 2
  static constexpr const char* M2600 = "11000005";   // lv 6, 2600: tier 2
  static constexpr const char* FUSION = "41000001";  // lv 6, 2100 fusion: tier 2 forced, else 1
  static constexpr const char* SPELL = "21000001";   // quick-play
  static constexpr const char* LONG = "21000002";    // a 300-character effect text
  static constexpr const char* TRAP = "31000001";    // counter trap

  // Set in the constructor, because GoogleTest builds the fixture before it calls SetUp.
  PresTest() { with_mobile = false; }
  void SetUp() override {
    // Qt allows one application object per process, so one made by an earlier test or by a GL
    // setup is kept.
    if (!QApplication::instance()) ui_test_app();
    enter_user_root();
    // The order matters: the cards are in place before the game starts, and the stage must exist
    // before build_screen puts a screen on it.
    use_fixture_cards(cards_json());
    start_stage_and_game();
    d.player_names = {"Tú", "Kael"};
    d.turn = 3;
    build_screen();
    // Comes last, so that a test's sound list holds nothing from the setup.
    game->audio().clear_sfx_played();
  }
  void TearDown() override {
    // The context refers to nodes on the stage, so it lets go of them while the stage still
    // stands.
    ds = DuelContext();
    leave();
  }

  /// The bare duel screen: the members the presentation reads, laid as the board does.
  void build_screen() {
    scr = new Control();
    scr->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
    scr->set_mouse_filter(Control::MouseFilter::Ignore);
    stage->set_screen(scr, "duel");
    auto* bg = new ColorRect(Color::hex(0x15122a), scr);
    bg->set_mouse_filter(Control::MouseFilter::Ignore);
    bg->set_rect(QRectF(0, 0, 1280, 720));
    ds.screen = scr;
    // Points at the fixture's own state, so cards added later through bb are seen without copying.
    ds.st = &d;
    for (int p = 0; p < 2; ++p) {
      // Side 0 is laid out at the bottom and side 1 at the top.
      const double y = p == 0 ? 600 : 40;
      // The dark strip has the bar's full rect and is added first, so it lies under the bar and
      // shows where the bar has shrunk.
      auto* strip = new ColorRect(Color(0, 0, 0, 0.6f), scr);
      strip->set_rect(QRectF(1010, y + 44, DuelLook_BAR, 14));
      auto* bar = new ColorRect(Color::white(), scr);
      bar->set_rect(QRectF(1010, y + 44, DuelLook_BAR, 14));
      auto* l = new Label("8000", scr);
      l->set_font_override(UI::title_font());
      l->set_font_size_override(30);
      l->set_rect(QRectF(1010, y, 160, 40));
      ds.lp_labels[static_cast<size_t>(p)] = l;
      ds.lp_bars[static_cast<size_t>(p)] = bar;
      for (const char* kind : {"deck", "extra", "grave", "banished"}) {
        auto* pile = new DuelPile(kind, p, scr);
        // The banished pile is the small one, moved 80 px right of the extra deck's column: side
        // 0's lands at (120, 300), 38 × 56.
        const bool small = std::string(kind) == "banished";
        const double x = std::string(kind) == "deck"    ? 860
                         : std::string(kind) == "grave" ? 860
                                                        : 40;
        const double py = (std::string(kind) == "grave" || std::string(kind) == "banished")
                              ? (p == 0 ? 300 : 150)
                              : (p == 0 ? 420 : 30);
        pile->set_rect(QRectF(small ? x + 80 : x, py, small ? 38 : 74, small ? 56 : 108));
        pile->update_pile(0);
        // Keys join side and kind, so side 0's graveyard is "0:grave".
        ds.piles[std::to_string(p) + ":" + kind] = pile;
      }
    }
    auto* banner = new Control(scr);
    banner->set_mouse_filter(Control::MouseFilter::Ignore);
    banner->set_rect(QRectF(0, 0, 1280, 720));
    banner->set_z(50);
    // The banner starts fully clear, not hidden; only the card view inside it is switched off with
    // set_visible.
    banner->set_alpha(0);
    auto* view = new CardView(banner);
    view->set_custom_minimum_size(QSizeF(0, 0));
    view->set_rect(QRectF(545, 150, 190, 276));
    view->set_visible(false);
    auto* title = new Label("", banner);
    title->set_font_override(UI::title_font());
    title->set_font_size_override(44);
    title->set_color_override("font_color", UI::GOLD);
    title->set_outline(8);
    title->set_alignment(Qt::AlignCenter);
    title->set_rect(QRectF(140, 320, 1000, 60));
    auto* sub = new Label("", banner);
    sub->set_font_size_override(20);
    sub->set_wrap(true);
    sub->set_alignment(Qt::AlignHCenter);
    sub->set_rect(QRectF(340, 500, 600, 120));
    ds.banner = banner;
    ds.banner_label = title;
    ds.banner_view = view;
    ds.banner_sub = sub;
    auto* log = new DuelLog(scr);
    log->set_rect(QRectF(1010, 400, 260, 100));
    log->set_visible(false);
    ds.log = log;
    auto* toast = new Label("", scr);
    toast->set_rect(QRectF(340, 640, 600, 30));
    toast->set_alignment(Qt::AlignCenter);
    ds.toast = toast;
    auto* box = new BoxContainer(true, scr);
    box->set_rect(QRectF(1010, 200, 260, 160));
    // Stays hidden until a chain has two links, as a single link shows no list.
    box->set_visible(false);
    auto* head = new Label("CADENA", box);
    (void)head;
    // Links have a container of their own below the heading, so child(0) of chain_list is a link
    // and child_count() counts links alone.
    auto* list = new BoxContainer(true, box);
    ds.chain_box = box;
    ds.chain_list = list;
    fxl = new DuelFX(scr);
    fxl->set_rect(QRectF(0, 0, 1280, 720));
    fxl->set_z(90);
    // A fixed seed makes the layer's random choices repeat from run to run.
    fxl->seed(77);
    ds.fxl = fxl;
    frames(2);
  }
  static constexpr double DuelLook_BAR = 238;

  /// A node for a card at a board place (74 × 108 on the field, 96 × 140 in a hand).
  DuelCardNode* node(CardRef c, QPointF at, bool hand = false) {
    auto* n = new DuelCardNode(scr);
    n->bind(d.card(c));
    n->set_rect(QRectF(at, hand ? QSizeF(96, 140) : QSizeF(74, 108)));
    // This entry links the card to its node for steps that are given just a CardRef. A second call
    // for the same card replaces it.
    ds.nodes[c] = n;
    return n;
  }
  /// Runs a presentation step to its end on virtual time; gives the seconds it held.
  double timed(Task<void> t, double limit = 30, double dt = 1.0 / 120) {
    // Time counts whole steps: a task that ends as it starts gives 0, and a result below 0.01
    // means at most one step of 1/120 s. A task still going at the limit fails the test but does
    // not abort it.
    bool done = false;
    scr->start(watch(std::move(t), &done));
    double time = 0;
    while (!done && time < limit) {
      stage->loop().step(dt);
      time += dt;
    }
    EXPECT_TRUE(done) << "still running after " << limit << " s";
    return time;
  }
  // Takes the task by value, so it lives in this coroutine's frame until it ends. The flag is set
  // only after the await returns, so it stays false if the task throws.
  static Task<> watch(Task<void> t, bool* done) {
    co_await std::move(t);
    *done = true;
  }
  // Returns when the step itself has ended. What the step leaves running, such as the low-life
  // blink, goes on with later frames() calls.
  double event(FxEvent e) { return timed(DuelVisuals::fx(ds, d, std::move(e))); }
  static FxEvent ev(const std::string& kind) {
    FxEvent e;
    e.kind = kind;
    return e;
  }
  // A copy in order of play, so a later clear does not change it.
  std::vector<std::string> sounds() const {
    const auto& q = game->audio().sfx_played();
    return {q.begin(), q.end()};
  }
  // Both switches are written on each call, so anim(true) also turns reduced motion off again.
  void anim(bool duel_on, bool reduce = false) {
    game->settings.values["fx_duel"] = duel_on;
    Access::set_state(1.0, reduce);
  }
  std::string grab(const std::string& name) {
    // Falls back to /tmp when the variable is not set.
    const char* b = std::getenv("ORVANDE_BUILD_DIR");
    const std::string dir = std::string(b ? b : "/tmp") + "/gallery/duel_presentation";
    Files::make_dirs(dir);
    const std::string path = dir + "/" + name + ".png";
    // The audit's answer is checked as well, so a grab can fail a test and is more than a picture.
    EXPECT_EQ(TextFitAudit::grab(*stage, path), "");
    return path;
  }

  // The texts are pasted in without escaping, so the id, name and body must not hold raw quotes or
  // backslashes that would break the JSON.
  static std::string card(const std::string& id, const std::string& name, const std::string& body) {
    return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", )" + body + "}";
  }
  // Defence is 1000 for each monster and the race is fixed; only what the tests tell apart is a
  // parameter.
  static std::string monster(const std::string& id, const std::string& name, int lv, int atk,
                             const std::string& attr = "dark",
                             const std::string& frame = "effect") {
    return card(id, name,
                R"("kind": "monster", "frame": ")" + frame + R"(", "attribute": ")" + attr +
                    R"(", "race": "dragon", "level": )" + std::to_string(lv) + R"(, "atk": )" +
                    std::to_string(atk) +
                    R"(, "def": 1000, "text": "Un monstruo.", "rarity": "common")");
  }
  // Entries are joined by hand, with a comma between them and none after the last, as JSON
  // requires. The fusion card names M1500 and M1800 as materials, so both must stay in the set.
  static std::string cards_json() {
    std::string long_text;
    while (long_text.size() < 300) long_text += "Texto largo ";
    // The piece is 12 plain ASCII characters, so 25 of them make exactly 300. With other text this
    // line would cut the excess, and an accented letter could then be split, as size() counts
    // bytes.
    long_text.resize(300);
    return R"({"cards": [)" + monster(M1500, "Vigía", 4, 1500) + "," +
           monster(M1800, "Lancero", 4, 1800, "fire") + "," +
           monster(LV5, "Sabio", 5, 1000, "water") + "," + monster(LV7, "Coloso", 7, 500, "earth") +
           "," + monster(M2600, "Dragón Áureo", 6, 2600, "light") + "," +
           card(
               FUSION, "Quimera",
               R"("kind": "monster", "frame": "fusion", "attribute": "wind", "race": "beast", "level": 6,
                   "atk": 2100, "def": 1500, "text": "Dos monstruos.", "rarity": "super",
                   "materials": [")" +
                   std::string(M1500) + R"(", ")" + M1800 + R"("])") +
           "," +
           card(
               SPELL, "Destello",
               R"("kind": "spell", "type": "quick_play", "text": "Roba una carta.", "rarity": "common")") +
           "," +
           card(LONG, "Tratado",
                R"("kind": "spell", "type": "normal", "text": ")" + long_text +
                    R"(", "rarity": "common")") +
           "," +
           card(
               TRAP, "Veto",
               R"("kind": "trap", "type": "counter", "text": "Niega una activación.", "rarity": "rare")") +
           "]}";
  }

  DuelState d;
  // Built from d, so d must be declared first: members are initialised in the order of their
  // declaration.
  BoardBuilder bb{d};
  DuelContext ds;
  Control* scr = nullptr;
  DuelFX* fxl = nullptr;
};
