/*
 * Plays one clip through an OpenAL source that is made when playback first needs it, or on a
 * simulated clock when there is none. Volume, pitch and loop are kept in fields, so they can be
 * set before the source exists; _prepare() applies them at each start. The engine calls update()
 * to advance fades and notice the end of the clip, and apply_gain() when a bus changes. Both
 * play() and play_together() go through _prepare().
 */
#include "engine/ui/audio_player.h"

#include <AL/al.h>
#include <algorithm>
#include <cmath>

#include "engine/ui/audio_clip.h"

AudioPlayer::AudioPlayer(AudioEngine::Bus bus, QObject* parent) : QObject(parent), _bus(bus) {
  AudioEngine::get().add_player(this);
}

// The source is deleted here, before the _clip member is released, so that it no longer holds the
// buffer when the clip deletes it.
AudioPlayer::~AudioPlayer() {
  AudioEngine* e = AudioEngine::existing();
  if (e) e->remove_player(this);
  if (_source && e && e->device_open()) {
    alSourceStop(_source);
    alDeleteSources(1, &_source);
  }
}

void AudioPlayer::_ensure_source() {
  AudioEngine& e = AudioEngine::get();
  if (_source || !e.has_device()) return;
  alGetError();
  alGenSources(1, &_source);
  if (alGetError() != AL_NO_ERROR) _source = 0;
}

void AudioPlayer::set_clip(std::shared_ptr<AudioClip> clip) {
  stop();
  // The old clip may go with this: OpenAL frees no buffer a source still holds.
  if (_source) alSourcei(_source, AL_BUFFER, 0);
  _clip = std::move(clip);
}

void AudioPlayer::set_bus(AudioEngine::Bus b) {
  _bus = b;
  apply_gain();
}

void AudioPlayer::set_volume_db(double db) {
  // An explicit volume wins over a running fade, which would otherwise overwrite it at the next
  // update.
  _fade_left = 0;
  _db = std::clamp(db, AudioEngine::SILENT_DB, 24.0);
  apply_gain();
}

void AudioPlayer::set_pitch(double p) {
  _pitch = std::clamp(p, 0.5, 2.0);
  if (_source) alSourcef(_source, AL_PITCH, static_cast<ALfloat>(_pitch));
}

void AudioPlayer::set_loop(bool on) {
  _loop = on;
  if (_source) alSourcei(_source, AL_LOOPING, on ? AL_TRUE : AL_FALSE);
}

void AudioPlayer::apply_gain() {
  if (!_source) return;
  alSourcef(_source, AL_GAIN, static_cast<ALfloat>(AudioEngine::get().gain_for(_bus, _db)));
}

// The caller makes sure that _clip is set. Without a source only the simulated position is
// prepared.
void AudioPlayer::_prepare(double from) {
  _ensure_source();
  _sim_pos = std::clamp(from, 0.0, _clip->duration());
  if (!_source) return;
  // OpenAL refuses to change the buffer of a playing source, so it is stopped first. The offset
  // refers to the attached buffer and therefore comes after it.
  alSourceStop(_source);
  alSourcei(_source, AL_BUFFER, static_cast<ALint>(_clip->al_buffer()));
  alSourcei(_source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
  alSourcef(_source, AL_PITCH, static_cast<ALfloat>(_pitch));
  alSourcef(_source, AL_SEC_OFFSET, static_cast<ALfloat>(_sim_pos));
  apply_gain();
}

void AudioPlayer::play(double from) {
  if (!_clip) return;
  _prepare(from);
  if (_source) alSourcePlay(_source);
  _playing = true;
  _paused = false;
}

void AudioPlayer::play_together(const std::vector<AudioPlayer*>& players) {
  std::vector<ALuint> ids;
  // Preparing may upload buffers, which takes time, so every source is made ready before any is
  // started.
  for (AudioPlayer* p : players) {
    if (!p || !p->_clip) continue;
    p->_prepare(0);
    p->_playing = true;
    p->_paused = false;
    if (p->_source) ids.push_back(p->_source);
  }
  // One call: OpenAL starts every source in the same audio frame.
  if (!ids.empty()) alSourcePlayv(static_cast<ALsizei>(ids.size()), ids.data());
}

// Ends playback without emitting finished. A running fade is dropped and the volume stays where it
// had got to.
void AudioPlayer::stop() {
  if (_source) alSourceStop(_source);
  _playing = false;
  _paused = false;
  _sim_pos = 0;
  _fade_left = 0;
}

void AudioPlayer::set_paused(bool on) {
  if (!_playing || _paused == on) return;
  _paused = on;
  if (_source) {
    if (on) alSourcePause(_source);
    else alSourcePlay(_source);
  }
}

double AudioPlayer::position() const {
  if (_source && _playing) {
    ALfloat s = 0;
    alGetSourcef(_source, AL_SEC_OFFSET, &s);
    return s;
  }
  return _sim_pos;
}

void AudioPlayer::fade_to(double target_db, double seconds, bool stop_at_end) {
  target_db = std::clamp(target_db, AudioEngine::SILENT_DB, 24.0);
  if (seconds <= 0) {
    set_volume_db(target_db);
    if (stop_at_end) stop();
    return;
  }
  // Starts from the current volume, so a new fade can replace a running one without a jump.
  _fade_from = _db;
  _fade_to = target_db;
  _fade_total = _fade_left = seconds;
  _fade_stop = stop_at_end;
}

void AudioPlayer::update(double dt) {
  if (_fade_left > 0) {
    _fade_left = std::max(0.0, _fade_left - dt);
    // Fading from 0 to -40 dB over 2 s, after 0.5 s: 1.5 / 2 = 0.75 remains, so -40 + 40 * 0.75 =
    // -10 dB. At zero left the result is exactly the target.
    _db = _fade_to + (_fade_from - _fade_to) * (_fade_left / _fade_total);
    apply_gain();
    if (_fade_left == 0 && _fade_stop) {
      stop();
      return;
    }
  }
  if (!_playing || _paused || !_clip) return;
  if (_source) {
    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // stop() clears _playing, so this state means the clip ran out by itself. The flag is cleared
    // before the signal so that a handler can call play() again.
    if (state == AL_STOPPED) {
      _playing = false;
      emit finished();
    }
    return;
  }
  // Without a device the clock of the frame loop stands in for the sound card.
  _sim_pos += dt * _pitch;
  const double len = _clip->duration();
  if (_sim_pos < len) return;
  if (_loop && len > 0) {
    // Keeps the overshoot, so the loop stays in time: position 2.3 in a 2 s clip becomes 0.3.
    _sim_pos = std::fmod(_sim_pos, len);
    return;
  }
  _playing = false;
  _sim_pos = 0;
  emit finished();
}
