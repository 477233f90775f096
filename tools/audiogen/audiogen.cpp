// audiogen: synthesises the game's own music and sound effects and writes them as Ogg
// Vorbis through libsndfile. Everything is made from oscillators, noise and envelopes with
// fixed seeds, so a run always produces the same files. Music loops seamlessly: notes that
// ring past the end of a track wrap around to its start.
//
//   audiogen <audio folder>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Samples per second. Times are given in seconds and multiplied by this to get sample positions;
// pitches above half of it, 11025 Hz, cannot be represented.
constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;
using Buf = std::vector<float>;

enum class Wave { Sine, Tri, Saw, Square };

// A xorshift generator, so equal seeds give equal noise. The state must not start at 0, because
// shifts and xors would then leave it at 0 for good.
struct Noise {
  uint32_t s;
  float next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // Maps the 32-bit state to the range -1 to 1.
    return static_cast<float>(s) / 2147483648.0f - 1.0f;
  }
};

// phase counts whole cycles, not radians, and only its fraction is used: 2.25 is a quarter of the
// way through a wave. The square wave is held to 0.7, so at the same amp it peaks lower than the
// others.
double osc(Wave w, double phase) {
  const double x = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * PI * x);
    case Wave::Tri:
      return 4 * std::fabs(x - 0.5) - 1;
    case Wave::Saw:
      return 2 * x - 1;
    case Wave::Square:
      return x < 0.5 ? 0.7 : -0.7;
  }
  return 0;
}

// Note 69 is 440 Hz and every 12 notes double it, so 57 gives 220 Hz and 81 gives 880 Hz.
double midi_hz(double n) {
  return 440.0 * std::pow(2.0, (n - 69) / 12.0);
}

// One note: a glide from f0 to f1, linear attack, exponential decay with time constant
// tau, a short release at the end, and an optional one-pole low-pass (0 = none).
struct Note {
  // Times are in seconds and pitches in Hz. A negative f1 means no glide, so the note stays at f0.
  double t = 0, dur = 0.2, f0 = 440, f1 = -1, amp = 0.3;
  Wave wave = Wave::Sine;
  // With the default tau a short note hardly fades: after 0.2 s it is still at 98 percent. lowpass
  // is the share of the way the filter moves towards its input on each sample, so smaller values
  // sound duller.
  double attack = 0.005, tau = 10, lowpass = 0;
  // Pitch swing as a fraction of the frequency: 0.004 moves it up and down by 0.4 percent.
  double vibrato = 0;
};

// Adds to what is already there, so sounds can overlap. The modulo makes the tail of a late note
// land at the start of the buffer, which must not be empty.
void add(Buf& b, size_t i, double v) {
  b[i % b.size()] += static_cast<float>(v);
}

void tone(Buf& b, const Note& n) {
  const size_t start = static_cast<size_t>(n.t * RATE);
  // The extra 0.02 s leaves room for the release after dur.
  const size_t len = static_cast<size_t>((n.dur + 0.02) * RATE);
  const double f1 = n.f1 < 0 ? n.f0 : n.f1;
  double phase = 0, lp = 0;
  for (size_t k = 0; k < len; ++k) {
    const double t = static_cast<double>(k) / RATE;
    // The glide is linear in Hz and holds f1 during the release: a kick going from 110 to 42 Hz
    // passes 76 Hz halfway. The floor of 0.001 keeps a zero duration from dividing by zero.
    const double f = n.f0 + (f1 - n.f0) * std::min(1.0, t / std::max(0.001, n.dur));
    // The phase is summed sample by sample, not computed as f * t, so the wave stays continuous
    // and has the right pitch while f changes.
    phase += f * (1 + n.vibrato * std::sin(2 * PI * 5.5 * t)) / RATE;
    double env = std::min(1.0, t / std::max(0.0005, n.attack)) * std::exp(-t / n.tau);
    // Falls from 1 at dur to 0 at dur + 0.02, so the note ends without a click.
    if (t > n.dur) env *= std::max(0.0, 1 - (t - n.dur) / 0.02);
    double v = osc(n.wave, phase) * env * n.amp;
    // Updates the filter's memory and uses the new value as output; lp has to survive from sample
    // to sample for this to work.
    if (n.lowpass > 0) v = lp += n.lowpass * (v - lp);
    add(b, start + k, v);
  }
}

