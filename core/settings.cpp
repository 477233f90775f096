/*
 * Keeps the settings dictionary and the key bindings in memory and moves both to and from two
 * files. load() lays the stored values over those already held, adds the secrets last, then
 * repairs the duel music and the graphics values; save() splits the dictionary again by
 * SECRET_KEYS. The DEFAULT_SETTINGS and KEY_ACTIONS tables decide what reset() puts back and which
 * actions can be bound. Key names and hints read the bindings through binding(), so they follow a
 * rebinding at once.
 */
#include "core/settings.h"

#include <algorithm>
#include <cmath>

#include "kit/gfx.h"
#include "kit/hint_text.h"
#include "core/settings_file.h"
#include "engine/base/files.h"
#include "engine/base/object_builder.h"
#include "engine/base/translation.h"
#include "engine/ui/input_actions.h"
#include "engine/ui/input_event.h"
#include "engine/ui/input_map.h"

// Built on first use, so the initializer of values can rely on it. The text must stay valid JSON,
// because the parse result is dereferenced directly. A key listed here goes back to its default in
// reset(); a key left out counts as another service's and is kept.
const Record& Settings::DEFAULT_SETTINGS() {
  static const Record d = *parse_record(R"J({
    "master": 1.0, "music": 0.7, "sfx": 0.9, "fullscreen": false, "lang": "auto",
    "tutorial_seen": false, "vsync": true, "mute_unfocused": false, "emotes": true,
    "show_fps": true, "duel_music": "auto", "text_scale": 1.0, "colorblind": 0,
    "contrast": false, "reduce_motion": false, "gfx_quality": 2, "fps_limit": 0,
    "fx_attr": true, "fx_entrance": true, "fx_ui": true, "fx_duel": true,
    "fx_playable": true, "fx_shine": true})J");
  return d;
}

// The action name is also the entry's key in the "keys" section, so a renamed action no longer
// finds its stored binding and starts on its default key.
const std::vector<Settings::KeyAction>& Settings::KEY_ACTIONS() {
  static const std::vector<KeyAction> v = {
      {InputActions::UI_UP, "Arriba", Qt::Key_Up, 0},
      {InputActions::UI_DOWN, "Abajo", Qt::Key_Down, 0},
      {InputActions::UI_LEFT, "Izquierda", Qt::Key_Left, 0},
      {InputActions::UI_RIGHT, "Derecha", Qt::Key_Right, 0},
      {InputActions::UI_ACCEPT, "Aceptar", Qt::Key_Return, Qt::Key_Enter | InputEvent::KEYPAD},
      {InputActions::UI_CANCEL, "Volver / Pausa", Qt::Key_Escape, 0},
      {InputActions::DUEL_PHASE, "Siguiente fase (duelo)", Qt::Key_B, 0},
      {InputActions::DUEL_END, "Terminar turno (duelo)", Qt::Key_E, 0},
      {InputActions::DUEL_EMOTE, "Emotes (duelo)", Qt::Key_T, 0},
  };
  return v;
}

// This list works both ways: save() sends these keys to secrets.cfg, and load() accepts no other
// key from that file.
const std::vector<std::string>& Settings::SECRET_KEYS() {
  static const std::vector<std::string> v = {"acct_rt", "online_secret"};
  return v;
}

// load() turns a stored value that is not listed here into "auto", so removing a track also resets
// the players who had chosen it.
const std::vector<std::string>& Settings::DUEL_MUSIC() {
  static const std::vector<std::string> v = {"auto", "duel_kael", "duel_sera", "duel_nefer",
                                             "duel"};
  return v;
}

const std::vector<std::string>& Settings::FX_SWITCHES() {
  static const std::vector<std::string> v = {"fx_attr", "fx_entrance", "fx_ui",
                                             "fx_duel", "fx_playable", "fx_shine"};
  return v;
}

Settings::Settings() {
  reset_bindings();
}

static bool is_secret(const std::string& key) {
  const auto& s = Settings::SECRET_KEYS();
  return std::find(s.begin(), s.end(), key) != s.end();
}

// Merges into the current values, not into fresh defaults: a key the file lacks keeps what the
// object already held. The bindings do start again from their defaults.
bool Settings::load(const std::string& dir) {
  reset_bindings();
  const std::optional<Record> file = SettingsFile::read(Files::join(dir, FILE_NAME));
  if (file) {
    // Stored values replace the defaults in place; other stored keys follow in file order.
    // Merged through one index, so a file of many keys loads in linear time.
    ObjectBuilder merged;
    for (auto& [key, value] : values.items()) merged.set(key, std::move(value));
    const Record stored = get_obj(*file, "settings");
    for (const auto& [key, value] : stored.items()) merged.set(key, value);
    values = merged.take();
    const Record keys = get_obj(*file, "keys");
    for (const KeyAction& a : KEY_ACTIONS()) {
      // 0 stands for no stored key, so the default set by reset_bindings() stays in place.
      const int64_t code = get_int(keys, a.action, 0, 0, INT32_MAX);
      if (code != 0) bindings[a.action] = static_cast<int>(code);
    }
  }
  // Older files kept the secrets in plain text; the private file wins and the next save
  // moves them out of settings.cfg.
  if (const std::optional<Record> file_secrets =
          SettingsFile::read(Files::join(dir, SECRETS_NAME))) {
    const Record secrets = get_obj(*file_secrets, "secrets");
    // Runs after settings.cfg has been merged, which is what lets the private value win over a
    // plain one.
    for (const auto& [key, value] : secrets.items())
      if (is_secret(key)) values[key] = value;
  }
  const std::string music = get_str(values, "duel_music", "", 32);
  if (std::find(DUEL_MUSIC().begin(), DUEL_MUSIC().end(), music) == DUEL_MUSIC().end())
    values["duel_music"] = "auto";
  repair_graphics();
  return file.has_value();
}

