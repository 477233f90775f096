/*
 * Builds the slot row and the sticker grid once, then keeps both in step with the wheel held by
 * Game. A click handler takes a fresh copy of the wheel from _wheel, edits it, writes the whole of
 * it back through _store and calls refresh to restyle everything. The only state kept here is the
 * selected slot and the chosen pack. Buttons, stickers and ids sit in parallel vectors addressed
 * by one index, so they must be filled in the same order.
 */
#include "customize/emoji_editor.h"

#include <algorithm>

#include "core/game.h"
#include "core/profile_state.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "catalog/cosmetics.h"
#include "customize/emoji_slot_button.h"
#include "fx/sticker.h"

namespace {
constexpr Color SLOT_BG = Color(0.1f, 0.08f, 0.22f);
constexpr Color CELL_BG = Color(0.08f, 0.07f, 0.16f);
constexpr Color WHEEL_BG = Color(0.22f, 0.18f, 0.04f);
constexpr Color HOVER_BG = Color(0.2f, 0.16f, 0.4f);
constexpr Color PRESS_BG = Color(0.3f, 0.24f, 0.5f);
constexpr Color PACK_EDGE = Color::hex(0x7aa8ff);
constexpr Color LOCKED = Color(0.35f, 0.35f, 0.45f, 0.8f);

StyleBox edge(Color fill, Color border, float width) {
  return UI::box(fill, border, width, 8, 2);
}

void styles(Button* b, Color fill, Color border, float width, float hover_width) {
  b->set_style_override("normal", edge(fill, border, width));
  b->set_style_override("hover", edge(HOVER_BG, UI::GOLD_LIGHT, hover_width));
  b->set_style_override("pressed", edge(PRESS_BG, UI::GOLD_LIGHT, 3));
  b->set_style_override("focus", StyleBox());
}

Label* title(const std::string& text) {
  Label* l = UI::label(text, 16, UI::GOLD, true);
  l->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  return l;
}

// The inset is taken off both sides: a slot of 52 with inset 5 holds a 42 by 42 sticker at (5, 5),
// a cell of 38 with inset 3 one of 32 by 32.
Sticker* inset_sticker(Control* host, const std::string& id, double size, double inset) {
  auto* s = new Sticker(id, host);
  s->set_rect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
  return s;
}
}  // namespace

EmojiEditor::EmojiEditor(Node* parent) : CosmeticPreview(parent) {
  auto* centre = new CenterContainer(this);
  centre->set_anchors_preset(Preset::FullRect);
  centre->set_mouse_filter(MouseFilter::Pass);
  auto* column = new BoxContainer(true, centre);
  column->set_separation(6);
  column->set_mouse_filter(MouseFilter::Pass);
  column->add_child(title(::tr("TU RUEDA DE EMOTES")));

  auto* row = new BoxContainer(false);
  row->set_separation(6);
  row->set_alignment(BoxContainer::Align::Center);
  row->set_mouse_filter(MouseFilter::Pass);
  column->add_child(row);
  for (int i = 0; i < SLOTS; ++i) {
    auto* b = new EmojiSlotButton(row);
    b->set_custom_minimum_size(QSizeF(SLOT, SLOT));
    b->set_focus_mode(FocusMode::None);
    b->set_meta("no_touch_size", true);
    _slot_stickers.push_back(inset_sticker(b, "empty", SLOT, 5));
    connect(b, &Button::pressed, this, [this, i] { click_slot(i); });
    connect(b, &EmojiSlotButton::right_clicked, this, [this, i] { right_click_slot(i); });
    _slots.push_back(b);
  }

  _info = UI::label("", 13, Color(1, 1, 1, 0.7f));
  _info->set_wrap(true);
  _info->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  _info->set_custom_minimum_size(QSizeF(580, 0));
  column->add_child(_info);
  column->add_child(title(::tr("TODOS LOS EMOJIS")));

  auto* grid = new GridContainer(COLUMNS);
  grid->set_constant_override("h_separation", 4);
  grid->set_constant_override("v_separation", 4);
  grid->set_mouse_filter(MouseFilter::Pass);
  grid->set_h_size_flags(SIZE_SHRINK_CENTER);
  column->add_child(grid);
  for (const Record& pack : Cosmetics::EMOJIS()) {
    const std::string pack_name = ::tr(get_str(pack, "name", ""));
    for (const std::string& id : get_str_list(pack, "stickers", 6)) {
      // Taken before the push, so the index the click handler captures is the place this sticker
      // gets in _ids, _grid and _grid_stickers.
      const int i = static_cast<int>(_ids.size());
      auto* b = new Button("", grid);
      b->set_custom_minimum_size(QSizeF(CELL, CELL));
      b->set_focus_mode(FocusMode::None);
      b->set_meta("no_touch_size", true);
      b->set_tooltip(pack_name);
      Sticker* s = inset_sticker(b, id, CELL, 3);
      s->set_animated(false);
      connect(b, &Button::pressed, this, [this, i] { click_sticker(i); });
      _ids.push_back(id);
      _grid.push_back(b);
      _grid_stickers.push_back(s);
    }
  }
  // Must come last: it styles the slots and cells and writes to _info, so all of them have to
  // exist.
  refresh();
}

void EmojiEditor::set_item(const std::string& id) {
  _item = id;
  refresh();
}

