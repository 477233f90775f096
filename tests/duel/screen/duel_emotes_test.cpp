// The emote layer on a bare host: the shared cooldown, the keys, the wheel with and without
// stickers, the rival's answers with a seeded generator, the automatic lines' gates and
// gap, the setting "emotes", and the codes a peer sends.
#include <cmath>
#include <limits>

#include "engine/ui/grid_container.h"
#include "tests/duel/screen/duel_emotes_test_kit.h"

namespace {

// Builds one key event with no text and no modifiers. By default it is a fresh press, so the rows
// below name the last two arguments only for a release (pressed false) or an auto-repeat (echo
// true).
InputEvent key_ev(int k, bool pressed = true, bool echo = false) {
  return InputEvent::key_event(k, pressed, "", Qt::NoModifier, echo);
}

}  // namespace

// Plain TEST without the fixture: the line table is static and needs neither a layer nor a stage.
TEST(EmoteLines, TableLookups) {
  struct Case {
    std::string situation, style;
    int pick;
    std::string want;
  };
  // The rows cover the fallbacks as well as plain hits. An unknown or empty style reads the
  // "equilibrado" lines, and a pick of 7 is cut to the last valid one, 1, so it gives the second
  // "pain" line. An unknown situation has no fallback and yields an empty string.
  const Case cases[] = {
      {"greet", "agresivo", 0, "¡Prepárate!"},
      {"low_you", "estratega", 1, "El final se acerca."},
      {"reply", "defensivo", 0, "Gracias, igualmente."},
      {"awe", "equilibrado", 1, "¡Buena invocación!"},
      {"taunt", "raro", 0, "¡Sigue así!"},  // an unknown style speaks as the balanced one
      {"show", "", 1, "¡Prueba esto!"},
      {"pain", "agresivo", 7, "¡Auch!"},  // the pick is clamped
      {"despedida", "agresivo", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DuelEmoteLines::line(c.situation, c.style, c.pick), c.want);
  // Every situation has two different lines in every voice.
  for (std::string_view sit : DuelEmoteLines::SITUATIONS())
    for (std::string_view style : DuelEmoteLines::STYLES()) {
      const std::string a = DuelEmoteLines::line(sit, style, 0),
                        b = DuelEmoteLines::line(sit, style, 1);
      EXPECT_FALSE(a.empty());
      EXPECT_NE(a, b) << sit << " " << style;
    }
  // Phrases are counted from 0 to 7. Past either end the lookup returns an empty string instead of
  // clamping as the pick of a line does.
  EXPECT_EQ(DuelEmoteLines::phrase(5), "¡Piénsalo bien!");
  EXPECT_EQ(DuelEmoteLines::phrase(8), "");
  EXPECT_EQ(DuelEmoteLines::phrase(-1), "");
}

// Sends one emote, waits for the row's gap, sends another, and reads which of the two the player's
// bubble holds. A refused second emote leaves the first one standing, so the bubble alone tells
// the outcome.
TEST_F(EmoteTest, CooldownIsSharedByPhrasesAndStickers) {
  struct Case {
    bool first_sticker;
    double gap;
    bool second_sticker;
    bool second_shows;
  };
  // The cooldown ends between the two nearest gaps: 1.0 s is still refused and 1.2 s goes through.
  // The mixed rows prove one common timer, since a phrase blocks a sticker after 0.5 s and a
  // sticker blocks a phrase after 1.0 s.
  const Case cases[] = {
      {false, 1.0, false, false}, {false, 1.2, false, true}, {false, 0.5, true, false},
      {true, 1.0, false, false},  {true, 1.2, false, true},  {true, 1.3, true, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n++);
    // Automatic lines are off, so no rival answer joins in while the player's bubble is being
    // measured.
    fresh(1, "agresivo", false);
    step(2);
    if (c.first_sticker) {
      layer->send_sticker("cool");
    } else {
      layer->send(2);
    }
    step(c.gap);
    // The wheel is opened just before the second emote so that its closing can be checked on both
    // the accepted and the refused path.
    layer->toggle_wheel();
    if (c.second_sticker) {
      layer->send_sticker("joy");
    } else {
      layer->send(5);
    }
    // The wheel closes whether or not the emote went out.
    EXPECT_FALSE(layer->wheel_open());
    const std::string want_first = c.first_sticker ? "cool" : ::tr("¡Gracias!");
    const std::string want_second = c.second_sticker ? "joy" : ::tr("¡Piénsalo bien!");
    DuelEmoteBubble* b = layer->bubble_of(0);
    ASSERT_NE(b, nullptr);
    // One bubble per side serves both kinds of emote, so its kind has to be asked before its
    // content is compared.
    const std::string got = b->is_sticker() ? b->sticker_id() : b->text();
    EXPECT_EQ(got, c.second_shows ? want_second : want_first);
  }
}

// An index outside 0 to 7 must do nothing at all: no bubble, no call to the sender and no start of
// the cooldown. No time passes between send(-1) and send(0), so send(0) could not show if a bad
// index had started the timer.
TEST_F(EmoteTest, PhraseOutsideTheTableIsIgnoredAndKeepsTheCooldownFree) {
  fresh(1, "agresivo", false);
  step(2);
  std::vector<Record> sent;
  layer->set_sender([&](const Record& r) { sent.push_back(r); });
  layer->send(8);
  layer->send(-1);
  EXPECT_EQ(layer->bubble_of(0), nullptr);
  layer->send(0);
  EXPECT_EQ(text_of(0), ::tr("¡Buen duelo!"));
  layer->send(1);  // within the cooldown
  // Only the accepted phrase reached the sender. The two bad indexes and the send inside the
  // cooldown left no entry, so a peer sees exactly what the player's own bubble showed.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Record(0));
}

// The return value of handle_key decides whether the rest of the screen still gets the key, so
// each row checks it together with the state of the wheel and the phrase sent.
TEST_F(EmoteTest, KeysToggleTheWheelAndSendPhrasesByMainRowDigits) {
  struct Case {
    bool open;
    InputEvent ev;
    bool consumed;
    bool open_after;
    std::string phrase;
  };
  // Digits count from 1 and phrases from 0, so Key_1 sends phrase 0 and Key_8 sends phrase 7,
  // while 9 and 0 have no phrase and pass through with the wheel left open. Releases and
  // auto-repeats are not consumed, or a held T would flicker the wheel. A keypad digit carries the
  // KEYPAD bit and so does not count as a main-row digit.
  const Case cases[] = {
      {false, key_ev(Qt::Key_T), true, true, ""},
      {true, key_ev(Qt::Key_T), true, false, ""},
      {false, key_ev(Qt::Key_T, false), false, false, ""},
      {false, key_ev(Qt::Key_T, true, true), false, false, ""},
      {false, key_ev(Qt::Key_1), false, false, ""},
      {false, key_ev(Qt::Key_Escape), false, false, ""},
      {true, key_ev(Qt::Key_Escape), true, false, ""},
      {true, key_ev(Qt::Key_1), true, false, "¡Buen duelo!"},
      {true, key_ev(Qt::Key_4), true, false, "¡Wow!"},
      {true, key_ev(Qt::Key_8), true, false, "¡Suerte!"},
      {true, key_ev(Qt::Key_9), false, true, ""},
      {true, key_ev(Qt::Key_0), false, true, ""},
      {true, key_ev(Qt::Key_1 | InputEvent::KEYPAD), false, true, ""},
      {true, key_ev(Qt::Key_1, true, true), false, true, ""},
      {true, key_ev(Qt::Key_A), false, true, ""},
      {true, InputEvent::action_event("duel_emote", true), true, false, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n++);
    // A new layer for each row keeps the cooldown and the bubble of the row before from deciding
    // this one.
    fresh(1, "agresivo", false);
    step(2);
    if (c.open) layer->toggle_wheel();
    EXPECT_EQ(layer->handle_key(c.ev), c.consumed);
    EXPECT_EQ(layer->wheel_open(), c.open_after);
    EXPECT_EQ(text_of(0), c.phrase.empty() ? "" : ::tr(c.phrase));
  }
}

// At 0.4 s the cooldown still runs, so Key_3 (phrase 2) is refused and the first phrase stays up.
// The key must be consumed all the same, or a digit pressed on an open wheel would fall through to
// the rest of the screen.
TEST_F(EmoteTest, RefusedDigitStillClosesTheWheelAndIsConsumed) {
  fresh(1, "agresivo", false);
  step(2);
  layer->send(0);
  step(0.4);
  layer->toggle_wheel();
  EXPECT_TRUE(layer->handle_key(key_ev(Qt::Key_3)));
  EXPECT_FALSE(layer->wheel_open());
  EXPECT_EQ(text_of(0), ::tr("¡Buen duelo!"));
}

TEST_F(EmoteTest, WheelShowsPhrasesAndTheLoadoutsStickers) {
  // The second slot is empty on purpose: the loadout drops it and closes the gap while keeping the
  // order, so six slots give five stickers and the wheel builds five buttons, not six.
  game->set_emoji_slots(Record::array({"joy", "", "grin", "cool", "love", "cry"}));
  const std::vector<std::string> loadout = game->emoji_loadout();
  ASSERT_EQ(loadout, (std::vector<std::string>{"joy", "grin", "cool", "love", "cry"}));
  layer->toggle_wheel();
  frames(1);
  DuelEmoteWheel* w = layer->wheel();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->position(), DuelEmoteWheel::POS);
  ASSERT_EQ(w->phrase_buttons().size(), 8u);
  EXPECT_EQ(w->phrase_buttons()[0]->text(), "1  " + ::tr("¡Buen duelo!"));
  EXPECT_EQ(w->phrase_buttons()[7]->text(), "8  " + ::tr("¡Suerte!"));
  for (Button* b : w->phrase_buttons()) {
    // The buttons must not take keyboard focus, since the keys are handled by the layer itself
    // while the wheel is open.
    EXPECT_EQ(b->focus_mode(), Control::FocusMode::None);
    EXPECT_GE(b->size().width(), 200);
    EXPECT_GE(b->size().height(), 28);
  }
  ASSERT_NE(w->grid(), nullptr);
  // Four columns put the five stickers of this loadout on two rows, which is the taller layout for
  // the screen bounds checked below.
  EXPECT_EQ(w->grid()->columns(), 4);
  ASSERT_EQ(w->sticker_buttons().size(), loadout.size());
  for (Button* b : w->sticker_buttons()) {
    EXPECT_EQ(b->focus_mode(), Control::FocusMode::None);
    EXPECT_TRUE(b->tooltip().empty());
    EXPECT_EQ(b->size(), QSizeF(47, 38));
  }
  // The panel lies over the right column and inside the screen.
  const QRectF r = w->stage_rect();
  EXPECT_LE(r.right(), 1280);
  EXPECT_LE(r.bottom(), 720);

  // A click on the third sticker sends it and closes the wheel.
  Button* third = w->sticker_buttons()[2];
  // The point is worked out before the click, because the click closes the wheel that holds the
  // button.
  const QPointF p = third->to_stage(third->rect().center());
  stage->feed(InputEvent::mouse_motion(p));
  stage->feed(InputEvent::mouse_button(p, Qt::LeftButton, true));
  stage->feed(InputEvent::mouse_button(p, Qt::LeftButton, false));
  frames(1);
  EXPECT_FALSE(layer->wheel_open());
  EXPECT_EQ(sticker_of(0), "cool");
}

