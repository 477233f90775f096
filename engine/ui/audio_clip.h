#pragma once
// AudioClip: one decoded sound (Ogg Vorbis or WAV through libsndfile) held as 16-bit
// samples, mono or stereo, ready for OpenAL. Clips are shared: AudioEngine::load()
// caches them by path and also remembers paths that are missing or unreadable, so a
// missing file costs one lookup once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioClip {
 public:
  /// Decodes a file; nullptr when it is missing or cannot be decoded (reason in *err).
  static std::shared_ptr<AudioClip> decode(const std::string& path, std::string* err = nullptr);
  /// A clip from samples (interleaved when stereo), for generated sounds and tests.
  static std::shared_ptr<AudioClip> from_samples(std::vector<int16_t> samples, int channels, int rate);
  ~AudioClip();
  int channels() const { return _channels; }
  int rate() const { return _rate; }
  /// Number of frames (samples per channel).
  int64_t frames() const { return _frames; }
  /// Length in seconds.
  double duration() const { return _rate > 0 ? static_cast<double>(_frames) / _rate : 0; }
  /// The decoded samples until the clip's OpenAL buffer is made, empty after.
  const std::vector<int16_t>& samples() const { return _samples; }
  /// The OpenAL buffer (made on first use when a device is open; 0 without one). OpenAL
  /// keeps the samples from then on, so the clip frees its own copy.
  unsigned al_buffer() const;

 private:
  AudioClip() = default;
  int _channels = 1, _rate = 44100;
  int64_t _frames = 0;
  mutable std::vector<int16_t> _samples;
  mutable unsigned _buffer = 0;
};
