// The collection browser and its album over a small card file: the rows and their grey,
// the whole-database counter, chips and search (always the first row selected), the detail
// of owned, unowned and foil cards, the tribute line, the variant cycle saved at each step,
// the cancel chain and the Tab order; the album's two tabs with their counts, the empty
// texts, every variant kind listed, a card under two kinds and more foils than copies.
#include <algorithm>

#include "cards/variants_data.h"
#include "engine/ui/button.h"
#include "engine/ui/item_list.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "menus/album.h"
#include "menus/card_thumbs.h"
#include "render/card_view.h"
#include "tests/menus/collection_test_kit.h"

namespace {

using Strings = std::vector<std::string>;

// Compares whole strings, so a count such as "×1 de 2" must be a text of its own and not a part of
// a longer one.
bool has_text(const Strings& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// The ids follow the order of the rows, so the first one belongs to row 0.
Strings ids_of(const CollectionScreen* s) {
  Strings out;
  for (const CardData* c : s->visible_cards()) out.push_back(c->id);
  return out;
}

TEST_F(CollTest, RowsCountAndGreyUnownedCards) {
  // The counter counts different cards, not copies: two of 91000001 and one of 91000009 make 2 of
  // 13. The copies show as "×2" on the owned card's row, while an unowned row has the bare name.
  own("91000001", 2);
  own("91000009", 1);
  CollectionScreen* s = open_collection();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(game->audio().current_music(), "menu");
  ASSERT_EQ(s->list()->item_count(), 13);
  EXPECT_EQ(s->list()->item_text(0), "Alba Roja   ×2");
  EXPECT_EQ(s->list()->item_text(1), "Bruma Azul");
  EXPECT_EQ(s->counter()->text(), "OBTENIDAS  2 / 13");
  EXPECT_EQ(s->list()->selected(), 0);
  EXPECT_TRUE(s->list()->has_focus());
  EXPECT_TRUE(s->chips()[0]->is_pressed());
  // The counter counts the whole database, whatever is listed.
  s->set_search("bruma");
  EXPECT_EQ(ids_of(s), (Strings{"91000002"}));
  EXPECT_EQ(s->counter()->text(), "OBTENIDAS  2 / 13");
  EXPECT_EQ(s->shown()->id, "91000002");
  EXPECT_TRUE(s->card_view()->dimmed()) << "an unowned card is drawn dimmed";
  // rfind() with position 0 can match at the very start or not at all, so this tests a prefix and
  // leaves the rest of the text open.
  EXPECT_EQ(s->meta_label()->text().rfind("Tienes: 0", 0), 0u);
}

TEST_F(CollTest, ChipsAndSearchAlwaysSelectTheFirstCard) {
  CollectionScreen* s = open_collection();
  struct Case {
    int chip;
    std::string query;
    Strings ids;
  };
  const std::vector<Case> cases = {
      {4, "", {"91000008"}},                                      // FUSIÓN: fusion monsters only
      {5, "", {"91000009", "91000010", "91000011"}},              // MÁGICAS: every spell
      {6, "", {"91000012", "91000013"}},                          // TRAMPAS
      {1, "", {"91000001", "91000002", "91000003", "91000004"}},  // NORMALES
      {2, "", {"91000005", "91000006"}},                          // EFECTO
      {3, "", {"91000007"}},                                      // RITUAL
      {0, "  ECO ", {"91000005"}},                                // trimmed, any case
      {5, "jaula", {"91000010"}},
  };
  // The chip and the query act together and each keeps its value until it is set again, so a case
  // sets both before checking. "jaula" under chip 5, for example, leaves 91000010 out of that
  // chip's three cards.
  for (const Case& c : cases) {
    s->set_filter(c.chip);
    s->set_search(c.query);
    EXPECT_EQ(ids_of(s), c.ids) << c.chip << " " << c.query;
    EXPECT_EQ(s->list()->selected(), 0);
    EXPECT_EQ(s->shown(), s->visible_cards().front());
    // Pressing one chip must release the others: just the chip of this case may be down.
    for (size_t i = 0; i < s->chips().size(); ++i)
      EXPECT_EQ(s->chips()[i]->is_pressed(), static_cast<int>(i) == c.chip);
  }
  s->set_filter(0);
  // Without a row there is no shown card either, so the detail must drop everything of the
  // previous one: its name, its meta text, the dimming and the variant row. The counter does not
  // depend on the listing and stays.
  s->set_search("nadie se llama así");
  EXPECT_EQ(s->list()->item_count(), 0);
  EXPECT_EQ(s->shown(), nullptr);
  EXPECT_EQ(s->name_label()->text(), "Sin resultados");
  EXPECT_EQ(s->text_label()->text(), "Ninguna carta coincide con la búsqueda.");
  EXPECT_EQ(s->meta_label()->text(), "");
  EXPECT_FALSE(s->card_view()->dimmed());
  EXPECT_FALSE(s->variant_row()->is_visible());
  EXPECT_EQ(s->counter()->text(), "OBTENIDAS  0 / 13");
}

TEST_F(CollTest, DetailLinesForMonstersSpellsAndFoils) {
  own("91000006", 2);
  game->foils["91000006"] = 5;
  CollectionScreen* s = open_collection();
  s->set_search("faro");
  EXPECT_FALSE(s->card_view()->dimmed());
  // The tribute line is part of the stats text: 2 for this level 7 card, 1 for the next one, and
  // left out altogether, not written as 0, where no tribute is needed.
  EXPECT_EQ(s->stats_label()->text(),
            "Atributo LUZ     Nivel 7\nATK 2100     DEF 1400\nRequiere 2 tributo(s)");
  EXPECT_EQ(s->meta_label()->text(),
            "Tienes: 2     Máx. por mazo: 3\nRareza: Secreta     ID: 91000006\nCon brillo: 2 de 2")
      << "foils are capped at the owned copies";
  s->set_search("eco");
  EXPECT_NE(s->stats_label()->text().find("Requiere 1 tributo(s)"), std::string::npos);
  s->set_search("guardiana");
  EXPECT_EQ(s->stats_label()->text().find("Requiere"), std::string::npos) << "ritual: no tributes";
  s->set_search("alba");
  EXPECT_EQ(s->stats_label()->text().find("Requiere"), std::string::npos);
  s->set_search("iris");
  EXPECT_EQ(s->stats_label()->text(), "");
  // With no foil recorded for the card, the meta text leaves the foil line out and does not show a
  // zero.
  EXPECT_EQ(s->meta_label()->text().find("Con brillo"), std::string::npos);
}

TEST_F(CollTest, VariantArrowsCycleNormalAndEachVariantAndSaveEachStep) {
  own("91000003", 3);
  Variants::grant("91000003", "crimson");
  Variants::grant("91000003", "frost");
  // The empty id stands for the normal look. It is set after the grants so that the cycle starts
  // from a known place, whatever granting a variant selects.
  Variants::set_use("91000003", "");
  game->save_profile();
  CollectionScreen* s = open_collection();
  s->set_search("coloso");
  ASSERT_TRUE(s->variant_row()->is_visible());
  EXPECT_EQ(s->variant_text()->text(), "Variante: Normal");
  // Going forward passes each granted variant and then the normal look again, so four steps over
  // two variants wrap round once and end on crimson.
  const Strings want = {"crimson", "frost", "", "crimson"};
  sounds();
  // The arrows stay where they are while the label changes under them.
  const auto* next = dynamic_cast<const Control*>(s->variant_row()->children().back());
  ASSERT_NE(next, nullptr);
  frames();
  // The place is read after a frame, once the row is laid out. The label's width changes with the
  // variant's name, and an arrow that moved with it would slip from under the pointer between two
  // clicks.
  const QRectF next_at = next->stage_rect();
  for (const std::string& v : want) {
    s->cycle_variant(1);
    frames();
    EXPECT_EQ(next->stage_rect(), next_at) << v;
    EXPECT_EQ(Variants::current("91000003"), v);
    EXPECT_EQ(s->card_view()->current_variant(), v);
    // Saved at once: the stored profile holds the step.
    std::string text;
    // Files::read() returns an error text and fills its second argument; an empty result means
    // that the read worked.
    ASSERT_EQ(Files::read(game->profile_path(), text), "");
    const auto stored = parse_record(text);
    ASSERT_TRUE(stored.has_value());
    // The fallback is "?" because the normal look is stored as an empty string: with "" as the
    // fallback, a missing entry would pass for a saved step.
    EXPECT_EQ(get_str(get_obj(get_obj(*stored, "variants"), "91000003"), "use", "?"), v);
  }
  EXPECT_EQ(s->variant_text()->text(), "Variante: " + Variants::name_of("crimson") + "  (1 de 3)");
  EXPECT_EQ(sounds(), (Strings{"move", "move", "move", "move"}));
  // One step back from crimson, the first variant, is the normal look; going on to frost would
  // skip a place in the cycle.
  s->cycle_variant(-1);
  EXPECT_EQ(Variants::current("91000003"), "");
  // A card without variants hides the row, and the arrows change nothing.
  s->set_search("alba");
  EXPECT_FALSE(s->variant_row()->is_visible());
}

TEST_F(CollTest, CancelChainAndTabOrder) {
  CollectionScreen* s = open_collection();
  s->search_field()->grab_focus();
  key(Qt::Key_Escape);
  EXPECT_TRUE(s->list()->has_focus()) << "Esc in the search field goes to the list";
  // Each Esc undoes one level, first the search field, then the album and last the screen itself,
  // so the scene is checked after the first two to see that they did not leave it.
  EXPECT_EQ(scene(), CollectionScreen::SCENE);
  s->open_album();
  frames(2);
  ASSERT_NE(s->album(), nullptr);
  key(Qt::Key_Escape);
  EXPECT_EQ(s->album(), nullptr) << "Esc closes the album first";
  EXPECT_TRUE(s->list()->has_focus());
  EXPECT_EQ(scene(), CollectionScreen::SCENE);
  // Tab walks the chips, the search field and the list.
  s->chips()[0]->grab_focus();
  // The focus starts on chip 0, so the i-th Tab must land on chip i. The last chip then leads to
  // the search field and that to the list.
  for (size_t i = 1; i < s->chips().size(); ++i) {
    key(Qt::Key_Tab);
    EXPECT_TRUE(s->chips()[i]->has_focus()) << i;
  }
  key(Qt::Key_Tab);
  EXPECT_TRUE(s->search_field()->has_focus());
  key(Qt::Key_Tab);
  EXPECT_TRUE(s->list()->has_focus());
  sounds();
  key(Qt::Key_Escape);
  // The change of scene takes more than one frame; these give it time to finish before the scene
  // is read.
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(CollTest, SelectingARowShowsItsCardWithAMove) {
  own("91000001", 1);
  CollectionScreen* s = open_collection();
  sounds();
  key(Qt::Key_Down);
  EXPECT_EQ(s->list()->selected(), 1);
  EXPECT_EQ(s->shown()->id, "91000002");
  // Exactly one sound: a second "move" would mean that showing the card reports the selection
  // again.
  EXPECT_EQ(sounds(), (Strings{"move"}));
}

TEST_F(CollTest, RowsGetTheirThumbnailsOnceBuilt) {
  // A picture of our own for one card; the others keep their placeholders.
  QImage pic(80, 120, QImage::Format_RGBA8888);
  pic.fill(QColor(20, 200, 60));
  // QImage::save() does not create folders, so the art folder must exist first. The store is
  // invalidated after the save, and before the screen opens, so that it finds the new file.
  Files::make_dirs(ArtStore::dir());
  ASSERT_TRUE(pic.save(QString::fromStdString(Files::join(ArtStore::dir(), "91000002.png"))));
  ArtStore::invalidate();
  CollectionScreen* s = open_collection();
  ASSERT_NE(s->thumbs(), nullptr);
  // The rows have an icon from the start, before the queue has built anything.
  for (int i = 0; i < s->list()->item_count(); ++i)
    EXPECT_FALSE(s->list()->item_icon(i).isNull()) << i;
  // Thumbnails are built over several frames. The wait ends when the queue is done, and the limit
  // of 200 keeps a stuck queue from hanging the test.
  for (int i = 0; i < 200 && s->thumbs()->busy(); ++i) frames();
  const auto thumb = s->thumbs()->thumb("91000002");
  // Two different answers are checked: no value means that there is no result for the card, a null
  // image that the card has no picture.
  ASSERT_TRUE(thumb.has_value());
  ASSERT_FALSE(thumb->isNull());
  EXPECT_EQ(s->list()->item_icon(1), *thumb) << "the row shows the built thumbnail";
  EXPECT_EQ(thumb->width(), CardThumbs::THUMB);
  EXPECT_NE(s->list()->item_icon(0), *thumb);
  // A refill keeps the built icon on the card's new row.
  s->set_search("bruma");
  EXPECT_EQ(s->list()->item_icon(0), *thumb);
}

TEST_F(CollTest, AlbumFoilTab) {
  // The album's static functions work from the game's own records, so they can be checked with no
  // album open.
  EXPECT_TRUE(Album::foil_cards().empty());
  EXPECT_NE(Album::foil_explanation().find("Brillos: 0"), std::string::npos);
  CollectionScreen* s = open_collection();
  s->open_album();
  frames(2);
  Album* a = s->album();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tab(), 0);
  EXPECT_TRUE(a->close_button()->has_focus());
  EXPECT_TRUE(has_text(a->area_texts(),
                       "Aún no tienes ninguna carta con brillo. Salen de los "
                       "sobres, solo en cartas Ultra o mejores."));
  // The album is closed while the game's cards change and opened again below, so it is filled from
  // the new records.
  s->close_album();

  own("91000003", 1);
  own("91000006", 2);
  own("91000013", 1);
  // The total adds up the records as they stand, 4 + 1 + 1 + 3 = 9, while the list drops 99999999,
  // which is no card of the database. The total can therefore exceed what the tiles add up to.
  game->foils = Record{{"91000003", 4}, {"91000006", 1}, {"91000013", 1}, {"99999999", 3}};
  const auto cards = Album::foil_cards();
  Strings ids;
  for (const CardData* c : cards) ids.push_back(c->id);
  EXPECT_EQ(ids, (Strings{"91000013", "91000006", "91000003"}))
      << "rarity high to low; unknown id dropped";
  EXPECT_NE(Album::foil_explanation().find("Brillos: 9"), std::string::npos)
      << "the total sums every recorded foil";
  s->open_album();
  frames(2);
  a = s->album();
  ASSERT_EQ(a->tiles().size(), 3u);
  for (Control* t : a->tiles()) {
    auto* v = dynamic_cast<CardView*>(t);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->foil());
    EXPECT_FALSE(v->foil_ok());
    EXPECT_EQ(v->custom_minimum_size(), QSizeF(110, 160));
  }
  EXPECT_TRUE(has_text(a->area_texts(), "×4 de 4")) << "more foils than copies: equal numbers";
  EXPECT_TRUE(has_text(a->area_texts(), "×1 de 2"));
  // The second number is the larger of foils and copies, so 3 foils with 1 copy give "×3 de 3".
  // The collection's detail goes the other way and lowers the foils to the copies: 5 foils with 2
  // copies read "2 de 2".
  EXPECT_EQ(Album::count_text(3, 1), "×3 de 3");
}

TEST_F(CollTest, AlbumVariantTabListsEveryKind) {
  own("91000001", 2);
  Variants::grant("91000001", "crimson");
  Variants::grant("91000001", "frost");
  // This card is not owned; the grant alone must be enough to list it in the album.
  Variants::grant("91000002", "crimson");
  CollectionScreen* s = open_collection();
  s->open_album();
  frames(2);
  Album* a = s->album();
  sounds();
  click(centre(a->tabs()[1]));
  EXPECT_EQ(a->tab(), 1);
  EXPECT_EQ(sounds(), (Strings{"move"}));
  EXPECT_NE(a->explanation()->text().find("0.5 %"), std::string::npos);
  // A card counts once under each of its kinds: 91000001 under two and 91000002 under one make 3,
  // though just two cards are involved.
  EXPECT_NE(a->explanation()->text().find("Tipos: 2 / 8   ·   Cartas: 3"), std::string::npos);
  const Strings texts = a->area_texts();
  int headings = 0, empty = 0;
  // A kind without cards still gets its heading, told apart by the dash. Of the 8 kinds, crimson
  // and frost are filled, which leaves 6 empty ones.
  for (const auto& d : Variants::LIST) {
    const std::string head = Album::variant_heading(std::string(d.id));
    if (has_text(texts, head)) ++headings;
    if (head.find("   —   ") != std::string::npos) ++empty;
  }
  EXPECT_EQ(headings, 8);
  EXPECT_EQ(empty, 6);
  EXPECT_EQ(Album::variant_heading("crimson").rfind(Variants::name_of("crimson") + "   ×2", 0), 0u);
  ASSERT_EQ(a->tiles().size(), 3u) << "a card under two kinds shows a tile under each";
  for (Control* t : a->tiles()) EXPECT_FALSE(dynamic_cast<CardView*>(t)->foil());
  // The tiles come grouped by kind: the two crimson ones take places 0 and 1, so the frost one is
  // at 2.
  EXPECT_EQ(dynamic_cast<CardView*>(a->tiles()[0])->variant_id(), "crimson");
  EXPECT_EQ(dynamic_cast<CardView*>(a->tiles()[2])->variant_id(), "frost");
  EXPECT_TRUE(has_text(texts, "×1 de 1")) << "unowned card with a variant: b never below a";
}

TEST_F(CollTest, CollectionGallery) {
  own("91000001", 2);
  own("91000003", 3);
  own("91000006", 1);
  game->foils["91000003"] = 2;
  Variants::grant("91000003", "crimson");
  Variants::grant("91000006", "frost");
  CollectionScreen* s = open_collection();
  grab("collection_all.png");
  s->set_search("coloso");
  // One step from the normal look puts crimson on the card, so the picture shows the variant and
  // its label.
  s->cycle_variant(1);
  grab("collection_variant.png");
  s->set_search("bruma");
  grab("collection_unowned.png");
  s->set_search("zzz");
  grab("collection_no_match.png");
  // Clearing the search brings the full list back, so the album's pictures are not taken over an
  // empty screen.
  s->set_search("");
  s->open_album();
  grab("album_foils.png");
  s->album()->show_tab(1);
  // The explanation and its counts keep to one line, in either language.
  EXPECT_EQ(s->album()->explanation()->line_count(), 1) << s->album()->explanation()->text();
  grab("album_variants.png");
}

class CollTouchTest : public CollTest {
 protected:
  void SetUp() override {
    // Both settings go in before the base SetUp(), which has to find them in place when it
    // prepares the game; set after it, they would come too late.
    touch = true;
    text_scale = 1.2;
    CollTest::SetUp();
  }
};

TEST_F(CollTouchTest, CollectionTouchAndLargeText) {
  own("91000001", 2);
  open_collection();
  grab("collection_touch_text120.png");
  StatsScreen* s = open_stats();
  s->show_tab(1);
  grab("stats_touch_text120.png");
}

}  // namespace