// Noise burst: attack, exponential decay, a low-pass sweep from lp0 to lp1 (0..1 per
// sample), and a high-pass when hp is set.
void noise(Buf& b, double t0, double dur, double amp, double tau, double lp0, double lp1, bool hp,
           uint32_t seed, double attack = 0.002) {
  // The multiplication sets neighbouring seeds far apart, and the 1 keeps seed 0 from giving the
  // generator a zero state.
  Noise rnd{seed * 2654435761u + 1};
  const size_t start = static_cast<size_t>(t0 * RATE);
  const size_t len = static_cast<size_t>(dur * RATE);
  double lp = 0, prev = 0;
  for (size_t k = 0; k < len; ++k) {
    const double t = static_cast<double>(k) / RATE;
    const double c = lp0 + (lp1 - lp0) * t / dur;
    lp += c * (rnd.next() - lp);
    double v = lp;
    // The difference between neighbouring filtered samples drops the slow part of the signal and
    // leaves the hiss.
    if (hp) {
      v = lp - prev;
      prev = lp;
    }
    // The last factor fades the final 0.01 s to zero, so a burst with a long tau does not stop
    // abruptly.
    const double env =
        std::min(1.0, t / attack) * std::exp(-t / tau) * std::min(1.0, (dur - t) / 0.01);
    add(b, start + k, v * env * amp);
  }
}

// The thump comes from the fast fall in pitch together with the short decay.
void kick(Buf& b, double t, double amp) {
  tone(b, {.t = t,
           .dur = 0.28,
           .f0 = 110,
           .f1 = 42,
           .amp = amp,
           .wave = Wave::Sine,
           .attack = 0.002,
           .tau = 0.12});
}
// A burst of hiss for the rattle over a short falling tone for the drum's body, at 0.4 of its
// level.
void snare(Buf& b, double t, double amp, uint32_t seed) {
  noise(b, t, 0.2, amp, 0.06, 0.5, 0.3, true, seed);
  tone(b,
       {.t = t, .dur = 0.12, .f0 = 190, .f1 = 160, .amp = amp * 0.4, .attack = 0.001, .tau = 0.05});
}
void hat(Buf& b, double t, double amp, uint32_t seed) {
  noise(b, t, 0.05, amp, 0.015, 0.9, 0.9, true, seed);
}

// Starts at a tiny value instead of 0, so callers can divide by the result even when the buffer is
// silent.
double peak(const Buf& b) {
  double p = 1e-9;
  for (float v : b) p = std::max(p, static_cast<double>(std::fabs(v)));
  return p;
}

void scale(Buf& b, double f) {
  for (float& v : b) v = static_cast<float>(v * f);
}

// Returns false when the file cannot be opened or fewer samples are written than asked.
bool write_ogg(const std::string& path, const Buf& b, double quality) {
  SF_INFO info{};
  info.samplerate = RATE;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) {
    // There is no handle after a failed open, so the library is asked with a null one for its last
    // error.
    std::fprintf(stderr, "audiogen: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return false;
  }
  // Has to come before the first samples are written, because the encoder's settings are fixed by
  // then.
  sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  Buf clipped(b);
  // Bends loud peaks over softly instead of cutting them off: 1 stays 1 and 0.85 becomes about
  // 0.92. It works on a copy, so the caller's buffer keeps its values.
  for (float& v : clipped) v = static_cast<float>(std::tanh(v * 1.1) / std::tanh(1.1));
  const sf_count_t n = sf_write_float(f, clipped.data(), static_cast<sf_count_t>(clipped.size()));
  sf_close(f);
  return n == static_cast<sf_count_t>(clipped.size());
}

