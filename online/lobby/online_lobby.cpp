/*
 * Builds the lobby's controls and keeps them in step with the running search, the active deck and
 * the server address in use. _set_searching and _check_deck both derive the disabled state of the
 * search, create and join buttons from _searching and _deck_ok, so either may run last. The
 * address from server_url() picks the rating that _draw_rank shows. _required is settled before
 * any control is made, since layout, focus order and address all depend on it. While _going is
 * set, going back and signing out do nothing.
 */
#include "online/lobby/online_lobby.h"

#include <QString>

#include "cards/card_db.h"
#include "cards/deck_name.h"
#include "core/account_link.h"
#include "core/game.h"
#include "core/online_standing.h"
#include "kit/juice.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/stage.h"
#include "online/account/account.h"
#include "online/lobby/lobby_texts.h"
#include "online/local/local_server.h"
#include "online/net_client.h"
#include "online/ui/icon.h"
#include "online/ui/online_ui.h"
#include "online/ui/rank_badge.h"
#include "render/menu_background.h"
#include "render/name_tag_chip.h"
#include "render/portrait.h"

int OnlineLobby::host_port = LocalServer::DEFAULT_PORT;

namespace {

constexpr double NAME_W = 380;  // the name and the deck line of the profile card

// A holder as large as the largest control it holds, also while they are hidden.
Control* keep_place(Control* c, Control* other = nullptr) {
  auto* slot = new MarginContainer();
  slot->set_margins(0, 0, 0, 0);
  slot->set_mouse_filter(Control::MouseFilter::Ignore);
  std::vector<Control*> held{c};
  if (other) held.push_back(other);
  auto follow = [slot, held] {
    QSizeF m;
    for (Control* h : held) m = m.expandedTo(h->minimum_size());
    slot->set_custom_minimum_size(m);
  };
  for (Control* h : held) {
    slot->add_child(h);
    QObject::connect(h, &Control::minimum_size_changed, slot, follow);
  }
  // The signal only reports later changes, so the first size is set by hand.
  follow();
  return slot;
}

}  // namespace

namespace {
constexpr Color VIOLET = Color::hex(0x8f7fe0);
constexpr Color STATUS = Color::hex(0xffd98a);
constexpr Color NOTE = Color::hex(0x9fe8b0);
constexpr Color WARN = Color::hex(0xffb86b);

// Gives nullptr when there is no account link or it is not an Account; callers test for that.
Account* account() {
  return dynamic_cast<Account*>(AccountLink::get());
}
}  // namespace

OnlineLobby::OnlineLobby(Node* parent) : ScreenShell(parent) {}

OnlineLobby::~OnlineLobby() {
  // Leaving closes this screen's own connections; one handed to the duel screen is the Game's.
  _discard_client();
  _discard_rank_client();
}

Control* OnlineLobby::make_backdrop(Node* parent) {
  return new MenuBackground(parent);
}

// _required must be known before _build, and every control must exist before the focus links and
// the refresh calls that write to them. _set_searching(false) runs while _deck_ok is still false,
// so it leaves the buttons disabled and takes no focus; _check_deck then enables them if the deck
// allows it, and the last line asks for the focus.
void OnlineLobby::build() {
  Game* g = Game::get();
  Account* acc = account();
  _required = acc && acc->required();
  _build();
  _link_focus();
  // The single rating older profiles kept came from the last address searched.
  if (g) OnlineStanding::settle_legacy(*g, server_url());
  _draw_rank();
  _refresh_host();
  _set_searching(false);
  _check_deck();
  _search->grab_focus_deferred();
}

// The rank panel is built before the bottom bar because the address field made there is connected
// to _draw_rank, which writes to the rank line, bar and badge.
void OnlineLobby::_build() {
  BoxContainer* column = begin_column(40, 26, 40, 14, 14);
  column->add_child(
      OnlineUI::banner(::tr("DUELO ONLINE"),
                       ::tr("Sube de rango, desafía a tus amigos y demuestra quién manda."), 46));
  auto* panels = new BoxContainer(false, column);
  panels->set_separation(18);
  Control* left = _profile_card = _build_rank_panel();
  left->set_h_size_flags(SIZE_EXPAND_FILL);
  left->set_stretch_ratio(1.45);
  panels->add_child(left);
  _friend = _build_friend_panel();
  _friend->set_h_size_flags(SIZE_EXPAND_FILL);
  panels->add_child(_friend);
  auto* spacer = new Control(column);
  spacer->set_mouse_filter(MouseFilter::Ignore);
  spacer->set_v_size_flags(SIZE_EXPAND_FILL);
  column->add_child(_build_bottom_bar());
  _host_note = UI::label("", 15, NOTE);
  _host_note->set_wrap(true);
  _host_note->set_alignment(Qt::AlignHCenter | Qt::AlignTop);
  // Wrapped labels get their width up front, so the first layout never measures them as one
  // character wide (and as tall as the screen).
  _host_note->set_custom_minimum_size(QSizeF(1160, 40));
  // The note keeps its place while it is hidden (a search), so the bar above never moves.
  _host_note_slot = keep_place(_host_note);
  column->add_child(_host_note_slot);
  Juice::fade_in(column, 0.05, 0.3);
}

