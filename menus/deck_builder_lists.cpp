// DeckBuilder: filling the three lists, their rows and selections, the detail panel, the
// summary, problems, badge and title, and the thumbnails arriving.
#include <algorithm>
#include <map>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "core/game.h"
#include "kit/juice.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "menus/card_pool_filter.h"
#include "menus/card_thumbs.h"
#include "menus/deck_builder.h"
#include "menus/deck_builder_cats.h"
#include "menus/deck_builder_list.h"
#include "menus/deck_builder_rows.h"
#include "render/card_view.h"

// Rebuilds one list from cards in their given order. l->clear() drops selection and scroll, so
// callers note what they need beforehand and select again afterwards. Headers open wherever the
// category changes, so cards of one category must stand together or its header would repeat.
void DeckBuilder::_fill(int which, const std::vector<const CardData*>& cards, bool headers) {
  DeckBuilderList* l = _lists[which];
  l->clear();
  std::map<std::string_view, int> per_cat;
  // Totals are taken before any row is added because a header shows its count ahead of its cards.
  // They count distinct cards, not copies: three cards of one category and two of another give
  // headers with (3) and (2), seven rows in all.
  for (const CardData* c : cards) ++per_cat[DeckBuilderCats::category(*c)];
  std::string_view last;
  const auto owned = Game::get()->owned_counts();
  for (const CardData* c : cards) {
    const std::string_view cat = DeckBuilderCats::category(*c);
    if (headers && cat != last) {
      const auto& info = DeckBuilderCats::CATS[DeckBuilderCats::index_of(cat)];
      l->add_header(fmt("◆  %s  (%d)", ::tr(info.title), per_cat[cat]), Color::hex(info.rgb));
    }
    last = cat;
    const int in_deck = _deck.count(c->id);
    const std::string tip = DeckBuilderCats::limit_text(c->limit);
    if (which == POOL) {
      auto o = owned.find(c->id);
      // A card missing from the owned counts is one the player has 0 of.
      const long long n = o == owned.end() ? 0 : o->second;
      l->add_card_row(c->id, DeckBuilderRows::pool_text(*c, in_deck, n), _thumbs->icon(*c),
                      DeckBuilderRows::spent(*c, in_deck, n) ? DeckBuilderCats::SPENT : UI::TEXT,
                      tip);
    } else {
      const auto& ids = which == MAIN ? _deck.main : _deck.extra;
      // Copies are counted in this list's own ids, as a deck list has one row per distinct card:
      // three equal ids make a single row marked ×3.
      const int n = static_cast<int>(std::count(ids.begin(), ids.end(), c->id));
      l->add_card_row(c->id, DeckBuilderRows::deck_text(*c, n), _thumbs->icon(*c), UI::TEXT, tip);
    }
  }
}

// Refills the pool and selects keep again, or the first card row when keep is empty or filtered
// out. keep must not refer to an id inside the pool's rows, because _fill destroys these before
// row_of reads it; selected_id returns a copy and is fine to pass.
void DeckBuilder::refresh_pool(const std::string& keep) {
  const std::vector<const CardData*> cards = _filter->pool(_deck);
  _fill(POOL, cards, _filter->headers());
  DeckBuilderList* l = _lists[POOL];
  int at = keep.empty() ? -1 : l->row_of(keep);
  if (at < 0) at = l->nearest_card_row(0);
  l->select(at);
  _filter->update_button();
  _filter->update_count(static_cast<int>(cards.size()));
  // No card row is left after filtering, so the detail panel is emptied.
  if (at < 0) {
    show_card(nullptr);
  } else if (keep.empty() || !l->has_focus()) {
    show_card(CardDB::get().get_card(l->selected_id()));
  }
}

