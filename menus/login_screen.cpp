/*
 * Shows the account form, checks the input locally and signs the player in or creates the account.
 * ready() builds the widgets and, if the account client already holds a sign-in, starts
 * _try_auto(); otherwise the player's submit() starts _request(). Both are coroutines that suspend
 * while the server answers and end in _done() on success, or put the refusal on the status line.
 * _busy keeps a second request from starting meanwhile. _lock_left shares the status line: while
 * it is not negative, process() rewrites that text, so code that sets another message resets it to
 * -1 first or alongside.
 */
#include "menus/login_screen.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <map>

#include "core/account_link.h"
#include "core/game.h"
#include "kit/juice.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/await.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/check_box.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "online/ui/crest.h"
#include "online/ui/icon.h"
#include "online/ui/online_ui.h"
#include "render/menu_background.h"

namespace {
constexpr const char* CONNECTING = "Conectando…";
constexpr Color TAB_ON = Color(1.25f, 1.15f, 0.8f, 1), TAB_OFF = Color(0.7f, 0.7f, 0.8f, 1);

// Holds source texts, not translated ones; err_text() translates at lookup, so the table stays
// valid after a language change. "locked" is absent because its text needs the wait.
const std::map<std::string, std::string>& ERR_TEXTS() {
  static const std::map<std::string, std::string> t = {
      {"bad_user", "Usuario no válido: 3 a 16 letras, números o _."},
      {"bad_pass", "La contraseña debe tener al menos 6 caracteres."},
      {"user_taken", "Ese usuario ya existe."},
      {"bad_login", "Usuario o contraseña incorrectos."},
      {"full", "El servidor no admite más cuentas."},
      {"ip_limit",
       "Ya hay el máximo de cuentas creadas desde esta conexión. Entra con una que ya tengas."},
      {"blocked", "Demasiados intentos desde esta conexión. Espera unos minutos."},
      {"session", "Tu sesión caducó. Inicia sesión otra vez."},
      {"offline", "No se pudo conectar con el servidor. Revisa tu internet."},
      {"no_server", "No se pudo conectar con el servidor. Revisa tu internet."},
      {"disk", "El servidor no pudo guardar tu cuenta. Inténtalo más tarde."},
  };
  return t;
}
}  // namespace

// " Ana_7 " becomes "ana_7". Going through QString lower-cases accented letters too, but
// valid_user() then refuses them.
std::string LoginScreen::normalise_user(const std::string& typed) {
  return QString::fromStdString(typed).trimmed().toLower().toStdString();
}

// Expects a name already normalised, as capitals fail. The test runs per byte, so a UTF-8 letter
// such as "ñ" is refused, and for accepted names bytes and characters are the same count.
bool LoginScreen::valid_user(const std::string& name) {
  if (name.size() < 3 || name.size() > MAX_USER) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string LoginScreen::err_text(const std::string& code, int64_t wait) {
  if (code == "locked") return trf("Demasiados intentos. Espera %d s.", std::max<int64_t>(wait, 1));
  const auto it = ERR_TEXTS().find(code);
  return it == ERR_TEXTS().end() ? code : ::tr(it->second);
}

LoginScreen::LoginScreen(Node* parent) : Control(parent) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_mouse_filter(MouseFilter::Ignore);
  set_process(true);
}

// A negative _lock_left means no countdown. The text is rewritten only when the rounded-up second
// changes: going from 5.0 to 4.98 still shows 5, while going from 4.01 to 3.99 changes it to 4. At
// zero the line is emptied and the countdown switched off.
void LoginScreen::process(double dt) {
  if (_lock_left < 0 || !_status) return;
  // The lockout's wait counts down on the status line and goes when it is over.
  const auto shown = static_cast<int64_t>(std::ceil(_lock_left - 1e-9));
  _lock_left -= dt;
  const auto now = static_cast<int64_t>(std::ceil(_lock_left - 1e-9));
  if (_lock_left <= 0) {
    _lock_left = -1;
    _status->set_text("");
  } else if (now != shown) {
    _status->set_text(err_text("locked", now));
  }
}

