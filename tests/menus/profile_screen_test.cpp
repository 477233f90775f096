// The profile editor over a real Game: the statistics table, owned_matches by query and
// filter, the name and motto limits and commit rules, the title arrows and dialog with its
// locked rows, the avatar lock at 29 and 30 wins, the picture initial where an avatar has no
// picture, the card picker under fast typing, the cancel chain, the league line through its
// source, the whole flow from a new profile to a restart, and the gallery of its states.
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "cards/variants_data.h"
#include "engine/base/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "engine/base/translation.h"
#include "menus/avatar.h"
#include "menus/profile_picture.h"
#include "menus/profile_tile.h"
#include "render/card_view.h"
#include "tests/menus/collection_test_kit.h"

namespace {

using Strings = std::vector<std::string>;

// The order of the input is kept, so comparing the result with a list of ids checks the sorting as
// well as the contents. Each pointer is dereferenced, so the list must hold no null.
Strings ids_of(const std::vector<const CardData*>& cards) {
  Strings out;
  for (const CardData* c : cards) out.push_back(c->id);
  return out;
}

// The whole caption has to match, with its lock mark or its « » quotes, so a locked title and an
// unlocked one are different searches. Gives the first match, or nullptr when the open dialog has
// no such tile; callers assert on that before they read the tile.
const ProfileTile* tile_with(const ProfileScreen* s, const std::string& caption) {
  for (const ProfileTile* t : s->dialog_tiles())
    if (t->caption() == caption) return t;
  return nullptr;
}

// Every source of a chip gets its own value before the list is taken, so a chip reading the wrong
// field shows up as a wrong number. The captions are compared as one list, which also fixes their
// order.
TEST_F(CollTest, StatsListGivesTwelveChipsInGridOrder) {
  game->wins = 3;
  game->losses = 1;
  game->duel_points = 1234;
  // Two different ids with 2 and 3 copies: "2 / 13" counts the ids against the card database, and
  // the total of 5 counts the copies.
  own("91000001", 2);
  own("91000009", 3);
  game->stats["best_streak"] = 2;
  game->stats["packs"] = 4;
  game->stats["cards_destroyed"] = 9;
  game->stats["damage_dealt"] = 8800;
  game->achievements = {"first_win"};
  const auto list = ProfileScreen::stats_list();
  // Asserted, not just expected, because the checks below index up to values[11].
  ASSERT_EQ(list.size(), 12u);
  const Strings captions = {
      "Victorias",        "Derrotas",          "% de victorias",  "Mejor racha",
      "Cartas distintas", "Cartas en total",   "Sobres abiertos", "DP",
      "Duelos jugados",   "Cartas destruidas", "Logros",          "Daño total"};
  Strings got_captions, values;
  for (const auto& [c, v] : list) {
    got_captions.push_back(c);
    values.push_back(v);
  }
  EXPECT_EQ(got_captions, captions);
  EXPECT_EQ(values[0], "3");
  // 3 wins out of 3 + 1 duels; the same sum gives the 4 of "Duelos jugados" in values[8].
  EXPECT_EQ(values[2], "75%");
  EXPECT_EQ(values[3], "2");
  EXPECT_EQ(values[4], "2 / 13");
  EXPECT_EQ(values[5], "5");
  EXPECT_EQ(values[6], "4");
  EXPECT_EQ(values[7], "1234");
  EXPECT_EQ(values[8], "4");
  EXPECT_EQ(values[9], "9");
  // Only the part before the total is compared, so adding an achievement to the game does not
  // break this test.
  EXPECT_EQ(values[10].rfind("1 / ", 0), 0u);
  EXPECT_EQ(values[11], "8800");
  // With no duels the rate has nothing to divide by. This list then shows a dash, while
  // StatsScreen::summary_chips gives "0%" for the same case.
  game->wins = game->losses = 0;
  EXPECT_EQ(ProfileScreen::stats_list()[2].second, "—") << "no duels";
}

TEST_F(CollTest, OwnedMatchesByQueryAndFilter) {
  for (const char* id : {"91000001", "91000003", "91000005", "91000008", "91000009", "91000012"})
    own(id, 1);
  // A card entered with zero copies must not count as owned: 91000006 is missing from the "all"
  // row, and "faro", which finds it once a copy is owned, finds nothing here.
  own("91000006", 0);
  struct Case {
    std::string query, filter;
    Strings ids;
  };
  // Query and filter must both hold. The "monster" row returns the same four ids that the
  // "normal", "effect" and "fusion" rows return between them, so a monster answers to the general
  // filter and to its own kind.
  const std::vector<Case> cases = {
      {"", "all", {"91000001", "91000003", "91000005", "91000008", "91000009", "91000012"}},
      {"  O ", "monster", {"91000001", "91000003", "91000005", "91000008"}},  // any case, trimmed
      {"eco", "effect", {"91000005"}},
      {"", "normal", {"91000001", "91000003"}},
      {"", "fusion", {"91000008"}},
      {"", "ritual", {}},
      {"", "spell", {"91000009"}},
      {"", "trap", {"91000012"}},
      {"faro", "all", {}},  // not owned
      {"zzz", "all", {}},
  };
  // All rows share this one expectation, so the query and filter are printed to tell which row
  // failed.
  for (const Case& c : cases)
    EXPECT_EQ(ids_of(ProfileScreen::owned_matches(c.query, c.filter)), c.ids)
        << c.query << "/" << c.filter;
  // Sorted by display name, not by database order.
  own("91000013", 1);
  own("91000002", 1);
  const Strings sorted = ids_of(ProfileScreen::owned_matches("", "all"));
  EXPECT_EQ(sorted.front(), "91000001");
  EXPECT_EQ(sorted[1], "91000002");
  EXPECT_EQ(sorted.back(), "91000013");
}

// Follows one visit to the editor through the ways a text gets committed: Return, losing the
// focus, and leaving the screen with Esc. A second visit then reads the stored values back.
TEST_F(CollTest, NameAndMottoLimitsAndCommitRules) {
  ProfileScreen* s = open_profile();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name_field()->text(), "") << "the default name shows as the placeholder";
  EXPECT_EQ(s->preview_name()->text(), "DUELISTA");
  s->name_field()->grab_focus();
  frames();
  // A name made only of blanks counts as no name: after Return the game still holds the default
  // one.
  type("   ");
  key(Qt::Key_Return);
  EXPECT_EQ(game->player_name, "DUELISTA");
  // Emptied first, so that nothing left over from the blank entry takes up part of the sixteen
  // characters.
  s->name_field()->set_text("");
  // Twenty letters are typed and the field keeps the first sixteen, up to "p". The preview shows
  // them in capitals, but the stored name keeps the case as typed.
  type("Abcdefghijklmnopqrst");
  EXPECT_EQ(s->name_field()->text(), "Abcdefghijklmnop") << "a 17th character cannot be typed";
  EXPECT_EQ(s->preview_name()->text(), "ABCDEFGHIJKLMNOP") << "the preview follows each keystroke";
  s->motto_field()->grab_focus();  // the name field loses the focus: committed
  frames();
  EXPECT_EQ(game->player_name, "Abcdefghijklmnop");
  type(std::string(45, 'x'));
  // The limit is 40 characters, not bytes, hence Utf8::length. The quotation marks in the preview
  // are added around the motto and do not use up any of the 40.
  EXPECT_EQ(Utf8::length(s->motto_field()->text()), 40u);
  EXPECT_EQ(s->preview_motto()->text(), "“" + std::string(40, 'x') + "”");
  s->motto_field()->set_text("  Siempre adelante  ");
  sounds();
  // Esc is pressed with the motto field still focused and no Return before it. The motto must be
  // stored all the same, without its outer blanks, as the screen closes.
  key(Qt::Key_Escape);
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
  EXPECT_EQ(get_str(game->profile_ext, "motto", ""), "Siempre adelante");
  // The next visit shows what was stored.
  s = open_profile();
  // `s` now points to a newly opened screen; the one used above was left with Esc.
  EXPECT_EQ(s->name_field()->text(), "Abcdefghijklmnop");
  EXPECT_EQ(s->motto_field()->text(), "Siempre adelante");
}

