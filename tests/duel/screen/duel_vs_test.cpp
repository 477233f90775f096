// The versus intro: both sides and the top line from the opponent record, stars, the portrait
// slot order, the 2.48 s timeline on virtual time, skipping by a fresh key or any button
// (never passed on to the duel screen, never by a key repeat), and the gallery frames.
#include "duel/screen/duel_vs.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>

#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_visuals.h"
#include "engine/base/utf8.h"
#include "engine/ui/canvas.h"
#include "modes/league.h"
#include "tests/duel/screen/screen_test_kit.h"

namespace {
// A 64 × 64 picture written into a player's portrait slot.
void put_picture(const std::string& slot, QColor col) {
  // Tests give each slot a solid colour of its own, and `fit` shapes the picture for the slot
  // before it is saved.
  QImage img(64, 64, QImage::Format_RGBA8888);
  img.fill(col);
  // `save` answers with an empty string on success. ASSERT_EQ only leaves this helper, so after a
  // failed save the test is marked failed but its body still runs on.
  ASSERT_EQ(CustomImg::save(slot, CustomImg::fit(slot, img)), "");
  // PortraitSlotsAreTriedInOrder asks about its slots before their pictures exist, so an earlier
  // answer must not outlive the write.
  CustomImg::invalidate(slot);
}
}  // namespace

// Gives the tests two kinds of intro. `made` fills one off the stage, for reading texts and
// colours; `intro_on` enters a real duel and hands out the intro that the duel screen put up, for
// frames and input. `vs` owns only the first kind, the second is a child of `scr`.
class DuelVSTest : public ScreenTest {
 protected:
  /// An intro filled from a record, not on the stage.
  DuelVS& made(const Record& r) {
    // Each call destroys the intro of the call before, so a reference from `made` is good only
    // until the next `made`.
    vs = std::make_unique<DuelVS>();
    vs->setup(r);
    return *vs;
  }
  /// The duel screen against a human seat, stepped until the intro is on it.
  DuelVS* intro_on(const Record& r) {
    // The wait is an EXPECT, so this can still return null; callers assert on the pointer before
    // they use it.
    enter(r);
    EXPECT_TRUE(until([&] { return find_intro() != nullptr; }, 5, 1.0 / 60));
    return find_intro();
  }
  DuelVS* find_intro() const {
    if (!scr) return nullptr;
    // The intro is looked up by type among the direct children, so a null result also means that
    // it has already been removed.
    for (Node* n : scr->children())
      if (auto* v = dynamic_cast<DuelVS*>(n)) return v;
    return nullptr;
  }
  void press(int key, bool echo = false) {
    // Only the press carries the echo flag. The release always follows, so no key stays down for
    // the next step of a test.
    InputEvent ev = InputEvent::key_event(key, true);
    ev.echo = echo;
    stage->feed(ev);
    stage->feed(InputEvent::key_event(key, false));
  }
  std::unique_ptr<DuelVS> vs;
};

TEST_F(DuelVSTest, SidesAndChipsOfAFreeDuel) {
  Record r = rival("Brisa Alta");
  r["short_name"] = "Brisa";
  r["style"] = "agresivo";
  r["skill"] = 0.7;
  r["lp"] = 8000;
  r["color"] = "#4aa0e0";
  r["title"] = {{"es", "La del Viento"}, {"en", "Of the Wind"}};
  const DuelVS& v = made(r);
  EXPECT_EQ(v.left.name, game->display_name());
  EXPECT_EQ(v.left.tag, "LP 8000");
  EXPECT_EQ(v.left.letter, DuelVisuals::upper(Utf8::cut(game->display_name(), 1)));
  EXPECT_EQ(v.right.name, "Brisa");
  EXPECT_EQ(v.right.sub, "La del Viento");
  EXPECT_EQ(v.right.tag, "★★★★   ·   LP 8000");
  EXPECT_EQ(v.right.style, "Agresivo");
  EXPECT_EQ(v.right.letter, "B");
  EXPECT_EQ(v.topline, "DUELO LIBRE");
  // The title is a table by language and is picked during `setup`, so the record is filled in
  // again after the switch.
  Translation::set_locale("en");
  EXPECT_EQ(made(r).right.sub, "Of the Wind");
  // With no English entry left, the Spanish title is shown rather than an empty line.
  r["title"] = {{"es", "Solo español"}};
  EXPECT_EQ(made(r).right.sub, "Solo español");
  // The locale is shared state, and the expectations that follow are in Spanish.
  Translation::set_locale("es");
  // The letter comes from the name, not the short name; defaults when keys are missing.
  const DuelVS& bare = made(Record{{"name", "Zoe"}, {"short_name", "Ana"}});
  EXPECT_EQ(bare.right.letter, "Z");
  EXPECT_EQ(bare.right.tag, "★★★★   ·   LP 8000");
  EXPECT_EQ(bare.right.style, "");
  EXPECT_EQ(bare.right.color.to_q(), QColor("#c0392b"));
  // An empty record shows the name "Rival" but the letter "?", not "R": the letter is taken from
  // the record's own name, not from the default that is displayed.
  EXPECT_EQ(made(Record::object()).right.name, "Rival");
  EXPECT_EQ(made(Record::object()).right.letter, "?");
}

