// MainMenu: the top bar (heading, profile badge, DP panel) and the bottom bar (player line,
// key hint, shortcuts with the missions dot and the mailbox count).
#include <QFontMetricsF>

#include "core/account_link.h"
#include "core/game.h"
#include "kit/juice.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "menus/avatar.h"
#include "menus/coin.h"
#include "menus/hub_modes.h"
#include "menus/main_menu.h"

// The order here is the order of the buttons. Captions stay untranslated in the table and are
// translated when a button is made. The ids are matched in _build_bottom, both to open the two
// dialogs that have no scene and to remember the missions and mail buttons, so a renamed id must
// change there too.
const std::vector<MainMenu::Shortcut>& MainMenu::SHORTCUTS() {
  static const std::vector<Shortcut> t = {
      {"missions", "MISIONES [M]", "misiones", false},
      {"profile", "PERFIL [P]", "profile", false},
      {"stats", "ESTADÍSTICAS [E]", "estadisticas", false},
      {"tutorial", "CÓMO JUGAR [H]", "", false},
      {"achievements", "LOGROS [L]", "", false},
      {"market", "MERCADO", "mercado", true},
      {"mail", "BUZÓN", "buzon", true},
  };
  return t;
}

std::string MainMenu::mail_caption(int64_t unread) {
  std::string text = Mobile::clean(::tr("BUZÓN"));
  // A count of 3 appends " (3)"; zero or less leaves the bare caption.
  if (unread > 0) text += " (" + std::to_string(unread) + ")";
  return text;
}

// Works without a game as well: the name is then empty, the avatar gets "?", the accent is gold
// and the DP count is 0.
void MainMenu::_build_top(BoxContainer* column) {
  Game* g = Game::get();
  auto* top = new BoxContainer(false, column);
  top->set_separation(0);
  top->set_mouse_filter(MouseFilter::Ignore);
  auto* heading = new BoxContainer(true, top);
  heading->set_separation(4);
  // The heading takes all spare width, which pushes the badge and the DP panel to the right edge.
  heading->set_h_size_flags(SIZE_EXPAND_FILL);
  heading->set_mouse_filter(MouseFilter::Ignore);
  heading->add_child(UI::label(::tr("MENÚ PRINCIPAL"), 34, UI::GOLD, true));
  auto* rule = new ColorRect(UI::GOLD_DIM, heading);
  rule->set_custom_minimum_size(QSizeF(0, 2));
  rule->set_mouse_filter(MouseFilter::Ignore);

  // The profile badge: the avatar and the name, tinted by the player's accent.
  const std::string name = g ? g->display_name() : "";
  const Color accent = g ? Color::from_q(g->accent_color()) : UI::GOLD;
  _badge = new Button("");
  // Kept out of keyboard navigation so that the arrow keys stay in the entry list; the P key
  // reaches the same scene.
  _badge->set_focus_mode(FocusMode::None);
  _badge->set_tooltip(::tr("Ver mi perfil") + " [P]");
  _badge->set_v_size_flags(SIZE_SHRINK_CENTER);
  const StyleBox rest = UI::box(UI::PANEL_BG, accent.darkened(0.2f), 1, 14, 6);
  const StyleBox lit = UI::box(Color(0.3f, 0.21f, 0.07f, 0.95f), accent, 2, 14, 6);
  _badge->set_style_override("normal", rest);
  _badge->set_style_override("disabled", rest);
  for (const char* k : {"hover", "pressed", "focus"}) _badge->set_style_override(k, lit);
  Label* name_label = UI::label(name, 20, UI::TEXT);
  // The button's own caption is empty and the visible name is a child label, so the width is
  // worked out from the measured text. A name 100 px wide gives 180: of the extra 80, 22 are side
  // margins and 10 the gap in the row, which leaves 48 for the avatar.
  const double name_w =
      QFontMetricsF(name_label->font()).horizontalAdvance(QString::fromStdString(name));
  _badge->set_custom_minimum_size(QSizeF(name_w + 80, 44));
  auto* inner = new MarginContainer(_badge);
  inner->set_anchors_preset(Preset::FullRect);
  inner->set_margins(8, 0, 14, 0);
  // The content ignores the mouse here and in the row and label below, so hover and clicks reach
  // the badge button underneath.
  inner->set_mouse_filter(MouseFilter::Ignore);
  auto* row = new BoxContainer(false, inner);
  row->set_separation(10);
  row->set_mouse_filter(MouseFilter::Ignore);
  auto* avatar = new Avatar(name.empty() ? "?" : name, row);
  avatar->set_custom_minimum_size(QSizeF(Avatar::MIN_SIDE, Avatar::MIN_SIDE));
  avatar->set_v_size_flags(SIZE_SHRINK_CENTER);
  name_label->set_v_size_flags(SIZE_SHRINK_CENTER);
  name_label->set_mouse_filter(MouseFilter::Ignore);
  row->add_child(name_label);
  connect(_badge, &Button::pressed, this, [this] { go_or_soon("PERFIL", "profile"); });
  top->add_child(_badge);

  // The row's separation is 0, so this empty control makes the 12 px gap between the badge and the
  // DP panel.
  auto* gap = new Control(top);
  gap->set_custom_minimum_size(QSizeF(12, 0));
  gap->set_mouse_filter(MouseFilter::Ignore);
  auto* coin = new Coin();
  coin->set_custom_minimum_size(QSizeF(Coin::MIN_SIDE, Coin::MIN_SIDE));
  coin->set_v_size_flags(SIZE_SHRINK_CENTER);
  set_dp_label(UI::dp_chip(top, std::to_string(g ? g->dp() : 0), 24, coin));
}