TEST_F(EmoteTest, WheelWithAnEmptyLoadoutHasThePhrasesOnlyAndIsBuiltAnew) {
  game->set_emoji_slots(Record::array());
  ASSERT_TRUE(game->emoji_loadout().empty());
  layer->toggle_wheel();
  frames(1);
  ASSERT_NE(layer->wheel(), nullptr);
  EXPECT_EQ(layer->wheel()->phrase_buttons().size(), 8u);
  // With no stickers the grid is absent, not merely empty, so callers must test grid() for null
  // before using it.
  EXPECT_EQ(layer->wheel()->grid(), nullptr);
  EXPECT_TRUE(layer->wheel()->sticker_buttons().empty());
  // A click on a phrase sends it.
  Button* b = layer->wheel()->phrase_buttons()[6];
  const QPointF p = b->to_stage(b->rect().center());
  stage->feed(InputEvent::mouse_motion(p));
  stage->feed(InputEvent::mouse_button(p, Qt::LeftButton, true));
  stage->feed(InputEvent::mouse_button(p, Qt::LeftButton, false));
  frames(1);
  EXPECT_EQ(text_of(0), ::tr("¡Buena jugada!"));
  // The next opening shows the loadout of that moment.
  game->set_emoji_slots(Record::array({"grin"}));
  // The wheel is built inside toggle_wheel itself: its grid is read here without a frame in
  // between. The earlier wheel had none, so a kept one would fail.
  layer->toggle_wheel();
  ASSERT_NE(layer->wheel()->grid(), nullptr);
  EXPECT_EQ(layer->wheel()->sticker_buttons().size(), 1u);
}

