#pragma once
// LoginScreen ("login_screen"): the gate in front of the hub when the server requires an
// account. Two modes (sign in, create an account) share one form: the user name (trimmed and
// lower-cased, 3-16 of a-z, 0-9 and "_"), the password (at least 6 characters, sent exactly as
// typed, kept only in its hidden field and handed to the account client — never stored,
// logged or shown unless the player turns the eye on), the remember box ("acct_remember") and
// the main button. One request runs at a time; a refusal shows its text and empties the
// password; a success stores "acct_last_user", shows its text for 0.5 s and opens the hub.
// A saved sign-in is tried first with the form hidden. There is no way back.
#include <string>

#include "engine/base/task.h"
#include "engine/ui/control.h"
#include "modes/play_modes.h"

class BoxContainer;
class Button;
class CheckBox;
class Icon;
class Label;
class LineEdit;

class LoginScreen : public Control {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "login_screen";
  static constexpr const char* MAIN_MENU_SCENE = PlayModes::HUB_SCENE;
  static constexpr int MIN_PASSWORD = 6, MAX_PASSWORD = 64, MAX_USER = 16;
  static constexpr double SUCCESS_HOLD = 0.5;

  /// The typed name as it is checked and sent: trimmed and lower-cased.
  static std::string normalise_user(const std::string& typed);
  /// 3 to 16 characters, each a-z, 0-9 or "_".
  static bool valid_user(const std::string& name);
  /// The text of an error code ("locked" with the wait, at least 1 s; an unknown code as is).
  static std::string err_text(const std::string& code, int64_t wait = 0);

  explicit LoginScreen(Node* parent = nullptr);

  /// Switches between sign-in (false) and account creation (true); clears the status.
  void set_mode(bool register_mode);
  /// Submits the form in the current mode (ignored while busy).
  void submit();
  bool register_mode() const { return _register_mode; }
  bool busy() const { return _busy; }
  LineEdit* user_field() const { return _user; }
  LineEdit* password_field() const { return _pass; }
  CheckBox* remember_box() const { return _remember; }
  Button* main_button() const { return _main; }
  Button* login_tab() const { return _tab_login; }
  Button* register_tab() const { return _tab_register; }
  Button* eye_button() const { return _eye; }
  Label* status_label() const { return _status; }
  BoxContainer* form() const { return _form; }

 protected:
  void ready() override;
  void process(double dt) override;

 private:
  void _build_card(BoxContainer* column);
  void _build_form(BoxContainer* card_col);
  Task<> _try_auto();
  Task<> _request(std::string user, std::string password, bool create);
  void _done();
  void _set_busy(bool on);

  bool _register_mode = false;
  bool _busy = false;
  LineEdit* _user = nullptr;
  LineEdit* _pass = nullptr;
  CheckBox* _remember = nullptr;
  Button* _main = nullptr;
  Button* _tab_login = nullptr;
  Button* _tab_register = nullptr;
  Button* _eye = nullptr;
  Icon* _eye_icon = nullptr;
  Label* _status = nullptr;
  BoxContainer* _form = nullptr;
  Control* _card = nullptr;
  Control* _chips = nullptr;
  double _lock_left = -1;  // seconds of a sign-in lockout still to wait (the status counts down)
};
