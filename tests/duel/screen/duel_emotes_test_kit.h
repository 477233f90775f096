#pragma once
// The emote layer tests' world: the duel screen tests' Game on a raster stage, a bare host
// control as the screen with two LP labels where the duel screen puts them, a duel
// context over a duel state the test fills, and an emote layer on it with a fixed seed.
// `fresh` replaces the layer (new seed, new flags); `step` runs the frame loop.
#include <memory>
#include <string>
#include <vector>

#include "cards/card_data.h"
#include "duel/presentation/duel_context.h"
#include "duel/rules/duel_state.h"
#include "duel/screen/duel_emote_bubble.h"
#include "duel/screen/duel_emote_lines.h"
#include "duel/screen/duel_emote_wheel.h"
#include "duel/screen/duel_emotes.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/label.h"
#include "tests/duel/kit/board_builder.h"
#include "tests/duel/screen/screen_test_kit.h"

class EmoteTest : public ScreenTest {
 public:
  /// Where the duel screen's LP labels sit (their global tops).
  static constexpr double LP_TOP[2] = {646, 40};

  void SetUp() override {
    ScreenTest::SetUp();
    host = new Control();
    host->set_rect(QRectF(0, 0, 1280, 720));
    stage->set_screen(host, "emote_host");
    for (int p = 0; p < 2; ++p) {
      auto* l = new Label("8000", host);
      l->set_rect(QRectF(70, LP_TOP[p], 170, 40));
      ctx.lp_labels[static_cast<size_t>(p)] = l;
    }
    ctx.screen = host;
    ctx.st = &state;
    fresh(7);
    frames(1);
  }

  /// A new layer in place of the old one.
  DuelEmotes* fresh(uint64_t seed, const std::string& style = "agresivo", bool auto_lines = true,
                    DuelContext* context = nullptr) {
    if (layer) delete layer;
    layer = new DuelEmotes(host);
    layer->seed(seed);
    layer->setup(context ? context : &ctx, style, auto_lines);
    return layer;
  }
  void step(double seconds, double dt = 1.0 / 60) { stage->loop().advance(seconds, dt); }
  double now() const { return stage->loop().time(); }

  std::string text_of(int side) const {
    DuelEmoteBubble* b = layer->bubble_of(side);
    return b && b->is_visible() ? b->text() : "";
  }
  std::string sticker_of(int side) const {
    DuelEmoteBubble* b = layer->bubble_of(side);
    return b && b->is_visible() ? b->sticker_id() : "";
  }
  /// The two lines of a situation for a style.
  static std::vector<std::string> lines(const std::string& situation, const std::string& style) {
    return {::tr(DuelEmoteLines::line(situation, style, 0)),
            ::tr(DuelEmoteLines::line(situation, style, 1))};
  }
  void set_setting(const std::string& key, const Record& v) { game->settings.values[key] = v; }

  /// A monster definition of the test's own.
  const CardData* def(int level, int atk) {
    auto d = std::make_shared<CardData>();
    d->id = "9900000" + std::to_string(defs.size());
    d->name_raw = "Prueba";
    d->kind = Kind::MONSTER;
    d->level = level;
    d->atk = atk;
    defs.push_back(d);
    return d.get();
  }

  DuelState state;
  DuelContext ctx;
  Control* host = nullptr;
  DuelEmotes* layer = nullptr;
  std::vector<std::shared_ptr<CardData>> defs;
};