// The copy has exactly SLOTS entries, padded with empty strings or cut, so callers may index it by
// any slot. An empty string means an empty slot; with no Game all eight are empty.
std::vector<std::string> EmojiEditor::_wheel() const {
  std::vector<std::string> w;
  if (Game* g = Game::get()) w = g->emoji_slots;
  w.resize(SLOTS);
  return w;
}

// Empty entries are sent too, so each sticker keeps its slot position. With no Game nothing is
// stored.
void EmojiEditor::_store(const std::vector<std::string>& wheel) {
  Game* g = Game::get();
  if (!g) return;
  Record list = Record::array();
  for (const std::string& s : wheel) list.push_back(s);
  g->set_emoji_slots(list);
  g->save_profile();
}

// The order of the tests decides: a sticker not owned is "locked" even when it belongs to the
// selected pack, and one on the wheel is "wheel" rather than "pack". An index outside the grid
// gives an empty string.
std::string EmojiEditor::grid_state(int i) const {
  if (i < 0 || i >= static_cast<int>(_ids.size())) return "";
  Game* g = Game::get();
  const std::string& id = _ids[i];
  const auto wheel = _wheel();
  if (g && !g->owns_sticker(id)) return "locked";
  if (std::find(wheel.begin(), wheel.end(), id) != wheel.end()) return "wheel";
  if (!_item.empty() && Cosmetics::pack_of(id) == _item) return "pack";
  return "owned";
}

void EmojiEditor::_style_slot(int i) {
  const bool sel = i == _selected;
  styles(_slots[i], SLOT_BG, sel ? UI::GOLD_LIGHT : UI::GOLD_DIM, sel ? 3 : 1, sel ? 3 : 2);
  // An empty slot still shows something: the "empty" sticker at a quarter of full opacity.
  const std::string id = _wheel()[i];
  Sticker* s = _slot_stickers[i];
  s->set_id(id.empty() ? "empty" : id);
  s->set_modulate(id.empty() ? Color(1, 1, 1, 0.25f) : Color::white());
}

void EmojiEditor::_style_cell(int i) {
  // The pack is tested again below instead of comparing with "pack", because grid_state answers
  // "locked" for the pack's stickers the player lacks, and those need the blue edge as well.
  const std::string st = grid_state(i);
  if (st == "wheel")
    styles(_grid[i], WHEEL_BG, UI::GOLD_LIGHT, 3, 2);
  else if (!_item.empty() && Cosmetics::pack_of(_ids[i]) == _item)
    styles(_grid[i], CELL_BG, PACK_EDGE, 2, 2);
  else
    styles(_grid[i], CELL_BG, UI::GOLD_DIM, 1, 2);
  _grid_stickers[i]->set_modulate(st == "locked" ? LOCKED : Color::white());
}

void EmojiEditor::refresh() {
  for (int i = 0; i < SLOTS; ++i) _style_slot(i);
  for (int i = 0; i < static_cast<int>(_grid.size()); ++i) _style_cell(i);
  Game* g = Game::get();
  const int n = g ? static_cast<int>(g->emoji_loadout().size()) : 0;
  _info->set_text(
      trf("Clic en un emoji para ponerlo o quitarlo · clic derecho en un hueco lo vacía · %d / %d "
          "en la rueda",
          n, SLOTS));
}

// The selection matters for placing a sticker only when the wheel is full; until then
// click_sticker takes the first empty slot.
void EmojiEditor::click_slot(int i) {
  if (i < 0 || i >= SLOTS) return;
  _selected = i;
  if (Game* g = Game::get()) g->play_sfx("move");
  refresh();
}

// The selection stays where it was; the emptied slot is simply open to the next sticker added.
void EmojiEditor::right_click_slot(int i) {
  if (i < 0 || i >= SLOTS) return;
  auto wheel = _wheel();
  wheel[i].clear();
  _store(wheel);
  if (Game* g = Game::get()) g->play_sfx("back");
  refresh();
}

void EmojiEditor::click_sticker(int i) {
  Game* g = Game::get();
  if (!g || i < 0 || i >= static_cast<int>(_ids.size())) return;
  const std::string& id = _ids[i];
  if (!g->owns_sticker(id)) {
    g->play_sfx("deny");
    const Record& pack = Cosmetics::item("emoji", Cosmetics::pack_of(id));
    // The temporary string behind c_str() lives until the whole statement ends, so the pointer
    // stays valid while the message is formatted.
    emit notify(trf("Está en el %s (%d DP)", ::tr(get_str(pack, "name", "")).c_str(),
                    static_cast<int>(get_int(pack, "price", 0, 0, 1000000))));
    return;
  }
  auto wheel = _wheel();
  // Already on the wheel means take it off. Since a sticker is placed only when this search fails,
  // a click never puts the same one in two slots.
  auto at = std::find(wheel.begin(), wheel.end(), id);
  if (at != wheel.end()) {
    at->clear();
  } else {
    auto empty = std::find(wheel.begin(), wheel.end(), std::string());
    if (empty != wheel.end()) {
      *empty = id;
      // Selecting the slot just filled means that, once the wheel is full, the next sticker
      // replaces the latest one. With slots 0 to 6 taken, a new sticker goes to slot 7 and selects
      // it; another one then overwrites slot 7 unless the player picks a different slot.
      _selected = static_cast<int>(empty - wheel.begin());
    } else {
      // Always a valid index: _selected starts at 0 and is changed only to a range-checked slot or
      // to the place of an empty one found here.
      wheel[_selected] = id;
    }
  }
  _store(wheel);
  g->play_sfx("accept");
  refresh();
}