// Reduces a deck's ids to its distinct cards, sorted for display. Ids unknown to the card database
// are dropped, so they get no row although the sizes in the list headings still include them.
std::vector<const CardData*> DeckBuilder::_deck_cards(const std::vector<std::string>& ids) const {
  std::vector<const CardData*> out;
  for (const auto& id : ids) {
    const CardData* c = CardDB::get().get_card(id);
    if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  // _fill depends on this order to keep each category in one block under its header.
  std::sort(out.begin(), out.end(),
            [](const CardData* a, const CardData* b) { return DeckBuilderCats::less(*a, *b); });
  return out;
}

void DeckBuilder::_refill_deck_list(int which, const std::vector<std::string>& ids, bool headers) {
  DeckBuilderList* l = _lists[which];
  // Both the id and the row are read before _fill clears them. The id finds the card again if it
  // moved; the row is the fallback when its last copy is gone.
  const std::string was = l->selected_id();
  const int was_row = l->selected();
  _fill(which, _deck_cards(ids), headers);
  int at = l->row_of(was);
  // If the card at row 4 vanished, the search starts at 4, where the next row has moved up. Should
  // that now be a header, row 5 is tried first and then row 3. With nothing selected before,
  // nothing is selected now.
  if (at < 0 && was_row >= 0) at = l->nearest_card_row(was_row);
  l->select(at);
}

// Brings everything that depends on _deck up to date after a change to it. The deck lists are
// refilled, while the pool normally just gets new labels.
void DeckBuilder::refresh_deck() {
  _refill_deck_list(MAIN, _deck.main, true);
  _refill_deck_list(EXTRA, _deck.extra, false);
  _main_head->set_text(fmt("%s   %d / %d-%d", ::tr("DECK PRINCIPAL"), _deck.main.size(),
                           DeckData::MAIN_MIN, DeckData::MAIN_MAX));
  _extra_head->set_text(
      fmt("%s   %d / %d", ::tr("EXTRA DECK"), _deck.extra.size(), DeckData::EXTRA_MAX));
  // pool() takes the deck as input, so under an avail setting other than "all" the pool is
  // filtered afresh, with its selected card kept where possible.
  if (_filter->adv().avail != "all") refresh_pool(_lists[POOL]->selected_id());
  _relabel_pool();
  _update_lines();
}

// Rewrites the pool rows in place, which spares the refill and keeps scroll, selection and icons.
// Header totals need no update, since they count distinct cards and not copies in the deck. Text,
// colour and tooltip must be computed as in the POOL branch of _fill, or rows would change their
// look between a refill and a relabel.
void DeckBuilder::_relabel_pool() {
  DeckBuilderList* l = _lists[POOL];
  const auto counts = Game::get()->owned_counts();
  for (int i = 0; i < l->row_count(); ++i) {
    if (l->is_header(i)) continue;
    const CardData* c = CardDB::get().get_card(l->row(i).id);
    if (!c) continue;
    const int in_deck = _deck.count(c->id);
    auto o = counts.find(c->id);
    const long long owned = o == counts.end() ? 0 : o->second;
    l->set_row_text(i, DeckBuilderRows::pool_text(*c, in_deck, owned),
                    DeckBuilderRows::spent(*c, in_deck, owned) ? DeckBuilderCats::SPENT : UI::TEXT,
                    DeckBuilderCats::limit_text(c->limit));
  }
}

void DeckBuilder::_update_lines() {
  _summary->set_text(DeckBuilderRows::summary(_deck));
  // One list of problems decides the problems text, the badge and their shared colour, so these
  // cannot disagree.
  const std::vector<std::string> errors = Game::get()->deck_problems(_deck);
  const Color c = errors.empty() ? DeckBuilderCats::VALID : DeckBuilderCats::INVALID;
  _problems->set_text(DeckBuilderRows::problems(errors));
  _problems->set_color_override("font_color", c);
  _badge->set_text(errors.empty() ? ::tr("  VÁLIDO  ") : ::tr("  INCOMPLETO  "));
  _badge->set_color_override("font_color", c);
  _badge_panel->set_style_override("panel", UI::box(c.with_alpha(0.12f), c, 2, 14, 6));
  _update_title();
}

void DeckBuilder::_update_title() {
  const Game* g = Game::get();
  _title->set_text(::tr("EDITAR MAZO") + (_dirty ? "  *" : ""));
  const bool active = g && g->active_deck_index() == _index;
  const int count = g ? g->deck_count() : 0;
  // _index counts from 0 and is shown from 1. The max keeps the total from falling below the
  // position: index 3 with 3 stored decks reads 4/4 instead of 4/3.
  _tag->set_text(fmt("%s %d/%d%s", ::tr("MAZO"), _index + 1, std::max(count, _index + 1),
                     active ? "  ·  " + ::tr("EN USO") : std::string()));
  _tag->set_color_override("font_color", active ? UI::GOLD_LIGHT : UI::TEXT_DIM);
}

// The main and extra lists share the deck panel, so both light the same frame; _last_list still
// records which of them it was.
void DeckBuilder::_highlight(int which) {
  const bool pool = which == POOL;
  const StyleBox lit = UI::glow_box(UI::PANEL_BG, UI::GOLD, UI::GOLD.with_alpha(0.3f));
  const StyleBox dim = UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 6, 10);
  StyleBox a = pool ? lit : dim, b = pool ? dim : lit;
  // Equal margins on both boxes keep the panel contents in place when the lit frame moves from one
  // panel to the other.
  a.margin_left = a.margin_right = a.margin_top = a.margin_bottom = 10;
  b.margin_left = b.margin_right = b.margin_top = b.margin_bottom = 10;
  _pool_panel->set_style_override("panel", a);
  _deck_panel->set_style_override("panel", b);
  _last_list = which;
}