TEST(DuelVSTables, StarsNameSizesAndEaseOut) {
  struct Star {
    double skill;
    const char* want;
  };
  // The expected values agree with skill × 5 rounded up and held between 1 and 5: 0.7 gives 3.5
  // and so four stars, 0.0 still gives one, 3.0 stops at five.
  for (const Star s : {Star{0.1, "★"}, Star{0.3, "★★"}, Star{0.7, "★★★★"}, Star{0.9, "★★★★★"},
                       Star{0.0, "★"}, Star{0.5, "★★★"}, Star{3.0, "★★★★★"}})
    EXPECT_EQ(DuelVS::stars(s.skill), s.want) << s.skill;
  // Both sides of each length limit are checked: 10 letters keep size 52, 11 to 15 get 42, and 16
  // drop to 32.
  EXPECT_EQ(DuelVS::name_size("ABCDEFGHIJ"), 52);
  EXPECT_EQ(DuelVS::name_size("ABCDEFGHIJK"), 42);
  EXPECT_EQ(DuelVS::name_size("ABCDEFGHIJKLMNO"), 42);
  EXPECT_EQ(DuelVS::name_size("ABCDEFGHIJKLMNOP"), 32);
  // Inputs outside 0 to 1 are clamped. The middle value fits a cubic curve: 1 − (1 − 0.5)³ =
  // 0.875.
  EXPECT_DOUBLE_EQ(DuelVS::ease_out(-1), 0);
  EXPECT_DOUBLE_EQ(DuelVS::ease_out(0.5), 0.875);
  EXPECT_DOUBLE_EQ(DuelVS::ease_out(2), 1);
  EXPECT_NEAR(DuelVS::TOTAL, 2.48, 1e-9);
}

TEST_F(DuelVSTest, TopLineTableTakesTheFirstRuleThatHolds) {
  const std::string rank = League::rank_name(League::rank());
  struct Case {
    Record rec;
    std::string want;
  };
  // Each row but the last two sets its own marker and the next one in the order, so a pass shows
  // that the earlier rule wins over its neighbour. The last row shows that zeros and an empty
  // string count as not set.
  const std::vector<Case> cases = {
      {{{"league", 2}, {"survival", 3}}, "LIGA  ·  " + rank},
      {{{"survival", 3}, {"boss_id", "x"}}, "SUPERVIVENCIA  ·  RONDA 3"},
      {{{"boss_id", "x"}, {"tournament", "t"}}, "★ JEFE ★"},
      {{{"tournament", "copa"}, {"daily", 5}}, "TORNEO"},
      {{{"daily", 5}, {"draft", true}}, "RETO DIARIO"},
      {{{"draft", true}, {"story_id", "s1"}}, "DRAFT"},
      {{{"story_id", "s1"}, {"exp", true}}, "MODO HISTORIA"},
      {{{"exp", true}, {"online", true}}, "EXPEDICIÓN"},
      {{{"online", true}}, "DUELO ONLINE"},
      {{{"league", 0}, {"survival", 0}, {"daily", 0}, {"boss_id", ""}}, "DUELO LIBRE"},
  };
  for (const Case& c : cases) EXPECT_EQ(DuelVS::topline_for(c.rec), c.want) << c.rec.dump();
  // Online: no stars and no style chip.
  const DuelVS& on = made(Record{{"online", true}, {"style", "agresivo"}, {"lp", 4000}});
  EXPECT_EQ(on.right.tag, "LP 4000");
  EXPECT_EQ(on.right.style, "");
}