void LoginScreen::ready() {
  if (Game* g = Game::get()) g->play_music("menu");
  new MenuBackground(this);
  auto* centre = new CenterContainer(this);
  centre->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  centre->set_mouse_filter(MouseFilter::Ignore);
  auto* column = new BoxContainer(true, centre);
  column->set_separation(14);
  column->set_custom_minimum_size(QSizeF(580, 0));
  auto* crest = new Crest(column);
  crest->set_h_size_flags(SIZE_SHRINK_CENTER);
  column->add_child(OnlineUI::banner(::tr("TU CUENTA"), "", 50));
  _build_card(column);

  auto* chips = new BoxContainer(false, column);
  chips->set_separation(10);
  chips->set_alignment(BoxContainer::Align::Center);
  chips->add_child(OnlineUI::chip(::tr("Guardado en la nube"), Color::hex(0x6fb8ff)));
  chips->add_child(OnlineUI::chip(::tr("Ranking global"), UI::GOLD));
  chips->add_child(OnlineUI::chip(::tr("Perfil protegido"), Color::hex(0x7fe0a0)));
  _chips = chips;

  // Needs the finished card, since it writes to the main button, both tabs and the status label.
  set_mode(false);
  Juice::pop_in(_card, 0.05, 0.86, 0.28);
  Juice::fade_in(_chips, 0.25, 0.3);
  _user->grab_focus_deferred();
  // Comes after set_mode(), which would otherwise clear the connecting text that _try_auto() puts
  // on the status line.
  if (AccountLink::get()->logged_in()) start(_try_auto());
}

void LoginScreen::_build_card(BoxContainer* column) {
  PanelContainer* card = OnlineUI::card();
  column->add_child(card);
  _card = card;
  auto* col = new BoxContainer(true, card);
  col->set_separation(14);
  auto* tabs = new BoxContainer(false, col);
  tabs->set_separation(8);
  _tab_login = OnlineUI::glass_button(::tr("ENTRAR"), 20, UI::GOLD, 10);
  _tab_register = OnlineUI::glass_button(::tr("CREAR CUENTA"), 20, UI::GOLD, 10);
  for (Button* b : {_tab_login, _tab_register}) {
    b->set_h_size_flags(SIZE_EXPAND_FILL);
    b->set_focus_mode(FocusMode::None);
    tabs->add_child(b);
  }
  // A switch during a request would wipe its status text and show a mode other than the one being
  // sent, so clicks are ignored while busy.
  connect(_tab_login, &Button::pressed, this, [this] {
    if (!_busy) set_mode(false);
  });
  connect(_tab_register, &Button::pressed, this, [this] {
    if (!_busy) set_mode(true);
  });
  _build_form(col);
  _status = UI::label("", 19, Color::hex(0xffb86b), true);
  _status->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  _status->set_wrap(true);
  // The minimum height reserves a line, so a short message does not resize the card when it
  // appears.
  _status->set_custom_minimum_size(QSizeF(0, 34));
  col->add_child(_status);
}

void LoginScreen::_build_form(BoxContainer* card_col) {
  _form = new BoxContainer(true, card_col);
  _form->set_separation(10);
  _form->add_child(OnlineUI::caption(::tr("USUARIO")));
  OnlineUI::Field user = OnlineUI::field("user", ::tr("3-16: letras, números y _"), false);
  _user = user.edit;
  _user->set_max_length(MAX_USER);
  _form->add_child(user.panel);
  _form->add_child(OnlineUI::caption(::tr("CONTRASEÑA")));
  OnlineUI::Field pass = OnlineUI::field("lock", ::tr("Mínimo 6 caracteres"), true);
  _pass = pass.edit;
  _pass->set_max_length(MAX_PASSWORD);
  auto* pass_row = new BoxContainer(false, _form);
  pass_row->set_separation(8);
  pass.panel->set_h_size_flags(SIZE_EXPAND_FILL);
  pass_row->add_child(pass.panel);
  _eye = new Button("");
  _eye->set_flat(true);
  _eye->set_toggle_mode(true);
  _eye->set_focus_mode(FocusMode::None);
  _eye->set_custom_minimum_size(QSizeF(34, 30));
  _eye->set_v_size_flags(SIZE_SHRINK_CENTER);
  _eye_icon = new Icon("eye", OnlineUI::ICON_DIM, _eye);
  _eye_icon->set_rect(QRectF(6, 4, 22, 22));
  pass_row->add_child(_eye);
  connect(_eye, &BaseButton::toggled, this, [this](bool on) {
    _pass->set_secret(!on);
    _eye_icon->set_color(on ? UI::GOLD_LIGHT : OnlineUI::ICON_DIM);
  });
  // Without a Game, or without a saved choice, the box starts ticked.
  Game* g = Game::get();
  _remember = new CheckBox(::tr("Recordarme en este equipo"));
  _remember->set_font_size_override(20);
  _remember->set_color_override("font_color", Color(0.85f, 0.82f, 1.0f, 1));
  _remember->set_focus_mode(FocusMode::None);
  _remember->set_pressed(g ? get_bool(g->settings.values, "acct_remember", true) : true);
  _form->add_child(_remember);
  _main = OnlineUI::gold_button(::tr("ENTRAR"), 28, 14);
  _form->add_child(_main);
  connect(_main, &Button::pressed, this, [this] { submit(); });
  // Enter in the name field moves on to the password; Enter there submits, just like the main
  // button.
  connect(_user, &LineEdit::text_submitted, this, [this] { _pass->grab_focus(); });
  connect(_pass, &LineEdit::text_submitted, this, [this] { submit(); });
}