// Sends 40 phrases per style with one seeded generator and times each answer frame by frame. The
// layer is made once per style, so the rolls run on from send to send instead of repeating the
// first one.
TEST_F(EmoteTest, RivalAnswersInItsStyleAfterOneToOnePointEightSeconds) {
  for (const std::string style : {"agresivo", "defensivo", "estratega", "equilibrado", "raro"}) {
    SCOPED_TRACE(style);
    const std::string voice = DuelEmoteLines::style_or_default(style);
    const std::vector<std::string> replies = lines("reply", voice);
    int answered = 0, sends = 0;
    fresh(11, style);
    EXPECT_EQ(layer->style(), voice);
    for (int i = 0; i < 40; ++i) {
      // The pause must outlast both the cooldown and the rival's last bubble. A bubble still up
      // would be taken for an instant answer and break the lower bound of 1.0 s.
      step(3.5);
      layer->send(i % 8);
      ++sends;
      const double sent_at = now();
      double seen_at = -1;
      // 130 frames are about 2.17 s at 60 frames a second, enough to cover the longest delay of
      // 1.8 s. Leaving the loop without a sighting means that the roll for an answer failed.
      for (int f = 0; f < 130 && seen_at < 0; ++f) {
        frames(1);
        if (!text_of(1).empty()) seen_at = now();
      }
      if (seen_at < 0) continue;
      ++answered;
      EXPECT_GE(seen_at - sent_at, 1.0 - 1e-6);
      // A line due between two frames is seen on the later one, hence one frame of slack on the
      // upper bound. The tiny extra term absorbs rounding in the summed frame times.
      EXPECT_LE(seen_at - sent_at, 1.8 + 1.0 / 60 + 1e-6);
      EXPECT_TRUE(text_of(1) == replies[0] || text_of(1) == replies[1]) << text_of(1);
    }
    // About six in ten.
    EXPECT_GT(answered, sends * 3 / 10);
    EXPECT_LT(answered, sends * 9 / 10);
  }
}