// A row is selected before the focus is taken because the focus_entered handler shows the selected
// card at once; the other way round it would look up an empty id.
void DeckBuilder::focus_list(int which, bool sound) {
  DeckBuilderList* l = _lists[which];
  if (l->selected() < 0 && l->row_count() > 0) {
    l->select(l->nearest_card_row(0));
    if (sound) sfx("move");
  }
  l->grab_focus();
}

void DeckBuilder::show_card(const CardData* c) {
  // The swap effect plays for a different card only, so showing the same card again after a
  // refresh stays still. The comparison has to come before _shown is overwritten.
  if (c != _shown && c) Juice::card_swap(_view);
  _shown = c;
  _view->set_card(c);
  if (!c) {
    _type->set_text("");
    _stats->set_text("");
    _text->set_text(::tr("No hay cartas que mostrar."));
    return;
  }
  _type->set_text(DeckBuilderRows::type_text(*c));
  _type->set_color_override("font_color", DeckBuilderCats::color_of(DeckBuilderCats::category(*c)));
  _stats->set_text(DeckBuilderRows::stats_text(*c));
  _text->set_text(c->display_text());
}

// Call this once per list, as a second call would connect every handler twice. Since select emits
// nothing, refills that restore a selection do not reach _on_selected and make no sound.
void DeckBuilder::_wire_list(int which) {
  DeckBuilderList* l = _lists[which];
  connect(l, &DeckBuilderList::row_selected, this,
          [this, which](int r) { _on_selected(which, r); });
  connect(l, &DeckBuilderList::row_activated, this,
          [this, which](int r) { _on_activated(which, r); });
  connect(l, &DeckBuilderList::row_removed, this, [this, which](int r) { _on_removed(which, r); });
  connect(l, &Control::focus_entered, this, [this, which] {
    _highlight(which);
    show_card(CardDB::get().get_card(_lists[which]->selected_id()));
  });
}

void DeckBuilder::_on_selected(int which, int row) {
  sfx("move");
  show_card(CardDB::get().get_card(_lists[which]->row(row).id));
}

void DeckBuilder::_on_activated(int which, int row) {
  // The id is copied, so it outlives the row if the list is refilled while the card is added or
  // removed.
  const std::string id = _lists[which]->row(row).id;
  if (which == POOL)
    add_card(id);
  else
    remove_card(id);
}

void DeckBuilder::_on_removed(int which, int row) {
  remove_card(_lists[which]->row(row).id);
}

// The same card can stand in the pool and in a deck list, so all lists are offered the image; one
// without the card changes nothing.
void DeckBuilder::_on_icon(const std::string& id, const QImage& img) {
  for (DeckBuilderList* l : _lists) l->set_icon(id, img);
}

// Refilling the lists asks _thumbs for every icon again. The selected pool card is passed along so
// that the rebuild does not jump to the first row.
void DeckBuilder::_rebuild_icons() {
  _filter->update_badges();
  refresh_pool(_lists[POOL]->selected_id());
  refresh_deck();
}