// The arrows come first, with nothing unlocked and then with two achievements, and after them the
// dialog, where the locked titles are listed too. The title in use is read from the game each
// time, not only from the screen.
TEST_F(CollTest, TitleArrowsAndTheTitleDialog) {
  game->profile_ext["title"] = "Destructor";  // never unlocked
  ProfileScreen* s = open_profile();
  EXPECT_EQ(s->title_button()->text(), "Novato");
  s->step_title(1);
  EXPECT_EQ(game->current_title(), "Novato") << "nothing unlocked: the arrows keep Novato";
  // The achievements are given with "win_5" first, yet the first step reaches the title of
  // "first_win": the order of unlocking does not matter. The ring is Novato, Primera victoria,
  // Duelista and back to Novato, and one step back from Novato lands on Duelista.
  game->achievements = {"win_5", "first_win"};
  s->step_title(1);
  EXPECT_EQ(game->current_title(), "Primera victoria") << "achievement-list order";
  s->step_title(1);
  EXPECT_EQ(game->current_title(), "Duelista");
  s->step_title(1);
  EXPECT_EQ(game->current_title(), "Novato");
  s->step_title(-1);
  EXPECT_EQ(game->current_title(), "Duelista");
  EXPECT_EQ(s->preview_title()->text(), "« Duelista »");

  // Reads off the sounds made so far, so the comparison after the dialog opens sees that step
  // alone.
  sounds();
  s->open_title_dialog();
  EXPECT_EQ(s->dialog(), "title");
  EXPECT_EQ(sounds(), (Strings{"accept"}));
  ASSERT_NE(tile_with(s, "« Novato »"), nullptr);
  const ProfileTile* cur = tile_with(s, "« Duelista »");
  ASSERT_NE(cur, nullptr);
  EXPECT_TRUE(cur->current());
  // A locked title stays in the list with a lock in place of its quotes and cannot be chosen. It
  // is the very title written into the profile at the start, so having it stored does not unlock
  // it.
  const ProfileTile* locked = tile_with(s, "🔒 Destructor");
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->is_disabled());
  s->open_avatar_dialog();
  EXPECT_EQ(s->dialog(), "title") << "one dialog at a time";
  const ProfileTile* first = tile_with(s, "« Primera victoria »");
  // No frame has run since the dialog opened, so a few pass before the tile's centre is used as
  // the click position.
  frames(2);
  click(centre(first));
  EXPECT_EQ(s->dialog(), "");
  EXPECT_EQ(game->current_title(), "Primera victoria");
}

