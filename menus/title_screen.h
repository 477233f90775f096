#pragma once
// TitleScreen: the game's first screen, registered under Game::TITLE. Back to front: the
// menu backdrop (slot "bg_title"), the warm glow, the vignette, the content layer (the turning
// emblem and, centred, the player's or the packaged "title_logo" picture — or, without one,
// the top line over the gold-ramped game name), the prompt and the version, and the rising
// motes in front of everything. The intro (content fade, emblem growing, prompt fading in and
// then pulsing) plays the same with or without reduced motion. Only a fresh Enter, keypad
// Enter or left-button press starts, once: it plays "start" and leads to the sign-in screen
// when an account is required and not yet verified in this run, else to the main menu; a press
// while the change into the title still opens is spent without starting. The cancel action
// asks whether to quit (the hub's quit question over the title); the cancel action again, or
// its "SALIR", quits (the program saves its files on the way out), "CANCELAR" stays.
#include <string>

#include "engine/ui/control.h"
#include "modes/play_modes.h"

class Label;
class MenuBackground;
class TextureRect;
class TitleDust;
class TitleEmblem;
class TitleGold;

class TitleScreen : public Control {
  Q_OBJECT
 public:
  static constexpr const char* MAIN_MENU_SCENE = PlayModes::HUB_SCENE;
  static constexpr const char* LOGIN_SCENE = "login_screen";
  static constexpr const char* TITLE_TOP = "DUELO DE";
  static constexpr const char* TITLE_MAIN = "ORVANDE";
  static constexpr const char* VERSION = "v0.2";
  static constexpr const char* PROMPT = "◆   PRESIONA ENTER O HAZ CLIC   ◆";
  static constexpr const char* LOGO_SLOT = "title_logo";

  explicit TitleScreen(Node* parent = nullptr);

  /// True for the presses that start the game: a fresh Enter or keypad Enter, a left click.
  static bool is_start_press(const InputEvent& ev);
  /// Where a press leads: sign-in when an account is required and not verified.
  static std::string next_scene(bool required, bool verified);

  bool started() const { return _started; }
  /// The quit question's layer while it shows, else nullptr.
  Control* quit_question() const { return _question; }
  double time() const { return _t; }
  MenuBackground* backdrop() const { return _bg; }
  Control* content() const { return _content; }
  TitleEmblem* emblem() const { return _emblem; }
  TitleGold* title_label() const { return _gold; }
  Label* top_line() const { return _top; }
  TextureRect* logo() const { return _logo; }
  TitleDust* dust() const { return _dust; }
  Label* prompt() const { return _prompt; }
  Label* version() const { return _version; }

  bool input(const InputEvent& ev) override;
  bool unhandled_input(const InputEvent& ev) override;

 protected:
  void ready() override;
  void exiting() override;
  void process(double dt) override;

 private:
  void _build_column();
  void _play_intro();
  void _ask_quit();
  void _close_question();

  bool _started = false;
  double _t = 0;
  MenuBackground* _bg = nullptr;
  Control* _content = nullptr;
  TitleEmblem* _emblem = nullptr;
  TitleGold* _gold = nullptr;
  Label* _top = nullptr;
  TextureRect* _logo = nullptr;
  TitleDust* _dust = nullptr;
  Label* _prompt = nullptr;
  Label* _version = nullptr;
  Control* _question = nullptr;
};
