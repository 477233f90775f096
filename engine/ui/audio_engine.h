#pragma once
// AudioEngine: the process's audio device (OpenAL Soft) and its three buses, "Master",
// "Music" and "SFX", each with a volume in dB and a mute. A player's gain is
// 10^((player dB + bus dB + master dB) / 20), recomputed whenever any of them changes.
// Opening the device waits for the first sound that needs it (a voice or a buffer): making
// players, loading clips and setting buses never opens it, so the program's start-up (and
// its first frame) does not wait for the audio device. With no device — none present, or
// opening it failed — everything keeps working silently: players still "play" for their clip's
// length on the frame clock and emit finished, so game logic never depends on hardware.
// Tests run with ALSOFT_DRIVERS=null (OpenAL Soft's silent backend).
//
//   AudioEngine::get().set_bus_db(AudioEngine::Bus::Music, -6);
//   auto clip = AudioEngine::get().load(res + "/audio/sfx_click.ogg");   // cached
//   player->set_clip(clip); player->set_pitch(1.1); player->play();
#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioClip;
class AudioPlayer;

class AudioEngine {
 public:
  enum class Bus { Master, Music, Sfx };
  /// Lowest volume in dB; at or below it a bus is silent.
  static constexpr double SILENT_DB = -80.0;

  /// The engine (made on first call; its device is not opened yet).
  static AudioEngine& get();
  /// The engine when it was already made, else nullptr (the frame loop uses this so it
  /// never opens a device by itself).
  static AudioEngine* existing();
  /// True when an OpenAL device and context are open; the first call opens them.
  bool has_device() const;
  /// True when the device is open, without opening it.
  bool device_open() const { return _device != nullptr; }
  /// The device's name ("" without one; opens it like has_device()).
  const std::string& device_name() const;
  /// Closes the device and context (every source and buffer must be gone); the next sound
  /// opens them again. For tests of when the device opens.
  void close_device();

  /// Bus by name: "Master", "Music", "SFX" (false when unknown).
  static bool bus_from_name(const std::string& name, Bus* out);
  static std::string bus_name(Bus b);
  void set_bus_db(Bus b, double db);
  double bus_db(Bus b) const;
  void set_bus_mute(Bus b, bool on);
  bool bus_muted(Bus b) const;
  /// The linear gain a player on bus b at player_db gets.
  double gain_for(Bus b, double player_db) const;
  /// dB to linear (SILENT_DB and below give 0).
  static double db_to_linear(double db);
  /// Linear to dB (0 gives SILENT_DB).
  static double linear_to_db(double lin);

  /// A decoded clip, cached by path (a missing or broken file is remembered as nullptr).
  std::shared_ptr<AudioClip> load(const std::string& path);
  /// True when the path was asked for before (found or not).
  bool is_cached(const std::string& path) const { return _cache.count(path) > 0; }
  /// Drops every cached clip.
  void clear_cache() { _cache.clear(); }
  /// Drops a clip from the cache (the next load of its path decodes it again).
  void forget(const std::shared_ptr<AudioClip>& clip);

  /// Advances players (fades, silent playback, finished signals) by dt; the frame loop
  /// calls it every frame.
  void update(double dt);

  /// Engine use: player registry.
  void add_player(AudioPlayer* p);
  void remove_player(AudioPlayer* p);
  /// Re-applies the gain of every player (after a bus change).
  void refresh_gains();

  ~AudioEngine();

 private:
  AudioEngine();
  void _open() const;
  mutable bool _tried = false;
  mutable void* _device = nullptr;
  mutable void* _context = nullptr;
  mutable std::string _device_name;
  double _db[3] = {0, 0, 0};
  bool _mute[3] = {false, false, false};
  std::map<std::string, std::shared_ptr<AudioClip>> _cache;
  std::vector<AudioPlayer*> _players;
};