// ---------------------------------------------------------------------------------------
// Music

struct Song {
  const char* name;
  double bpm;
  int root;                 // MIDI note of the key
  std::vector<int> scale;   // semitone steps from the root
  std::vector<int> chords;  // scale degree of each chord, one per two bars
  int bars;
  bool drums;
  double lead_density;  // chance of a lead note per eighth
  uint32_t seed;
  Wave lead_wave;
};

const std::vector<int> MINOR = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> PHRYGIAN = {0, 1, 3, 5, 7, 8, 10};
const std::vector<int> DORIAN = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> HARMONIC = {0, 2, 3, 5, 7, 8, 11};

// Degrees beyond the scale move by octaves. With root 50 and MINOR, degree 9 is one octave up plus
// step 2, so 50 + 12 + 3 = 65. C++ division rounds towards zero, so negative degrees need their
// own formula: -1 is one octave down plus step 6, so 50 - 12 + 10 = 48.
int degree_note(const Song& s, int degree) {
  const int n = static_cast<int>(s.scale.size());
  const int oct = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
  return s.root + 12 * oct + s.scale[((degree % n) + n) % n];
}

// The four layers a song is rendered into. pad also carries the bass.
struct Stems {
  Buf pad, drums, arp, lead;
};

Stems render(const Song& s) {
  const double beat = 60.0 / s.bpm;
  // A whole number of bars, so the loop point falls on a beat: 8 bars at 72 bpm last about 26.7 s.
  // All four stems get the same length, which mix relies on.
  const size_t len = static_cast<size_t>(s.bars * 4 * beat * RATE);
  Stems st{Buf(len), Buf(len), Buf(len), Buf(len)};
  Noise rnd{s.seed};
  // Kept across bars so that the melody moves on from its last note.
  int lead_deg = 7;
  for (int bar = 0; bar < s.bars; ++bar) {
    const int chord = s.chords[(bar / 2) % s.chords.size()];
    const double t0 = bar * 4 * beat;
    if (bar % 2 == 0)
      for (int k = 0; k < 3; ++k) {
        // Steps of two scale degrees stack thirds, so k = 0, 1 and 2 give a triad on the chord's
        // degree, here an octave lower.
        const double f = midi_hz(degree_note(s, chord + 2 * k) - 12);
        tone(st.pad, {.t = t0,
                      .dur = 8 * beat,
                      .f0 = f,
                      .amp = 0.09,
                      .wave = Wave::Tri,
                      .attack = 0.6,
                      .tau = 12,
                      .lowpass = 0.25,
                      .vibrato = 0.002});
        // A second voice 0.3 percent sharper beats slowly against the first: around 220 Hz they
        // drift apart by 0.66 cycles each second.
        tone(st.pad, {.t = t0,
                      .dur = 8 * beat,
                      .f0 = f * 1.003,
                      .amp = 0.06,
                      .wave = Wave::Sine,
                      .attack = 0.8,
                      .tau = 12});
      }
    for (int e = 0; e < 8; ++e) {
      const double t = t0 + e * beat / 2;
      // The bass plays on the four beats, or on all eight eighths when the song has drums. At e ==
      // 6 it jumps up seven semitones, a fifth.
      if (e % 2 == 0 || s.drums)
        tone(st.pad, {.t = t,
                      .dur = beat * 0.45,
                      .f0 = midi_hz(degree_note(s, chord) - 24 + (e == 6 ? 7 : 0)),
                      .amp = 0.22,
                      .wave = Wave::Saw,
                      .attack = 0.004,
                      .tau = 0.25,
                      .lowpass = 0.08});
    }
    if (s.drums)
      for (int q = 0; q < 8; ++q) {
        const double t = t0 + q * beat / 2;
        // Kicks fall on beats one and three and snares on two and four, with one more kick in
        // every second bar.
        if (q == 0 || q == 4 || (q == 5 && bar % 2 == 1)) kick(st.drums, t, 0.55);
        if (q == 2 || q == 6) snare(st.drums, t, 0.28, bar * 8 + q);
        // Hats between the beats are softer. Adding 100 keeps their seeds apart from the snare's,
        // which reach 62 in an 8-bar song.
        hat(st.drums, t, q % 2 ? 0.12 : 0.18, 100 + bar * 8 + q);
      }
    for (int x = 0; x < 16; ++x) {
      const int tones[] = {0, 2, 4, 7};
      // Adding the bar number starts the four-note pattern one note later in each bar, and the
      // second half of the bar plays two degrees higher.
      const int d = chord + tones[(x + bar) % 4] + (x >= 8 ? 2 : 0);
      tone(st.arp, {.t = t0 + x * beat / 4,
                    .dur = beat / 4,
                    .f0 = midi_hz(degree_note(s, d) + 12),
                    .amp = 0.1,
                    .wave = Wave::Square,
                    .attack = 0.002,
                    .tau = 0.09,
                    .lowpass = 0.3});
    }
    for (int e = 0; e < 8; ++e) {
      // Maps the noise to 0..1 and rests when it exceeds the density. A rest uses one random
      // number and a note two, so changing the density also changes the melody that follows.
      if ((rnd.next() + 1) / 2 > s.lead_density) continue;
      // Turns the next value into a small move along the scale: 0.5 gives 1.5 * 2.5 = 3.75, cut to
      // 3, so one step up.
      const int step = static_cast<int>((rnd.next() + 1) * 2.5) - 2;
      // Keeps the lead near the current chord. When the chord moves from 0 to 5 the range becomes
      // 7 to 16, and a lead at 4 is pulled up to 7.
      lead_deg = std::clamp(lead_deg + step, chord + 2, chord + 11);
      const double len_beats = (e % 4 == 3) ? 1.0 : 0.5;
      tone(st.lead, {.t = t0 + e * beat / 2,
                     .dur = len_beats * beat * 0.9,
                     .f0 = midi_hz(degree_note(s, lead_deg) + 12),
                     .amp = 0.13,
                     .wave = s.lead_wave,
                     .attack = 0.01,
                     .tau = 0.6,
                     .lowpass = 0.18,
                     .vibrato = 0.004});
    }
  }
  return st;
}