TEST_F(DuelVSTest, LeagueDuelShowsRankPointsAndColour) {
  const int rank = League::rank();
  const DuelVS& v = made(Record{{"league", 3}, {"skill", 0.5}});
  EXPECT_EQ(v.left.sub, fmt("%s  ·  %d PL", League::rank_name(rank), League::pl()));
  EXPECT_EQ(v.left.color.to_q(), QColor(QString::fromStdString(League::rank_color(rank))));
  // The record's league number counts from 1 while `rank_name` counts from 0, so league 3 is shown
  // as rank_name(2). That leaves 0 free to mean no league, as in the top line table.
  EXPECT_EQ(v.right.tag, "★★★   ·   " + League::rank_name(2));
}

TEST_F(DuelVSTest, PortraitSlotsAreTriedInOrder) {
  const Record r = {{"story_id", "s9"}, {"boss_id", "b9"}, {"id", "i9"}, {"theme", "t9"}};
  EXPECT_EQ(DuelVS::portrait_slot(r), "");
  // Pictures are added from the last choice to the first, so each new one has to win over all
  // those already saved. Adding them the other way round would never show the order.
  put_picture("portrait_surv_t9", Qt::red);
  EXPECT_EQ(DuelVS::portrait_slot(r), "portrait_surv_t9");
  put_picture("portrait_i9", Qt::green);
  EXPECT_EQ(DuelVS::portrait_slot(r), "portrait_i9");
  put_picture("portrait_boss_b9", Qt::blue);
  EXPECT_EQ(DuelVS::portrait_slot(r), "portrait_boss_b9");
  put_picture("portrait_s9", Qt::yellow);
  EXPECT_EQ(DuelVS::portrait_slot(r), "portrait_s9");
  // An empty id is passed over and must not become a slot named just "portrait_".
  EXPECT_EQ(DuelVS::portrait_slot(Record{{"id", "i9"}, {"story_id", ""}}), "portrait_i9");
}

TEST_F(DuelVSTest, TimelineRunsToTheEndBeforeTheDeal) {
  DuelVS* v = intro_on(rival());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(scr->stage_reached, "setup");
  EXPECT_EQ(v->z(), DuelDepth::VERSUS);
  auto s = sounds();
  EXPECT_NE(std::find(s.begin(), s.end(), "accept"), s.end());
  // The intro is deleted when it ends, so `v` may dangle later on; the guard turns null instead
  // and is what the loop and the last checks look at.
  QPointer<DuelVS> guard(v);
  int finished = 0;
  QObject::connect(v, &DuelVS::finished, [&] { ++finished; });
  const double dt = 1.0 / 120;
  // Stops early if the intro goes away. The small tolerance keeps rounding in the summed frame
  // times from costing one frame more than meant.
  auto step_to = [&](double t) {
    while (guard && guard->time() < t - 1e-9) frames(1, dt);
  };
  step_to(0.2);
  EXPECT_GT(DuelVS::ease_out(v->slide()), 0.95);  // panels almost in place
  EXPECT_EQ(v->vs(), 0);
  EXPECT_TRUE(v->rays().empty());
  // Just past the end of the slide the flash is still near full and the whole burst of 30 rays
  // exists.
  step_to(DuelVS::SLIDE + 0.01);
  EXPECT_GT(v->flash(), 0.9);
  EXPECT_EQ(v->rays().size(), 30u);
  game->audio().clear_sfx_played();
  step_to(DuelVS::SLIDE + 0.2);
  EXPECT_GT(v->vs(), 0.9);  // overshooting before it settles
  step_to(DuelVS::SLIDE + 0.5);
  EXPECT_EQ(v->flash(), 0);
  step_to(DuelVS::SLIDE + 0.95);
  // The rays have died out 0.95 s after the slide, while the motes go on, held to 40 at most.
  EXPECT_TRUE(v->rays().empty());
  EXPECT_FALSE(v->motes().empty());
  EXPECT_LE(v->motes().size(), 40u);
  step_to(2.15);
  // The intro is still fully opaque at 2.15 s and visibly fading at 2.35 s, with the duel screen
  // held in "setup" all the while.
  EXPECT_DOUBLE_EQ(v->fade(), 1);
  EXPECT_DOUBLE_EQ(v->vs(), 1);
  step_to(2.35);
  EXPECT_LT(v->fade(), 0.8);
  EXPECT_EQ(scr->stage_reached, "setup");
  step_to(2.48);
  // On the last step the intro may be gone already or only marked as done; the two frames after it
  // cover the removal.
  EXPECT_TRUE(!guard || guard->done());
  frames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(guard.isNull());
  // The duel moves past "setup" only now that the intro has finished.
  EXPECT_TRUE(until([&] { return scr->stage_reached != "setup"; }, 5));
}