// Both files are attempted even when the first write fails; the error returned is then the one for
// settings.cfg.
std::string Settings::save(const std::string& dir) const {
  ObjectBuilder plain_keys, secret_keys;
  for (const auto& [key, value] : values.items())
    (is_secret(key) ? secret_keys : plain_keys).set(key, value);
  const Record plain = plain_keys.take(), secret = secret_keys.take();
  Record keys = Record::object();
  for (const KeyAction& a : KEY_ACTIONS()) keys[a.action] = binding(a.action);
  std::string err =
      SettingsFile::write(Files::join(dir, FILE_NAME), {{"settings", plain}, {"keys", keys}});
  const std::string secrets_path = Files::join(dir, SECRETS_NAME);
  if (!secret.empty()) {
    const std::string e = SettingsFile::write(secrets_path, {{"secrets", secret}}, 0600);
    if (err.empty()) err = e;
  } else if (Files::exists(secrets_path)) {
    // With no secret left, the old file is deleted, or the next load would bring the dropped
    // secrets back.
    Files::remove(secrets_path);
  }
  return err;
}

void Settings::reset() {
  const Record old = values;
  values = DEFAULT_SETTINGS();
  for (const char* keep : {"lang", "tutorial_seen"})
    if (old.contains(keep)) values[keep] = old[keep];
  // Keys of other services (sign-in, guest identity, server address, badge) survive.
  ObjectBuilder kept;
  for (auto& [key, value] : values.items()) kept.set(key, std::move(value));
  // Only keys unknown to the defaults are copied from the old values, so the defaults just
  // restored are not overwritten.
  for (const auto& [key, value] : old.items())
    if (!DEFAULT_SETTINGS().contains(key)) kept.set(key, value);
  values = kept.take();
  values["fullscreen"] = false;
  reset_bindings();
  repair_graphics();
}

void Settings::repair_graphics() {
  Gfx::sanitize(values);
}

bool Settings::set_volume(const std::string& kind, double value) {
  if (kind != "master" && kind != "music" && kind != "sfx") return false;
  // NaN and infinities become 0, since clamping would let NaN through.
  values[kind] = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
  return true;
}

double Settings::volume(const std::string& kind) const {
  // A missing volume falls back to that kind's default, for example 0.7 for "music".
  return get_num(values, kind, get_num(DEFAULT_SETTINGS(), kind, 1.0, 0.0, 1.0), 0.0, 1.0);
}

const Settings::KeyAction* Settings::find_action(const std::string& action) {
  for (const KeyAction& a : KEY_ACTIONS())
    if (action == a.action) return &a;
  return nullptr;
}

// Keys are swapped rather than refused. With the phase on B and the end of turn on E, binding the
// phase to E moves the end of turn to B and returns its action name. An unknown action or key 0
// changes nothing and also returns "".
std::string Settings::set_binding(const std::string& action, int key) {
  if (!find_action(action) || key == 0) return "";
  const int previous = binding(action);
  std::string gave_up;
  for (auto& [other, bound] : bindings) {
    if (other != action && bound == key) {
      bound = previous;
      gave_up = other;
    }
  }
  bindings[action] = key;
  return gave_up;
}

void Settings::reset_bindings() {
  bindings.clear();
  for (const KeyAction& a : KEY_ACTIONS()) bindings[a.action] = a.key;
}

int Settings::binding(const std::string& action) const {
  auto it = bindings.find(action);
  return it == bindings.end() ? 0 : it->second;
}

std::vector<int> Settings::keys_of(const std::string& action) const {
  const KeyAction* a = find_action(action);
  const int key = binding(action);
  std::vector<int> out;
  if (key) out.push_back(key);
  // The second key belongs to the default only: accept on Return also answers to the keypad Enter,
  // but once rebound to Space it answers to Space alone.
  if (a && a->second && key == a->key) out.push_back(a->second);
  return out;
}

std::string Settings::key_text(int key) {
  // Key names are shown to the player (hints, the key list), so they follow the language.
  return key == 0 ? "?" : tr(InputMap::key_name(key));
}

std::string Settings::key_name(const std::string& action) const {
  return key_text(binding(action));
}

std::string Settings::hint(const std::string& text) const {
  // One pass: with accept bound to Esc and cancel to Enter, chained replacements would
  // swap the names back.
  using A = InputActions;
  std::vector<std::pair<std::string, std::string>> words = {{"Enter", key_name(A::UI_ACCEPT)},
                                                            {"Esc", key_name(A::UI_CANCEL)}};
  const bool arrows_default =
      binding(A::UI_UP) == Qt::Key_Up && binding(A::UI_DOWN) == Qt::Key_Down &&
      binding(A::UI_LEFT) == Qt::Key_Left && binding(A::UI_RIGHT) == Qt::Key_Right;
  // The arrows are named by one word, so moving a single direction replaces that word with all
  // four key names. Both the Spanish and the English word are listed, as the text may already be
  // translated.
  if (!arrows_default) {
    const std::string keys = key_name(A::UI_UP) + " " + key_name(A::UI_DOWN) + " " +
                             key_name(A::UI_LEFT) + " " + key_name(A::UI_RIGHT);
    words.emplace_back("Flechas", keys);
    words.emplace_back("Arrows", keys);
  }
  return HintText::replace_words(text, words);
}
