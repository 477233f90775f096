/*
 * Owns the audio device, the bus volumes, the clip cache and the list of live players. The device
 * is opened on demand by has_device() or device_name(), and the outcome is remembered until
 * close_device(). Bus changes are pushed to the registered players, which ask gain_for() for their
 * new gain. The frame loop drives the players through update().
 */
#include "engine/ui/audio_engine.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/ui/audio_clip.h"
#include "engine/ui/audio_player.h"

namespace {
// Set by the constructor and cleared by the destructor, so clips and players that outlive the
// engine get nullptr from existing().
AudioEngine* g_engine = nullptr;
}

AudioEngine& AudioEngine::get() {
  static AudioEngine engine;
  return engine;
}

AudioEngine* AudioEngine::existing() { return g_engine; }

AudioEngine::AudioEngine() { g_engine = this; }

AudioEngine::~AudioEngine() {
  // The cache goes first: a clip deletes its OpenAL buffer only while the device is still open.
  _cache.clear();
  close_device();
  g_engine = nullptr;
}

void AudioEngine::_open() const {
  if (_tried) return;
  // Set before the attempt, so a failed open is not repeated for every sound; close_device()
  // resets it.
  _tried = true;
  ALCdevice* dev = alcOpenDevice(nullptr);
  if (!dev) return;
  ALCcontext* ctx = alcCreateContext(dev, nullptr);
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    if (ctx) alcDestroyContext(ctx);
    alcCloseDevice(dev);
    return;
  }
  _device = dev;
  _context = ctx;
  const ALCchar* name = alcGetString(dev, ALC_DEVICE_SPECIFIER);
  _device_name = name ? name : "";
}

bool AudioEngine::has_device() const {
  _open();
  return _device != nullptr;
}

const std::string& AudioEngine::device_name() const {
  _open();
  return _device_name;
}

void AudioEngine::close_device() {
  if (_context) {
    // OpenAL wants this order: the context is released as current, then destroyed, and the device
    // is closed last.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
  }
  if (_device) alcCloseDevice(static_cast<ALCdevice*>(_device));
  _device = _context = nullptr;
  _device_name.clear();
  _tried = false;
}

bool AudioEngine::bus_from_name(const std::string& name, Bus* out) {
  if (name == "Master") *out = Bus::Master;
  else if (name == "Music") *out = Bus::Music;
  else if (name == "SFX") *out = Bus::Sfx;
  else return false;
  return true;
}

std::string AudioEngine::bus_name(Bus b) {
  switch (b) {
    case Bus::Master: return "Master";
    case Bus::Music: return "Music";
    default: return "SFX";
  }
}

void AudioEngine::set_bus_db(Bus b, double db) {
  _db[static_cast<int>(b)] = std::clamp(db, SILENT_DB, 24.0);
  refresh_gains();
}

double AudioEngine::bus_db(Bus b) const { return _db[static_cast<int>(b)]; }

void AudioEngine::set_bus_mute(Bus b, bool on) {
  _mute[static_cast<int>(b)] = on;
  refresh_gains();
}

bool AudioEngine::bus_muted(Bus b) const { return _mute[static_cast<int>(b)]; }

// For example, 0 dB gives 1, -6 dB about 0.5 and 20 dB gives 10.
double AudioEngine::db_to_linear(double db) { return db <= SILENT_DB ? 0.0 : std::pow(10.0, db / 20.0); }

double AudioEngine::linear_to_db(double lin) { return lin <= 0 ? SILENT_DB : std::max(SILENT_DB, 20.0 * std::log10(lin)); }

// Decibels add where gains would multiply: a player at 0 dB on Music at -6 with Master at -6 gets
// -12 dB, about 0.25. A player on Master itself counts that bus only once.
double AudioEngine::gain_for(Bus b, double player_db) const {
  if (_mute[0] || (b != Bus::Master && _mute[static_cast<int>(b)])) return 0;
  const double db = player_db + _db[0] + (b != Bus::Master ? _db[static_cast<int>(b)] : 0.0);
  // Each stage is tested by itself, because a boost elsewhere could lift the sum above the limit:
  // -80 + 24 = -56 dB would be faintly audible.
  if (player_db <= SILENT_DB || _db[0] <= SILENT_DB || (b != Bus::Master && _db[static_cast<int>(b)] <= SILENT_DB)) return 0;
  return db_to_linear(db);
}

void AudioEngine::forget(const std::shared_ptr<AudioClip>& clip) {
  // Compares by pointer, so a clip cached under several paths loses all those entries. A null clip
  // is ignored, which keeps the remembered failures.
  if (clip) std::erase_if(_cache, [&](const auto& entry) { return entry.second == clip; });
}

std::shared_ptr<AudioClip> AudioEngine::load(const std::string& path) {
  auto it = _cache.find(path);
  if (it != _cache.end()) return it->second;
  std::string err;
  auto clip = AudioClip::decode(path, &err);
  _cache[path] = clip;
  return clip;
}

void AudioEngine::update(double dt) {
  // A finished handler may create or delete players during the loop, so it walks a copy and calls
  // only those still registered. Players added meanwhile wait for the next update.
  auto players = _players;
  for (AudioPlayer* p : players) {
    if (std::find(_players.begin(), _players.end(), p) != _players.end()) p->update(dt);
  }
}

void AudioEngine::add_player(AudioPlayer* p) { _players.push_back(p); }

void AudioEngine::remove_player(AudioPlayer* p) { std::erase(_players, p); }

void AudioEngine::refresh_gains() {
  for (AudioPlayer* p : _players) p->apply_gain();
}