TEST_F(EmoteTest, RivalAnswersStickersWithItsOwnStickers) {
  const auto& pool = DuelEmoteLines::ANSWER_STICKERS();
  fresh(5);
  int answered = 0;
  for (int i = 0; i < 30; ++i) {
    step(3);
    layer->send_sticker("dragon");
    // Just past the longest delay of 1.8 s, so an answer that was rolled is already up when it is
    // read.
    step(1.85);
    const std::string got = sticker_of(1);
    if (got.empty()) continue;
    ++answered;
    EXPECT_NE(std::find(pool.begin(), pool.end(), got), pool.end()) << got;
  }
  EXPECT_GT(answered, 5);
  EXPECT_LT(answered, 25);
}

TEST_F(EmoteTest, NoAnswersWithoutAutomaticLinesOrWithTheSettingOff) {
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    // Variant 0 turns the setting off and keeps automatic lines on; variant 1 does the reverse.
    // Either switch alone must silence the rival.
    set_setting("emotes", variant == 1);
    std::vector<Record> sent;
    // One quiet duel could be a failed roll. Twelve seeds, each with two emotes, a greeting and a
    // heavy hit, make silence by luck practically impossible.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      fresh(seed, "agresivo", variant == 0);
      layer->set_sender([&](const Record& r) { sent.push_back(r); });
      step(3);
      layer->send(1);
      EXPECT_EQ(text_of(0), ::tr("¡Vamos!"));
      step(2);
      EXPECT_EQ(layer->bubble_of(1), nullptr);
      layer->send_sticker("grin");
      EXPECT_EQ(sticker_of(0), "grin");
      step(2);
      EXPECT_EQ(layer->bubble_of(1), nullptr);
      // Neither the greeting nor comments.
      layer->greet();
      FxEvent e;
      e.kind = "damage";
      e.player = 1;
      e.amount = 4000;
      layer->on_event(e);
      step(1);
      EXPECT_EQ(layer->bubble_of(1), nullptr);
    }
    // The player's own emotes still go out.
    EXPECT_EQ(sent.size(), 24u);
    // With the setting off no rival bubble of any kind shows, the player's still do.
    if (variant == 0) {
      // These calls go past the rolls and the automatic-line switch straight to the bubble, so
      // here the setting alone holds the rival's side back.
      layer->bubble(1, "¡Auch!");
      layer->bubble_sticker(1, "grin");
      EXPECT_EQ(layer->bubble_of(1), nullptr);
      layer->bubble(0, "¡Wow!");
      EXPECT_EQ(text_of(0), ::tr("¡Wow!"));
    }
  }
}

