/*
 * Maps short keys to cached clips and hands them to fixed pools of players. A music request first
 * meets the hold gate, then goes either to the plain pair or to one of two stem groups; both swap
 * sides on a new track, so the outgoing sound can fade while the new one rises. `_music` names the
 * current request and makes a repeat a no-op, while `_layered_key` and `_level` are set only for
 * layered music. Plain music, stems and sounds share the cache in stream(), which is pruned after
 * new music has its clips.
 */
#include "core/game_audio.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/base/files.h"
#include "engine/ui/audio_clip.h"
#include "engine/ui/audio_player.h"

const std::map<std::string, std::string>& GameAudio::MUSIC() {
  static const std::map<std::string, std::string> m = {
      {"title", "audio/music_title"},
      {"title_overlap", "audio/music_title_overlap"},
      {"title_precious", "audio/music_title_precious"},
      {"menu", "audio/music_menu"},
      {"shop", "audio/music_shop"},
      {"duel", "audio/music_duel"},
      {"duel_kael", "audio/music_duel_kael"},
      {"duel_sera", "audio/music_duel_sera"},
      {"duel_nefer", "audio/music_duel_nefer"},
  };
  return m;
}

const std::vector<std::string>& GameAudio::SFX() {
  static const std::vector<std::string> v = {
      "move",   "accept", "back",     "start", "deny",  "buy",     "flip", "rare",   "hit",
      "damage", "summon", "activate", "win",   "lose",  "destroy", "heal", "fusion", "ritual",
      "negate", "chain",  "whoosh",   "set",   "equip", "crit",    "turn", "lowlp",  "packcut"};
  return v;
}

const std::vector<std::string>& GameAudio::TITLE_TRACKS() {
  static const std::vector<std::string> v = {"title_overlap", "title_precious"};
  return v;
}

// Rows are intensities and columns are stems. Intensity 1 reads {1, 0, -60, -60}: stems 0 and 1
// are heard while 2 and 3 keep running at the silent level, ready to fade in without a restart.
const double GameAudio::LAYER_DB[4][4] = {
    {4, -60, -60, -60}, {1, 0, -60, -60}, {0, 0, 0, -60}, {0, 0, 0, -1}};

const std::map<std::string, std::string>& GameAudio::BUS_NAMES() {
  static const std::map<std::string, std::string> m = {
      {"master", "Master"}, {"music", "Music"}, {"sfx", "SFX"}};
  return m;
}

GameAudio::GameAudio(std::string resource_root) : _root(std::move(resource_root)) {
  for (int i = 0; i < 2; ++i)
    _music_players.push_back(std::make_unique<AudioPlayer>(AudioEngine::Bus::Music));
  // Group g owns the indices g * LAYERS to g * LAYERS + 3, so group 1 is players 4 to 7.
  for (int i = 0; i < 2 * LAYERS; ++i)
    _layer_players.push_back(std::make_unique<AudioPlayer>(AudioEngine::Bus::Music));
  for (int i = 0; i < SFX_PLAYERS; ++i)
    _sfx_players.push_back(std::make_unique<AudioPlayer>(AudioEngine::Bus::Sfx));
}

GameAudio::~GameAudio() = default;

