/*
 * Fills the options dialog's content column with the rows of one tab and connects each row to the
 * settings. build() chooses the tab; its rows are mostly made by _opt_button(), _switch(), _note()
 * and _volume_row(), which append in call order. Handlers read and write the live settings record
 * through values(), so a caption is recomputed from the record after a change. Most rows save at
 * once with store(), while the volume sliders and the full-screen toggle leave saving to others.
 * The static helpers compute captions and the next value of a cycle without changing anything.
 */
#include "menus/options_tabs.h"

#include <algorithm>
#include <QSignalBlocker>
#include <cmath>

#include "kit/access.h"
#include "core/game.h"
#include "kit/gfx.h"
#include "kit/juice.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/option_button.h"
#include "engine/ui/slider.h"
#include "engine/ui/stage.h"
#include "menus/key_rebind.h"
#include "menus/options_dialog.h"

namespace {

constexpr double NOTE_W = 740, CREDIT_W = 370;

// Needs a live Game: the pointer is dereferenced without a check.
Game& game() {
  return *Game::get();
}
// A reference to the live record, so an assignment through it takes effect in memory at once;
// store() is what saves it.
Record& values() {
  return Game::get()->settings.values;
}

void store() {
  game().save_settings();
}

// Does nothing when the game has no Access object, since the cast then gives null.
void apply_access() {
  if (auto* a = dynamic_cast<Access*>(game().access)) a->apply();
}

}  // namespace

// Source texts in Spanish; _credits() translates each part when it builds the grid.
const std::vector<OptionsTabs::CreditRow>& OptionsTabs::ICON_CREDITS() {
  static const std::vector<CreditRow> rows = {
      {"Jugar", "Espadas y círculo de runas"},
      {"Volver", "Rombos"},
      {"Duelo libre", "Espadas y círculo de runas"},
      {"Editar mazo", "Abanico de cartas"},
      {"Draft", "Cartas y enigmas"},
      {"Tienda", "Sobre de cartas y monedas"},
      {"Colección", "Carpeta de cartas"},
      {"Personalizar", "Carta pintada"},
      {"Opciones", "Engranajes y deslizadores"},
      {"Salir", "Puerta abierta a la luz"},
      {"Reto diario", "Calendario"},
      {"Historia", "Libro y castillo"},
      {"Supervivencia", "Calavera en llamas"},
      {"Liga", "Copa y laurel"},
      {"Jefe", "Calavera coronada"},
      {"Expedición", "Montañas y brújula"},
      {"Torneo", "Cuadro del torneo"},
      {"Online", "Rombos"},
  };
  return rows;
}

// The text is used as given, so callers translate it first. Every dialog button gets the same
// minimum height of 46, with no minimum width set here.
Button* OptionsTabs::dialog_button(const std::string& text, int font_size) {
  Button* b = UI::menu_button(text, font_size);
  b->set_custom_minimum_size(QSizeF(0, 46));
  return b;
}

std::string OptionsTabs::yes_no(bool on) {
  return ::tr(on ? "SÍ" : "NO");
}

std::string OptionsTabs::fullscreen_text(bool on) {
  return ::tr(on ? "PANTALLA COMPLETA: SÍ" : "PANTALLA COMPLETA: NO");
}

// Clamping first brings a damaged setting back into the cycle 0, 1, 2, 0: a stored 7 counts as 2
// and gives 0, a stored -3 counts as 0 and gives 1.
int OptionsTabs::next_quality(int stored) {
  return (std::clamp(stored, 0, 2) + 1) % 3;
}

std::string OptionsTabs::quality_caption(const Record& s) {
  return trf("CALIDAD GRÁFICA: %s", ::tr(Gfx::QUALITY_NAMES()[Gfx::quality(s)]));
}

// The notes are in the order of the quality levels, 0 to 2, and a number outside that range takes
// the nearest note.
std::string OptionsTabs::quality_note(int quality) {
  static const char* notes[] = {
      "Baja: sin partículas, destellos ni sacudidas, y el fondo del menú queda quieto. Para "
      "equipos lentos.",
      "Media: la mitad de partículas y un fondo más sencillo.", "Alta: todos los efectos."};
  return ::tr(notes[std::clamp(quality, 0, 2)]);
}