// ---- automatic lines ----

struct Trigger {
  std::string name;
  // Fills the event and, where needed, the duel state just before the event is handed over. Null
  // means that the row calls greet() instead of on_event().
  std::function<void(EmoteTest&, FxEvent&)> prep;
  std::string situation;  // "" = never
  // Expected share of seeds that show the line once its gate is open; left at 0 for rows that must
  // stay silent.
  double chance = 0;
};

TEST_F(EmoteTest, AutomaticLinesComeOnlyThroughTheirGates) {
  auto damage = [](int player, int amount) {
    return [=](EmoteTest&, FxEvent& e) {
      e.kind = "damage";
      e.player = player;
      e.amount = amount;
    };
  };
  auto summon = [](int owner, int level, int atk, int raised) {
    return [=](EmoteTest& t, FxEvent& e) {
      BoardBuilder b(t.state);
      const CardRef c = b.monster(owner, t.def(level, atk));
      // The raise is put on the card, apart from the printed ATK of its definition. The row with
      // 2400 printed and 600 raised reaches 3000 and still gets no line, so the gate must read the
      // printed value.
      t.state.card(c).perm_atk = raised;
      e.kind = "summon";
      e.card = c;
    };
  };
  auto lp = [](int lp0, int lp1) {
    return [=](EmoteTest& t, FxEvent& e) {
      t.state.sides[0].lp = lp0;
      t.state.sides[1].lp = lp1;
      e.kind = "lp";
      // The player stays 0 even in the row where the rival is the one at 2000, so the layer has to
      // look at both sides' life in the state and not only at the side the event names.
      e.player = 0;
    };
  };
  // The rows stand on both sides of each limit: damage of 1500 against 1499 to the rival, life of
  // 2000 against 2001, and life of 1 against 0, since a side that has already lost gets no
  // low-life line. A level of 7 is enough even with 0 ATK, and a printed 2500 is enough even at
  // level 4.
  const Trigger cases[] = {
      {"greet", nullptr, "greet", 0.8},
      {"battle 1500 to the rival", damage(1, 1500), "pain", 0.65},
      {"battle 1499 to the rival", damage(1, 1499), ""},
      {"battle 2000 to the player", damage(0, 2000), "taunt", 0.65},
      {"battle 1000 to the player", damage(0, 1000), ""},
      {"rival's level 7 with 0 ATK", summon(1, 7, 0, 0), "show", 0.55},
      {"player's level 4 with printed 2500", summon(0, 4, 2500, 0), "awe", 0.55},
      {"rival's level 6, printed 2400 raised", summon(1, 6, 2400, 600), ""},
      {"player's level 4 with 1800", summon(0, 4, 1800, 0), ""},
      {"rival at 2000", lp(8000, 2000), "low_me", 0.9},
      {"player at 1", lp(1, 8000), "low_you", 0.8},
      {"rival at 0", lp(8000, 0), ""},
      {"player at 2001", lp(2001, 8000), ""},
      {"phase change", [](EmoteTest&, FxEvent& e) { e.kind = "phase"; }, ""},
  };
  for (const Trigger& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> want =
        c.situation.empty() ? std::vector<std::string>{} : lines(c.situation, "defensivo");
    int shown = 0;
    constexpr int SEEDS = 40;
    for (uint64_t seed = 1; seed <= SEEDS; ++seed) {
      // The row's preparation writes cards and life points into the shared state, so it is reset
      // before each seed.
      state = DuelState();
      fresh(seed, "defensivo");
      FxEvent e;
      if (c.prep) c.prep(*this, e);
      if (c.prep) {
        layer->on_event(e);
      } else {
        layer->greet();
      }
      // The two steps bracket the delay: nothing at 0.45 s, and the line, if rolled, by 0.55 s.
      step(0.45);
      EXPECT_EQ(layer->bubble_of(1), nullptr);  // half a second later, not before
      step(0.1);
      const std::string got = text_of(1);
      if (got.empty()) continue;
      ++shown;
      // A silent row has an empty list here, so at() throws and fails the test if a line does
      // appear, where operator[] would read out of bounds.
      EXPECT_TRUE(got == want.at(0) || got == want.at(1)) << got;
    }
    if (c.situation.empty()) {
      EXPECT_EQ(shown, 0);
    } else {
      // A failed roll shows nothing: about the row's chance of the duels show the line.
      EXPECT_NEAR(double(shown) / SEEDS, c.chance, 0.25) << shown;
      EXPECT_LT(shown, SEEDS);
    }
  }
}

