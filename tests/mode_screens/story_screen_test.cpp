// The story screen and its dialogue player: captions, headings and typing times as tables;
// the typewriter on virtual time (a 40-character line whole at 1.0 s, the first press
// completes, the second advances, cancel ends the list only); the boot with the prologue
// saved once; the chapter intro seen once even when skipped and lost; the duel record; a
// draw playing the "lose" lines; locked chapters and nodes; a refused deck; the ending after
// every win of the last boss; and the gallery of each speaker, the list and the ending.
#include "core/achievements.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "kit/toast.h"
#include "kit/ui_style.h"
#include "mode_screens/story_dialogue.h"
#include "modes/mode_host.h"
#include "render/portrait.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

using Strings = std::vector<std::string>;

TEST(StoryTables, CaptionsHeadingsAndTypingTimes) {
  EXPECT_EQ(StoryScreen::node_caption("Teo Brasas", true, true, false), "✓ TEO BRASAS");
  EXPECT_EQ(StoryScreen::node_caption("Teo Brasas", false, true, true), "▶ TEO BRASAS   ★");
  EXPECT_EQ(StoryScreen::node_caption("Teo Brasas", false, false, false), "🔒 ???");
  // With the last argument false, four spaces take the place of the lock glyph, while the hidden
  // name and the star suffix stay.
  EXPECT_EQ(StoryScreen::node_caption("Teo Brasas", false, false, true, false), "    ???   ★");
  // The chapter index counts from 0 and the heading from 1, so index 2 reads CAPÍTULO 3; a closed
  // chapter hides its title.
  EXPECT_EQ(StoryScreen::chapter_heading(0, "El puerto", true), "CAPÍTULO 1  ·  El puerto");
  EXPECT_EQ(StoryScreen::chapter_heading(2, "El puerto", false), "CAPÍTULO 3  ·  ???");
  // The rows describe 40 characters per second held between 0.3 s and 3.0 s: 20 / 40 = 0.5 s, 5
  // characters are raised to 0.3 s, and 500 would need 12.5 s but stop at 3.0 s.
  const std::vector<std::pair<int, double>> times = {{0, 0.3},  {5, 0.3},   {12, 0.3}, {20, 0.5},
                                                     {40, 1.0}, {120, 3.0}, {500, 3.0}};
  for (const auto& [chars, secs] : times)
    EXPECT_DOUBLE_EQ(StoryDialogue::type_time(chars), secs) << chars;
}

// The speaker code alone decides which of the passed names, colours and picture slots is used. An
// empty slot does not mean no portrait: V and the unknown code Q have no slot and still ask for
// one, and N is the case without.
TEST(StoryTables, Speakers) {
  const Color rc = Color::hex(0x123456);
  struct Case {
    std::string w, name, slot;
    Color color;
    bool portrait;
  };
  const std::vector<Case> cases = {
      {"T", "Yo", "player_pic", UI::GOLD, true},       {"R", "Teo", "portrait_c1_teo", rc, true},
      {"V", "La Voz", "", StoryDialogue::VOICE, true}, {"N", "", "", UI::GOLD_DIM, false},
      {"Q", "", "", StoryDialogue::OTHER, true},
  };
  for (const Case& c : cases) {
    // The other arguments are the same for each case; the rival's slot comes from the id, so
    // "c1_teo" becomes "portrait_c1_teo".
    const auto s = StoryDialogue::speaker(c.w, "Yo", "player_pic", "Teo", rc, "c1_teo");
    EXPECT_EQ(s.name, c.name) << c.w;
    EXPECT_EQ(s.slot, c.slot) << c.w;
    EXPECT_EQ(s.color, c.color) << c.w;
    EXPECT_EQ(s.portrait, c.portrait) << c.w;
  }
}