void LoginScreen::set_mode(bool register_mode) {
  _register_mode = register_mode;
  _main->set_text(register_mode ? ::tr("CREAR MI CUENTA") : ::tr("ENTRAR"));
  _tab_register->set_self_modulate(register_mode ? TAB_ON : TAB_OFF);
  _tab_login->set_self_modulate(register_mode ? TAB_OFF : TAB_ON);
  _status->set_text("");
  // Stops a running countdown together with the text, or process() would write the lockout message
  // back at the next second.
  _lock_left = -1;
}

void LoginScreen::_set_busy(bool on) {
  // The flag is what submit() and the tab handlers test, so Enter in the password field is ignored
  // too, not just clicks on the disabled button.
  _busy = on;
  _main->set_disabled(on);
  _tab_register->set_disabled(on);
}

// On success the form stays hidden until the hub opens. On failure it comes back with the client's
// status code as the reason, and the player signs in by hand.
Task<> LoginScreen::_try_auto() {
  _busy = true;
  _form->set_visible(false);
  _status->set_text(::tr(CONNECTING));
  AccountLink* account = AccountLink::get();
  const bool ok = co_await account->auto_login();
  _busy = false;
  if (ok) {
    _done();
    co_return;
  }
  _form->set_visible(true);
  _status->set_text(err_text(account->status()));
}

void LoginScreen::submit() {
  if (_busy) return;
  const std::string user = normalise_user(_user->text());
  if (!valid_user(user)) {
    _lock_left = -1;
    _status->set_text(err_text("bad_user"));
    return;
  }
  // Counts QString characters, not UTF-8 bytes: "ñandú" is 5 and is refused, although it takes 7
  // bytes.
  if (static_cast<int>(QString::fromStdString(_pass->text()).size()) < MIN_PASSWORD) {
    _lock_left = -1;
    _status->set_text(err_text("bad_pass"));
    return;
  }
  start(_request(user, _pass->text(), _register_mode));
}

// The strings are taken by value because the coroutine goes on after submit() has returned and its
// locals are gone. The mode is likewise fixed at the moment of submitting.
Task<> LoginScreen::_request(std::string user, std::string password, bool create) {
  _set_busy(true);
  AccountLink* account = AccountLink::get();
  const bool remember = _remember->is_pressed();
  // Handed over before the request goes out, so the client knows the choice when the sign-in
  // succeeds. The matching setting is changed in memory now and written out below only on success.
  account->set_remember(remember);
  Game* g = Game::get();
  if (g) g->settings.values["acct_remember"] = remember;
  // Ends an earlier lockout countdown, which would otherwise overwrite the connecting text.
  _lock_left = -1;
  _status->set_text(::tr(CONNECTING));
  // Two plain awaits: GCC 12 mishandles co_await inside a conditional expression.
  Record answer;
  if (create)
    answer = co_await account->register_account(user, password);
  else
    answer = co_await account->login(user, password);
  password.assign(password.size(), '\0');
  _set_busy(false);
  // An answer without "ok" counts as a refusal.
  if (get_bool(answer, "ok", false)) {
    if (g) {
      g->settings.values["acct_last_user"] = user;
      g->save_settings();
    }
    _status->set_text(create ? ::tr("¡Bienvenido!") : ::tr("Sesión iniciada"));
    _busy = true;  // nothing more to submit while the welcome shows
    co_await Await::seconds(SUCCESS_HOLD);
    _done();
    co_return;
  }
  // A missing code takes the default and an empty one is replaced below, so a refusal does not
  // leave the status line blank.
  std::string err = get_str(answer, "err", "bad_login");
  if (err.empty()) err = "bad_login";
  const int64_t wait = get_int(answer, "wait", 0, 0, 86400);
  _status->set_text(err_text(err, wait));
  // Starts from the same minimum of 1 that err_text() uses, so text and countdown agree: a wait of
  // 0 shows 1 s and clears after one second.
  if (err == "locked") _lock_left = static_cast<double>(std::max<int64_t>(wait, 1));
  // Only the password is emptied; the user name stays for the next try.
  _pass->set_text("");
}

void LoginScreen::_done() {
  if (Game* g = Game::get()) {
    g->play_sfx("accept");
    // The sign-in may end while the change into this screen still runs: it waits for it.
    g->request_scene(MAIN_MENU_SCENE, Game::SceneAsk::GAME);
  }
}
