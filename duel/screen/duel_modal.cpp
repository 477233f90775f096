/*
 * Builds one modal layer at a time over the duel screen and lets coroutines wait for its answer.
 * An opener calls `make_modal`, keeps the new token, fills the returned column and awaits `wait`;
 * a button or `cancel` goes through `answer`, which stores the result in the screen and fires
 * `_modal_done`. `wait` compares tokens to tell an answer from a replacement, then closes the
 * layer. The screen can be destroyed during any wait, so the code holds it in a QPointer and tests
 * that before touching it again.
 */
#include "duel/screen/duel_modal.h"

#include <QString>
#include <algorithm>

#include "cards/card_data.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_pile.h"
#include "duel/presentation/label_fit.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/screen/duel_extension.h"
#include "duel/screen/duel_screen.h"
#include "engine/base/translation.h"
#include "engine/ui/await.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "render/card_view.h"

namespace {

constexpr int TITLE_PX = 26, TITLE_MIN_PX = 16;
constexpr double TITLE_MAX_W = 780;  // the widest card grid

constexpr Color MODAL_FILL = Color(0.06f, 0.05f, 0.13f, 0.98f);
constexpr Color CARD_FILL = Color(0.1f, 0.08f, 0.2f, 0.6f);
constexpr Color CARD_EDGE = Color(0.3f, 0.25f, 0.45f);
constexpr Color CARD_ON = Color(0.3f, 0.21f, 0.07f, 0.9f);
constexpr double SHORT_H = 190, TALL_H = 360;

// Goes through QString so that accented letters in player names are raised too, which a
// byte-by-byte conversion of UTF-8 would miss.
std::string upper(const std::string& s) {
  return QString::fromStdString(s).toUpper().toStdString();
}

void focus_later(Control* c) {
  if (c) c->grab_focus_deferred();
}

// Builds one card of the grid. `detail` is shared by the whole grid and shows the text of the
// focused card; without `pick` the button still takes focus but a press answers nothing.
Button* card_button(DuelScreen& s, const DuelCard& c, Label* detail, bool pick) {
  auto* b = new Button("");
  b->set_custom_minimum_size(QSizeF(DuelModal::CARD_W, DuelModal::CARD_H));
  b->set_focus_mode(Control::FocusMode::All);
  const StyleBox off = UI::box(CARD_FILL, CARD_EDGE, 1, 4, 4);
  const StyleBox on = UI::box(CARD_ON, UI::GOLD, 3, 4, 4);
  b->set_style_override("normal", off);
  b->set_style_override("disabled", off);
  for (const char* n : {"hover", "pressed", "focus"}) b->set_style_override(n, on);
  auto* view = new CardView(b);
  view->set_custom_minimum_size(QSizeF(0, 0));
  view->set_rect(QRectF(4, 4, DuelModal::CARD_W - 8, DuelModal::CARD_H - 8));
  // The card picture covers most of the button, so it must let the mouse through for hover and
  // press to reach the button.
  view->set_mouse_filter(Control::MouseFilter::Ignore);
  DuelCardNode::dress(*view, c);
  const std::string line =
      c.data ? trf("%s — %s\n%s", c.title(), c.data->type_line(), c.data->display_text()) : "";
  QObject::connect(b, &Control::focus_entered, b, [detail, line] { detail->set_text(line); });
  // Hovering takes the focus, so mouse and keyboard share the one handler that fills `detail`, and
  // one card at a time is lit.
  QObject::connect(b, &Control::mouse_entered, b, [b] { b->grab_focus(); });
  // The press handler keeps the card's id by value, because the reference `c` need not outlive
  // this call.
  const CardRef uid = c.uid;
  DuelScreen* sp = &s;
  if (pick)
    QObject::connect(b, &BaseButton::pressed, b, [sp, uid] { DuelModal::answer(*sp, 0, uid); });
  return b;
}

}  // namespace