void MainMenu::_build_bottom(BoxContainer* column) {
  Game* g = Game::get();
  AccountLink* account = AccountLink::get();
  auto* bar = new PanelContainer(column);
  bar->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 1, 4, 10));
  auto* rows = new BoxContainer(true, bar);
  rows->set_separation(8);
  auto* first = new BoxContainer(false, rows);
  first->set_separation(24);
  _player = UI::label(g ? trf("%s     Victorias: %d     Derrotas: %d", g->display_name(),
                              g->won_duels(), g->lost_duels())
                        : "",
                      20, UI::TEXT);
  first->add_child(_player);
  _hint = UI::label(g ? g->hint(::tr(HINT)) : ::tr(HINT), 18, UI::TEXT_DIM);
  _hint->set_alignment(Qt::AlignRight | Qt::AlignVCenter);
  // The hint fills what the player line leaves over and is cut when it does not fit, rather than
  // widening the bar.
  _hint->set_clip_text(true);
  _hint->set_h_size_flags(SIZE_EXPAND_FILL);
  first->add_child(_hint);

  auto* second = new BoxContainer(false, rows);
  second->set_separation(10);
  const StyleBox rest = UI::box(Color(0.1f, 0.08f, 0.2f, 0.85f), UI::GOLD_DIM, 1, 6, 4);
  const StyleBox lit = UI::box(Color(0.3f, 0.21f, 0.07f, 0.95f), UI::GOLD, 2, 6, 4);
  for (const Shortcut& s : SHORTCUTS()) {
    // Without a login these buttons are not created, so _mail stays null and the mailbox block at
    // the end is skipped.
    if (s.signed_in_only && !account->logged_in()) continue;
    auto* b = new Button(Mobile::clean(::tr(s.caption)));
    // Like the badge, the shortcuts are for the pointer only and take no focus from the list.
    b->set_focus_mode(FocusMode::None);
    b->set_custom_minimum_size(QSizeF(0, 40));
    b->set_h_size_flags(SIZE_EXPAND_FILL);
    b->set_clip_contents(true);
    b->set_font_size_override(18);
    b->set_color_override("font_color", UI::GOLD_LIGHT);
    for (const char* k : {"font_hover_color", "font_pressed_color"})
      b->set_color_override(k, Color::white());
    b->set_style_override("normal", rest);
    b->set_style_override("focus", rest);
    b->set_style_override("hover", lit);
    b->set_style_override("pressed", lit);
    Juice::button(b);
    second->add_child(b);
    _shortcuts.push_back(b);
    const Shortcut sc = s;
    connect(b, &Button::pressed, this, [this, sc] {
      // The two dialog entries are handled before go_or_soon, which would otherwise look up their
      // empty scene name.
      if (sc.id == "tutorial") return open_tutorial();
      if (sc.id == "achievements") return open_achievements();
      // Cuts the key hint: "MISIONES [M]" becomes "MISIONES". A caption without " [" such as
      // "MERCADO" stays whole, since find then returns npos and substr takes everything.
      go_or_soon(sc.caption.substr(0, sc.caption.find(" [")), sc.scene);
    });
    if (s.id == "missions") _missions = b;
    if (s.id == "mail") _mail = b;
  }
  // Read once while the bar is built; unlike the mailbox count, no signal updates the dot
  // afterwards.
  if (_missions && HubModes::missions_claimable() > 0) {
    _missions->set_text(_missions->text() + " ●");
    _missions->set_color_override("font_color", BADGE_GREEN);
  }
  if (_mail) {
    // Shows the count known so far, then connects, and only then asks for a refresh, so a change
    // reported by that refresh already finds its handler.
    _relabel_mail();
    connect(account, &AccountLink::mail_changed, this, [this] { _relabel_mail(); });
    account->refresh_mail();
  }
}

void MainMenu::_relabel_mail() {
  if (!_mail) return;
  const int64_t unread = AccountLink::get()->mail_unread();
  _mail->set_text(mail_caption(unread));
  // Sets the colour in both cases, so the green goes away again when the count falls to zero.
  _mail->set_color_override("font_color", unread > 0 ? BADGE_GREEN : UI::GOLD_LIGHT);
}
