/*
 * Shows the account's mail as a list beside the selected message, and lets the player claim its
 * gift or delete it. Every change goes through a full rebuild: the old widget tree is dropped, the
 * mail is read again from the account and the selection is clamped to it. Mail notifications are
 * merged into one deferred rebuild, while selecting a row rebuilds at once. A claim in progress
 * blocks rebuilding, and its end rebuilds with whatever arrived meanwhile.
 */
#include "online/trade/mailbox_screen.h"

#include <algorithm>
#include <ctime>
#include <map>

#include "core/account_link.h"
#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/stage.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "online/account/account.h"
#include "online/trade/mail_texts.h"
#include "online/trade/trade_kit.h"
#include "render/menu_background.h"

namespace {
constexpr int MAX_CARDS = 200;
constexpr const char* CLAIM_FAILED = "No se pudo reclamar. Inténtalo otra vez.";
constexpr const char* NOT_SYNCED =
    "Hecho en el servidor; tu perfil se pondrá al día al volver a conectar.";

// Claim refusals with a text of their own; any other reads CLAIM_FAILED.
const std::map<std::string, std::string>& CLAIM_ERRORS() {
  static const std::map<std::string, std::string> t = {
      {"disk", "El servidor no pudo guardar el cambio. Inténtalo más tarde."},
      {"nocap", "No cabe: superarías el máximo de copias o de DP. Haz sitio y reclámalo después."},
      {"no_profile",
       "El servidor aún no tiene tu perfil. Espera unos segundos y vuelve a intentarlo."},
  };
  return t;
}

// A missing id gives -1, which the mark-as-read step in _build skips.
int64_t id_of(const Record& item) {
  return get_int(item, "id", -1, -1, INT64_MAX);
}
}  // namespace

bool MailboxScreen::has_gift(const Record& item) {
  return get_int(item, "dp", 0, 0, INT64_MAX) > 0 || !get_obj(item, "cards").empty();
}

// A missing "claimed" counts as not claimed, so the gift stays on offer.
bool MailboxScreen::gift_pending(const Record& item) {
  return has_gift(item) && !get_bool(item, "claimed", false);
}

// The dot stays on a message already read while its gift is unclaimed; the spaces stand in for it
// on other rows.
std::string MailboxScreen::row_text(const Record& item) {
  const bool mark = !get_bool(item, "read", false) || gift_pending(item);
  return (mark ? "● " : "   ") + MailTexts::title(item);
}

// The pending gift is tested first, so an unread message with a gift gets PENDING and not the
// unread colour.
Color MailboxScreen::row_color(const Record& item) {
  if (gift_pending(item)) return PENDING;
  if (!get_bool(item, "read", false)) return UI::GOLD_LIGHT;
  return UI::TEXT_DIM;
}

// The day is taken in UTC, so it doesn't depend on the player's time zone. tm_mon counts from 0
// and tm_year from 1900: a ts of 86400 gives 02/01/1970, and a negative one is shown as
// 01/01/1970.
std::string MailboxScreen::date_text(int64_t ts) {
  const std::time_t t = static_cast<std::time_t>(std::max<int64_t>(0, ts));
  std::tm utc{};
  gmtime_r(&t, &utc);
  return fmt("%02d/%02d/%d", utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900);
}

// Joins cards and currency with commas: two copies of one card and dp 500 read "2× name, 500 DP".
// At most MAX_CARDS different cards are listed, and a dp of 0 is left out.
std::string MailboxScreen::gift_text(const Record& item) {
  std::vector<std::string> parts;
  const Record cards = get_obj(item, "cards");
  int n = 0;
  for (auto it = cards.begin(); it != cards.end() && n < MAX_CARDS; ++it, ++n)
    parts.push_back(
        fmt("%d× %s", as_int(it.value(), 0, 0, 1'000'000), TradeKit::card_name(it.key())));
  const int64_t dp = get_int(item, "dp", 0, 0, INT64_MAX);
  if (dp > 0) parts.push_back(fmt("%d DP", dp));
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out.append(", ");
    out.append(parts[i]);
  }
  return out;
}

std::string MailboxScreen::claim_err_text(const std::string& code) {
  const auto it = CLAIM_ERRORS().find(code);
  return ::tr(it == CLAIM_ERRORS().end() ? CLAIM_FAILED : it->second);
}

MailboxScreen::MailboxScreen(Node* parent) : ScreenShell(parent) {}

Control* MailboxScreen::make_backdrop(Node* parent) {
  return new MenuBackground(parent);
}

void MailboxScreen::build() {
  _build();
  AccountLink* link = AccountLink::get();
  // Connected before the refresh below, so a notification raised during that call isn't missed.
  // One that arrives during a claim is ignored because _claim rebuilds when it ends.
  _mail_conn = connect(link, &AccountLink::mail_changed, this, [this] {
    if (!_busy) _queue_build();
  });
  link->refresh_mail();
}

