/*
 * Builds the pieces that the mode screens share and carries out their refusals and duel starts. A
 * screen opens its frame with begin_panels(), fills the row it gets back and closes it with
 * end_panels(). Before a duel, deck_refused() reports an unusable deck with a sound and a toast;
 * start_duel() hands the rival to the Game. The static helpers turn rival records into stars,
 * colours and cards, and read shown texts back from the node tree.
 */
#include "mode_screen.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "kit/shell_modal.h"
#include "kit/ui_style.h"
#include "mode_screens/mode_deck_check.h"
#include "catalog/cosmetics.h"
#include "modes/story.h"
#include "render/menu_background.h"
#include "render/portrait.h"

// NaN and infinities give one star before any arithmetic, since a NaN would pass through the
// clamps into the cast. std::round takes halves away from zero: 0.5 × 5 = 2.5 gives 3 stars, while
// 0 and negative skills are raised to 1.
int ModeScreen::star_count(double skill) {
  if (!std::isfinite(skill)) return 1;
  const double n = std::round(std::clamp(skill, -10.0, 10.0) * 5);
  return static_cast<int>(std::clamp(n, 1.0, 5.0));
}

std::string ModeScreen::stars(double skill) {
  std::string s;
  for (int i = 0; i < star_count(skill); ++i) s += "★";
  return s;
}

// The leading # is dropped, so both spellings reach color_of() alike. A result with alpha 0 counts
// as no colour and gives def.
Color ModeScreen::record_color(const Record& rec, Color def) {
  std::string hex = get_str(rec, "color", "", 16);
  if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
  const QColor q = Cosmetics::color_of(hex);
  return q.alpha() == 0 ? def : Color::from_q(q);
}

namespace {
// Pre-order walk: a child's own text comes before those of its descendants. The starting node's
// own text is left out, and empty texts are kept.
void collect(const Node* n, std::vector<std::string>& out) {
  if (!n) return;
  for (Node* c : n->children()) {
    if (auto* l = dynamic_cast<Label*>(c)) out.push_back(l->text());
    if (auto* b = dynamic_cast<Button*>(c)) out.push_back(b->text());
    collect(c, out);
  }
}
}  // namespace

std::vector<std::string> ModeScreen::texts_below(const Node* n) {
  std::vector<std::string> out;
  collect(n, out);
  return out;
}

ModeScreen::ModeScreen(Node* parent) : ScreenShell(parent) {}

std::vector<std::string> ModeScreen::left_texts() const {
  return texts_below(_left_panel);
}

std::vector<std::string> ModeScreen::right_texts() const {
  return texts_below(_right_panel);
}

PanelContainer* ModeScreen::glow_panel(Node* parent, Color border, float glow) {
  auto* panel = new PanelContainer(parent);
  panel->set_style_override("panel", UI::glow_box(UI::PANEL_BG, border, border.with_alpha(glow)));
  return panel;
}

void ModeScreen::filler(Node* parent) {
  auto* spacer = new Control(parent);
  spacer->set_mouse_filter(MouseFilter::Ignore);
  spacer->set_v_size_flags(SIZE_EXPAND_FILL);
}

// Without a skill the record counts as 0.5, which shows three stars; RivalRow falls back to 0.2,
// which shows one.
BoxContainer* ModeScreen::rival_card(Node* parent, const Record& rival, Color col,
                                     const std::string& portrait, double face, int name_size) {
  BoxContainer* row = UI::row(parent, 16);
  const std::string name = get_str(rival, "name", "?", 64);
  auto* pic = new Portrait(col, Utf8::upper(Utf8::cut(name, 1)), portrait, row);
  pic->set_custom_minimum_size(QSizeF(face, face));
  pic->set_v_size_flags(SIZE_SHRINK_CENTER);
  BoxContainer* info = UI::column(row, 4);
  info->set_h_size_flags(SIZE_EXPAND_FILL);
  UI::label(info, name, name_size, UI::GOLD_LIGHT, true)->set_clip_text(true);
  if (rival.contains("title"))
    UI::label(info, Story::txt(rival["title"]), 18, col.lightened(0.3f))->set_clip_text(true);
  UI::label(info,
            ::tr("Dificultad") + ": " + stars(get_num(rival, "skill", 0.5, 0, 1)) +
                fmt("     LP: %d", get_int(rival, "lp", 8000, 1, 999999)),
            18, UI::TEXT);
  return info;
}

BoxContainer* ModeScreen::begin_panels(const std::string& title) {
  BoxContainer* content = UI::row(begin_frame(title), 24);
  content->set_v_size_flags(SIZE_EXPAND_FILL);
  return content;
}

void ModeScreen::end_panels(BoxContainer* content, const std::string& hint) {
  UI::guard_all(content);
  add_hint_row(hint, false);
}

Button* ModeScreen::add_deck_button(Node* parent, int font_size, float margin,
                                    const std::string& sound) {
  Button* decks = UI::menu_button(::tr("EDITAR MAZOS"), font_size, margin);
  // The sound is captured by value because the press comes after this reference parameter, perhaps
  // a temporary, is gone.
  connect(decks, &Button::pressed, this, [sound] {
    if (!sound.empty()) sfx(sound);
    go_to("deck_builder");
  });
  parent->add_child(decks);
  return decks;
}

// The modal is created without a parent, so the caller has to open it, as open_result() does.
ShellModal* ModeScreen::result_modal(const std::string& title, const std::string& text) {
  auto* m = new ShellModal(title, ShellModal::Look::Result);
  Label* l = UI::label(m->column(), text, 22, UI::TEXT);
  l->set_wrap(true);
  l->set_alignment(Qt::AlignHCenter);
  return m;
}

void ModeScreen::open_result(const std::string& title, const std::string& text) {
  ShellModal* m = result_modal(title, text);
  Button* ok = m->add_button(::tr("ACEPTAR"));
  connect(ok, &Button::pressed, this, [this] { close_modal(false); });
  open_modal(m);
}

Button* ModeScreen::add_column_back(Node* column, int font_size, float margin) {
  Button* back = UI::menu_button(::tr("VOLVER"), font_size, margin);
  connect(back, &Button::pressed, this, [this] { leave(); });
  column->add_child(back);
  return back;
}

Control* ModeScreen::make_backdrop(Node* parent) {
  return new MenuBackground(parent);
}

void ModeScreen::refuse(const std::string& text) {
  sfx("deny");
  show_toast(text);
}

// On true the caller must stop; the player has already been told why. The lead goes straight
// before the reason, so it brings its own spacing.
bool ModeScreen::deck_refused(const std::string& lead) {
  const std::string why = ModeDeckCheck::deck_problem();
  if (why.empty()) return false;
  refuse(lead + why);
  return true;
}

// Does not check the deck, so call deck_refused() first. Without a Game the sound still plays but
// no scene change starts.
void ModeScreen::start_duel(const Record& rival, const std::string& sound) {
  if (!sound.empty()) sfx(sound);
  Game* g = Game::get();
  if (!g) return;
  g->start(g->goto_scene(SceneRequest::duel(rival)));
}