// Moves one place along the list of caps; the modulo takes the last one back to the first.
int OptionsTabs::next_fps(int stored) {
  const auto& opts = Gfx::FPS_OPTIONS();
  for (size_t i = 0; i < opts.size(); ++i)
    if (opts[i] == stored) return opts[(i + 1) % opts.size()];
  // A stored cap outside the list reads as no cap, so the next one is the first cap.
  return opts.size() > 1 ? opts[1] : 0;
}

std::string OptionsTabs::fps_caption(const Record& s) {
  const int limit = Gfx::fps_limit(s);
  return trf("LÍMITE DE FPS: %s", limit == 0 ? ::tr("SIN LÍMITE") : std::to_string(limit));
}

double OptionsTabs::next_text_scale(double stored) {
  const auto& scales = Access::TEXT_SCALES();
  // Compares with a tolerance because a stored fraction need not equal the list's value bit for
  // bit. A scale outside the list restarts at the first one.
  for (size_t i = 0; i < scales.size(); ++i)
    if (std::abs(scales[i] - stored) < 1e-6) return scales[(i + 1) % scales.size()];
  return scales.front();
}

std::string OptionsTabs::text_scale_caption(const Record& s) {
  const double scale = get_num(s, "text_scale", 1.0, 0.0, 10.0);
  // Rounding matters: 1.15 * 100 comes out just below 115 in floating point, and a plain cast
  // would show 114. The doubled percent sign prints one.
  return trf("TAMAÑO DEL TEXTO: %d%%", static_cast<int>(std::lround(scale * 100)));
}

// Cycles 0, 1, 2, 3, 0. An out-of-range value is clamped first, so 9 counts as 3 and gives 0.
int OptionsTabs::next_colorblind(int stored) {
  return (std::clamp(stored, 0, 3) + 1) % 4;
}

std::string OptionsTabs::colorblind_caption(const Record& s) {
  const int mode = static_cast<int>(get_int(s, "colorblind", 0, 0, 3));
  return trf("DALTONISMO: %s", ::tr(Access::CB_NAMES()[mode]));
}

// Only adds rows, so the column must be emptied beforehand, as select_tab() does. Any number
// without a case of its own shows the credits.
void OptionsTabs::build(int tab) {
  switch (tab) {
    case 0:
      return _sound();
    case 1:
      return _screen();
    case 2:
      return _game();
    case 3:
      return _access();
    case OptionsDialog::KEYS_TAB:
      return _d._keys->build(_d._content);
    case 5:
      return _data();
    default:
      return _credits();
  }
}

void OptionsTabs::_add(Control* c) {
  _d._content->add_child(c);
}

// A button whose caption is a function of the settings. Both functions are copied into the
// handler, because the parameters are gone when the button is pressed.
Button* OptionsTabs::_opt_button(std::function<std::string()> caption,
                                 std::function<void()> action) {
  Button* b = dialog_button("");
  b->set_text(caption());
  QObject::connect(b, &Button::pressed, b, [b, caption, action] {
    // The action must run before the caption is computed again, or the button would show the old
    // value.
    action();
    b->set_text(caption());
    game().play_sfx("move");
  });
  _add(b);
  return b;
}

// Takes text that is already translated, and returns the label so that a caller can name it or
// change its text later.
Label* OptionsTabs::_note(const std::string& text) {
  Label* l = UI::label(text, 16, UI::TEXT_DIM);
  l->set_wrap(true);
  l->set_custom_minimum_size(QSizeF(NOTE_W, 0));
  _add(l);
  return l;
}