// The link can outlive this screen's stay in the tree, so its notifications are cut before the
// base class handles the exit.
void MailboxScreen::exiting() {
  disconnect(_mail_conn);
  Control::exiting();
}

void MailboxScreen::_queue_build() {
  // Notifications may come from inside a build (a message marked read): rebuild once, at
  // the end of the frame.
  if (_build_queued) return;
  _build_queued = true;
  FrameLoop* loop = FrameLoop::instance();
  // Without a frame loop nothing could run later, so the rebuild happens now, with the flag
  // cleared first.
  if (!loop) {
    _build_queued = false;
    _build();
    return;
  }
  loop->call_deferred(
      [this] {
        // Cleared before building, so that a notification raised by the build itself can queue the
        // next one.
        _build_queued = false;
        if (!_busy) _build();
      },
      this);
}

// These pointers refer to widgets of the dropped tree. They must be reset before each build:
// _build_list appends to _rows, and a null _claim_btn is how _build knows to link focus to the
// delete button.
void MailboxScreen::_clear_refs() {
  _rows.clear();
  _claim_btn = _delete_btn = _back = nullptr;
  _claimed = _empty = _title = _gift = _date = nullptr;
}

void MailboxScreen::_build() {
  if (_busy) return;
  ++_builds;
  if (_body) {
    remove_child(_body);
    // Freed later and not here, because select() gets here from the pressed signal of a row inside
    // this very tree.
    _body->queue_free();
  }
  _clear_refs();
  Account* acc = TradeKit::account();
  const bool signed_in = AccountLink::get()->logged_in();
  const Record mail = acc && signed_in ? acc->mail() : Record::array();
  const int n = mail.is_array() ? static_cast<int>(mail.size()) : 0;
  // Keeps the position, not the message: after deleting index 2 of three, n is 2 and the selection
  // moves to 1; after deleting index 0, it shows the message that followed.
  _sel = n == 0 ? 0 : std::clamp(_sel, 0, n - 1);

  auto* margin = new MarginContainer(this);
  margin->set_anchors_preset(Preset::FullRect);
  margin->set_margins(36, 36, 36, 52);
  margin->set_mouse_filter(MouseFilter::Ignore);
  _body = margin;
  BoxContainer* column = UI::column(margin, 14);
  TradeKit::header(::tr("BUZÓN"), column);

  BoxContainer* split = UI::row(column, 16);
  split->set_v_size_flags(SIZE_EXPAND_FILL);
  _build_list(split, mail);
  _build_detail(split, mail);

  BoxContainer* bottom = UI::row(column, 12);
  Game* g = Game::get();
  Label* hint = UI::label(bottom, g ? g->hint(::tr(HINT)) : ::tr(HINT), 18, UI::TEXT_DIM);
  hint->set_h_size_flags(SIZE_EXPAND_FILL);
  hint->set_v_size_flags(SIZE_SHRINK_CENTER);
  if (Mobile::is_mobile()) hint->set_visible(false);
  _back = UI::menu_button(::tr("VOLVER"), 20, 8);
  connect(_back, &Button::pressed, this, [this] { leave(); });
  bottom->add_child(_back);

  if (!_rows.empty()) {
    for (size_t i = 0; i < _rows.size(); ++i) {
      // Up and down wrap around the list. Adding the size before subtracting 1 keeps the unsigned
      // index from underflowing: with 3 rows, up from row 0 gives (0 + 3 - 1) % 3 = 2.
      _rows[i]->set_focus_neighbor(TOP, _rows[(i + _rows.size() - 1) % _rows.size()]);
      _rows[i]->set_focus_neighbor(BOTTOM, _rows[(i + 1) % _rows.size()]);
    }
    // Right from the list reaches the message's action, left comes back to its row.
    Button* action = _claim_btn ? _claim_btn : _delete_btn;
    if (action) {
      for (Button* r : _rows) r->set_focus_neighbor(RIGHT, action);
      action->set_focus_neighbor(LEFT, _rows[static_cast<size_t>(_sel)]);
    }
    _rows[static_cast<size_t>(_sel)]->grab_focus_deferred();
  } else {
    _back->grab_focus_deferred();
  }
  if (_to_mark >= 0 && acc) {
    // Showing a message reads it; the notification that follows rebuilds once more.
    const int64_t id = _to_mark;
    // Cleared before the call: if its notification leads to an immediate rebuild, the same id
    // isn't sent again from there.
    _to_mark = -1;
    acc->mail_read(id);
  }
}

