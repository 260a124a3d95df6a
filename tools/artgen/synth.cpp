/*
 * Builds each clip as a vector of float samples and writes such vectors out as WAV. The generators
 * mix into one buffer through Add, which lengthens it as needed, so a recipe can layer sounds at
 * any start times. Synthesize finds a recipe by clip name, or computes one of the numbered sign
 * tones. Mixing sets no limit on the level; WriteWav brings loud clips down at the end.
 */
#include "artgen/synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <random>

namespace art {

namespace {

using Wave = std::vector<float>;

Wave Silence(double seconds) { return Wave(size_t(seconds * kSampleRate), 0.0f); }

// Equal temperament: twelve semitones double the frequency, so Note(3) is about 523 Hz and
// Note(-12) is 220 Hz.
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Adds fn(t) * envelope(t) into w from time start for dur seconds.
void Add(Wave& w, double start, double dur, const std::function<double(double)>& fn,
         double attack = 0.005, double release = 0.05) {
  size_t s0 = size_t(start * kSampleRate), n = size_t(dur * kSampleRate);
  // The buffer only grows here, and samples are added rather than assigned, so earlier layers
  // survive an overlap.
  if (w.size() < s0 + n) w.resize(s0 + n, 0.0f);
  // Calls fn exactly once per sample with rising t, even where the envelope is zero. Noise and
  // Sweep carry state from call to call and depend on this.
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    // The smallest of full level, linear attack and linear release wins. A sound shorter than
    // attack plus release never reaches full level: Click's noise, 0.025 s with a release of 0.05
    // s, stays below half.
    double env = std::min({1.0, t / attack, (dur - t) / release});
    w[s0 + i] += float(fn(t) * std::max(0.0, env));
  }
}

// A bell: a few inharmonic partials with exponential decay.
void Bell(Wave& w, double start, double freq, double dur, double gain = 0.4) {
  Add(w, start, dur, [=](double t) {
    // Dividing by dur makes the decay fit the length: every bell ends at exp(-5), under one
    // percent. The two upper partials fade faster still, at rates that do not depend on dur.
    double d = std::exp(-t * 5.0 / dur);
    return gain * d * (std::sin(2 * M_PI * freq * t) + 0.4 * std::sin(2 * M_PI * freq * 2.76 * t) * std::exp(-t * 8) +
                       0.2 * std::sin(2 * M_PI * freq * 5.4 * t) * std::exp(-t * 14));
  });
}

// The decay is a rate per second; 0 holds the level until the release.
void Tone(Wave& w, double start, double freq, double dur, double gain, double decay = 0) {
  Add(w, start, dur, [=](double t) { return gain * std::exp(-t * decay) * std::sin(2 * M_PI * freq * t); }, 0.01, 0.08);
}

// Noise through a one-pole low-pass; cutoff 0 .. 1 of the band.
void Noise(Wave& w, double start, double dur, double gain, double cutoff, unsigned seed,
           const std::function<double(double)>& shape) {
  // A fixed seed per call gives the same noise on each run, so a clip can be regenerated
  // unchanged.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(-1, 1);
  double y = 0;
  Add(w, start, dur, [&, cutoff](double t) {
    // Moves y a share of the way towards a new random value. A cutoff of 1 is the raw noise; a
    // small one is duller and also quieter, so it needs more gain. The references to y and rng are
    // sound because Add finishes before they go out of scope.
    y += cutoff * (u(rng) - y);
    return gain * y * shape(t);
  }, 0.003, 0.05);
}

void Sweep(Wave& w, double start, double dur, double f0, double f1, double gain, bool square) {
  double phase = 0;
  Add(w, start, dur, [&, f0, f1, dur](double t) {
    double f = f0 + (f1 - f0) * t / dur;
    // The phase is summed sample by sample because f changes. Computing sin(2 * pi * f * t)
    // instead would sweep twice as far: 160 to 320 Hz would end at 480.
    phase += 2 * M_PI * f / kSampleRate;
    double s = std::sin(phase);
    return gain * (square ? (s > 0 ? 0.6 : -0.6) : s);
  });
}

void Click(Wave& w, double start, double gain, unsigned seed) {
  // The factor of 200 takes the noise down to exp(-5) by the end of its 0.025 s.
  Noise(w, start, 0.025, gain, 0.9, seed, [](double t) { return std::exp(-t * 200); });
  Tone(w, start, 2400, 0.03, gain * 0.3, 120);
}

// A loopable theme: pad chords and an arpeggio over a fixed number of bars.
Wave Theme(const std::vector<std::vector<int>>& chords, double barSeconds, double arpGain, double padGain) {
  Wave w = Silence(chords.size() * barSeconds);
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    double t0 = bar * barSeconds;
    for (int n : chords[bar])
      Add(w, t0, barSeconds, [=](double t) {
        // The pad lies an octave below the written chord. Its second partial is slightly off the
        // exact octave, which makes the sound waver slowly.
        double f = Note(n - 12);
        return padGain * (std::sin(2 * M_PI * f * t) + 0.3 * std::sin(2 * M_PI * f * 2.001 * t));
      }, 0.3, 0.3);
    for (int step = 0; step < 8; ++step) {
      // Steps cycle through the chord and the second half of the bar goes up an octave. With three
      // notes the indexes run 0 1 2 0, then 1 2 0 1 an octave higher.
      int n = chords[bar][step % chords[bar].size()] + (step >= 4 ? 12 : 0);
      // Each bell lasts two steps, so neighbours overlap. The one on step 7 rings an eighth of a
      // bar into the next bar, and in the last bar that tail is cut off below.
      Bell(w, t0 + step * barSeconds / 8, Note(n), barSeconds / 4, arpGain);
    }
  }
  w.resize(size_t(chords.size() * barSeconds * kSampleRate));  // exact loop length
  return w;
}