// The caption format must hold one %s for the yes or no. A key missing from the record reads as
// def: with def true the row shows SÍ, and the first press writes false.
void OptionsTabs::_switch(const std::string& caption_fmt, const std::string& key, bool def,
                          std::function<void()> after) {
  _opt_button(
      [caption_fmt, key, def] { return trf(caption_fmt, yes_no(get_bool(values(), key, def))); },
      [key, def, after] {
        values()[key] = !get_bool(values(), key, def);
        // Runs after the new value is in the record, so a callback that reads the settings sees
        // the change. It may be empty.
        if (after) after();
        store();
      });
}

void OptionsTabs::_volume_row(const std::string& caption, const std::string& key) {
  _add(UI::label(::tr(caption), 20, UI::TEXT));
  auto* s = new Slider();
  s->set_range(0.0, 1.0, 0.05);
  // Set before the handler is connected, so showing the stored volume neither writes it back nor
  // plays a sound.
  s->set_value(game().settings.volume(key));
  s->set_custom_minimum_size(QSizeF(0, 28));
  s->set_name("volume_" + key);
  QObject::connect(s, &Slider::value_changed, s, [key](double v) {
    game().set_volume(key, v);
    // The volume is set first, so this sound lets the player hear the new effects level. The other
    // two sliders stay silent.
    if (key == "sfx") game().play_sfx("move");
  });
  _add(s);
}

void OptionsTabs::_sound() {
  _volume_row("Volumen general", "master");
  _volume_row("Música", "music");
  _volume_row("Efectos", "sfx");
  _switch("SILENCIAR AL CAMBIAR DE VENTANA: %s", "mute_unfocused", false);
  _note(
      ::tr("Si lo activas, el juego calla mientras no es la ventana activa (por ejemplo, si "
           "cambias a otro programa)."));
}

void OptionsTabs::_screen() {
  if (!Mobile::is_mobile()) {
    Stage* stage = Stage::instance();
    // Without a stage the toggle starts as off.
    const bool on = stage && stage->isFullScreen();
    Button* fs = dialog_button(fullscreen_text(on));
    fs->set_toggle_mode(true);
    // Pressed before the handler is connected, so opening the tab does not itself request a mode
    // change.
    fs->set_pressed(on);
    fs->set_name("fullscreen");
    QObject::connect(fs, &Button::toggled, fs, [fs](bool now) {
      // The caption follows the click straight away; the game's fullscreen_changed signal corrects
      // it if another mode results.
      fs->set_text(fullscreen_text(now));
      game().set_fullscreen(now);
    });
    // The mode actually reached (the platform may refuse) settles the toggle without
    // asking for the switch again.
    QObject::connect(&game(), &Game::fullscreen_changed, fs, [fs](bool now) {
      QSignalBlocker block(fs);
      fs->set_pressed(now);
      // Set by hand because the blocked toggled signal cannot update the caption.
      fs->set_text(fullscreen_text(now));
    });
    _add(fs);
  }
  // The quality cycle also refreshes the note below it.
  Button* quality = dialog_button(quality_caption(values()));
  quality->set_name("quality");
  _add(quality);
  Label* note = _note(quality_note(Gfx::quality(values())));
  QObject::connect(quality, &Button::pressed, quality, [quality, note] {
    // Steps from the level Gfx::quality() reports, the same one the caption and note use, so the
    // cycle continues from what is shown.
    values()["gfx_quality"] = next_quality(Gfx::quality(values()));
    store();
    quality->set_text(quality_caption(values()));
    note->set_text(quality_note(Gfx::quality(values())));
    game().play_sfx("move");
  });
  _opt_button([] { return fps_caption(values()); },
              [] {
                // The wide range lets an unusual stored cap reach next_fps(), which handles values
                // outside its list.
                values()["fps_limit"] =
                    next_fps(static_cast<int>(get_int(values(), "fps_limit", 0, -100000, 100000)));
                Gfx::apply();
                store();
              });
  _switch("CONTADOR DE FPS: %s", "show_fps", true, [] { game().apply_fps_counter(); });
  _switch("SINCRONIZACIÓN VERTICAL: %s", "vsync", true, [] { Gfx::apply(); });
  static const std::pair<const char*, const char*> fx[] = {
      {"EFECTOS POR ATRIBUTO Y TIPO", "fx_attr"},
      {"ENTRADA ESPECIAL DE MONSTRUOS", "fx_entrance"},
      {"ANIMACIONES DE MENÚS Y PANTALLAS", "fx_ui"},
      {"ANIMACIONES DEL DUELO", "fx_duel"},
      {"AVISO DE JUGADAS POSIBLES", "fx_playable"},
      {"BRILLO, MARCOS, TAPETES Y DESTELLOS ANIMADOS", "fx_shine"}};
  for (const auto& [caption, key] : fx) {
    // The handlers outlive this loop pass, so they need strings of their own; structured bindings
    // also cannot be captured by a lambda in standard C++ before C++20.
    const std::string cap = caption, k = key;
    // The name is translated separately and joined by a neutral pattern, so fmt is used here
    // instead of trf. These effects count as on while their key is missing.
    _opt_button([cap, k] { return fmt("%s: %s", ::tr(cap), yes_no(get_bool(values(), k, true))); },
                [k] {
                  values()[k] = !get_bool(values(), k, true);
                  store();
                });
  }
}