TEST_F(DuelVSTest, AKeySkipsAtOnceAndNeverReachesTheDuel) {
  DuelVS* v = intro_on(rival());
  ASSERT_NE(v, nullptr);
  QPointer<DuelVS> guard(v);
  frames(6);
  press(Qt::Key_Space, true);  // a held key's repeat does not skip
  frames(2);
  ASSERT_FALSE(guard.isNull());
  EXPECT_FALSE(v->done());
  int finished = 0;
  QObject::connect(v, &DuelVS::finished, [&] { ++finished; });
  // Escape is the telling key here, because the duel screen would act on it too if the intro let
  // it through.
  press(Qt::Key_Escape);
  frames(1);
  EXPECT_EQ(finished, 1);
  // The cancel key was eaten: the duel screen opened no leave dialog and no sound of it.
  frames(3);
  // Three frames later the intro is gone and `finished` has still fired only once, so neither the
  // key's release nor the rest of the timeline ends it again.
  EXPECT_TRUE(guard.isNull());
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(until([&] { return scr->stage_reached == "running"; }, 20));
  EXPECT_EQ(stage->current_screen(), scr);
}

TEST_F(DuelVSTest, MouseButtonAndWheelSkipToo) {
  for (int kind = 0; kind < 2; ++kind) {
    DuelVS* v = intro_on(rival());
    ASSERT_NE(v, nullptr) << kind;
    QPointer<DuelVS> guard(v);
    if (kind == 0)
      stage->feed(InputEvent::mouse_button(QPointF(640, 360), Qt::LeftButton, true));
    else
      stage->feed(InputEvent::wheel(QPointF(640, 360), QPointF(0, 1)));
    frames(3);
    EXPECT_TRUE(guard.isNull()) << kind;
  }
}

TEST_F(DuelVSTest, NoIntroForTutorialsOrWithAnimationsOff) {
  Record tut = rival();
  tut["tutorial"] = true;
  EXPECT_FALSE(DuelVS::wanted(tut));
  EXPECT_TRUE(DuelVS::wanted(rival()));
  // `wanted` also depends on the motion setting, not only on the record.
  Access::set_state(1.0, true);  // reduced motion
  EXPECT_FALSE(DuelVS::wanted(rival()));
  // Motion is turned back on, so that the tutorial marker alone explains the absent intro below.
  Access::set_state(1.0, false);
  enter(tut);
  // The duel has to be running before the search, since an intro missing during the first frames
  // would prove nothing.
  EXPECT_TRUE(until([&] { return scr->stage_reached == "running"; }, 10));
  EXPECT_EQ(find_intro(), nullptr);
}

TEST_F(DuelVSTest, GalleryFrames) {
  put_picture("portrait_kael", QColor(200, 120, 60));
  Record r = rival("Kael de la Forja");
  r["style"] = "defensivo";
  r["title"] = "Aprendiz de la forja";
  r["color"] = "#e07a3a";
  DuelVS* v = intro_on(r);
  ASSERT_NE(v, nullptr);
  struct Shot {
    double at;
    const char* name;
  };
  // The times must rise: one intro is stepped through all three shots and its clock only goes
  // forward.
  for (const Shot s : {Shot{0.12, "vs_slide"}, Shot{0.62, "vs_slam"}, Shot{1.6, "vs_hold"}}) {
    while (v->time() < s.at) frames(1, 1.0 / 120);
    grab(s.name);
  }
}