Control* OnlineLobby::_build_rank_panel() {
  Game* g = Game::get();
  PanelContainer* card = OnlineUI::card(UI::GOLD);
  auto* col = new BoxContainer(true, card);
  col->set_separation(8);
  col->add_child(OnlineUI::caption(::tr("PARTIDA CLASIFICATORIA")));
  auto* row = new BoxContainer(false, col);
  row->set_separation(16);
  const std::string name = g ? g->display_name() : "";
  // The portrait gets the name's first letter in upper case, or "?" when the name is empty or
  // there is no Game.
  const std::string letter = QString::fromStdString(name).left(1).toUpper().toStdString();
  auto* portrait = new Portrait(UI::GOLD, letter.empty() ? "?" : letter, g ? g->player_slot() : "");
  portrait->set_custom_minimum_size(QSizeF(104, 104));
  portrait->set_v_size_flags(SIZE_SHRINK_CENTER);
  row->add_child(portrait);
  auto* info = new BoxContainer(true, row);
  info->set_separation(4);
  info->set_h_size_flags(SIZE_EXPAND_FILL);
  auto* name_row = new BoxContainer(false, info);
  name_row->set_separation(8);
  Label* name_label = UI::label(name, 26, UI::GOLD_LIGHT, true);
  name_label->set_clip_text(true);
  name_row->add_child(name_label);
  Control* chip = g ? NameTagChip::apply(name_label, g->my_badge(), 14) : nullptr;
  // However wide the name, it takes the room the deck line has (beside its badge chip), so
  // the card never widens and the lobby never shifts.
  OnlineUI::fit_line(name_label, NAME_W - (chip ? chip->minimum_size().width() + 8 : 0), 14);
  _deck_line = UI::label("", 16, UI::TEXT);
  _deck_line->set_wrap(true);
  _deck_line->set_custom_minimum_size(QSizeF(NAME_W, 0));
  info->add_child(_deck_line);
  _rank_line = UI::label("", 20, UI::TEXT_DIM, true);
  info->add_child(_rank_line);
  _bar = new ProgressBar(info);
  _bar->set_range(0, 1);
  _bar->set_show_percentage(false);
  _bar->set_custom_minimum_size(QSizeF(0, 12));
  _next_line = UI::label("", 15, UI::TEXT_DIM);
  info->add_child(_next_line);
  _badge = new RankBadge(row);
  _badge->set_v_size_flags(SIZE_SHRINK_CENTER);
  _status = UI::label("", 18, STATUS, true);
  _status->set_wrap(true);
  _status->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  _status->set_custom_minimum_size(QSizeF(600, 52));
  col->add_child(_status);
  _search = OnlineUI::gold_button(::tr("BUSCAR RIVAL"), 26, 12);
  _search->set_focus_mode(FocusMode::All);
  _cancel = OnlineUI::glass_button(::tr("CANCELAR"), 22, WARN, 10);
  _cancel->set_focus_mode(FocusMode::All);
  // One place for both (one shows at a time), as tall as the taller: the card keeps its size.
  col->add_child(keep_place(_search, _cancel));
  connect(_search, &Button::pressed, this, [this] { search("queue"); });
  connect(_cancel, &Button::pressed, this, [this] { cancel_search(); });
  return card;
}