class StoryTest : public OneModeTest<StoryScreen> {
 protected:
  // The sounds made while opening are read and dropped here, so a later sounds() returns just
  // those of the step under test. The result is null if another screen is showing.
  StoryScreen* open_story() {
    game->start(game->goto_scene(StoryScreen::SCENE));
    frames(40);
    sounds();
    return dynamic_cast<StoryScreen*>(stage->current_screen());
  }
  // Must run before open_story(), because the screen decides on entry whether the prologue plays.
  void prologue_seen() {
    ModeHost::get().section(ModeSection::STORY)["prologue"] = true;
    game->save_profile();
  }
  /// Presses Esc until no dialogue is open (at most n lists).
  void skip_all(StoryScreen* s, int n = 8) {
    // One list can lead into another, so three frames pass after each Esc before the dialogue is
    // looked up again. The bound n keeps a dialogue that will not close from hanging the test.
    for (int i = 0; i < n && s->dialogue(); ++i) {
      key(Qt::Key_Escape);
      frames(3);
    }
  }
  // Without a dialogue it gives a marker text, so a failed comparison prints something readable
  // instead of following a null pointer.
  std::string body(StoryScreen* s) {
    return s->dialogue() ? s->dialogue()->body_label()->text() : "<none>";
  }
  // Changes the section in memory; the caller saves the profile when the disk copy matters.
  void mark_done(const std::string& id, int wins = 1) {
    ModeHost::get().section(ModeSection::STORY)["done"][id] = wins;
  }
};

TEST_F(StoryTest, TypewriterTimingPressesAndCancel) {
  prologue_seen();
  StoryScreen* s = open_story();
  ASSERT_NE(s, nullptr);
  auto* d = new StoryDialogue(s);
  const std::string forty = "Cuarenta letras justas para esta prueba.";
  // The frame counts below hold for exactly 40 characters, which take 1.0 s to type.
  ASSERT_EQ(Utf8::length(forty), 40u);
  Record lines = Record::array();
  lines.push_back({{"w", "R"}, {"es", forty}});
  lines.push_back({{"w", "T"}, {"es", "Segunda línea."}});
  s->start(d->play(lines, "Teo", Color::hex(0xf0a040), "c1_teo"));
  // 30 frames of 1/60 s are 0.5 s, so about 20 of the 40 letters should show; the bounds 15 and 25
  // leave room for frame rounding.
  frames(30, 1.0 / 60);
  EXPECT_GT(d->visible(), 15);
  EXPECT_LT(d->visible(), 25) << "half the line at 0.5 s";
  // This makes 61 frames in total, one more than 1.0 s, so that rounding cannot leave the last
  // letter hidden.
  frames(31, 1.0 / 60);
  EXPECT_EQ(d->visible(), 40) << "whole at 1.0 s";
  EXPECT_NEAR(d->dim()->alpha(), StoryDialogue::DIM_ALPHA, 0.01);
  frames(30);
  EXPECT_EQ(d->line_index(), 0) << "a whole line waits for a press";
  key(Qt::Key_Return);
  frames(2);
  ASSERT_EQ(d->line_index(), 1);
  EXPECT_EQ(d->name_label()->text(), Utf8::upper(game->display_name()));
  // The second line must still be typing here, or the click below would end the list instead of
  // completing the line.
  EXPECT_LT(d->visible(), d->length());
  // The first press completes the typing line, the second goes on.
  stage->feed(InputEvent::mouse_button(QPointF(640, 200), Qt::LeftButton, true));
  stage->feed(InputEvent::mouse_button(QPointF(640, 200), Qt::LeftButton, false));
  frames(2);
  EXPECT_EQ(d->visible(), d->length());
  EXPECT_EQ(d->line_index(), 1);
  key(Qt::Key_Escape);
  frames(2);
  EXPECT_EQ(scene(), StoryScreen::SCENE) << "cancel in a dialogue ends the list only";
}

TEST_F(StoryTest, PrologueOnceThenTheList) {
  StoryScreen* s = open_story();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->dialogue(), nullptr) << "the prologue plays first";
  // The node list is built after the prologue ends, so node buttons cannot be looked up before
  // that.
  EXPECT_FALSE(s->built());
  EXPECT_TRUE(s->busy());
  EXPECT_EQ(s->dialogue()->portrait(), nullptr) << "the narrator has no portrait";
  EXPECT_EQ(s->dialogue()->name_label()->text(), "");
  key(Qt::Key_Escape);
  frames(3);
  EXPECT_EQ(s->dialogue(), nullptr);
  EXPECT_TRUE(s->built());
  EXPECT_FALSE(s->busy());
  // Read from the file, not from memory, because the restart below depends on what was really
  // saved.
  EXPECT_TRUE(get_bool(profile_on_disk()["story"], "prologue", false));
  EXPECT_EQ(stage->focused(), s->node_button("c1_teo"));
  // Replaces both stage and Game, so the old screen pointer is dead and the prologue flag can come
  // only from disk. The base start_game() registers the story screen itself, so add_screen() is
  // not needed.
  start_game();
  s = open_story();
  EXPECT_EQ(s->dialogue(), nullptr) << "no prologue the second time";
  EXPECT_TRUE(s->built());
}