// Needs at least one part, and every part must be at least as long as the first, which sets the
// length.
Buf mix(const std::vector<const Buf*>& parts) {
  Buf out(parts[0]->size());
  for (const Buf* p : parts)
    for (size_t i = 0; i < out.size(); ++i) out[i] += (*p)[i];
  return out;
}

bool write_song(const std::string& dir, const Song& s, bool layered) {
  Stems st = render(s);
  Buf full = mix({&st.pad, &st.drums, &st.arp, &st.lead});
  // One factor for the mix and the stems keeps the stems summing to the mix; the base
  // stem also has room for the +4 dB it plays at in the calmest layer.
  const double f = std::min(0.85 / peak(full), 0.5 / peak(st.pad));
  for (Buf* b : {&full, &st.pad, &st.drums, &st.arp, &st.lead}) scale(*b, f);
  bool ok = write_ogg(dir + "/music_" + s.name + ".ogg", full, 0.25);
  if (layered) {
    // This order fixes the file numbers: _l0 is the pad, _l1 the drums, _l2 the arpeggio and _l3
    // the lead.
    const Buf* stems[] = {&st.pad, &st.drums, &st.arp, &st.lead};
    for (int k = 0; k < 4; ++k)
      ok &= write_ogg(dir + "/music_" + s.name + "_l" + std::to_string(k) + ".ogg", *stems[k], 0.2);
  }
  return ok;
}

// ---------------------------------------------------------------------------------------
// Sound effects