TEST_F(EmoteTest, NoAutomaticLineWithoutContextOrAtSpeedZero) {
  DuelContext still;
  still.speed = 0;
  still.st = &state;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    for (int variant = 0; variant < 2; ++variant) {
      fresh(seed, "agresivo", true, variant == 0 ? &still : nullptr);
      // The layer is first made as usual and then set up again with a null context, which on_event
      // and greet must both survive without showing anything.
      if (variant == 1) layer->setup(nullptr, "agresivo", true);
      layer->greet();
      FxEvent e;
      e.kind = "damage";
      e.player = 1;
      e.amount = 3000;
      layer->on_event(e);
      // The event is reused with only its kind changed. A life of 500 lies inside the low-life
      // gate and 3000 inside the damage gate, so both would be candidates in a running duel.
      e.kind = "lp";
      state.sides[1].lp = 500;
      layer->on_event(e);
      step(1);
      EXPECT_EQ(layer->bubble_of(1), nullptr);
    }
  }
}

// Measures the gap from both sides of 7 s, then shows that a low-life line gets through only one
// second after a greeting.
TEST_F(EmoteTest, GapHoldsCommentsBackButNotTheLowLifeLines) {
  FxEvent pain;
  pain.kind = "damage";
  pain.player = 1;
  pain.amount = 2000;
  FxEvent low;
  low.kind = "lp";
  low.player = 1;
  const auto pains = lines("pain", "estratega"), lows = lines("low_me", "estratega");
  auto is = [&](const std::vector<std::string>& v) {
    return text_of(1) == v[0] || text_of(1) == v[1];
  };
  int greeted = 0, pain_at_7 = 0, low_after_1 = 0;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    for (double wait : {6.9, 7.0}) {
      fresh(seed, "estratega");
      layer->greet();
      // One frame past the half-second delay, so a greeting that was rolled is already visible.
      step(0.5 + 1.0 / 60);
      if (text_of(1).empty()) continue;  // the greeting's roll failed: nothing was recorded
      if (wait < 7) ++greeted;
      // Takes off the time already spent, so the hit lands exactly 6.9 or 7.0 s after the call to
      // greet(). As 7.0 is enough, the gap counts from that call and not from the moment the
      // bubble appears half a second later.
      step(wait - 0.5 - 1.0 / 60);
      layer->on_event(pain);
      step(0.6);
      if (wait < 7) {
        EXPECT_EQ(layer->bubble_of(1), nullptr);
      } else if (is(pains)) {
        // The comment has its own roll and may fail even after the gap, so these hits are counted
        // over the seeds and only need to be above zero.
        ++pain_at_7;
      }
    }
    // A low-LP line one second after a scheduled greeting.
    state = DuelState();
    fresh(seed, "estratega");
    layer->greet();
    step(0.6);
    if (text_of(1).empty()) continue;
    step(0.4);
    // Now 1.0 s after the greeting, deep inside the 7 s gap, and 1200 is under the limit of 2000.
    state.sides[1].lp = 1200;
    layer->on_event(low);
    step(0.6);
    if (is(lows)) ++low_after_1;
  }
  EXPECT_GT(greeted, 15);
  EXPECT_GT(pain_at_7, 0);
  EXPECT_GT(low_after_1, 0);
}