// Closes the old modal first, which wakes its waiter, and then resets the answer fields for the
// new one. Callers must read `_modal_token` and set `_modal_cancel_ok` after this call, since both
// change here.
BoxContainer* DuelModal::make_modal(DuelScreen& s, const std::string& title,
                                    const std::string& subtitle) {
  close_modal(s);
  auto* layer = new Control(&s);
  layer->set_name("DuelModal");
  layer->set_rect(QRectF(0, 0, 1280, 720));
  layer->set_z(DuelDepth::MODAL);
  // The full-screen layer stops the mouse, so clicks beside the panel do not reach the board; the
  // dim and the centring container ignore it.
  layer->set_mouse_filter(Control::MouseFilter::Stop);
  auto* dim = new ColorRect(Color(0, 0, 0, DIM), layer);
  dim->set_rect(QRectF(0, 0, 1280, 720));
  dim->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* centre = new CenterContainer(layer);
  centre->set_rect(QRectF(0, 0, 1280, 720));
  centre->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* panel = new PanelContainer(centre);
  panel->set_style_override("panel", UI::glow_box(MODAL_FILL, UI::GOLD, UI::GOLD.with_alpha(0.2f)));
  auto* col = new BoxContainer(true, panel);
  col->set_separation(12);
  // A title with a long player name ("CEMENTERIO DE …") shrinks to stay on the screen.
  auto* t = UI::label("", TITLE_PX, UI::GOLD, true);
  LabelFit::set_text(*t, title, TITLE_PX, TITLE_MIN_PX, TITLE_MAX_W);
  t->set_alignment(Qt::AlignHCenter);
  col->add_child(t);
  if (!subtitle.empty()) {
    auto* sub = UI::label(subtitle, 17, UI::TEXT);
    sub->set_alignment(Qt::AlignHCenter);
    sub->set_wrap(true);
    sub->set_custom_minimum_size(QSizeF(520, 0));
    col->add_child(sub);
  }
  s._modal = layer;
  s._modal_cancel_ok = false;
  s._modal_index = -1;
  s._modal_card = NO_CARD;
  ++s._modal_token;
  s._update_status();
  return col;
}

// Does nothing to the token when no modal is open. It leaves `_modal_index` and `_modal_card`
// alone, because `wait` closes the modal before its caller reads them.
void DuelModal::close_modal(DuelScreen& s) {
  if (s._modal) {
    // Whatever waited on the modal being closed wakes now and finds its token stale.
    ++s._modal_token;
    s._modal->set_visible(false);
    s._modal->queue_free();
    s._modal = nullptr;
    s._modal_done.fire();
  }
  s._modal_cancel_ok = false;
}

// Records the answer and wakes the waiter but leaves the layer up; closing is left to `wait`. The
// fields are written before the event fires, so the woken coroutine finds them filled.
void DuelModal::answer(DuelScreen& s, int index, CardRef card) {
  if (!s._modal) return;
  s._modal_index = index;
  s._modal_card = card;
  s._modal_done.fire();
}

bool DuelModal::cancel(DuelScreen& s) {
  if (!s._modal || !s._modal_cancel_ok) return false;
  answer(s, -1, NO_CARD);
  return true;
}

// The count is held to 1..6 columns: one card gives 126 + 24 = 150 by 190, six give 780 by 190,
// and seven keep 780 but take the taller 360 so that further rows show.
std::pair<double, double> DuelModal::grid_size(int cards) {
  const int across = std::clamp(cards, 1, COLUMNS);
  return {across * CELL + 24, cards > COLUMNS ? TALL_H : SHORT_H};
}

Task<bool> DuelModal::wait(DuelScreen& s, int token) {
  QPointer<DuelScreen> self(&s);
  co_await s._modal_done;
  // A changed token means that the modal was closed or replaced meanwhile. Returning here leaves
  // the newer modal open and its answer unread.
  if (!self || self->_modal_token != token) co_return false;
  close_modal(*self);
  self->_update_status();
  co_return true;
}

// An empty `cancel_text` leaves out the cancel button and also makes `cancel` refuse. Invalid card
// ids are skipped, though they still count towards the scroll area's size.
Task<CardRef> DuelModal::modal_cards(DuelScreen& s, std::string title, std::string subtitle,
                                     std::vector<CardRef> cards, std::string cancel_text,
                                     bool pick) {
  BoxContainer* col = make_modal(s, title, subtitle);
  const int token = s._modal_token;
  s._modal_cancel_ok = !cancel_text.empty();
  const auto [w, h] = grid_size(static_cast<int>(cards.size()));
  auto* scroll = new ScrollContainer(col);
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  scroll->set_custom_minimum_size(QSizeF(w, h));
  scroll->set_follow_focus(true);
  auto* grid = new GridContainer(COLUMNS, scroll);
  grid->set_constant_override("h_separation", 8);
  grid->set_constant_override("v_separation", 8);
  // Created before the cards because their focus handlers capture it, but added to the column
  // after the grid so that it stands below it.
  auto* detail = UI::label("", 15, UI::TEXT);
  detail->set_wrap(true);
  detail->set_custom_minimum_size(QSizeF(520, 70));
  Control* first = nullptr;
  for (CardRef c : cards) {
    if (!s.state || !s.state->valid_card(c)) continue;
    Button* b = card_button(s, s.state->card(c), detail, pick);
    grid->add_child(b);
    if (!first) first = b;
  }
  col->add_child(detail);
  if (!cancel_text.empty()) {
    Button* cb = UI::menu_button(cancel_text, 18);
    DuelScreen* sp = &s;
    QObject::connect(cb, &BaseButton::pressed, cb, [sp] { DuelModal::answer(*sp, -1, NO_CARD); });
    col->add_child(cb);
    // With no card to show, the cancel button takes the first focus.
    if (!first) first = cb;
  }
  focus_later(first);
  QPointer<DuelScreen> self(&s);
  // `_modal_card` is read after the modal has closed; a cancel has stored NO_CARD there, so both
  // ways out give the same result.
  if (!co_await wait(s, token) || !self) co_return NO_CARD;
  co_return self->_modal_card;
}