void MailboxScreen::_build_list(Node* parent, const Record& mail) {
  PanelContainer* panel = TradeKit::panel(parent);
  panel->set_h_size_flags(SIZE_EXPAND_FILL);
  panel->set_stretch_ratio(1.0);
  auto* scroll = new ScrollContainer(panel);
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  scroll->set_follow_focus(true);
  BoxContainer* list = UI::column(scroll, 6);
  list->set_h_size_flags(SIZE_EXPAND_FILL);
  if (!AccountLink::get()->logged_in())
    _empty = UI::label(list, ::tr("Inicia sesión para usar el buzón."), 20, UI::TEXT_DIM);
  else if (mail.empty())
    _empty = UI::label(list, ::tr("No tienes mensajes."), 20, UI::TEXT_DIM);
  for (size_t i = 0; i < mail.size(); ++i) {
    const Record& item = mail[i];
    Button* row = TradeKit::row(row_text(item), row_color(item), static_cast<int>(i) == _sel);
    list->add_child(row);
    // Rows carry their index, which matches the mail they were built from; claim and delete carry
    // the message id, which still names the same message if the list shifts.
    const int index = static_cast<int>(i);
    connect(row, &Button::pressed, this, [this, index] { select(index); });
    _rows.push_back(row);
  }
}

void MailboxScreen::_build_detail(Node* parent, const Record& mail) {
  PanelContainer* panel = TradeKit::panel(parent);
  panel->set_h_size_flags(SIZE_EXPAND_FILL);
  panel->set_stretch_ratio(1.3);
  BoxContainer* col = UI::column(panel, 10);
  // With no mail _sel is 0 and the size is 0, so the panel stays empty.
  if (_sel >= static_cast<int>(mail.size())) return;
  const Record& item = mail[static_cast<size_t>(_sel)];
  _title = UI::label(col, MailTexts::title(item), 28, UI::GOLD_LIGHT, true);
  _title->set_wrap(true);
  _date = UI::label(col, date_text(get_int(item, "ts", 0, 0, INT64_MAX)), 17, UI::TEXT_DIM);
  Label* body = UI::label(col, MailTexts::body(item), 19, Color::white());
  body->set_wrap(true);
  body->set_v_size_flags(SIZE_EXPAND_FILL);
  body->set_alignment(Qt::AlignLeft | Qt::AlignTop);
  if (has_gift(item)) {
    _gift = UI::label(col, ::tr("Regalo:") + " " + gift_text(item), 19, PENDING);
    _gift->set_wrap(true);
  }
  _actions(col, item);
  // Only noted here; _build sends it once all widgets and focus links exist.
  if (!get_bool(item, "read", false)) _to_mark = id_of(item);
}

void MailboxScreen::_actions(Node* parent, const Record& item) {
  BoxContainer* row = UI::row(parent, 12);
  const int64_t id = id_of(item);
  if (gift_pending(item)) {
    _claim_btn = UI::menu_button(::tr("RECLAMAR"), 20, 8);
    connect(_claim_btn, &Button::pressed, this, [this, id] { claim(id); });
    row->add_child(_claim_btn);
    // No delete button while a gift is pending, so the player can't throw away an unclaimed gift
    // from this screen.
    return;
  }
  if (has_gift(item)) {
    _claimed = UI::label(row, ::tr("Ya reclamado"), 19, UI::TEXT_DIM);
    _claimed->set_v_size_flags(SIZE_SHRINK_CENTER);
  }
  _delete_btn = UI::menu_button(::tr("BORRAR"), 20, 8);
  connect(_delete_btn, &Button::pressed, this, [this, id] { _delete(id); });
  row->add_child(_delete_btn);
}

// During a claim the build below returns at once; the new selection then appears with the rebuild
// that ends the claim.
void MailboxScreen::select(int index) {
  _sel = index;
  sfx("accept");
  _build();
}

void MailboxScreen::_delete(int64_t id) {
  sfx("back");
  // The answer (the new list) rebuilds through mail_changed; the index stays.
  if (Account* acc = TradeKit::account(); acc && acc->logged_in()) start(acc->mail_delete(id));
}

void MailboxScreen::claim(int64_t id) {
  if (_busy) return;
  start(_claim(id));
}

// _busy keeps a second claim from starting while the answer is awaited. It must be cleared before
// the final _build, which otherwise returns without doing anything.
Task<> MailboxScreen::_claim(int64_t id) {
  _busy = true;
  show_toast(::tr("Reclamando…"));
  // Stays as the result when there is no account; "offline" has no text of its own, so the toast
  // shows CLAIM_FAILED.
  Record r = Record{{"ok", false}, {"err", "offline"}};
  if (Account* acc = TradeKit::account()) r = co_await acc->mail_claim(id);
  _busy = false;
  if (get_bool(r, "ok", false)) {
    sfx("accept");
    // A reply without "synced" counts as synced; only an explicit false shows NOT_SYNCED.
    show_toast(get_bool(r, "synced", true) ? ::tr("¡Regalo recibido!") : ::tr(NOT_SYNCED));
  } else {
    show_toast(claim_err_text(get_str(r, "err", "", 64)));
  }
  _build();
}