// Checks both sides of the limit on one rival: at 29 wins the tile is dimmed and refuses the
// click, at 30 the avatar is in the options, the arrows and the dialog.
TEST_F(CollTest, RivalAvatarLockedAt29AndOfferedAt30) {
  // The first number is the wins. 29 + 3 makes 32 duels, so a lock that counted duels instead of
  // wins would already be open here.
  game->rival_stats["Kael"] = {29, 3, 0};
  ProfileScreen* s = open_profile();
  s->open_avatar_dialog();
  const ProfileTile* kael = nullptr;
  // Searched by tooltip because the caption changes with the lock, from "🔒 29/30" to "Kael", while
  // the tooltip is the name in both states.
  for (const ProfileTile* t : s->dialog_tiles())
    if (t->tooltip() == "Kael") kael = t;
  ASSERT_NE(kael, nullptr);
  EXPECT_EQ(kael->caption(), "🔒 29/30");
  EXPECT_EQ(kael->modulate(), Color(0.35f, 0.35f, 0.4f));
  ASSERT_NE(tile_with(s, "Sin avatar"), nullptr);
  ASSERT_NE(tile_with(s, "Velkar"), nullptr);
  sounds();
  frames(2);
  click(centre(kael));
  EXPECT_EQ(sounds(), (Strings{"deny"}));
  EXPECT_EQ(s->dialog(), "avatar") << "a locked tile changes nothing";
  // The default equals the starting avatar, so this passes whether the key was never written or
  // still holds "velkar"; any other stored avatar fails.
  EXPECT_EQ(get_str(game->profile_ext, "avatar", "velkar"), "velkar");
  key(Qt::Key_Escape);
  EXPECT_EQ(s->dialog(), "") << "Esc closes only the dialog";
  EXPECT_EQ(scene(), ProfileScreen::SCENE);
  auto options = game->avatar_options();
  EXPECT_EQ(std::count(options.begin(), options.end(), "rival_kael"), 0);

  // Only the wins change, from 29 to 30, so the unlock can come from nothing else. The options are
  // asked for again because `options` is a list taken before the change.
  game->rival_stats["Kael"] = {30, 3, 0};
  options = game->avatar_options();
  ASSERT_EQ(std::count(options.begin(), options.end(), "rival_kael"), 1);
  // From velkar the arrows go on to the first unlocked rival.
  s->step_avatar(1);
  EXPECT_EQ(get_str(game->profile_ext, "avatar", ""), "rival_kael");
  EXPECT_EQ(s->avatar_button()->text(), "Kael");
  s->step_avatar(1);
  // The "?" default tells an empty avatar that was stored apart from a key that is missing.
  EXPECT_EQ(get_str(game->profile_ext, "avatar", "?"), "") << "wraps to no avatar";
  EXPECT_EQ(s->avatar_button()->text(), "Sin avatar");
  s->open_avatar_dialog();
  for (const ProfileTile* t : s->dialog_tiles())
    if (t->tooltip() == "Kael") {
      EXPECT_EQ(t->caption(), "Kael");
    }
}