Buf sfx(const std::string& key) {
  // Longer than any effect, so no note wraps around to the start as in the music. A new effect
  // must also end within 1.6 s.
  Buf b(static_cast<size_t>(1.6 * RATE));
  auto n = [&](double t, double dur, double f0, double f1, double amp, Wave w, double tau,
               double lp = 0) {
    tone(b, {.t = t,
             .dur = dur,
             .f0 = f0,
             .f1 = f1,
             .amp = amp,
             .wave = w,
             .attack = 0.003,
             .tau = tau,
             .lowpass = lp});
  };
  double len = 0.4;
  if (key == "move") {
    n(0, 0.03, 1500, 1400, 0.3, Wave::Sine, 0.015);
    len = 0.06;
  } else if (key == "accept") {
    n(0, 0.07, 880, -1, 0.3, Wave::Tri, 0.08);
    n(0.06, 0.12, 1320, -1, 0.3, Wave::Tri, 0.1);
    len = 0.25;
  } else if (key == "back") {
    n(0, 0.07, 660, -1, 0.3, Wave::Tri, 0.08);
    n(0.06, 0.12, 440, -1, 0.3, Wave::Tri, 0.1);
    len = 0.25;
  } else if (key == "start") {
    for (int i = 0; i < 4; ++i)
      n(i * 0.07, 0.2, midi_hz(72 + std::vector<int>{0, 4, 7, 12}[i]), -1, 0.25, Wave::Tri, 0.2);
    len = 0.6;
  } else if (key == "deny") {
    n(0, 0.08, 160, 150, 0.3, Wave::Square, 0.1, 0.2);
    n(0.11, 0.1, 140, 130, 0.3, Wave::Square, 0.1, 0.2);
    len = 0.3;
  } else if (key == "buy") {
    n(0, 0.06, 988, -1, 0.25, Wave::Square, 0.05, 0.4);
    n(0.06, 0.3, 1319, -1, 0.25, Wave::Square, 0.15, 0.4);
    len = 0.45;
  } else if (key == "flip") {
    noise(b, 0, 0.12, 0.5, 0.05, 0.1, 0.6, true, 3);
    n(0, 0.05, 700, 1100, 0.1, Wave::Sine, 0.04);
    len = 0.18;
  } else if (key == "rare") {
    for (int i = 0; i < 6; ++i)
      n(i * 0.06, 0.4, midi_hz(84 + std::vector<int>{0, 4, 7, 11, 14, 19}[i]), -1, 0.16, Wave::Sine,
        0.3);
    len = 1.0;
  } else if (key == "hit") {
    noise(b, 0, 0.15, 0.6, 0.04, 0.3, 0.1, false, 5);
    n(0, 0.15, 180, 60, 0.5, Wave::Sine, 0.08);
    len = 0.25;
  } else if (key == "damage") {
    n(0, 0.35, 320, 70, 0.35, Wave::Saw, 0.2, 0.15);
    noise(b, 0, 0.2, 0.3, 0.08, 0.4, 0.1, false, 6);
    len = 0.45;
  } else if (key == "summon") {
    n(0, 0.4, 200, 800, 0.2, Wave::Saw, 0.5, 0.1);
    // Subtracting 1 from the last note gives 67, 71 and 74, a major chord that enters as the
    // rising sweep ends.
    for (int i = 0; i < 3; ++i)
      n(0.35, 0.5, midi_hz(67 + 4 * i - (i == 2)), -1, 0.15, Wave::Tri, 0.4);
    len = 1.0;
  } else if (key == "activate") {
    for (int i = 0; i < 3; ++i)
      n(i * 0.02, 0.6, midi_hz(76 + std::vector<int>{0, 3, 7}[i]), -1, 0.16, Wave::Sine, 0.35);
    n(0, 0.6, midi_hz(100), -1, 0.05, Wave::Sine, 0.2);
    len = 0.8;
  } else if (key == "win") {
    const int m[] = {60, 64, 67, 72, 67, 72};
    for (int i = 0; i < 6; ++i)
      n(i * 0.12, i == 5 ? 0.8 : 0.14, midi_hz(m[i]), -1, 0.25, Wave::Square, 0.4, 0.25);
    len = 1.5;
  } else if (key == "lose") {
    const int m[] = {67, 63, 60, 55};
    for (int i = 0; i < 4; ++i)
      n(i * 0.2, i == 3 ? 0.8 : 0.22, midi_hz(m[i]), -1, 0.22, Wave::Tri, 0.5);
    len = 1.5;
  } else if (key == "destroy") {
    noise(b, 0, 0.7, 0.6, 0.25, 0.6, 0.05, false, 9);
    n(0, 0.6, 90, 40, 0.4, Wave::Sine, 0.3);
    len = 0.8;
  } else if (key == "heal") {
    n(0, 0.6, 500, 900, 0.2, Wave::Sine, 0.5);
    for (int i = 0; i < 4; ++i)
      n(0.1 + i * 0.1, 0.3, midi_hz(88 + 2 * i), -1, 0.07, Wave::Sine, 0.2);
    len = 0.9;
  } else if (key == "fusion") {
    // One voice rises and one falls until both meet at 600 Hz after 0.5 s, where the chord comes
    // in.
    n(0, 0.5, 200, 600, 0.18, Wave::Saw, 0.5, 0.12);
    n(0, 0.5, 1200, 600, 0.12, Wave::Tri, 0.5);
    for (int i = 0; i < 3; ++i) n(0.5, 0.7, midi_hz(62 + 4 * i), -1, 0.15, Wave::Tri, 0.5);
    len = 1.3;
  } else if (key == "ritual") {
    n(0, 1.0, 65, 65, 0.3, Wave::Saw, 1.0, 0.05);
    n(0.2, 0.9, midi_hz(81), -1, 0.15, Wave::Sine, 0.5);
    // An overtone that is no whole multiple of the base note, and that fades faster, makes this
    // ring like a bell. The "chain" and "turn" effects do the same.
    n(0.2, 0.9, midi_hz(81) * 2.76, -1, 0.06, Wave::Sine, 0.3);
    len = 1.3;
  } else if (key == "negate") {
    n(0, 0.3, 900, 150, 0.25, Wave::Square, 0.3, 0.2);
    noise(b, 0, 0.25, 0.2, 0.1, 0.2, 0.6, true, 11);
    len = 0.4;
  } else if (key == "chain") {
    n(0, 0.4, 1240, -1, 0.2, Wave::Sine, 0.15);
    n(0, 0.4, 1240 * 2.41, -1, 0.1, Wave::Sine, 0.08);
    n(0.08, 0.4, 1480, -1, 0.15, Wave::Sine, 0.15);
    len = 0.55;
  } else if (key == "whoosh") {
    // The long attack of 0.2 s and a filter that opens from 0.05 to 0.5 make the noise swell
    // instead of strike.
    noise(b, 0, 0.35, 0.5, 1.0, 0.05, 0.5, true, 13, 0.2);
    len = 0.4;
  } else if (key == "set") {
    noise(b, 0, 0.08, 0.4, 0.03, 0.15, 0.05, false, 15);
    n(0, 0.08, 140, 90, 0.3, Wave::Sine, 0.04);
    len = 0.12;
  } else if (key == "equip") {
    noise(b, 0, 0.03, 0.3, 0.01, 0.8, 0.8, true, 17);
    n(0.03, 0.3, 1760, -1, 0.15, Wave::Sine, 0.12);
    len = 0.4;
  } else if (key == "crit") {
    noise(b, 0, 0.12, 0.7, 0.04, 0.9, 0.2, false, 19);
    n(0, 0.2, 220, 50, 0.5, Wave::Square, 0.1, 0.2);
    n(0.05, 0.4, 2093, -1, 0.12, Wave::Sine, 0.2);
    len = 0.5;
  } else if (key == "turn") {
    n(0, 1.0, 196, -1, 0.25, Wave::Sine, 0.5);
    n(0, 1.0, 196 * 2.4, -1, 0.1, Wave::Sine, 0.3);
    n(0, 1.0, 196 * 3.9, -1, 0.05, Wave::Sine, 0.2);
    len = 1.1;
  } else if (key == "lowlp") {
    for (double t : {0.0, 0.22}) n(t, 0.15, 70, 50, 0.6, Wave::Sine, 0.08);
    len = 0.5;
  } else if (key == "packcut") {
    // Twelve clicks 0.02 s apart, each 0.03 s long, overlap into a ripping sound. Each has its own
    // seed so they do not sound alike.
    for (int i = 0; i < 12; ++i) noise(b, i * 0.02, 0.03, 0.35, 0.01, 0.7, 0.9, true, 21 + i);
    noise(b, 0, 0.3, 0.3, 0.2, 0.2, 0.5, true, 40);
    len = 0.35;
  }
  // Cuts off the unused rest. len has to reach past the last note and its 0.02 s release: in "win"
  // the last note ends at 0.6 + 0.8 + 0.02 = 1.42 s, within 1.5.
  b.resize(static_cast<size_t>(len * RATE));
  return b;
}