const std::map<std::string, std::function<Wave()>>& Recipes() {
  // Built on the first call and shared afterwards. A new entry here shows up in ClipNames by
  // itself.
  static const std::map<std::string, std::function<Wave()>> recipes = {
      {"search", [] { Wave w; Noise(w, 0, 0.18, 0.5, 0.25, 1, [](double t) { return std::sin(M_PI * t / 0.18); }); return w; }},
      {"click", [] { Wave w; Click(w, 0, 0.6, 2); Tone(w, 0, 1200, 0.05, 0.25, 60); return w; }},
      {"get_item", [] { Wave w; int n[] = {3, 7, 10, 15}; for (int i = 0; i < 4; ++i) Bell(w, i * 0.08, Note(n[i]), 0.5, 0.3); return w; }},
      {"unlock", [] { Wave w; Click(w, 0, 0.8, 3); Click(w, 0.12, 0.9, 4); Bell(w, 0.12, 1800, 0.25, 0.15); return w; }},
      {"unlock2", [] { Wave w; Sweep(w, 0, 0.6, 160, 320, 0.18, true); Noise(w, 0, 0.6, 0.2, 0.1, 5, [](double) { return 1.0; }); return w; }},
      {"drop", [] { Wave w; Sweep(w, 0, 0.25, 320, 70, 0.6, false); Noise(w, 0, 0.2, 0.4, 0.2, 6, [](double t) { return std::exp(-t * 20); }); return w; }},
      {"box_open", [] { Wave w; Sweep(w, 0, 0.35, 220, 480, 0.12, true); Click(w, 0.36, 0.7, 7); Bell(w, 0.4, Note(10), 0.4, 0.2); return w; }},
      {"drawer_open", [] { Wave w; Noise(w, 0, 0.35, 0.5, 0.08, 8, [](double t) { return 0.6 + 0.4 * std::sin(t * 90); }); Click(w, 0.34, 0.6, 9); return w; }},
      {"cabinet_move", [] { Wave w; Noise(w, 0, 1.6, 0.7, 0.03, 10, [](double t) { return 0.7 + 0.3 * std::sin(t * 23); }); Tone(w, 0, 55, 1.6, 0.25); return w; }},
      {"white_noise", [] { Wave w; Noise(w, 0, 3.0, 0.5, 0.5, 11, [](double) { return 1.0; }); return w; }},
      {"light_on", [] { Wave w; Click(w, 0, 0.5, 12); Bell(w, 0.03, Note(19), 0.6, 0.3); Sweep(w, 0.03, 0.5, 100, 120, 0.05, true); return w; }},
      {"lever", [] { Wave w; for (int i = 0; i < 4; ++i) Click(w, i * 0.05, 0.5, 13 + i); Sweep(w, 0.2, 0.2, 150, 60, 0.5, false); return w; }},
      {"airlock", [] { Wave w; Noise(w, 0, 1.3, 0.6, 0.7, 20, [](double t) { return std::exp(-t * 2.2); }); Sweep(w, 0, 0.3, 90, 50, 0.4, false); return w; }},
      {"motor", [] { Wave w; double ph = 0; Add(w, 0, 1.4, [&](double t) { ph += 2 * M_PI * (110 + 10 * std::sin(t * 9)) / kSampleRate; return 0.25 * (std::sin(ph) > 0 ? 1 : -1) * std::min(1.0, t * 4); }, 0.05, 0.2); return w; }},
      {"success", [] { Wave w; int n[] = {3, 7, 10, 15}; for (int i = 0; i < 3; ++i) Bell(w, i * 0.14, Note(n[i]), 0.5, 0.3); for (int i = 0; i < 4; ++i) Bell(w, 0.45, Note(n[i]), 0.9, 0.18); return w; }},
      {"fail", [] { Wave w; Sweep(w, 0, 0.25, 300, 280, 0.25, true); Sweep(w, 0.28, 0.4, 220, 180, 0.25, true); return w; }},
      {"water", [] { Wave w; Noise(w, 0, 1.8, 0.3, 0.15, 21, [](double) { return 1.0; }); std::mt19937 r(22); std::uniform_real_distribution<double> u(0, 1); for (int i = 0; i < 24; ++i) Sweep(w, u(r) * 1.6, 0.06, 400 + 600 * u(r), 1200 + 900 * u(r), 0.15, false); return w; }},
      {"reaction", [] { Wave w; for (int i = 0; i < 10; ++i) Bell(w, i * 0.06, Note(12 + 2 * i), 0.4, 0.15); Noise(w, 0, 0.8, 0.15, 0.6, 23, [](double t) { return t; }); return w; }},
      {"close_door", [] { Wave w; Sweep(w, 0, 0.4, 120, 45, 0.7, false); Noise(w, 0, 0.8, 0.4, 0.05, 24, [](double t) { return std::exp(-t * 5); }); return w; }},
      {"locked", [] { Wave w; for (int i = 0; i < 3; ++i) { Click(w, i * 0.09, 0.7, 25 + i); Tone(w, i * 0.09, 900, 0.06, 0.2, 50); } return w; }},
      // A step that counted: a light tick and a short rising chime, unlike the locked rattle.
      {"step", [] { Wave w; Click(w, 0, 0.45, 51); Bell(w, 0.02, Note(15), 0.3, 0.22); Bell(w, 0.1, Note(22), 0.35, 0.18); return w; }},
      {"theme_title", [] { return Theme({{3, 7, 10}, {-2, 2, 5}, {0, 3, 7}, {-4, 0, 3}}, 2.0, 0.12, 0.05); }},
      {"theme_room2", [] { return Theme({{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -1, 2}}, 2.4, 0.08, 0.06); }},
      {"theme_end", [] { return Theme({{3, 7, 10}, {8, 12, 15}, {5, 8, 12}, {10, 14, 17}}, 2.0, 0.12, 0.05); }},
  };
  return recipes;
}

}  // namespace