TEST_F(EmoteTest, LowLifeLinesAreTriedOncePerDuelRivalFirst) {
  int low_me = 0, low_you = 0;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    state = DuelState();
    fresh(seed, "equilibrado");
    FxEvent lp;
    lp.kind = "lp";
    lp.player = 0;
    // 900 and 1500 both lie under the limit of 2000, so one event opens both low-life gates and
    // the order between them becomes visible.
    state.sides[0].lp = 900;
    state.sides[1].lp = 1500;
    // Both low at once: the rival's line on this change...
    layer->on_event(lp);
    step(0.6);
    const auto me = lines("low_me", "equilibrado"), you = lines("low_you", "equilibrado");
    if (text_of(1) == me[0] || text_of(1) == me[1]) ++low_me;
    EXPECT_TRUE(text_of(1).empty() || text_of(1) == me[0] || text_of(1) == me[1]);
    // ...the player's on the next, right away (the gap was cleared)...
    step(0.5);
    // This comes 1.1 s after the first event, far less than the 7 s gap, and nothing in the state
    // has changed. The same event now brings the player's line because the rival's has had its
    // turn.
    layer->on_event(lp);
    step(0.6);
    if (text_of(1) == you[0] || text_of(1) == you[1]) ++low_you;
    // ...and never again, however long the duel goes on.
    step(10);
    for (int i = 0; i < 3; ++i) {
      layer->on_event(lp);
      step(8);
      EXPECT_EQ(layer->bubble_of(1), nullptr);
    }
  }
  // Of 30 seeds about 27 are expected at a chance of 0.9 and 24 at 0.8; the limits leave room for
  // unlucky seeds.
  EXPECT_GT(low_me, 20);
  EXPECT_GT(low_you, 15);
}

// ---- codes from a peer ----

TEST_F(EmoteTest, RemoteCodesShowByTypeAndRange) {
  // Makes the "dragon" row below meaningful: a peer's sticker must show even when the local player
  // does not own it.
  ASSERT_FALSE(game->owns_sticker("dragon"));
  struct Case {
    Record code;
    std::string phrase;   // shown as text
    std::string sticker;  // shown as a sticker
  };
  // Numbers are cut to whole ones, so 7.9 is phrase 7 while 8 is out of range. 1e300, NaN and
  // infinity do not fit an int, and converting them is undefined in C++, so they have to be turned
  // away before any cast. Types are not mixed: "5" is looked up as a sticker id and true is not
  // taken for 1.
  const Case cases[] = {
      {Record(5.0), "¡Piénsalo bien!", ""},
      {Record(0), "¡Buen duelo!", ""},
      {Record(7), "¡Suerte!", ""},
      {Record(7.9), "¡Suerte!", ""},
      {Record(8), "", ""},
      {Record(-1), "", ""},
      {Record(63), "", ""},
      {Record(1e300), "", ""},
      {Record(std::numeric_limits<double>::quiet_NaN()), "", ""},
      {Record(std::numeric_limits<double>::infinity()), "", ""},
      {Record("5"), "", ""},
      {Record("grin"), "", "grin"},
      {Record("dragon"), "", "dragon"},
      {Record("empty"), "", ""},
      {Record("../grin"), "", ""},
      {Record("<b>grin</b>"), "", ""},
      {Record(""), "", ""},
      {Record(true), "", ""},
      {Record(), "", ""},
      {Record::array({3}), "", ""},
      {Record{{"d", 3}}, "", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(n++) + " " + c.code.dump());
    fresh(1, "agresivo", false);
    layer->on_net_emote(c.code);
    EXPECT_EQ(text_of(1), c.phrase.empty() ? "" : ::tr(c.phrase));
    EXPECT_EQ(sticker_of(1), c.sticker);
    if (c.phrase.empty() && c.sticker.empty()) {
      EXPECT_EQ(layer->bubble_of(1), nullptr);
    }
    // A peer's code belongs to the rival's side and must not put words in the player's mouth.
    EXPECT_EQ(layer->bubble_of(0), nullptr);
  }
  // With the setting off nothing a peer sends shows.
  set_setting("emotes", false);
  fresh(1, "agresivo", false);
  // Both codes are valid and show in the rows above, so only the setting can be what keeps them
  // back.
  layer->show_remote(Record(3));
  layer->show_remote(Record("grin"));
  EXPECT_EQ(layer->bubble_of(1), nullptr);
}