void OptionsTabs::_game() {
  _add(UI::label(::tr("IDIOMA"), 20, UI::TEXT));
  auto* langs = new OptionButton();
  langs->set_font_size_override(20);
  langs->set_custom_minimum_size(QSizeF(0, 42));
  langs->set_name("language");
  // The kit's dialog look: dark fill, violet edge, gold when active.
  const StyleBox rest =
      UI::box(Color(0.1f, 0.08f, 0.2f, 0.8f), Color(0.35f, 0.28f, 0.55f), 1, 3, 8);
  const StyleBox active = UI::box(Color(0.3f, 0.21f, 0.07f, 0.95f), UI::GOLD, 2, 3, 8);
  langs->set_style_override("normal", rest);
  for (const char* state : {"hover", "pressed", "focus"}) langs->set_style_override(state, active);
  langs->set_color_override("font_color", UI::TEXT);
  // Position i holds the code of list item i. The handler relies on this, so each add_item below
  // is paired with one push_back.
  std::vector<std::string> codes;
  // Spanish, the language the texts are written in, heads the list; the rest follow by code.
  std::vector<std::pair<std::string, std::string>> langs_in_order(Game::LANGS().begin(),
                                                                  Game::LANGS().end());
  // The stable form keeps the remaining languages in their existing order when Spanish moves to
  // the front.
  std::stable_partition(langs_in_order.begin(), langs_in_order.end(),
                        [](const auto& l) { return l.first == "es"; });
  for (const auto& [code, name] : langs_in_order) {
    auto note = Game::LANG_NOTES().find(code);
    langs->add_item(name + (note == Game::LANG_NOTES().end() ? "" : note->second),
                    int(codes.size()));
    // Selected before the handler is connected, so filling the list does not trigger a language
    // change.
    if (code == game().active_lang) langs->select(int(codes.size()));
    codes.push_back(code);
  }
  OptionsDialog* d = &_d;
  QObject::connect(langs, &OptionButton::item_selected, d, [d, codes](int i) {
    // Choosing the language already in use does nothing, which avoids a needless reload.
    if (i < 0 || i >= int(codes.size()) || codes[i] == game().active_lang) return;
    game().set_language(codes[i]);
    // Saved before the reload is requested, so the new language is already stored when the screen
    // is rebuilt.
    store();
    game().play_sfx("accept");
    d->stop_capture();
    emit d->dropped();
    // A static call that does not touch the dialog, which the hub removes on dropped().
    OptionsDialog::reload_screen_later();
  });
  _add(langs);
  _opt_button(
      [] {
        // The row is the inverse of its key: it asks whether the tutorial will show, while the key
        // records that it was seen. A missing key therefore reads as SÍ.
        return trf("TUTORIAL AL ENTRAR: %s", yes_no(!get_bool(values(), "tutorial_seen", false)));
      },
      [] {
        values()["tutorial_seen"] = !get_bool(values(), "tutorial_seen", false);
        store();
      });
  _switch("EMOTES DEL RIVAL: %s", "emotes", true);
  _note(::tr(
      "Todos los rivales juegan al máximo nivel. Cada duelista tiene su propio estilo (agresivo, "
      "defensivo, estratega o equilibrado) que se nota en cómo ataca y cuida su campo."));
}