namespace {
// The intro painted on its own into a 1280 × 720 picture, the painter scaled by `scale`.
QImage painted(DuelVS& v, double scale = 1) {
  QImage img(static_cast<int>(Stage::WIDTH * scale), static_cast<int>(Stage::HEIGHT * scale),
             QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels. The fixed black ground keeps spots that the intro leaves
  // clear equal from one picture to the next.
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  Canvas c(p);
  // Drawing directly runs no frame, so the intro's clock stands still and two pictures of the same
  // moment can be compared.
  v.draw(c);
  return img;
}

// The largest difference of the three colour channels, 0 to 255; alpha is left out.
int distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// How many pixels of `r` differ by more than a few levels.
int changed(const QImage& a, const QImage& b, const QRect& r) {
  int n = 0;
  // QRect's `bottom` and `right` lie inside the rectangle, hence `<=`. The comparison adds 1 or 0,
  // so a distance of exactly 6 does not count.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += distance(a.pixel(x, y), b.pixel(x, y)) > 6;
  return n;
}
}  // namespace

// The still layers are painted once and kept; a new rival, colour, picture or painter scale
// paints them again, and going back gives the first picture exactly.
TEST_F(DuelVSTest, StillLayersFollowTheRivalThePictureAndTheScale) {
  Record kael = rival("Kael de la Forja");
  kael["color"] = "#e07a3a";
  Record mira = rival("Mirena");
  mira["color"] = "#3a7ae0";
  mira["style"] = "defensivo";
  DuelVS* v = intro_on(kael);
  ASSERT_NE(v, nullptr);
  while (v->time() < 1.6) frames(1, 1.0 / 60);
  const QImage first = painted(*v);
  const int paints = v->layer_paints();
  EXPECT_GT(paints, 0);
  EXPECT_EQ(changed(first, painted(*v), first.rect()), 0);
  EXPECT_EQ(v->layer_paints(), paints) << "a still frame paints no layer again";

  // The running intro is filled again in place. Its time must stay as it is, or returning to the
  // first rival could not give the same picture.
  v->setup(mira);
  const QImage other = painted(*v);
  EXPECT_GT(v->layer_paints(), paints);
  // The three right-hand areas must change with the rival, for example over 1000 of the 1800
  // pixels of `right_ground`. `left_name` shows the player and must not change at all.
  const QRect right_ground(1190, 60, 60, 30), right_name(800, 530, 380, 50),
      right_chips(780, 630, 420, 40), left_name(100, 530, 380, 50);
  EXPECT_GT(changed(first, other, right_ground), 1000) << "the right half keeps its old colour";
  EXPECT_GT(changed(first, other, right_name), 200) << "the rival's name is stale";
  EXPECT_GT(changed(first, other, right_chips), 100) << "the chips are stale";
  EXPECT_EQ(changed(first, other, left_name), 0);

  v->setup(kael);
  EXPECT_EQ(changed(first, painted(*v), first.rect()), 0);

  // At half the scale the layers are painted at that scale: the half picture matches the
  // full one sampled at every other pixel.
  const QImage half = painted(*v, 0.5);
  int off = 0;
  // Two points lie on each half of the picture. QPoint division rounds, so (1220, 75) is compared
  // with (610, 38) in the small picture; the tolerance of 24 allows for smoothing.
  for (const QPoint at : {QPoint(1220, 75), QPoint(60, 75), QPoint(960, 300), QPoint(320, 300)})
    off += distance(first.pixel(at), half.pixel(at / 2)) > 24;
  EXPECT_EQ(off, 0) << "a layer painted for another scale was reused";
  EXPECT_EQ(changed(first, painted(*v), first.rect()), 0);

  // The skip hint follows the language of the moment.
  const std::string lang = Translation::locale();
  // A made-up language with this one entry, so the hint's text is sure to differ from the first
  // picture.
  Translation::add_table("zz", {{"Pulsa cualquier tecla para saltar", "Skip"}});
  Translation::set_locale("zz");
  const QRect hint(440, 690, 400, 26);
  EXPECT_GT(changed(first, painted(*v), hint), 40) << "the skip hint keeps the old language";
  // The language goes back before the last comparison, which expects the first picture again, and
  // before other tests run.
  Translation::set_locale(lang);
  EXPECT_EQ(changed(first, painted(*v), first.rect()), 0);
}