std::shared_ptr<AudioClip> GameAudio::stream(const std::string& base) {
  auto it = _streams.find(base);
  if (it != _streams.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  for (const char* ext : {".ogg", ".wav"}) {
    const std::string path = Files::join(_root, base + ext);
    // The first file that exists decides: with an .ogg present the .wav is not tried, whatever the
    // load returns.
    if (Files::exists(path)) {
      clip = AudioEngine::get().load(path);
      break;
    }
  }
  // A null clip is stored as well. _drop_idle_music() passes over null entries, so a miss stays
  // remembered.
  _streams[base] = clip;
  return clip;
}

// Checks by loading: each stem goes through stream(), so a true answer leaves all four cached for
// play_music_layers().
bool GameAudio::has_layers(const std::string& key) {
  auto it = MUSIC().find(key);
  if (it == MUSIC().end()) return false;
  for (int k = 0; k < LAYERS; ++k)
    if (!stream(it->second + "_l" + std::to_string(k))) return false;
  return true;
}

void GameAudio::fade_out(AudioPlayer* p, double fade) {
  if (p->is_playing()) p->fade_to(SILENT_DB, fade, true);
}

// Besides fading, this ends the layered state: with `_layered_key` empty, set_music_intensity()
// does nothing. `_music` is left to the caller.
void GameAudio::fade_out_layers(double fade) {
  for (auto& p : _layer_players) fade_out(p.get(), fade);
  _layered_key.clear();
  _level = -1;
}

void GameAudio::hold_music(bool on) {
  _held = on;
  if (on || _held_key.empty()) return;
  // `_held` is already false here, so the replayed call goes through, and emptying the key keeps a
  // later release from playing it again.
  const std::string key = std::exchange(_held_key, std::string());
  if (_held_level >= 0) play_music_layers(key, _held_level, _held_fade);
  else play_music(key, _held_fade);
}

void GameAudio::play_music(const std::string& key, double fade) {
  if (_held) {
    _held_key = key;
    _held_fade = fade;
    // Overwrites the level of an earlier layered request, which would otherwise make hold_music()
    // replay this key as layers.
    _held_level = -1;
    return;
  }
  // A layered track is recorded as "layers:duel", so asking for plain "duel" after it is a real
  // change.
  if (key == _music) return;
  // Recorded before the lookup: a key without a track still fades out the current music and counts
  // as current.
  _music = key;
  fade_out_layers(fade);
  AudioPlayer* old = _music_players[_active].get();
  // With `_active` at 0, player 0 fades out and player 1 takes the new track; the next change goes
  // the other way.
  _active = 1 - _active;
  fade_out(old, fade);
  auto it = MUSIC().find(key);
  if (it == MUSIC().end()) return;
  std::shared_ptr<AudioClip> clip = stream(it->second);
  if (!clip) return;
  AudioPlayer* p = _music_players[_active].get();
  p->set_clip(clip);
  p->set_loop(true);
  // Silenced before play(), so the track doesn't start at the level left from the player's last
  // use.
  p->set_volume_db(SILENT_DB);
  p->play();
  p->fade_to(0, fade);
  // Runs after set_clip(), because the new track must already be held by a player to survive the
  // pruning.
  _drop_idle_music();
}

void GameAudio::_drop_idle_music() {
  // Tracks no music player holds any more (the one fading out still does) leave the
  // caches, so a session that hears every duel's music keeps only the last ones.
  const auto held = [this](const std::shared_ptr<AudioClip>& clip) {
    for (const auto* players : {&_music_players, &_layer_players})
      for (const auto& p : *players)
        if (p->clip() == clip) return true;
    return false;
  };
  for (auto it = _streams.begin(); it != _streams.end();) {
    // The prefix covers plain tracks and stems, such as "audio/music_duel_l0", and leaves sound
    // effects cached.
    if (it->second && it->first.rfind("audio/music_", 0) == 0 && !held(it->second)) {
      AudioEngine::get().forget(it->second);
      it = _streams.erase(it);
    } else {
      ++it;
    }
  }
}

void GameAudio::play_title_music() {
  if (_title.empty()) {
    std::random_device rd;
    _title = TITLE_TRACKS()[rd() % TITLE_TRACKS().size()];
  }
  play_music(_title);
}

void GameAudio::play_music_layers(const std::string& key, int intensity, double fade) {
  if (_held) {  // nothing is decoded while held
    _held_key = key;
    _held_fade = fade;
    // Clamping to 0 or more keeps a layered request distinct from the -1 that marks a plain one.
    _held_level = std::clamp(intensity, 0, 3);
    return;
  }
  // One missing stem is enough to fall back to the plain track of the same key.
  if (!has_layers(key)) {
    play_music(key, fade);
    return;
  }
  if (_music == "layers:" + key) {
    set_music_intensity(intensity);
    return;
  }
  for (auto& p : _music_players) fade_out(p.get(), fade);
  // Must come before the assignments below, since it clears `_layered_key` and resets `_level`.
  fade_out_layers(fade);
  _music = "layers:" + key;
  _layered_key = key;
  // `_group` starts at 1, so the first layered track uses players 0 to 3 and the next one 4 to 7.
  _group = 1 - _group;
  _level = std::clamp(intensity, 0, 3);
  const std::string base = MUSIC().at(key);
  std::vector<AudioPlayer*> stems;
  for (int k = 0; k < LAYERS; ++k) {
    AudioPlayer* p = _layer_players[_group * LAYERS + k].get();
    p->set_clip(stream(base + "_l" + std::to_string(k)));
    p->set_loop(true);
    p->set_volume_db(SILENT_DB);
    stems.push_back(p);
  }
  // The stems start in one call, all silent, to stay aligned; the fades then bring up those in the
  // intensity's row.
  AudioPlayer::play_together(stems);
  for (int k = 0; k < LAYERS; ++k) stems[k]->fade_to(LAYER_DB[_level][k], fade);
  _drop_idle_music();
}

void GameAudio::set_music_intensity(int level, double fade) {
  // Clamped before the comparison, so 7 while at level 3 counts as no change.
  level = std::clamp(level, 0, 3);
  if (_layered_key.empty() || level == _level) return;
  _level = level;
  for (int k = 0; k < LAYERS; ++k)
    _layer_players[_group * LAYERS + k]->fade_to(LAYER_DB[_level][k], fade);
}

void GameAudio::play_sfx(const std::string& key, double pitch) {
  if (std::find(SFX().begin(), SFX().end(), key) == SFX().end()) return;
  _sfx_played.push_back(key);
  if (_sfx_played.size() > SFX_RECORD) _sfx_played.pop_front();
  std::shared_ptr<AudioClip> clip = stream("audio/sfx_" + key);
  if (!clip) return;
  AudioPlayer* p = _sfx_players[_next_sfx].get();
  // Reached only with a clip, so a missing sound uses up no player. After player 5 comes player 0.
  _next_sfx = (_next_sfx + 1) % SFX_PLAYERS;
  p->stop();
  p->set_clip(clip);
  p->set_pitch(pitch);
  p->set_volume_db(0);
  p->play();
}

double GameAudio::volume_db(double value) {
  // The floor keeps log10 away from zero: 0 gives -60 dB, 0.5 about -6 dB and 1 gives 0 dB.
  return 20.0 * std::log10(std::max(value, 0.001));
}

void GameAudio::apply_volume(const std::string& kind, double value) {
  auto it = BUS_NAMES().find(kind);
  AudioEngine::Bus bus;
  if (it == BUS_NAMES().end() || !AudioEngine::bus_from_name(it->second, &bus)) return;
  AudioEngine& engine = AudioEngine::get();
  engine.set_bus_db(bus, volume_db(value));
  if (bus != AudioEngine::Bus::Master) {
    engine.set_bus_mute(bus, value <= 0.001);
    return;
  }
  // A muted master must stay muted while the window is unfocused, and the other way round.
  _master_zero = value <= 0.001;
  engine.set_bus_mute(bus, _master_zero || _master_unfocused);
}

void GameAudio::set_master_muted(bool on) {
  // Kept apart from `_master_zero`, so regaining focus doesn't unmute a master volume set to 0.
  _master_unfocused = on;
  AudioEngine::get().set_bus_mute(AudioEngine::Bus::Master, _master_zero || _master_unfocused);
}
