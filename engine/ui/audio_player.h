#pragma once
// AudioPlayer: one playing voice (an OpenAL source) on a bus, with its own volume in dB,
// pitch (playback rate, 1 = normal), loop (the whole clip repeats sample-exactly, with
// no gap) and linear-in-dB fades. play_together() starts several players in the same
// audio frame (OpenAL's alSourcePlayv), which keeps the stems of a layered piece of music
// in step; their positions stay locked as long as they share the clip length. Without a
// device a player counts its position on the frame clock so `playing` and `finished`
// behave the same. A player is a QObject; deleting it stops the voice.
#include <QObject>
#include <memory>
#include <vector>

#include "engine/ui/audio_engine.h"

class AudioPlayer : public QObject {
  Q_OBJECT
 public:
  explicit AudioPlayer(AudioEngine::Bus bus = AudioEngine::Bus::Sfx, QObject* parent = nullptr);
  ~AudioPlayer() override;

  void set_clip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& clip() const { return _clip; }
  void set_bus(AudioEngine::Bus b);
  AudioEngine::Bus bus() const { return _bus; }
  /// Volume in dB (0 = as recorded); stops a running fade.
  void set_volume_db(double db);
  double volume_db() const { return _db; }
  /// Playback rate (0.5..2; also shifts the pitch).
  void set_pitch(double p);
  double pitch() const { return _pitch; }
  void set_loop(bool on);
  bool loop() const { return _loop; }

  /// Starts from `from` seconds (no clip: does nothing).
  void play(double from = 0);
  void stop();
  /// Pauses and resumes without losing the position.
  void set_paused(bool on);
  bool is_paused() const { return _paused; }
  bool is_playing() const { return _playing; }
  /// Position in seconds within the clip.
  double position() const;
  /// Moves the volume to target dB in `seconds`, linearly in dB; stop_at_end stops the
  /// player when the fade completes (fade-outs).
  void fade_to(double target_db, double seconds, bool stop_at_end = false);
  bool is_fading() const { return _fade_left > 0; }

  /// Starts every player at once from their beginnings (one audio frame).
  static void play_together(const std::vector<AudioPlayer*>& players);

  /// Engine use: advances fades and silent playback.
  void update(double dt);
  void apply_gain();

 signals:
  /// The clip reached its end (never for a looping player).
  void finished();

 private:
  void _ensure_source();
  void _prepare(double from);
  AudioEngine::Bus _bus;
  std::shared_ptr<AudioClip> _clip;
  double _db = 0, _pitch = 1;
  bool _loop = false, _playing = false, _paused = false;
  double _sim_pos = 0;  // silent playback position
  double _fade_from = 0, _fade_to = 0, _fade_total = 0, _fade_left = 0;
  bool _fade_stop = false;
  unsigned _source = 0;
};