// Each key must match a branch of sfx and also becomes part of the file name; a branch that is not
// listed here is never written.
const char* SFX_KEYS[] = {"move",    "accept", "back",   "start",  "deny",     "buy",    "flip",
                          "rare",    "hit",    "damage", "summon", "activate", "win",    "lose",
                          "destroy", "heal",   "fusion", "ritual", "negate",   "chain",  "whoosh",
                          "set",     "equip",  "crit",   "turn",   "lowlp",    "packcut"};
}  // namespace

// Exits with 0 when every file was written, 1 when any failed and 2 on wrong usage.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: audiogen <audio folder>\n");
    return 2;
  }
  // The folder must already exist, since opening a file for writing does not create it.
  const std::string dir = argv[1];
  bool ok = true;
  const std::vector<Song> plain = {
      {"title", 72, 50, MINOR, {0, 5, 3, 4}, 8, false, 0.5, 11, Wave::Tri},
      {"title_overlap", 76, 52, DORIAN, {0, 3, 6, 4}, 8, false, 0.55, 12, Wave::Tri},
      {"title_precious", 68, 55, MAJOR, {0, 4, 5, 3}, 8, false, 0.45, 13, Wave::Sine},
      {"menu", 88, 57, DORIAN, {0, 3, 5, 4}, 8, false, 0.35, 14, Wave::Tri},
      {"shop", 104, 60, MAJOR, {0, 5, 3, 4}, 8, false, 0.5, 15, Wave::Square},
  };
  const std::vector<Song> duels = {
      {"duel", 118, 45, MINOR, {0, 5, 2, 6}, 8, true, 0.6, 21, Wave::Saw},
      {"duel_kael", 126, 47, PHRYGIAN, {0, 1, 5, 6}, 8, true, 0.65, 22, Wave::Saw},
      {"duel_sera", 112, 50, DORIAN, {0, 6, 3, 4}, 8, true, 0.55, 23, Wave::Square},
      {"duel_nefer", 132, 43, HARMONIC, {0, 5, 3, 4}, 8, true, 0.7, 24, Wave::Saw},
  };
  // The &= still makes the call when ok is already false, so one failed file does not stop the
  // others.
  for (const Song& s : plain) ok &= write_song(dir, s, false);
  for (const Song& s : duels) ok &= write_song(dir, s, true);
  for (const char* key : SFX_KEYS) {
    Buf b = sfx(key);
    // Brings every effect to the same peak of 0.8, so the amp values inside an effect only set the
    // balance between its own parts.
    scale(b, 0.8 / peak(b));
    ok &= write_ogg(dir + "/sfx_" + key + ".ogg", b, 0.3);
  }
  return ok ? 0 : 1;
}
