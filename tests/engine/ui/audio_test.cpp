/*
 * Tests the audio engine, its clips and its players, from bus gain and file decoding to playback.
 * Short WAV files are written to a temporary directory, loaded through the engine's cache and
 * handed to players, which move on as the stage's frames are run. The engine is one shared
 * instance, so the fixture puts bus levels, mutes and the cache back to a known state before a
 * test. Playback on a device takes real time, so the loops that wait for a clip to end sleep as
 * well as run frames, and have a limit.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <sndfile.h>

#include "engine/ui/audio_clip.h"
#include "engine/ui/audio_engine.h"
#include "engine/ui/audio_player.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

using Bus = AudioEngine::Bus;

// Writes a mono 16-bit sine wave. Its length in seconds is frames / rate, so 4000 frames at the
// default 8000 Hz last 0.5 s. sf_close completes the file, so it has to come before the path is
// used for loading.
std::string write_wav(const QTemporaryDir& dir, const char* name, int frames, int rate = 8000) {
  const std::string path = dir.filePath(name).toStdString();
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  std::vector<short> s(frames);
  for (int i = 0; i < frames; ++i) s[i] = static_cast<short>(8000 * std::sin(i * 0.1));
  sf_writef_short(f, s.data(), frames);
  sf_close(f);
  return path;
}

class AudioTest : public StageTest {
 protected:
  // Levels, mutes and cached clips left by an earlier test would otherwise change the gains and
  // cache results checked here.
  void SetUp() override {
    StageTest::SetUp();
    AudioEngine& a = AudioEngine::get();
    for (Bus b : {Bus::Master, Bus::Music, Bus::Sfx}) {
      a.set_bus_db(b, 0);
      a.set_bus_mute(b, false);
    }
    a.clear_cache();
  }
  QTemporaryDir dir;
};

TEST_F(AudioTest, BusesCombineInDecibels) {
  AudioEngine& a = AudioEngine::get();
  a.set_bus_db(Bus::Master, -6);
  a.set_bus_db(Bus::Music, -14);
  // Levels add up in decibels: -6 (master) - 14 (music) + 0 (the sound's own) = -20 dB, a factor
  // of 0.1.
  EXPECT_NEAR(a.gain_for(Bus::Music, 0), std::pow(10.0, -20 / 20.0), 1e-9);
  // The effects bus is still at the 0 dB from SetUp, so -6 + 0 - 6 = -12 dB.
  EXPECT_NEAR(a.gain_for(Bus::Sfx, -6), std::pow(10.0, -12 / 20.0), 1e-9);
  // The silent level must give exactly 0, not a very small factor.
  a.set_bus_db(Bus::Sfx, AudioEngine::SILENT_DB);
  EXPECT_EQ(a.gain_for(Bus::Sfx, 0), 0);
  // A muted master silences the music bus, though that bus is not muted itself.
  a.set_bus_mute(Bus::Master, true);
  EXPECT_EQ(a.gain_for(Bus::Music, 0), 0);
  Bus b;
  EXPECT_TRUE(AudioEngine::bus_from_name("SFX", &b));
  EXPECT_EQ(b, Bus::Sfx);
  EXPECT_FALSE(AudioEngine::bus_from_name("sfx", &b));
  // 20 * log10(0.5) is about -6.0206.
  EXPECT_NEAR(AudioEngine::linear_to_db(0.5), -6.0206, 1e-3);
}

TEST_F(AudioTest, ClipsDecodeAndTheCacheRemembersMissingFiles) {
  const std::string path = write_wav(dir, "beep.wav", 4000);
  auto clip = AudioEngine::get().load(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frames(), 4000);
  EXPECT_DOUBLE_EQ(clip->duration(), 0.5);
  // Compares pointers: the second load hands out the same clip.
  EXPECT_EQ(AudioEngine::get().load(path), clip);
  const std::string missing = dir.filePath("nope.ogg").toStdString();
  EXPECT_EQ(AudioEngine::get().load(missing), nullptr);
  // The failed load is remembered too. As load returns null either way, is_cached is what shows
  // it.
  EXPECT_TRUE(AudioEngine::get().is_cached(missing));
  std::string err;
  EXPECT_EQ(AudioClip::decode(dir.filePath("nope.ogg").toStdString(), &err), nullptr);
  EXPECT_FALSE(err.empty());
}

// Players, clips and buses are set up long before the first sound (the game does it before
// its first frame): none of that may wait for the device; the first sound opens it.
TEST_F(AudioTest, TheDeviceOpensWithTheFirstSound) {
  AudioEngine& a = AudioEngine::get();
  a.clear_cache();
  // An earlier test may have left the device open, which would hide what this one checks.
  a.close_device();
  auto clip = a.load(write_wav(dir, "first.wav", 800));
  ASSERT_TRUE(clip);
  AudioPlayer music(Bus::Music), sfx(Bus::Sfx);
  a.set_bus_db(Bus::Music, -6);
  music.set_clip(clip);
  music.set_volume_db(-3);
  music.set_loop(true);
  sfx.set_clip(clip);
  frames(3, 1.0 / 60);
  EXPECT_FALSE(a.device_open());
  music.play();
  EXPECT_TRUE(a.device_open());  // the tests' silent driver is always there
  EXPECT_TRUE(music.is_playing());
  EXPECT_NE(clip->al_buffer(), 0u);
  music.stop();
}

// Once OpenAL holds a clip's samples the clip drops its own copy; its length stays, and the
// clip plays again, also on another player, from the device's copy.
TEST_F(AudioTest, AClipOnTheDeviceKeepsNoSamplesOfItsOwn) {
  AudioEngine& a = AudioEngine::get();
  auto clip = a.load(write_wav(dir, "kept.wav", 1600));  // 0.2 s
  ASSERT_TRUE(clip);
  // The samples are still in the clip here, because loading does not hand them to the device;
  // play() does.
  EXPECT_EQ(clip->samples().size(), 1600u);
  AudioPlayer first(Bus::Sfx), second(Bus::Sfx);
  first.set_clip(clip);
  first.play();
  ASSERT_TRUE(a.has_device());
  EXPECT_TRUE(clip->samples().empty());
  EXPECT_EQ(clip->frames(), 1600);
  EXPECT_DOUBLE_EQ(clip->duration(), 0.2);
  // Kept to show that the second player uses this same buffer and causes no new upload.
  const unsigned buffer = clip->al_buffer();
  EXPECT_NE(buffer, 0u);
  first.stop();
  second.set_clip(clip);
  second.play();
  EXPECT_TRUE(second.is_playing());
  EXPECT_EQ(clip->al_buffer(), buffer);
  QElapsedTimer waited;
  waited.start();
  // The 0.2 s clip should end long before the 10 s limit, which stops a stuck player from hanging
  // the test.
  while (second.is_playing() && waited.elapsed() < 10000) {
    frames(1, 1.0 / 30);
    QThread::msleep(5);
  }
  EXPECT_FALSE(second.is_playing());  // it ran to the clip's end
}

TEST_F(AudioTest, PlayersFinishLoopAndFadeOnTheFrameClock) {
  auto clip = AudioEngine::get().load(write_wav(dir, "short.wav", 800));  // 0.1 s
  ASSERT_TRUE(clip);
  AudioPlayer once(Bus::Sfx);
  once.set_clip(clip);
  // At pitch 1.2 the 0.1 s clip lasts about 0.083 s.
  once.set_pitch(1.2);
  QSignalSpy finished(&once, &AudioPlayer::finished);
  once.play();
  EXPECT_TRUE(once.is_playing());
  // Without a real device, or with the silent one, finishing follows the clock or the
  // device; either way it ends within a few frames of the clip's length.
  for (int i = 0; i < 60 && once.is_playing(); ++i) {
    frames(1, 1.0 / 30);
    if (AudioEngine::get().has_device()) QThread::msleep(5);
  }
  EXPECT_FALSE(once.is_playing());
  EXPECT_EQ(finished.count(), 1);

  AudioPlayer looped(Bus::Music);
  looped.set_clip(clip);
  looped.set_loop(true);
  looped.play();
  // Half a second, five times the clip's length, so without looping it would have ended.
  frames(30, 1.0 / 60);
  EXPECT_TRUE(looped.is_playing());
  looped.set_volume_db(0);
  looped.fade_to(-40, 1.0, true);
  // 30 frames of 1/60 s are half of the one-second fade, so the level is halfway from 0 to -40 dB.
  frames(30, 1.0 / 60);
  EXPECT_NEAR(looped.volume_db(), -20, 0.5);  // linear in dB
  // One frame more than the remaining half second, so rounding cannot leave the fade just short of
  // its end. The fade also stops the player.
  frames(31, 1.0 / 60);
  EXPECT_FALSE(looped.is_playing());
  EXPECT_DOUBLE_EQ(looped.volume_db(), -40);
}

TEST_F(AudioTest, StemsStartTogether) {
  // One second of silence built in memory, as this test looks at positions and not at sound.
  auto clip = AudioClip::from_samples(std::vector<int16_t>(8000, 0), 1, 8000);
  std::vector<std::unique_ptr<AudioPlayer>> stems;
  std::vector<AudioPlayer*> raw;
  for (int i = 0; i < 4; ++i) {
    stems.push_back(std::make_unique<AudioPlayer>(Bus::Music));
    stems.back()->set_clip(clip);
    stems.back()->set_loop(true);
    // play_together takes plain pointers; stems keeps ownership and must outlive them.
    raw.push_back(stems.back().get());
  }
  AudioPlayer::play_together(raw);
  for (auto& s : stems) EXPECT_TRUE(s->is_playing());
  frames(10);
  const double p0 = stems[0]->position();
  // The stems may drift apart by at most 0.02 from the first one.
  for (auto& s : stems) EXPECT_NEAR(s->position(), p0, 0.02);
}

}  // namespace
