// The node dialogs of the expedition screen: one per pending kind, read from the run, and
// the choices that change it; a choice rebuilds the screen, which opens the next dialog of
// the node when one is pending.
#include "cards/card_data.h"
#include "cards/card_db.h"
#include "core/game.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "kit/shell_modal.h"
#include "kit/ui_style.h"
#include "mode_screens/expedition_screen.h"
#include "modes/expedition.h"

namespace {

// Walks the tree depth first and adds a button before the ones nested inside it, so the result
// follows child order. A null root adds nothing, which is how modal_buttons() gives an empty list
// when no dialog is open.
void buttons_in(const Node* n, std::vector<Button*>& out) {
  if (!n) return;
  for (Node* c : n->children()) {
    if (auto* b = dynamic_cast<Button*>(c)) out.push_back(b);
    buttons_in(c, out);
  }
}

// The type is checked before the conversion, so an entry that is not a string gives null instead
// of reaching get<std::string>(). _cards_modal() skips the null ones.
const CardData* card_of(const Record& id) {
  if (!id.is_string()) return nullptr;
  return CardDB::get().get_card(id.get<std::string>());
}
}  // namespace

std::vector<Button*> ExpeditionScreen::modal_buttons() const {
  std::vector<Button*> out;
  buttons_in(modal(), out);
  return out;
}

// Only builds the dialog: the caller then adds its choices with _option() and ends with _show(),
// which opens it.
ShellModal* ExpeditionScreen::_dialog(const std::string& kind, const std::string& title,
                                      const std::string& text) {
  _modal_kind = kind;
  auto* m = new ShellModal("", LOOK);
  BoxContainer* col = m->column();
  col->set_custom_minimum_size(QSizeF(MODAL_INNER_W, 0));
  col->set_separation(12);
  Label* heading = UI::label(title, 30, UI::GOLD_LIGHT, true);
  heading->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  col->add_child(heading);
  Label* body = UI::label(text, 19, UI::TEXT);
  body->set_wrap(true);
  body->set_custom_minimum_size(QSizeF(MODAL_INNER_W, 0));
  col->add_child(body);
  return m;
}

// Buttons stack in the column in call order, so callers add the leave or skip choice last. The
// returned button does nothing until the caller connects it.
Button* ExpeditionScreen::_option(ShellModal* m, const std::string& text) {
  Button* b = UI::menu_button(text, 19, 8);
  b->set_text_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  m->column()->add_child(b);
  return b;
}

// Must come after the last _option(), since the detail line is added at the bottom of the column.
// _detail then points at this dialog's own label, whose height of 44 is reserved even while it is
// empty.
void ExpeditionScreen::_show(ShellModal* m, bool closable) {
  Label* line = UI::label("", 16, UI::TEXT_DIM);
  line->set_wrap(true);
  // Wrapped at the dialog's width from the start: a wrapped label measured narrower would
  // grow the centring layer for good.
  line->set_custom_minimum_size(QSizeF(MODAL_INNER_W, 44));
  m->column()->add_child(line);
  _detail = line;
  _closable = closable;
  open_modal(m);
}

// Does nothing while a dialog is up, so repeated calls can't stack two. An empty or unlisted kind
// matches no branch and opens nothing.
void ExpeditionScreen::_open_pending() {
  if (modal()) return;
  const Record pending = get_obj(Expedition::run(), "pending");
  const std::string kind = get_str(pending, "kind", "", 16);
  if (kind == "duel") _duel_modal(pending);
  if (kind == "event") _event_modal(pending);
  if (kind == "shop") _shop_modal(pending);
  if (kind == "rest") _rest_modal();
  if (kind == "cards") _cards_modal(pending);
  if (kind == "relic") _relic_modal(pending);
}

// Shared end of a choice that went through. The handlers here call it as their last step, because
// the rebuild replaces the dialog whose button is still being handled.
void ExpeditionScreen::_chosen(const std::string& toast) {
  sfx("accept");
  build();
  if (!toast.empty()) show_toast(toast);
}

void ExpeditionScreen::_duel_modal(const Record& pending) {
  const Record rival = Expedition::rival();
  const std::string type = get_str(pending, "type", "duel", 16);
  const char* title = type == "boss" ? "JEFE FINAL" : type == "elite" ? "DUELO DE ÉLITE" : "DUELO";
  ShellModal* m = _dialog("duel", ::tr(title), duel_text(rival, type, Expedition::player_mods()));
  connect(_option(m, ::tr("ENFRENTAR")), &Button::pressed, this, [this] { _fight(); });
  // With no rival to face the dialog would hold the player: let cancel close it.
  _show(m, rival.empty());
}

void ExpeditionScreen::_fight() {
  const Record rival = Expedition::rival();
  if (rival.empty()) {
    refuse(::tr(NO_RIVALS));
    return;
  }
  start_duel(rival, "start");
}