TEST_F(EmoteTest, SenderHookGetsThePhraseIndexOrTheStickerId) {
  std::vector<Record> sent;
  fresh(1, "agresivo", false);
  // Clears what was played before this point, so the last check of the test counts only sounds
  // made by the emotes and the wheel.
  game->audio().clear_sfx_played();
  layer->set_sender([&](const Record& r) { sent.push_back(r); });
  step(2);
  layer->send(3);
  step(1.3);
  layer->send_sticker("grin");
  step(0.3);
  layer->send(4);  // within the cooldown: nothing leaves
  ASSERT_EQ(sent.size(), 2u);
  // The type is checked apart from the value: the index leaves as an integer and not as a float of
  // equal value.
  EXPECT_TRUE(sent[0].is_number_integer());
  EXPECT_EQ(sent[0], Record(3));
  EXPECT_EQ(sent[1], Record("grin"));
  // Emotes play no sound.
  layer->toggle_wheel();
  layer->close_wheel();
  EXPECT_TRUE(sounds().empty());
}

TEST_F(EmoteTest, DelayedLinesRunOnlyWhileTheLayerIsInTheTree) {
  int pending_shown = 0, off_tree_shown = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    // An answer scheduled in the tree, due while the layer is out of it: dropped.
    fresh(seed);
    layer->send(0);
    // Detaches the layer without destroying it, as it is added back below. The 2 s outside the
    // tree cover the whole answer delay of 1.0 to 1.8 s, so any pending answer falls due there.
    host->remove_child(layer);
    step(2);
    host->add_child(layer);
    step(0.1);
    if (layer->bubble_of(1)) ++pending_shown;
    // Sent while out of the tree: nothing is scheduled at all.
    fresh(seed);
    host->remove_child(layer);
    layer->send(0);
    host->add_child(layer);
    step(2);
    if (layer->bubble_of(1)) ++off_tree_shown;
  }
  EXPECT_EQ(pending_shown, 0);
  EXPECT_EQ(off_tree_shown, 0);
  // The same seeds answer when the layer stays.
  int answered = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    fresh(seed);
    layer->send(0);
    step(2);
    if (layer->bubble_of(1)) ++answered;
  }
  // The control run: without it the two zero counts could simply mean that these seeds do not roll
  // an answer.
  EXPECT_GT(answered, 5);
}

namespace {

// Over the column just above the button when what must stay readable ends high enough,
// else beside the column at the board's edge, never above the screen's top.
TEST(EmoteWheelPlace, ColumnWhenItClearsTheFactsElseBesideIt) {
  // The button spans y 546 to 570, and a wheel in the column must end 6 above it, at 540. A height
  // of 300 therefore starts at 240, while one of 200 would start at 340 and is held at 262
  // instead.
  const QRectF button(1026, 546, 238, 24);
  struct Case {
    const char* name;
    QSizeF wheel;
    // Lowest y of what must stay readable; 0 means nothing has to. With 374 high the top is 540 -
    // 374 = 166, which is above 172 and sends the wheel beside the column to x 790, but is fine
    // with 0. At 700 the top would be -160 and is held at 8.
    double clear;
    QRectF want;
  } cases[] = {
      {"room in the column", {216, 300}, 172, {1028, 240, 216, 300}},
      {"short wheel keeps its own top", {216, 200}, 100, {1028, 262, 216, 200}},
      {"facts reach too low", {216, 374}, 172, {1012 - 6 - 216, 166, 216, 374}},
      {"nothing to keep clear", {216, 374}, 0, {1028, 166, 216, 374}},
      {"taller than the screen", {216, 700}, 172, {1012 - 6 - 216, 8, 216, 700}},
  };
  for (const Case& c : cases) {
    const QRectF got = DuelEmotes::wheel_place(c.wheel, button, c.clear);
    EXPECT_EQ(got, c.want) << c.name;
    // Must hold for each placement, or the open wheel would cover the button that closes it.
    EXPECT_FALSE(got.intersects(button)) << c.name;
  }
}

}  // namespace