// Each button answers with its position in `labels`, so callers that test the index depend on the
// label order. A cancel stores -1.
Task<int> DuelModal::modal_buttons(DuelScreen& s, std::string title, std::string text,
                                   std::vector<std::string> labels, bool cancel_ok) {
  BoxContainer* col = make_modal(s, title, text);
  const int token = s._modal_token;
  s._modal_cancel_ok = cancel_ok;
  Control* first = nullptr;
  DuelScreen* sp = &s;
  for (size_t i = 0; i < labels.size(); ++i) {
    Button* b = UI::menu_button(labels[i], 20);
    b->set_custom_minimum_size(QSizeF(320, 0));
    b->set_name("ModalButton" + std::to_string(i));
    const int index = static_cast<int>(i);
    QObject::connect(b, &BaseButton::pressed, b,
                     [sp, index] { DuelModal::answer(*sp, index, NO_CARD); });
    col->add_child(b);
    if (!first) first = b;
  }
  focus_later(first);
  QPointer<DuelScreen> self(&s);
  if (!co_await wait(s, token) || !self) co_return -1;
  co_return self->_modal_index;
}

Task<void> DuelModal::open_pause(DuelScreen& s) {
  // Pausing is refused over another modal, so it cannot replace a decision the engine is waiting
  // for, and also once a winner is known.
  if (s._modal || !s.state || s.state->winner >= 0 || s.final_winner >= 0) co_return;
  QPointer<DuelScreen> self(&s);
  // Named locals only: temporaries inside a co_await expression are not safe with g++ 12.
  std::vector<std::string> first = {::tr("CONTINUAR"), ::tr("RENDIRSE")};
  std::string t1 = ::tr("PAUSA"), x1 = ::tr("El duelo sigue esperando.");
  const int a = co_await modal_buttons(s, t1, x1, first);
  // Index 1 is the surrender row; continuing, cancelling and being replaced all end here.
  if (!self || a != 1) co_return;
  std::vector<std::string> second = {::tr("SÍ, RENDIRME"), ::tr("NO, SEGUIR")};
  std::string t2 = ::tr("¿RENDIRSE?"), x2 = ::tr("Contará como una derrota.");
  const int b = co_await modal_buttons(*self, t2, x2, second);
  // Index 0 is the confirming row. The state is tested again because the duel may have ended while
  // the question was open.
  if (!self || b != 0 || !self->state || self->state->winner >= 0) co_return;
  if (DuelExtension* extension = self->extension) {
    // Online: sent at once (the engine may be waiting for the peer) and settled as a loss.
    co_await extension->surrender(*self);
    co_return;
  }
  co_await self->state->surrender(0);
  // Offline, the engine's run returns and the screen hands over the end as usual.
}

// Graveyard and banished lists are copied back to front, so the last card added comes first; the
// extra deck keeps its order. The rival's extra deck and both main decks give an empty title,
// which keeps their contents hidden.
std::pair<std::string, std::vector<CardRef>> DuelModal::pile_view(const DuelScreen& s, int side,
                                                                  const std::string& kind) {
  if (!s.state || side < 0 || side > 1) return {"", {}};
  const Half& h = s.state->sides[static_cast<size_t>(side)];
  const std::string who = upper(s.state->name_of(side));
  if (kind == "grave") return {trf("CEMENTERIO DE %s", who), {h.grave.rbegin(), h.grave.rend()}};
  if (kind == "banished")
    return {trf("DESTERRADAS DE %s", who), {h.banished.rbegin(), h.banished.rend()}};
  if (kind == "extra" && side == 0) return {::tr("TU EXTRA DECK"), h.extra};
  return {"", {}};
}

Task<void> DuelModal::on_pile_pressed(DuelScreen& s, DuelPile* pile) {
  // A board pick must not be interrupted by a viewer, and an open modal must not be replaced by
  // one.
  if (!pile || s._modal || s.mode == "pick") co_return;
  auto [title, cards] = pile_view(s, pile->owner_id(), pile->kind());
  // An empty title is passed over silently, while a viewable pile without cards gets a toast.
  if (title.empty()) co_return;
  if (cards.empty()) {
    DuelVisuals::toast_msg(s, ::tr("Está vacío"), DuelScreen::TOAST_DEFAULT);
    co_return;
  }
  std::string none, close = ::tr("CERRAR");
  co_await modal_cards(s, title, none, cards, close, false);
}
