/*
 * Turns a sound file or ready-made samples into a clip, and hands the samples to OpenAL when a
 * buffer is first asked for. From then on the clip holds the buffer instead of the samples, while
 * its rate, channel and frame counts stay as they were set at creation. The buffer can only be
 * made and deleted while the engine's device is open.
 */
#include "engine/ui/audio_clip.h"

#include <AL/al.h>
#include <sndfile.h>

#include "engine/ui/audio_engine.h"

namespace {
// The limit counts frames, not time: a 96000 Hz file is cut after 7.5 minutes.
constexpr int64_t MAX_FRAMES = 48000LL * 60 * 15;  // longer files are cut: 15 minutes is plenty
}

std::shared_ptr<AudioClip> AudioClip::decode(const std::string& path, std::string* err) {
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (!f) {
    if (err) *err = sf_strerror(nullptr);
    return nullptr;
  }
  if (info.channels < 1 || info.samplerate < 1000 || info.samplerate > 192000) {
    sf_close(f);
    if (err) *err = "unsupported audio format";
    return nullptr;
  }
  const int64_t frames = std::min<int64_t>(info.frames, MAX_FRAMES);
  std::vector<int16_t> raw(static_cast<size_t>(frames * info.channels));
  // The read may deliver fewer frames than the header announced, so everything below is sized by
  // got.
  const sf_count_t got = sf_readf_short(f, raw.data(), frames);
  sf_close(f);
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->_rate = info.samplerate;
  clip->_frames = got;
  // OpenAL takes mono or stereo: keep the first two channels of anything wider.
  clip->_channels = std::min(info.channels, 2);
  if (info.channels <= 2) {
    raw.resize(static_cast<size_t>(got * info.channels));
    clip->_samples = std::move(raw);
  } else {
    clip->_samples.resize(static_cast<size_t>(got * 2));
    // Frames are interleaved: with 6 channels, frame 1 starts at raw[6], and raw[6] and raw[7]
    // become samples 2 and 3.
    for (int64_t i = 0; i < got; ++i) {
      clip->_samples[2 * i] = raw[i * info.channels];
      clip->_samples[2 * i + 1] = raw[i * info.channels + 1];
    }
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::from_samples(std::vector<int16_t> samples, int channels, int rate) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->_channels = channels == 2 ? 2 : 1;
  clip->_rate = rate > 0 ? rate : 44100;
  clip->_frames = static_cast<int64_t>(samples.size()) / clip->_channels;
  clip->_samples = std::move(samples);
  return clip;
}

AudioClip::~AudioClip() {
  AudioEngine* e = AudioEngine::existing();
  if (_buffer && e && e->device_open()) alDeleteBuffers(1, &_buffer);
}

// On failure the samples are kept and 0 is returned, so a later call can try again.
unsigned AudioClip::al_buffer() const {
  if (_buffer) return _buffer;
  AudioEngine* e = AudioEngine::existing();
  if (!e || !e->has_device() || _samples.empty()) return 0;
  // Clears any older error, so the check below sees only the calls made here.
  alGetError();
  alGenBuffers(1, &_buffer);
  alBufferData(_buffer, _channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, _samples.data(),
               static_cast<ALsizei>(_samples.size() * sizeof(int16_t)), _rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &_buffer);
    _buffer = 0;
    return 0;
  }
  // OpenAL keeps its own copy: the decoded samples would only double the clip's memory.
  std::vector<int16_t>().swap(_samples);
  return _buffer;
}