TEST_F(StoryTest, LocksHeadingsAndDetail) {
  prologue_seen();
  StoryScreen* s = open_story();
  ASSERT_NE(s, nullptr);
  const Strings texts = s->list_texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "CAPÍTULO 2  ·  ???"), texts.end());
  ASSERT_EQ(s->node_buttons().size(), 4u) << "only the open chapter lists its nodes";
  EXPECT_EQ(s->node_buttons()[0].second->text(), "▶ TEO BRASAS");
  Button* locked = s->node_button("c1_marga");
  EXPECT_TRUE(locked->is_disabled());
  EXPECT_EQ(locked->focus_mode(), Control::FocusMode::None);
  EXPECT_NE(locked->text().find("???"), std::string::npos);
  EXPECT_NE(s->node_button("c1_oderin")->text().find("   ★"), std::string::npos);
  // Calling play_node() directly goes past the disabled button, which shows that the screen itself
  // also refuses a locked node.
  s->play_node("c1_marga");
  frames(2);
  EXPECT_FALSE(s->busy()) << "a locked node does not start";
  // Nothing has been chosen yet, so the detail panel must already describe the focused first node.
  const Strings detail = s->detail_texts();
  EXPECT_NE(std::find(detail.begin(), detail.end(), "Teo Brasas"), detail.end());
  EXPECT_NE(std::find(detail.begin(), detail.end(), "Dificultad: ★★     LP: 6000"), detail.end());
  EXPECT_NE(std::find(detail.begin(), detail.end(), "+120 DP"), detail.end());
  key(Qt::Key_Down);
  for (const auto& [id, b] : s->node_buttons())
    if (b->is_disabled()) {
      EXPECT_NE(stage->focused(), b) << id << ": locked nodes take no focus";
    }
  EXPECT_NE(stage->focused(), nullptr);
  grab("story_list.png");
}

TEST_F(StoryTest, IntroOnceEvenSkippedAndLostThenTheDuelRecord) {
  prologue_seen();
  // The expected lines are read from the story data, so rewording a line does not break the test.
  const Record ch0 = Story::chapters()[0];
  const std::string intro0 = Story::line_text(ch0["intro"][0]);
  const std::string pre0 = Story::line_text(Story::node("c1_teo")["pre"][0]);
  StoryScreen* s = open_story();
  ASSERT_NE(s, nullptr);
  s->play_node("c1_teo");
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  EXPECT_EQ(body(s), intro0);
  // The list holds chapter indexes, hence 0 for the first chapter. Saving before the intro plays
  // means that leaving halfway still counts as seen.
  EXPECT_EQ(profile_on_disk()["story"]["seen"], Record::array({0})) << "saved before it plays";
  key(Qt::Key_Escape);
  frames(3);
  EXPECT_EQ(body(s), pre0) << "skipping the intro leads into the pre lines";
  key(Qt::Key_Escape);
  frames(60);
  EXPECT_EQ(scene(), "duel");
  EXPECT_EQ(get_str(game->scene_request().opponent, "story_id"), "c1_teo");
  EXPECT_EQ(game->scene_request().opponent, Story::rival_dict(Story::node("c1_teo")));
  // A lost duel comes back: the lose lines, and the next start has no intro.
  game->story_after = {{"id", "c1_teo"}, {"won", false}};
  s = open_story();
  EXPECT_TRUE(game->story_after.empty()) << "emptied at once";
  EXPECT_EQ(body(s), Story::line_text(Story::node("c1_teo")["lose"][0]));
  // The lose lines must be gone first, so that body() below reads the dialogue opened by
  // play_node().
  skip_all(s);
  s->play_node("c1_teo");
  frames(2);
  EXPECT_EQ(body(s), pre0);
}