// The drawing is tested without a screenshot: the picture paints into a small image and two pixels
// are compared.
TEST_F(CollTest, AnAvatarWithoutAPictureShowsItsInitial) {
  ProfileScreen* s = open_profile();
  ASSERT_NE(s->avatar_picture(), nullptr);
  EXPECT_EQ(s->avatar_picture()->avatar_id(), "velkar");
  EXPECT_FALSE(s->avatar_picture()->has_picture());
  EXPECT_EQ(s->avatar_picture()->letter(), "V");
  // The initial is drawn: the disc's colour at the centre, the ring at the edge.
  QImage img(56, 56, QImage::Format_ARGB32_Premultiplied);
  // Starts transparent, so a colour found later can only come from the picture's own drawing.
  img.fill(Qt::transparent);
  {
    // The painter sits in its own block so that it is finished before the pixels are read.
    QPainter p(&img);
    Canvas c(p);
    s->avatar_picture()->draw(c);
  }
  EXPECT_EQ(img.pixelColor(28, 1).rgb(), Avatar::RING.to_q().rgb());
  // Taken at column 8 rather than in the middle at 28, where the strokes of the letter may lie.
  EXPECT_EQ(img.pixelColor(8, 28).rgb(), Avatar::DISC.to_q().rgb());
  // "ó" takes two bytes in UTF-8, so the initial has to be cut by character, and its capital has
  // to work beyond ASCII.
  ProfilePicture none("", "óscar");
  EXPECT_EQ(none.letter(), "Ó");
}