void OptionsTabs::_access() {
  _opt_button([] { return text_scale_caption(values()); },
              [] {
                // The new scale is written first, then saved and applied, so apply_access() works
                // from the updated record.
                values()["text_scale"] =
                    next_text_scale(get_num(values(), "text_scale", 1.0, 0.0, 10.0));
                store();
                apply_access();
              });
  _opt_button([] { return colorblind_caption(values()); },
              [] {
                values()["colorblind"] =
                    next_colorblind(static_cast<int>(get_int(values(), "colorblind", 0, 0, 3)));
                store();
                apply_access();
              });
  // These two pass apply_access as the follow-up, which _switch() runs before it saves.
  _switch("ALTO CONTRASTE: %s", "contrast", false, apply_access);
  _switch("REDUCIR MOVIMIENTO: %s", "reduce_motion", false, apply_access);
}

void OptionsTabs::_data() {
  Button* reset = dialog_button(::tr("RESTABLECER AJUSTES"));
  reset->set_name("reset");
  OptionsDialog* d = &_d;
  QObject::connect(reset, &Button::pressed, d, [d] {
    game().reset_settings();
    game().play_sfx("accept");
    // Uses the closing signal with sound and save, unlike the language change, which drops the
    // dialog silently. The reload then rebuilds the screen with the restored settings.
    emit d->close_requested();
    OptionsDialog::reload_screen_later();
  });
  _add(reset);
  _note(
      ::tr("RESTABLECER AJUSTES devuelve sonido, pantalla, opciones de juego, accesibilidad y "
           "teclas a como vienen de fábrica. No toca tu colección, mazos ni DP."));
  // The folder path is shown on non-mobile systems only, on a line of its own under the translated
  // text.
  if (!Mobile::is_mobile())
    _note(::tr("Carpeta donde se guardan tus datos:") + "\n" + game().user_root())
        ->set_name("data_folder");
}

void OptionsTabs::_credits() {
  _add(UI::label(::tr("DUELO DE ORVANDE"), 22, UI::GOLD, true));
  _note(::tr(
      "Hecho con Qt 6 (qt.io), usado bajo la licencia GNU LGPL versión 3. También usa "
      "nlohmann/json (licencia MIT), OpenAL Soft (LGPL), libsndfile (LGPL), libsodium (licencia "
      "ISC), zlib (licencia zlib), libzip (licencia BSD) y OpenSSL (licencia Apache 2.0). El texto "
      "usa la fuente DejaVu, de licencia libre derivada de la de Bitstream Vera."));
  _add(UI::label(::tr("ILUSTRACIONES DEL MENÚ"), 18, UI::GOLD, true));
  _note(
      ::tr("Las ilustraciones del menú, los iconos, las cartas dibujadas y los sonidos son obra "
           "propia del proyecto: cada escena se dibuja en el propio juego con formas vectoriales y "
           "se colorea con el tono de cada entrada."));
  auto* grid = new GridContainer();
  grid->set_columns(2);
  grid->set_constant_override("h_separation", 18);
  grid->set_constant_override("v_separation", 4);
  // The 18 credits over two columns make nine lines. Each label has a set minimum width and wraps,
  // so a long translation grows downwards.
  for (const CreditRow& row : ICON_CREDITS()) {
    Label* l =
        UI::label(fmt("%s — %s (%s)", ::tr(row.entry), ::tr(row.scene), ::tr("proyecto Orvande")),
                  15, UI::TEXT_DIM);
    l->set_custom_minimum_size(QSizeF(CREDIT_W, 0));
    l->set_wrap(true);
    grid->add_child(l);
  }
  _add(grid);
  _note(
      ::tr("Todas las escenas, dibujos y sonidos del juego los ha creado el proyecto Orvande y se "
           "distribuyen con él."));
}
