/*
 * Builds the title's layers, plays their intro and turns presses into a scene change or a quit
 * question. ready() creates the children first, because _play_intro() animates three of them.
 * Afterwards input() takes the start press and unhandled_input() the cancel action. Both check
 * _started, set once Game accepts the scene request, and _question, which holds the quit layer
 * while it is open and keeps a press from starting the game.
 */
#include "menus/title_screen.h"

#include "cards/media/custom_img.h"
#include "core/account_link.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/tween.h"
#include "kit/shell_modal.h"
#include "menus/menu_modal.h"
#include "menus/quit_dialog.h"
#include "menus/title_dust.h"
#include "menus/title_emblem.h"
#include "menus/title_gold.h"
#include "menus/title_light.h"
#include "render/menu_background.h"

namespace {
constexpr double LOGO_W = 720, LOGO_H = 220;
}  // namespace

TitleScreen::TitleScreen(Node* parent) : Control(parent) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_mouse_filter(MouseFilter::Ignore);
  set_process_unhandled_input(true);
  set_process(true);
}

bool TitleScreen::is_start_press(const InputEvent& ev) {
  if (ev.is_key()) {
    if (!ev.pressed || ev.echo) return false;
    // The keypad flag is masked off, so both Enter keys compare the same with or without it.
    const int k = ev.key & ~InputEvent::KEYPAD;
    return k == Qt::Key_Return || k == Qt::Key_Enter;
  }
  return ev.is_mouse_button() && ev.pressed && ev.button == Qt::LeftButton;
}

std::string TitleScreen::next_scene(bool required, bool verified) {
  return required && !verified ? LOGIN_SCENE : MAIN_MENU_SCENE;
}

void TitleScreen::ready() {
  Game* game = Game::get();
  if (game) game->play_title_music();
  _bg = new MenuBackground(this);
  _bg->set_slot("bg_title");

  auto* glow = new TitleLight(TitleLight::Kind::Glow, this);
  // The glow covers the top 62 % of the stage, which puts its brightest point at 31 % of the
  // height.
  glow->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT * 0.62));
  auto* vignette = new TitleLight(TitleLight::Kind::Vignette, this);
  vignette->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));

  _content = new Control(this);
  _content->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  _content->set_mouse_filter(MouseFilter::Ignore);
  _emblem = new TitleEmblem(_content);
  _emblem->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  _build_column();

  _prompt = UI::label(::tr(PROMPT), 24, UI::TEXT, true);
  _prompt->set_outline(6, Color::black());
  _prompt->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  _prompt->set_mouse_filter(MouseFilter::Ignore);
  _prompt->set_rect(QRectF(0, Stage::HEIGHT - 92, Stage::WIDTH, 38));
  add_child(_prompt);

  _version = UI::label(VERSION, 18, Color::hex(0x6f6a8f));
  _version->set_alignment(Qt::AlignRight | Qt::AlignBottom);
  _version->set_mouse_filter(MouseFilter::Ignore);
  _version->set_rect(QRectF(Stage::WIDTH - 216, Stage::HEIGHT - 16 - 30, 200, 30));
  add_child(_version);

  _dust = new TitleDust(this);
  _dust->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  _dust->set_z(1);

  // Taken once the children exist; exiting() gives the capture back, so the two calls must stay
  // paired.
  if (Stage* s = stage()) s->push_capture(this, false);
  _play_intro();
}

void TitleScreen::_build_column() {
  auto* centre = new CenterContainer(_content);
  centre->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  centre->set_mouse_filter(MouseFilter::Ignore);
  auto* column = new BoxContainer(true, centre);
  column->set_separation(0);
  column->set_mouse_filter(MouseFilter::Ignore);
  const QImage logo = CustomImg::texture(LOGO_SLOT);
  if (!logo.isNull()) {
    _logo = new TextureRect(logo, column);
    _logo->set_stretch(TextureRect::Stretch::KeepAspect);
    _logo->set_custom_minimum_size(QSizeF(LOGO_W, LOGO_H));
    // With a picture, _top and _gold stay null, and without one _logo does; callers of those
    // getters must allow for it.
    return;
  }
  _top = UI::label(std::string("◆  ") + ::tr(TITLE_TOP) + "  ◆", 24, UI::GOLD_LIGHT, true);
  _top->set_outline(8, Color::hex(0x1b0f00));
  _top->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  column->add_child(_top);
  _gold = new TitleGold(TITLE_MAIN, 112, column);
  _gold->set_h_size_flags(SIZE_SHRINK_CENTER);
}