Control* OnlineLobby::_build_friend_panel() {
  PanelContainer* card = OnlineUI::card(VIOLET);
  auto* col = new BoxContainer(true, card);
  col->set_separation(10);
  col->add_child(OnlineUI::caption(::tr("JUEGA CON UN AMIGO")));
  auto* head = new BoxContainer(false, col);
  head->set_separation(10);
  auto* sword = new Icon("sword", UI::GOLD_LIGHT, head);
  sword->set_custom_minimum_size(QSizeF(36, 36));
  head->add_child(UI::label(::tr("Sala privada"), 26, UI::GOLD_LIGHT, true));
  Label* text = UI::label(
      ::tr("Crea una sala y pásale el código, o escribe el código que te dieron. No afecta a "
           "tu ranking."),
      16, UI::TEXT);
  text->set_wrap(true);
  text->set_custom_minimum_size(QSizeF(400, 0));
  col->add_child(text);
  _create = OnlineUI::glass_button(::tr("CREAR SALA PRIVADA"), 20, VIOLET, 10);
  _create->set_focus_mode(FocusMode::All);
  col->add_child(_create);
  Label* or_line = UI::label(::tr("— o entra con un código —"), 15, UI::TEXT_DIM);
  or_line->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  col->add_child(or_line);
  auto* code_row = new BoxContainer(false, col);
  code_row->set_separation(10);
  OnlineUI::Field code = OnlineUI::field("key", ::tr("Código de sala"), false);
  _code = code.edit;
  // The cap limits typing only; a code can still be too short, which LobbyTexts::code_ok tests
  // for.
  _code->set_max_length(CODE_MAX);
  _code->set_focus_mode(FocusMode::All);
  code.panel->set_h_size_flags(SIZE_EXPAND_FILL);
  code_row->add_child(code.panel);
  _join = OnlineUI::glass_button(::tr("UNIRSE"), 20, VIOLET, 10);
  _join->set_focus_mode(FocusMode::All);
  code_row->add_child(_join);
  connect(_create, &Button::pressed, this, [this] { search("create"); });
  connect(_join, &Button::pressed, this, [this] { search("join"); });
  connect(_code, &LineEdit::text_submitted, this, [this] { search("join"); });
  return card;
}

Control* OnlineLobby::_build_bottom_bar() {
  auto* bar = new BoxContainer(false);
  bar->set_separation(12);
  // Without the address field (a required server) the buttons keep to the right.
  if (_required) bar->set_alignment(BoxContainer::Align::End);
  auto* addr_row = new BoxContainer(false, bar);
  addr_row->set_separation(6);
  addr_row->set_h_size_flags(SIZE_EXPAND_FILL);
  _address_panel = addr_row;
  _link_icon = new Icon("link", OnlineUI::ICON_DIM, addr_row);
  _link_icon->set_custom_minimum_size(QSizeF(30, 30));
  _link_icon->set_v_size_flags(SIZE_SHRINK_CENTER);
  _address = new LineEdit();
  _address->set_font_size_override(17);
  _address->set_h_size_flags(SIZE_EXPAND_FILL);
  _address->set_focus_mode(FocusMode::All);
  _address->set_color_override("font_color", UI::TEXT);
  _address->set_style_override("normal",
                               UI::box(OnlineUI::FIELD_BG, OnlineUI::FIELD_EDGE, 1, 8, 8));
  _address->set_style_override("focus", UI::box(OnlineUI::FIELD_BG, UI::GOLD, 2, 8, 8));
  _address->set_placeholder(LobbyTexts::DEFAULT_URL);
  addr_row->add_child(_address);
  Account* acc = account();
  // The first non-empty source wins: the account's server, then the saved "online_url" setting,
  // then the default address.
  std::string start = acc ? acc->server_url() : "";
  if (Game* g = Game::get(); start.empty() && g)
    start = get_str(g->settings.values, "online_url", "", 512);
  // The text is set before text_changed is connected, so filling the field does not trigger a
  // draw; build() makes the first one once the older rating has been settled.
  _address->set_text(start.empty() ? std::string(LobbyTexts::DEFAULT_URL) : start);
  // The rating shown is the one of the server the field names.
  connect(_address, &LineEdit::text_changed, this, [this] { _draw_rank(); });

  _host = OnlineUI::glass_button("", 16, UI::GOLD, 8);
  _host->set_focus_mode(FocusMode::All);
  _host_slot = keep_place(_host);
  bar->add_child(_host_slot);
  _ranking = OnlineUI::glass_button(::tr("RANKING"), 18, UI::GOLD, 8);
  _ranking->set_focus_mode(FocusMode::All);
  bar->add_child(_ranking);
  // The sign-out button exists only for a player who is signed in when the screen is built.
  // Otherwise _account stays nullptr, and code that uses it must check, as _link_focus does.
  if (acc && acc->logged_in()) {
    _account =
        OnlineUI::glass_button(fmt("%s  ·  %s", acc->user, ::tr("CERRAR SESIÓN")), 16, VIOLET, 8);
    _account->set_focus_mode(FocusMode::All);
    bar->add_child(_account);
    connect(_account, &Button::pressed, this, [this] { sign_out(); });
  }
  Button* back = OnlineUI::glass_button(::tr("VOLVER"), 18, VIOLET, 8);
  back->set_focus_mode(FocusMode::All);
  bar->add_child(back);
  // _link_focus fetches this button again through back_button(), so it has to be registered before
  // the focus links are made.
  set_back_button(back);
  connect(_host, &Button::pressed, this, [this] { toggle_host(); });
  connect(_ranking, &Button::pressed, this, [this] { open_ranking(); });
  connect(back, &Button::pressed, this, [this] { go_back(); });
  return bar;
}

