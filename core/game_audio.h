#pragma once
// GameAudio: all music and sound effects of the game, by short keys. Music loops and
// cross-fades between two players; a layered duel track plays its four stems together on
// one of two groups of four players and mixes them by an intensity 0..3; sounds play on six
// players in turn, so several overlap. The three settings volumes drive the buses "Master",
// "Music" and "SFX". Files are found under the resource root as audio/<base>.ogg, else
// .wav; each base is looked up once per run, a missing file included, and a missing file
// plays nothing. Fades are linear in dB; -60 dB counts as silent.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/audio_engine.h"

class AudioClip;
class AudioPlayer;

class GameAudio {
 public:
  static constexpr double SILENT_DB = -60.0;
  static constexpr int SFX_PLAYERS = 6;
  static constexpr int LAYERS = 4;
  /// Length of the record of sound keys played.
  static constexpr size_t SFX_RECORD = 32;

  /// Music key → file base under the resource root.
  static const std::map<std::string, std::string>& MUSIC();
  /// The 27 sound keys (key k plays audio/sfx_k).
  static const std::vector<std::string>& SFX();
  /// The title tracks one of which the title screen plays.
  static const std::vector<std::string>& TITLE_TRACKS();
  /// Stem volumes in dB by intensity 0..3.
  static const double LAYER_DB[4][4];
  /// Settings volume keys → bus names.
  static const std::map<std::string, std::string>& BUS_NAMES();

  explicit GameAudio(std::string resource_root);
  ~GameAudio();

  /// Cross-fades to a track; the same key again does nothing. While music is held the
  /// request is only remembered (the latest one).
  void play_music(const std::string& key, double fade = 1.5);
  /// Holds music requests, plain or layered (on), or plays the latest one remembered
  /// meanwhile (off). The program
  /// holds them until its first frame is on screen, so decoding a track never delays it.
  void hold_music(bool on);
  bool music_held() const { return _held; }
  /// The title track of this run (picked once at random).
  void play_title_music();
  /// Starts a layered track at an intensity, or only sets the intensity of the one playing.
  void play_music_layers(const std::string& key, int intensity = 0, double fade = 1.5);
  /// Fades the stems of the playing layered track to an intensity's row.
  void set_music_intensity(int level, double fade = 1.2);
  /// Plays a sound on the next of the six players (cutting off what it played).
  void play_sfx(const std::string& key, double pitch = 1.0);
  /// Applies a volume 0..1 to its bus ("master", "music", "sfx"): muted at 0.001 and
  /// below, else 20·log10(v) dB.
  void apply_volume(const std::string& kind, double value);
  /// Mutes or unmutes the master bus (window focus).
  void set_master_muted(bool on);
  /// The dB a volume gives.
  static double volume_db(double value);

  /// The current music key ("layers:" + key for a layered track, "" for none).
  const std::string& current_music() const { return _music; }
  /// The layered intensity 0..3, -1 without layered music.
  int music_level() const { return _level; }
  /// True when a key has all four stems.
  bool has_layers(const std::string& key);
  /// The loaded stream of a file base (nullptr when missing); cached. A music track stays
  /// cached while a music player holds it: starting a track drops the ones none holds.
  std::shared_ptr<AudioClip> stream(const std::string& base);
  /// Players, for inspection: music 0-1, layers 0-7, sounds 0-5.
  AudioPlayer* music_player(int i) const { return _music_players[i].get(); }
  AudioPlayer* layer_player(int i) const { return _layer_players[i].get(); }
  AudioPlayer* sfx_player(int i) const { return _sfx_players[i].get(); }
  int active_music_player() const { return _active; }
  int layer_group() const { return _group; }
  int next_sfx_player() const { return _next_sfx; }
  /// The last SFX_RECORD known sound keys asked for, oldest first (a missing file
  /// included), so tests can check what a screen played.
  const std::deque<std::string>& sfx_played() const { return _sfx_played; }
  /// Forgets the record.
  void clear_sfx_played() { _sfx_played.clear(); }

 private:
  void fade_out_layers(double fade);
  static void fade_out(AudioPlayer* p, double fade);
  void _drop_idle_music();

  std::string _root;
  std::map<std::string, std::shared_ptr<AudioClip>> _streams;
  std::vector<std::unique_ptr<AudioPlayer>> _music_players, _layer_players, _sfx_players;
  std::string _music;
  bool _held = false;
  std::string _held_key;
  double _held_fade = 0;
  int _held_level = -1;  // a layered request's intensity, -1 for a plain track
  std::deque<std::string> _sfx_played;
  std::string _layered_key;
  std::string _title;
  int _active = 0;
  int _group = 1;
  int _level = -1;
  int _next_sfx = 0;
  bool _master_zero = false;
  bool _master_unfocused = false;
};