void TitleScreen::_play_intro() {
  // The intro is part of the title's look: it plays the same with reduced motion.
  _content->set_alpha(0);
  auto fade = Tween::create(_content);
  fade->alpha(_content, 1.0, 1.0);
  // The pivot is set to the centre first, so the emblem grows from 80 % in place instead of out of
  // a corner.
  _emblem->set_pivot(_emblem->rect().center());
  _emblem->set_scale(QPointF(0.8, 0.8));
  auto grow = Tween::create(_emblem);
  grow->scale(_emblem, QPointF(1, 1), 1.8).trans(Tween::Trans::Cubic).ease(Tween::Ease::Out);
  _prompt->set_alpha(0);
  auto in = Tween::create(_prompt);
  in->interval(1.4).alpha(_prompt, 1.0, 0.5);
  Label* prompt = _prompt;
  // The pulse starts only when the fade-in has ended, at 1.4 + 0.5 = 1.9 s, so two tweens never
  // drive the prompt's alpha together. One swing, down to 0.3 and back, takes 1.8 s.
  in->callback([prompt] {
    auto pulse = Tween::create(prompt);
    pulse->alpha(prompt, 0.3, 0.9).trans(Tween::Trans::Sine);
    pulse->alpha(prompt, 1.0, 0.9).trans(Tween::Trans::Sine);
    pulse->loops(0);
  });
}

void TitleScreen::exiting() {
  if (Stage* s = stage()) s->remove_capture(this);
  Control::exiting();
}

void TitleScreen::process(double dt) {
  _t += dt;
}

bool TitleScreen::input(const InputEvent& ev) {
  // Returning false while the question is open leaves Enter and clicks to its buttons.
  if (_started || _question || !is_start_press(ev)) return false;
  AccountLink* account = AccountLink::get();
  const std::string next = next_scene(account->required(), account->verified());
  Game* game = Game::get();
  // While the change into this screen still opens, the press is spent and nothing starts.
  if (!game || !game->request_scene(next)) return true;
  // Set only after the request was accepted: a refused press leaves it false, so a later press can
  // still start.
  _started = true;
  game->play_sfx("start");
  return true;
}

bool TitleScreen::unhandled_input(const InputEvent& ev) {
  Stage* s = stage();
  if (_started || !s || !s->input_map().is_action_pressed(ev, "ui_cancel")) return false;
  if (_question)
    QuitDialog::quit();  // the cancel key twice: the answer is yes
  else
    _ask_quit();
  return true;
}

void TitleScreen::_ask_quit() {
  auto* dialog = new QuitDialog();
  // Connected before the dialog is opened; with this screen as context, Qt drops the connection
  // when either object is destroyed.
  connect(dialog, &QuitDialog::close_requested, this, [this] { _close_question(); });
  // _question keeps the layer that open() returns, not the dialog itself; closing removes that
  // whole layer.
  _question = MenuModal::open(this, ::tr("SALIR"), dialog);
  if (Game* game = Game::get()) game->play_sfx("accept");
  dialog->first_focus()->grab_focus_deferred();
}

void TitleScreen::_close_question() {
  // A repeated close request ends here, so the layer is freed once and the sound plays once.
  if (!_question) return;
  // Focus is released before the layer goes, and only if it lies inside it; focus held elsewhere
  // is left alone.
  if (Stage* s = stage())
    if (Control* f = s->focused(); f && f->is_descendant_of(_question)) f->release_focus();
  _question->queue_free();
  remove_child(_question);
  // Clearing the pointer lets start presses through again and makes the next cancel ask anew
  // instead of quitting.
  _question = nullptr;
  if (Game* game = Game::get()) game->play_sfx("back");
}