void OnlineLobby::_link_focus() {
  // The search panel, the friend panel and the bottom bar, as they are laid out; the bottom
  // bar is reached from the search button (the server button first, RANKING when required).
  Control* below_search = _required ? static_cast<Control*>(_ranking) : _host;
  // Search and cancel share one place and only one shows at a time, so both get the same
  // neighbours.
  for (Button* b : {_search, _cancel}) {
    b->set_focus_neighbor(RIGHT, _create);
    b->set_focus_neighbor(BOTTOM, below_search);
  }
  _create->set_focus_neighbor(LEFT, _search);
  _create->set_focus_neighbor(BOTTOM, _code);
  _code->set_focus_neighbor(TOP, _create);
  _code->set_focus_neighbor(RIGHT, _join);
  _code->set_focus_neighbor(BOTTOM, _ranking);
  _join->set_focus_neighbor(LEFT, _code);
  _join->set_focus_neighbor(TOP, _create);
  _join->set_focus_neighbor(BOTTOM, _ranking);
  for (Control* c : {static_cast<Control*>(_address), static_cast<Control*>(_host),
                     static_cast<Control*>(_ranking)})
    c->set_focus_neighbor(TOP, _search);
  if (_account) _account->set_focus_neighbor(TOP, _join);
  back_button()->set_focus_neighbor(TOP, _join);
}

// An empty line means the deck can be used. The null test comes first because the validity test
// dereferences the deck, and the deck's name is read only when _deck_ok holds. _searching also
// counts for the buttons, so checking the deck during a search does not enable them.
void OnlineLobby::_check_deck() {
  Game* g = Game::get();
  const DeckData* deck = g ? g->active_deck() : nullptr;
  std::string line;
  if (!deck)
    line = ::tr("Necesitas un mazo activo para jugar online.");
  else if (!g->deck_problems(*deck).empty())
    line = ::tr("Tu mazo activo no es válido. Arréglalo en EDITAR MAZO.");
  _deck_ok = line.empty();
  _deck_line->set_text(_deck_ok ? trf("Mazo activo: %s", DeckName::shown(deck->deck_name)) : line);
  _deck_line->set_color_override("font_color", _deck_ok ? UI::TEXT : WARN);
  for (Button* b : {_search, _create, _join}) b->set_disabled(!_deck_ok || _searching);
}

// Without a Game the rating is 0, which gives the dim unrated view. This also runs on each edit of
// the address, so a half-typed address is looked up as it stands.
void OnlineLobby::_draw_rank() {
  Game* g = Game::get();
  const int r = g ? OnlineStanding::of(*g, server_url()).rating : 0;
  const LobbyTexts::RankView v = LobbyTexts::rank_view(r);
  _rank_line->set_text(v.line);
  _rank_line->set_color_override("font_color", v.line_color);
  _badge->set_rating(v.badge);
  _bar->set_value(v.bar);
  _bar->set_style_override("background", UI::box(Color(0.03f, 0.025f, 0.07f, 0.95f),
                                                 v.bar_color.with_alpha(0.5f), 1, 6, 0));
  _bar->set_style_override("fill", UI::box(v.bar_color, v.bar_color, 0, 6, 0));
  _next_line->set_text(v.next);
}