// Goes from an empty collection to a full one, then through the chips, quick typing and the choice
// of a favourite. The count label is complete at once, while the tiles arrive over several frames.
TEST_F(CollTest, CardPickerFiltersCountsAndFastTyping) {
  ProfileScreen* s = open_profile();
  s->open_card_picker();
  frames(2);
  EXPECT_EQ(s->dialog(), "card");
  EXPECT_TRUE(s->picker_search()->has_focus());
  EXPECT_EQ(s->picker_count()->text(), "0 cartas");
  ASSERT_NE(s->picker_empty(), nullptr);
  EXPECT_EQ(s->picker_empty()->text(), "No tienes ninguna carta con ese nombre.");
  s->close_dialog();

  // Two copies of each card make 26 copies, but the picker counts different cards: 13.
  for (const std::string& id : db->ids()) own(id, 2);
  s->open_card_picker();
  // One chip for each filter name in the owned_matches table; the first is "all" and the second
  // "monster".
  ASSERT_EQ(s->picker_chips().size(), 8u);
  EXPECT_TRUE(s->picker_chips()[0]->is_pressed());
  EXPECT_EQ(s->picker_count()->text(), "13 cartas");
  // The first batch is there on opening and the thirteenth tile comes with the next frame, so a
  // test that needs all tiles must let frames pass first.
  EXPECT_EQ(s->dialog_tiles().size(), 12u) << "twelve tiles a frame";
  frames();
  EXPECT_EQ(s->dialog_tiles().size(), 13u);
  sounds();
  click(centre(s->picker_chips()[1]));
  EXPECT_EQ(sounds(), (Strings{"move"}));
  EXPECT_EQ(s->picker_filter(), "monster");
  EXPECT_TRUE(s->picker_chips()[1]->is_pressed());
  EXPECT_FALSE(s->picker_chips()[0]->is_pressed());
  EXPECT_EQ(s->picker_count()->text(), "8 cartas");

  // Fast typing: every keystroke refills; no tile of an older query is left.
  s->set_picker_filter("all");
  s->picker_search()->grab_focus();
  frames();
  type("ra");
  frames(3);
  const Strings want = ids_of(ProfileScreen::owned_matches("ra", "all"));
  // The ids and the tiles are compared separately: a leftover tile of the query "r" would make the
  // tile list longer than the id list.
  EXPECT_EQ(s->picker_ids(), want);
  ASSERT_EQ(s->dialog_tiles().size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(s->dialog_tiles()[i]->tooltip(), db->get_card(want[i])->card_name());
  // The counter has to rise with a new query; by how much is left open. "raz" matches nothing, so
  // the tiles of "ra" must be gone as well.
  const int gen = s->generation();
  type("z");
  EXPECT_GT(s->generation(), gen);
  EXPECT_EQ(s->picker_count()->text(), "0 cartas");
  EXPECT_TRUE(s->dialog_tiles().empty());

  // Choosing a tile stores the favourite and shows it in the preview.
  s->picker_search()->set_text("coloso");
  frames();
  ASSERT_EQ(s->dialog_tiles().size(), 1u);
  EXPECT_EQ(s->dialog_tiles()[0]->caption(), "Coloso Pardo ×2");
  frames(2);
  click(centre(s->dialog_tiles()[0]));
  EXPECT_EQ(s->dialog(), "");
  EXPECT_EQ(get_str(game->profile_ext, "fav_card", ""), "91000003");
  EXPECT_TRUE(s->preview_card()->is_visible());
  EXPECT_FALSE(s->preview_no_card()->is_visible());
  EXPECT_EQ(s->fav_label()->text(), "Coloso Pardo");
  s->clear_favourite();
  // Clearing writes an empty id; the "?" default would show if the key were missing instead.
  EXPECT_EQ(get_str(game->profile_ext, "fav_card", "?"), "");
  EXPECT_TRUE(s->preview_no_card()->is_visible());
  EXPECT_EQ(s->preview_no_card()->text(), "Sin carta favorita");
}

TEST_F(CollTest, LeagueLineOnlyWithATitle) {
  ProfileScreen* s = open_profile();
  EXPECT_FALSE(s->preview_league()->is_visible()) << "the league is disabled in this build";
  // The source is static and outlives the screen, so it is set back to null further down;
  // otherwise later tests in the same process would show a league.
  ProfileScreen::set_league_source([] {
    return std::pair<std::string, std::string>{"Oro II", "f0c040"};
  });
  // Changing the accent is what makes the preview refresh here and take up the new source; the
  // same is done after the source is removed.
  s->choose_accent(3);
  EXPECT_TRUE(s->preview_league()->is_visible());
  EXPECT_EQ(s->preview_league()->text(), "◆ Liga Oro II ◆");
  ProfileScreen::set_league_source(nullptr);
  s->choose_accent(2);
  EXPECT_FALSE(s->preview_league()->is_visible());
  EXPECT_EQ(get_int(game->profile_ext, "accent", 0, 0, 7), 2);
}

TEST_F(CollTest, WholeFlowKeepsEverythingAfterARestart) {
  own("91000003", 3);
  own("91000006", 1);
  Variants::grant("91000003", "crimson");
  // Back to the plain look after the grant, so that one cycle step on the collection leads to
  // "crimson" and the check after the restart proves the step was stored.
  Variants::set_use("91000003", "");
  game->achievements = {"first_win"};
  game->save_profile();
  // A variant cycled on the collection.
  CollectionScreen* c = open_collection();
  c->set_search("coloso");
  c->cycle_variant(1);
  // Name, title, accent and favourite card on the profile.
  ProfileScreen* p = open_profile();
  // No Return follows, so the name has to be committed by the later steps, before the game starts
  // again.
  p->name_field()->set_text("Nerea");
  p->step_title(1);
  p->choose_accent(4);
  p->open_card_picker();
  p->picker_search()->set_text("faro");
  frames();
  ASSERT_EQ(p->dialog_tiles().size(), 1u);
  frames(2);
  click(centre(p->dialog_tiles()[0]));
  // The statistics through the profile's button.
  click(centre(p->stats_button()));
  frames(60);
  EXPECT_EQ(scene(), StatsScreen::SCENE);
  // From here on the values come from a newly started game, so they show what was stored. The
  // screen pointers from before must not be used any more.
  start_game();
  EXPECT_EQ(game->player_name, "Nerea");
  EXPECT_EQ(game->current_title(), "Primera victoria");
  EXPECT_EQ(get_int(game->profile_ext, "accent", 0, 0, 7), 4);
  EXPECT_EQ(get_str(game->profile_ext, "fav_card", ""), "91000006");
  EXPECT_EQ(Variants::current("91000003"), "crimson");
}

TEST_F(CollTest, ProfileGallery) {
  for (const std::string& id : db->ids()) own(id, 2);
  game->achievements = {"first_win", "win_5"};
  game->profile_ext["fav_card"] = "91000006";
  game->profile_ext["motto"] = "La forja no perdona";
  game->player_name = "Nerea";
  // One rival just below the 30 wins and one above, so the avatar picture shows a locked and an
  // unlocked tile side by side.
  game->rival_stats["Kael"] = {29, 3, 0};
  game->rival_stats["Brisa Olmedo"] = {31, 0, 0};
  ProfileScreen* s = open_profile();
  grab("profile_main.png");
  s->open_title_dialog();
  grab("profile_titles.png");
  // Needed before the next dialog: while one is open, a request for another is ignored.
  s->close_dialog();
  s->open_avatar_dialog();
  grab("profile_avatars.png");
  s->close_dialog();
  s->open_card_picker();
  grab("profile_card_picker.png");
  s->picker_search()->set_text("zzz");
  grab("profile_card_picker_empty.png");
}

// The preview panel lies inside the clipping guard it sits in, and the name inside it, whole.
void expect_preview_fits(ProfileScreen* s) {
  const Control* panel = s->preview();
  // Climbs from the preview to the nearest ancestor that clips its contents. The pointer ends as
  // null when there is none, or when a parent on the way is not a Control.
  const auto* guard = dynamic_cast<const Control*>(panel->parent_node());
  while (guard && !guard->clips_contents()) guard = dynamic_cast<const Control*>(guard->parent_node());
  // A fatal assertion leaves only this helper, so the calling test goes on with its next case.
  ASSERT_NE(guard, nullptr);
  // Half a pixel is allowed for rounding in the layout.
  EXPECT_LE(panel->stage_rect().right(), guard->stage_rect().right() + 0.5) << "the right border shows";
  EXPECT_EQ(s->preview_name()->text_overflow(), "");
  EXPECT_LE(s->preview_name()->stage_rect().right(), panel->stage_rect().right());
  EXPECT_GE(s->preview_name()->stage_rect().left(), panel->stage_rect().left());
  const Control* card = s->preview_no_card();
  EXPECT_NEAR(card->stage_rect().center().x(), panel->stage_rect().center().x(), 1.5) << "the card place is centred";
}

TEST_F(CollTest, PreviewShowsTheNameThatWillBeStoredAndFitsALongOne) {
  game->player_name = "Kael";
  ProfileScreen* s = open_profile();
  EXPECT_EQ(s->preview_name()->text(), "KAEL");
  s->name_field()->grab_focus();
  frames();
  struct Case {
    std::string typed, shown;
  };
  // Wide letters without a space, a long name with spaces, blanks, nothing.
  const std::vector<Case> cases = {{std::string(16, 'W'), std::string(16, 'W')},
                                   {"Mmmmmm Wwwwwwwww", "MMMMMM WWWWWWWWW"},
                                   {"   ", tr("DUELISTA")},
                                   {"", tr("DUELISTA")}};
  // Blank and empty input must preview the default name, because that is what a commit would
  // store; the case is raised here as the preview does it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    s->name_field()->set_text(c.typed);
    frames(2);
    EXPECT_EQ(s->preview_name()->text(), Utf8::upper(c.shown));
    expect_preview_fits(s);
  }
  // The last case left the field empty, so the longest name is put back for the picture.
  s->name_field()->set_text(std::string(16, 'W'));
  frames(2);
  grab("profile_long_name.png");
}

class ProfileTouchTest : public CollTest {
 protected:
  // Both values are set before the base SetUp, which builds the world they apply to.
  void SetUp() override {
    touch = true;
    text_scale = 1.2;
    CollTest::SetUp();
  }
};

// Repeats the fit check where it is tightest: sixteen wide letters, the longest name allowed, with
// text a fifth larger.
TEST_F(ProfileTouchTest, ProfileTouchAndLargeText) {
  ProfileScreen* s = open_profile();
  grab("profile_touch_text120.png");
  s->name_field()->set_text(std::string(16, 'W'));
  frames(2);
  expect_preview_fits(s);
  grab("profile_long_name_text120.png");
}

}  // namespace