const std::vector<std::string>& ClipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [name, recipe] : Recipes()) n.push_back(name);
    // These have no recipe; Synthesize computes them. More of them would also need more entries in
    // kNotes.
    for (int i = 1; i <= 6; ++i) n.push_back("sign" + std::to_string(i));
    return n;
  }();
  return names;
}

std::vector<float> Synthesize(const std::string& clip) {
  if (clip.rfind("sign", 0) == 0 && clip.size() == 5) {
    // Six clearly different tones: a pentatonic run, each with its own timbre.
    static constexpr int kNotes[6] = {3, 5, 7, 10, 12, 15};  // C5 D5 E5 G5 A5 C6
    // "sign1" gives index 0; a last character outside 1 to 6 is clamped to the nearest end, so the
    // lookup stays inside kNotes.
    int i = std::clamp(clip[4] - '1', 0, 5);
    Wave w;
    Bell(w, 0, Note(kNotes[i]), 0.45, 0.35);
    Tone(w, 0, Note(kNotes[i]) / 2, 0.3, 0.12, 8);
    return w;
  }
  auto it = Recipes().find(clip);
  // An unknown name yields a tenth of a second of silence, not an error.
  return it == Recipes().end() ? Silence(0.1) : it->second();
}

bool WriteWav(const std::string& path, const std::vector<float>& samples) {
  std::ofstream out(path, std::ios::binary);
  // Both helpers write the host's byte order, and WAV is little-endian, so this relies on a
  // little-endian machine.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  float peak = 0.01f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  // Only clips peaking above 0.9 are scaled: a peak of 1.8 gives a gain of 0.5. Quieter ones keep
  // their level relative to each other.
  float gain = peak > 0.9f ? 0.9f / peak : 1.0f;
  uint32_t bytes = uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  // Format 1 is plain PCM; the next 1 is the channel count.
  u16(1);
  u16(1);
  u32(kSampleRate);
  // Bytes per second, then bytes per frame and bits per sample; all three must agree with the
  // 16-bit mono samples below.
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (float s : samples) u16(uint16_t(int16_t(std::clamp(s * gain, -1.0f, 1.0f) * 32767)));
  // A failed open is reported here too, as the stream keeps its error state through the writes.
  return bool(out);
}

}  // namespace art