void ExpeditionScreen::_event_modal(const Record& pending) {
  const Record ev = Expedition::event_data(get_str(pending, "id", "", 32));
  ShellModal* m =
      _dialog("event", ::tr(get_str(ev, "title", "?", 80)), ::tr(get_str(ev, "text", "", 400)));
  const Record opts = get_arr(ev, "opts", 8);
  for (size_t i = 0; i < opts.size(); ++i) {
    // Captured by value, because opts and i are gone by the time the button is pressed;
    // event_choose() takes this position in opts.
    const int64_t opt = static_cast<int64_t>(i);
    connect(_option(m, ::tr(get_str(opts[i], "label", "?", 80))), &Button::pressed, this,
            [this, opt] {
              // Taken before event_choose() so the two states can be compared, as the answer text
              // alone doesn't tell success from refusal. If the run is still at a node with equal
              // cur and pending, the answer is a refusal; an empty run or a change in any of these
              // counts as a choice made.
              const Record before = Expedition::run();
              const std::string answer = Expedition::event_choose(opt);
              if (answer.empty()) return;
              const Record after = Expedition::run();
              const bool same = !after.empty() && get_str(after, "state", "") == "node" &&
                                get_obj(after, "cur") == get_obj(before, "cur") &&
                                get_obj(after, "pending") == get_obj(before, "pending");
              if (same) {
                show_toast(answer);  // refused: the dialog stays
                return;
              }
              _chosen(answer);
            });
  }
  _show(m, false);
}

void ExpeditionScreen::_shop_modal(const Record& pending) {
  ShellModal* m = _dialog("shop", ::tr("TIENDA"), ::tr("Tu oro") + fmt(": %d", Expedition::gold()));
  const Record stock = get_arr(pending, "stock", 16);
  for (size_t i = 0; i < stock.size(); ++i) {
    const Record& item = stock[i];
    Button* b = _option(m, stock_line(item, Expedition::price(item)));
    // Sold items stay listed but get no handler and no keyboard focus. Since i still counts them,
    // positions match the stock: with item 0 sold, the second button still buys item 1.
    if (get_bool(item, "sold", false)) {
      b->set_disabled(true);
      b->set_focus_mode(FocusMode::None);
      continue;
    }
    const int64_t at = static_cast<int64_t>(i);
    connect(b, &Button::pressed, this, [this, at] {
      // An empty reason means the purchase went through, and the rebuild then shows the new gold
      // and stock if the shop is still pending. On a refusal the dialog stays as it is.
      const std::string why = Expedition::buy(at);
      if (why.empty()) {
        _chosen();
      } else if (why == "gold") {
        refuse(::tr("No tienes suficiente oro."));
      } else if (why == "full") {
        refuse(::tr("Ya tienes todas tus vidas."));
      }
    });
  }
  connect(_option(m, ::tr("SALIR DE LA TIENDA")), &Button::pressed, this, [this] {
    Expedition::leave_shop();
    _chosen();
  });
  _show(m, true);
}

// Both calls report whether they took effect; on false nothing is rebuilt and the dialog stays
// open with both choices.
void ExpeditionScreen::_rest_modal() {
  ShellModal* m = _dialog("rest", ::tr("DESCANSO"), ::tr("Una fogata tranquila. ¿Qué haces?"));
  connect(_option(m, ::tr("DESCANSAR  (+1 vida)")), &Button::pressed, this, [this] {
    if (Expedition::rest_heal()) _chosen();
  });
  connect(_option(m, ::tr("FORJAR  (elige 1 carta rara)")), &Button::pressed, this, [this] {
    if (Expedition::rest_forge()) _chosen();
  });
  _show(m, false);
}

void ExpeditionScreen::_cards_modal(const Record& pending) {
  ShellModal* m =
      _dialog("cards", ::tr("ELIGE UNA CARTA"), ::tr("Se añade a tu mazo solo durante esta run."));
  // Keeps each button with its description until _show() has created the detail label that the
  // focus handlers write to.
  std::vector<std::pair<Button*, std::string>> lines;
  for (const Record& id : get_arr(pending, "choices", 16)) {
    const CardData* c = card_of(id);
    if (!c) continue;
    Button* b = _option(m, card_line(*c));
    // Copied because id refers into a temporary list that lives only as long as the loop, while
    // the handler runs later.
    const std::string card = id.get<std::string>();
    connect(b, &Button::pressed, this, [this, card] {
      if (Expedition::pick_card(card)) _chosen();
    });
    lines.push_back({b, c->display_text()});
  }
  connect(_option(m, ::tr("SALTAR  (+15 oro)")), &Button::pressed, this, [this] {
    Expedition::skip_reward();
    _chosen();
  });
  _show(m, false);
  for (const auto& [b, text] : lines) {
    const std::string desc = text;
    connect(b, &Control::focus_entered, this, [this, desc] {
      if (_detail) _detail->set_text(desc);
    });
    connect(b, &Control::focus_exited, this, [this] {
      if (_detail) _detail->set_text("");
    });
  }
}

// Ids that aren't strings, or that give an empty relic record, get no button. The skip button is
// added regardless, so a dialog opened as not closable still has a way out.
void ExpeditionScreen::_relic_modal(const Record& pending) {
  ShellModal* m =
      _dialog("relic", ::tr("ELIGE UNA RELIQUIA"), ::tr("Mejora todos tus duelos de esta run."));
  for (const Record& id : get_arr(pending, "choices", 8)) {
    if (!id.is_string()) continue;
    const std::string rid = id.get<std::string>();
    const Record relic = Expedition::relic(rid);
    if (relic.empty()) continue;
    connect(_option(m, ::tr(get_str(relic, "name", "?", 80)) + " — " +
                           ::tr(get_str(relic, "desc", "", 200))),
            &Button::pressed, this, [this, rid] {
              if (Expedition::pick_relic(rid)) _chosen();
            });
  }
  connect(_option(m, ::tr("SALTAR")), &Button::pressed, this, [this] {
    Expedition::skip_reward();
    _chosen();
  });
  _show(m, false);
}