// The button text and the note follow the server's real state, not a flag of this screen, so a
// server already running when the lobby opens shows as on. The note's colour is reset as well,
// which removes the warning colour of a failed start.
void OnlineLobby::_refresh_host() {
  Game* g = Game::get();
  auto* server = g ? dynamic_cast<LocalServer*>(g->local_server) : nullptr;
  const bool on = server && server->is_running();
  _host->set_text(on ? ::tr("APAGAR MI SERVIDOR") : ::tr("ENCENDER SERVIDOR EN ESTE PC"));
  _host_note->set_text(on ? server->note() : "");
  _host_note->set_color_override("font_color", NOTE);
}

// Everything that differs between idle and searching is switched here. Visibility and disabled
// states are set before the focus is moved, because the last test reads them: search takes the
// focus back only if it is on screen and enabled. Moving the focus also keeps it off the button
// that has just been hidden.
void OnlineLobby::_set_searching(bool on) {
  _searching = on;
  _search->set_visible(!on);
  _cancel->set_visible(on);
  _ranking->set_disabled(on);
  // Fading is only the look; the panel is really blocked by the disabled buttons and the read-only
  // code field below.
  _friend->set_alpha(on ? 0.35f : 1.0f);
  for (Button* b : {_search, _create, _join}) b->set_disabled(on || !_deck_ok);
  _code->set_editable(!on);
  // During a search the button and note hide but their slots stay, so nothing moves. With a
  // required server the slots go too and take no room.
  _host->set_visible(!on && !_required);
  _host_note->set_visible(!on && !_required);
  _host_slot->set_visible(!_required);
  _host_note_slot->set_visible(!_required);
  _address_panel->set_visible(!_required);
  _address->set_editable(!on && !_required);
  if (on)
    _cancel->grab_focus_deferred();
  else if (_search->is_visible_in_tree() && !_search->is_disabled())
    _search->grab_focus_deferred();
}

std::string OnlineLobby::server_url() const {
  Account* acc = account();
  // A required server is the only one: the packaged address, whatever the field holds.
  if (_required && acc) return LobbyTexts::complete_url(acc->server_url());
  // An empty field, or one not built yet, gives the default address.
  return LobbyTexts::complete_url(_address ? _address->text() : "");
}

// Acts as a switch: a server held by the Game is stopped and freed, otherwise a new one is made.
void OnlineLobby::toggle_host() {
  Game* g = Game::get();
  if (!g || _required) return;
  sfx("accept");
  if (auto* running = dynamic_cast<LocalServer*>(g->local_server)) {
    running->stop();
    // The Game's pointer is cleared before the delete, so nothing can reach the freed server and
    // _refresh_host finds none.
    g->local_server = nullptr;
    delete running;
    _refresh_host();
    return;
  }
  auto* server = new LocalServer(*g);
  server->port = host_port;
  // The server is a child of the Game and not of this screen, so it keeps running through the duel
  // after the lobby is gone.
  g->add_child(server);
  if (!server->start()) {
    // The reason is copied before the server is deleted. It is shown after _refresh_host, which
    // would otherwise empty the note and set its normal colour again.
    const std::string why = server->note();
    delete server;
    _refresh_host();
    _host_note->set_text(why);
    _host_note->set_color_override("font_color", WARN);
    return;
  }
  // The Game learns of the server only once it has started, so local_server is not left pointing
  // at one that failed. The field then names this computer, so the next search goes to the new
  // server.
  g->local_server = server;
  _address->set_text("ws://127.0.0.1:" + std::to_string(host_port));
  _refresh_host();
}

void OnlineLobby::go_back() {
  // A match being handed over keeps its way to the duel screen.
  if (_going) return;
  sfx("cancel");
  // Only the search connection is dropped here; the ranking connection is closed by the
  // destructor.
  _discard_client();
  go_to(MENU_SCENE);
}

void OnlineLobby::sign_out() {
  Account* acc = account();
  Game* g = Game::get();
  if (!acc || !g || _going) return;
  sfx("accept");
  _discard_client();
  _discard_rank_client();
  // The task belongs to the Game because the scene change replaces this screen while it is still
  // running. The pointers are passed as arguments, which the coroutine copies into its frame, and
  // not captured, since the lambda object is gone before the task ends. The logout is awaited
  // first, so the login screen opens only after it has finished.
  g->start([](Account* a, Game* game) -> Task<> {
    co_await a->logout();
    co_await game->goto_scene(LOGIN_SCENE, Game::SceneAsk::GAME);
  }(acc, g));
}

// Returns true even when a handover makes it do nothing.
bool OnlineLobby::cancel() {
  if (!_going) go_back();
  return true;
}
