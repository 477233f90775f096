// The pool's filters on the deck builder: chips and headers, the search, the FILTROS count
// and summary, monster and spell/trap criteria, an empty range, the category sort with
// "De mayor a menor", availability "not in deck" after an add, LIMPIAR FILTROS, the live
// count, and filters kept across deck switches.
#include "menus/card_pool_filter.h"

#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/option_button.h"
#include "engine/ui/popup_menu.h"
#include "menus/deck_builder_dialog.h"
#include "menus/deck_builder_list.h"
#include "menus/deck_manager.h"
#include "render/rarity_badge.h"
#include "tests/render/rarity_badge_kit.h"
#include "tests/menus/deck_test_kit.h"

#include <QCoreApplication>

namespace {

using Strings = std::vector<std::string>;

// Drives the filters through the open deck builder and reads the outcome back from the pool list's
// rows, so a criterion that is stored but not applied fails. s and f are plain pointers into the
// current screen: a test that leaves the scene must take them again before using them.
class PoolFilterTest : public DeckTest {
 protected:
  DeckBuilder* start() {
    // The cards are owned before the screen opens, so its first pool already holds them. What a
    // test adds to the game itself, such as a second deck, goes in before start() too.
    own_all();
    s = open();
    f = s->filter();
    return s;
  }
  // Card ids in row order with the header rows left out, so a position here is not a row index
  // while headers show: 30 cards under 6 headers take 36 rows.
  Strings ids() const {
    Strings out;
    const DeckBuilderList* l = s->list(DeckBuilder::POOL);
    for (int i = 0; i < l->row_count(); ++i)
      if (!l->is_header(i)) out.push_back(l->row(i).id);
    return out;
  }
  int headers() const {
    int n = 0;
    const DeckBuilderList* l = s->list(DeckBuilder::POOL);
    for (int i = 0; i < l->row_count(); ++i) n += l->is_header(i);
    return n;
  }
  bool only(bool monsters) const {
    for (const auto& id : ids())
      if (db->get_card(id)->is_monster() != monsters) return false;
    // An empty pool answers false; the loop above would otherwise pass it without looking at a
    // single card.
    return !ids().empty();
  }
  DeckBuilder* s = nullptr;
  CardPoolFilter* f = nullptr;
};

TEST_F(PoolFilterTest, ChipsNarrowByCategoryAndDropTheHeaders) {
  start();
  EXPECT_EQ(ids().size(), 30u);
  EXPECT_EQ(headers(), 6);
  EXPECT_TRUE(f->chips()[0]->is_pressed());
  // Reading the sounds here clears those of the opening, so the next call returns just the chip's
  // own.
  sounds();
  f->chips()[5]->press();  // MÁGICAS
  frames();
  EXPECT_EQ(sounds(), Strings{"accept"});
  EXPECT_EQ(f->category(), "spell");
  EXPECT_EQ(ids(), (Strings{"90000007", "90000008"}));
  EXPECT_EQ(headers(), 0);
  EXPECT_FALSE(f->chips()[0]->is_pressed());
  EXPECT_TRUE(f->chips()[5]->is_pressed());
  EXPECT_EQ(s->list(DeckBuilder::POOL)->selected(), 0);
  EXPECT_EQ(s->shown()->id, "90000007");
  f->set_category("all");
  // Writing through adv() changes just the stored criteria, so refresh_pool() has to follow.
  // set_category(), set_field() and set_search() need no such call.
  f->adv().sort_key = "name";
  s->refresh_pool();
  EXPECT_EQ(headers(), 0) << "a sort other than the category drops the headers";
  EXPECT_EQ(db->get_card(ids().front())->card_name(), "Brasa Menor");
}

TEST_F(PoolFilterTest, TheSearchIsTrimmedAndIgnoresCase) {
  start();
  f->search_field()->set_text("  NEGACIÓN ");
  // The query is kept as typed, blanks included; trimming and ignoring case belong to the
  // matching.
  EXPECT_EQ(f->search_text(), "  NEGACIÓN ");
  EXPECT_EQ(ids(), Strings{"90000010"});
  f->search_field()->set_text("SOLDADO");
  EXPECT_EQ(ids().size(), 20u);
  f->search_field()->set_text("texto de brasa");
  EXPECT_TRUE(ids().empty());
  EXPECT_EQ(s->text_label()->text(), "No hay cartas que mostrar.");
  f->adv().text_too = true;
  // This query is already in the field, so set_search() must filter again even for an unchanged
  // text, or the new text_too would not show.
  f->set_search("texto de brasa");
  EXPECT_EQ(ids(), Strings{"90000001"}) << "the card text with the switch on";
}

TEST_F(PoolFilterTest, MonsterAndSpellCriteriaAndAnEmptyRange) {
  start();
  f->set_field("atk_min", 1500);
  EXPECT_TRUE(only(true)) << "a monster criterion removes every spell and trap";
  EXPECT_EQ(f->filters_button()->text(), "FILTROS (1)");
  EXPECT_TRUE(f->summary_label()->isVisible());
  EXPECT_FALSE(f->summary_label()->text().empty());
  // -1 switches a numeric criterion off, so the next check sees the spell type alone.
  f->set_field("atk_min", -1);
  f->set_field("spell_type", static_cast<int>(SpellTrapType::NORMAL));
  // 90000007 is a spell and 90000009 a trap; 90000008, also a spell, is left out because its type
  // is another one.
  EXPECT_EQ(ids(), (Strings{"90000007", "90000009"})) << "the type applies to spells and traps";
  f->set_field("spell_type", -1);
  // Crossed limits are neither swapped nor rejected: no level is both at least 7 and at most 5, so
  // the pool empties. Each limit counts as a criterion of its own, hence the (2) below, while the
  // fields set back to -1 no longer count.
  f->set_field("level_min", 7);
  f->set_field("level_max", 5);
  EXPECT_TRUE(ids().empty());
  EXPECT_EQ(s->shown(), nullptr);
  EXPECT_EQ(s->text_label()->text(), "No hay cartas que mostrar.");
  EXPECT_EQ(f->filters_button()->text(), "FILTROS (2)");
}

TEST_F(PoolFilterTest, DescendingUnderTheCategorySortKeepsTheOrderButCounts) {
  start();
  const Strings before = ids();
  f->adv().descending = true;
  s->refresh_pool();
  EXPECT_EQ(ids(), before);
  EXPECT_EQ(f->filters_button()->text(), "FILTROS (1)");
  EXPECT_TRUE(f->summary_label()->isVisible());
  EXPECT_EQ(headers(), 6);
}

TEST_F(PoolFilterTest, NotInDeckDropsAnAddedCardAndTheDetailKeepsIt) {
  start();
  f->adv().avail = "not_in_deck";
  s->refresh_pool();
  DeckBuilderList* pool = s->list(DeckBuilder::POOL);
  // Return adds the card that is selected and shown, so both are set first.
  pool->select(pool->row_of("90000003"));
  s->show_card(db->get_card("90000003"));
  key(Qt::Key_Return);
  EXPECT_EQ(s->deck().main, Strings{"90000003"});
  EXPECT_EQ(pool->row_of("90000003"), -1) << "its row goes at once";
  EXPECT_EQ(pool->selected(), pool->nearest_card_row(0)) << "the first card row";
  EXPECT_EQ(s->shown()->id, "90000003") << "while the pool has the focus";
  s->remove_card("90000003");
  EXPECT_NE(pool->row_of("90000003"), -1) << "back when no copy is left";
}

TEST_F(PoolFilterTest, LimpiarFiltrosResetsEverythingAndReopens) {
  start();
  f->set_category("spell");
  f->search_field()->set_text("chispa");
  key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(s->dialog(), nullptr);
  // The count covers the category and the search set before the dialog opened, not just the
  // dialog's own options.
  EXPECT_EQ(f->count_label()->text(), "1 carta encontrada");
  ASSERT_EQ(f->options().size(), CardPoolFilter::OPTIONS().size());
  EXPECT_TRUE(f->options()[0]->has_focus()) << "the focus starts on the first option";
  // Rarity 0 is Común, a real criterion and not "no filter"; the card passes it, so the count
  // stays at 1.
  f->set_field("rarity", 0);
  EXPECT_EQ(f->count_label()->text(), "1 carta encontrada");
  f->options()[2]->select(3);
  emit f->options()[2]->item_selected(3);  // Nivel mínimo 3
  EXPECT_EQ(f->adv().level_min, 3);
  // A level is a monster criterion and the category is still spells, so no card can meet both.
  EXPECT_EQ(f->count_label()->text(), "0 cartas encontradas");
  s->dialog()->button("LIMPIAR FILTROS")->press();
  frames();
  // The reset replaces the dialog, so its options and count label are fetched again from f;
  // pointers kept from before would belong to the old dialog.
  ASSERT_NE(s->dialog(), nullptr) << "opened again";
  EXPECT_EQ(f->options()[2]->selected(), 0) << "every option on its default";
  EXPECT_EQ(f->count_label()->text(), "30 cartas encontradas");
  EXPECT_EQ(f->category(), "all");
  EXPECT_TRUE(f->chips()[0]->is_pressed());
  EXPECT_EQ(f->search_field()->text(), "");
  EXPECT_EQ(f->adv().active_count(), 0);
  EXPECT_EQ(ids().size(), 30u);
  EXPECT_EQ(f->filters_button()->text(), "FILTROS");
  EXPECT_FALSE(f->summary_label()->isVisible());
  // The first dialog is deleted later, as the event loop does: the new one's count and
  // options still follow every change.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(f->options().size(), CardPoolFilter::OPTIONS().size());
  ASSERT_NE(f->count_label(), nullptr);
  f->options()[2]->select(3);
  emit f->options()[2]->item_selected(3);
  EXPECT_EQ(f->count_label()->text(), trf("%d cartas encontradas", static_cast<int64_t>(ids().size())));
  // Makes sure that the level did narrow the pool; the check above would also pass with all 30
  // cards listed.
  EXPECT_LT(ids().size(), 30u);
  s->dialog()->button("LISTO")->press();
  frames();
  EXPECT_EQ(s->dialog(), nullptr);
}

TEST_F(PoolFilterTest, FiltersSurviveADeckSwitchAndResetOnEntry) {
  DeckData second;
  second.deck_name = "Otro";
  game->decks.push_back(second);
  start();
  f->set_category("trap");
  f->set_search("red");
  DeckManager::pick(*s, 1);
  frames();
  EXPECT_EQ(s->index(), 1);
  EXPECT_EQ(f->category(), "trap");
  EXPECT_EQ(ids(), Strings{"90000009"});
  // Leaving for the main menu and entering again gives a fresh filter. f still points at the
  // earlier screen's one, so the checks below go through s->filter().
  game->start(game->goto_scene(Game::MAIN_MENU));
  frames(60);
  s = open();
  EXPECT_EQ(s->filter()->category(), "all");
  EXPECT_EQ(s->filter()->search_text(), "");
}

TEST_F(PoolFilterTest, TheAdvancedSearchGallery) {
  start();
  f->set_field("atk_min", 500);
  key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(s->dialog(), nullptr);
  EXPECT_EQ(s->dialog()->title_label()->text(), tr("BÚSQUEDA AVANZADA"));
  // The options open on the criteria already in force, here the atk_min of 500 set before the
  // dialog existed.
  EXPECT_EQ(f->options()[4]->item_text(f->options()[4]->selected()), "500");
  EXPECT_EQ(f->options().back()->item_text(1), "N · " + tr("Común")) << "no badge images yet";
  grab("deck_builder_advanced_search.png");
}

TEST_F(PoolFilterTest, TheRarityOptionShowsTheBadgePictures) {
  start();
  key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(s->dialog(), nullptr);
  OptionButton* rarity = f->options().back();
  ASSERT_EQ(CardPoolFilter::OPTIONS().back().field, "rarity");
  EXPECT_TRUE(rarity->item_icon(1).isNull()) << "no pictures yet: the tag stands in";
  // The pictures are built while the dialog is open: the option takes them.
  render_rarity_badges();
  // The items are refilled in place, so the rarity pointer stays valid and the open dialog is not
  // rebuilt.
  f->update_badges();
  ASSERT_EQ(rarity->item_count(), 1 + RarityBadge::COUNT);
  EXPECT_EQ(rarity->item_text(0), tr("Todas"));
  for (int i = 1; i < rarity->item_count(); ++i) {
    // Item 0 is "Todas", so item i stands for rarity i - 1: choosing item 3 below stores rarity 2,
    // and the reopened dialog turns 2 back into item 3.
    EXPECT_EQ(rarity->item_text(i), tr(std::string(CardData::name_of(static_cast<Rarity>(i - 1))))) << i;
    EXPECT_EQ(rarity->item_icon(i).size(), RarityBadge::icon(i - 1).size()) << i;
  }
  // Chosen, the badge shows on the button too, and the filter holds the rarity.
  click(centre(rarity));
  PopupMenu* list = rarity->popup_menu();
  ASSERT_TRUE(list->is_open());
  EXPECT_FALSE(list->item_icon(3).isNull());
  grab("deck_builder_rarity_badges.png");
  list->activate(3);
  frames();
  EXPECT_EQ(f->adv().rarity, 2);
  EXPECT_FALSE(rarity->icon().isNull());
  // A dialog opened afterwards starts with the pictures and the chosen rarity.
  s->close_dialog(false);
  key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(s->dialog(), nullptr);
  EXPECT_EQ(f->options().back()->selected(), 3);
  EXPECT_FALSE(f->options().back()->item_icon(3).isNull());
  // The badge pictures are shared state that outlives the test; left in place, they would break
  // the checks for a text tag or a null icon in a test that runs afterwards.
  RarityBadge::reset();
}

}  // namespace