TEST_F(StoryTest, DrawPlaysTheLoseLines) {
  prologue_seen();
  game->story_after = {{"id", "c1_teo"}, {"won", false}, {"draw", true}};
  StoryScreen* s = open_story();
  EXPECT_EQ(body(s), Story::line_text(Story::node("c1_teo")["lose"][0]));
  EXPECT_EQ(s->dialogue()->name_label()->text(), "TEO BRASAS");
  grab("story_speaker_rival.png");
  // The result of a node that is not in the data, even a won one, must be dropped without a
  // dialogue.
  game->story_after = {{"id", "no_such_node"}, {"won", true}};
  s = open_story();
  EXPECT_EQ(s->dialogue(), nullptr) << "an unknown node plays nothing";
}

TEST_F(StoryTest, UnusableDeckDenies) {
  prologue_seen();
  game->decks.clear();
  StoryScreen* s = open_story();
  ASSERT_NE(s, nullptr);
  s->play_node("c1_teo");
  frames(2);
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), ::tr("No tienes ningún mazo."));
  EXPECT_FALSE(s->busy());
  EXPECT_EQ(scene(), StoryScreen::SCENE);
  // With the two frames above this makes 112, just short of the 120 frames that 2 s take at 60 per
  // second, so the toast must still be fully opaque.
  frames(110);
  EXPECT_EQ(s->toast()->alpha(), 1.0f) << "shown for 2 s";
}

TEST_F(StoryTest, LastBossWinPlaysOutroAndTheEndingEveryTime) {
  prologue_seen();
  // With each node already won, the last boss's victory is a repeat, which is the case where the
  // ending could wrongly be left out.
  for (const Record& n : Story::nodes()) mark_done(get_str(n, "id"));
  game->save_profile();
  const Record chapters = Story::chapters();
  const Record last = chapters[chapters.size() - 1];
  const std::string outro0 = Story::line_text(last["outro"][0]);
  for (int round = 1; round <= 2; ++round) {
    // The screen empties this record on entry, so each round has to set it again. The order
    // checked is win lines, chapter outro, then ending.
    game->story_after = {{"id", "c5_voz"}, {"won", true}};
    StoryScreen* s = open_story();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(body(s), Story::line_text(Story::node("c5_voz")["win"][0]));
    key(Qt::Key_Escape);
    frames(3);
    EXPECT_EQ(body(s), outro0);
    key(Qt::Key_Escape);
    frames(3);
    ASSERT_NE(s->ending(), nullptr) << round;
    EXPECT_TRUE(s->busy());
    // Stops partway through the fade-in, so the alpha must lie between its two ends.
    frames(45);
    EXPECT_GT(s->ending()->alpha(), 0.3f);
    EXPECT_LT(s->ending()->alpha(), 0.8f);
    if (round == 1) grab("story_ending.png");
    key(Qt::Key_Escape);
    EXPECT_EQ(scene(), StoryScreen::SCENE) << "cancel is ignored while busy";
    frames(6 * 60);
    EXPECT_EQ(s->ending(), nullptr);
    // Stays 1 in the second round too, because each round opens a new screen with its own count.
    EXPECT_EQ(s->endings(), 1);
    EXPECT_TRUE(s->built());
  }
}

TEST_F(StoryTest, GallerySpeakers) {
  StoryScreen* s = open_story();
  ASSERT_NE(s, nullptr);
  // The prologue is left unseen here to get a narrator line. Typing takes at most 3.0 s, or 180
  // frames, so after 200 the picture shows the whole line.
  frames(200);
  grab("story_speaker_narrator.png");
  skip_all(s);
  auto* d = new StoryDialogue(s);
  Record lines = Record::array();
  lines.push_back({{"w", "T"}, {"es", "Yo tampoco recuerdo de dónde vengo, pero sé adónde voy."}});
  lines.push_back({{"w", "V"}, {"es", "Empieza por el puerto. Allí todos los caminos comienzan."}});
  // X is none of the known speaker codes, so this line shows the look of an unknown speaker.
  lines.push_back({{"w", "X"}, {"es", "Un desconocido murmura algo desde la sombra del muelle."}});
  s->start(d->play(lines, "Teo", Color::hex(0xf0a040), "c1_teo"));
  for (const char* name :
       {"story_speaker_player.png", "story_speaker_voice.png", "story_speaker_other.png"}) {
    frames(200);
    grab(name);
    // The line is whole by now, so one press moves to the next speaker.
    key(Qt::Key_Return);
    frames(2);
  }
}

}  // namespace
