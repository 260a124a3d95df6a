// A small synthesiser of our own: every clip the screens name, from a few
// generators (tones with envelopes, filtered noise, sweeps, chords), written
// as 16-bit mono WAV.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

inline constexpr int kSampleRate = 22050;

// Every clip file name (without ".wav") under Sound/.
const std::vector<std::string>& ClipNames();
std::vector<float> Synthesize(const std::string& clip);
bool WriteWav(const std::string& path, const std::vector<float>& samples);

}  // namespace art
