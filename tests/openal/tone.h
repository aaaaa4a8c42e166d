// Test sounds: sine tones written as Ogg Vorbis, and measurements of a rendered mix.
#pragma once

#include <filesystem>
#include <vector>

namespace dk::test {

// Writes a sine tone of `hz` lasting `seconds` to `file` (Ogg Vorbis, mono). False on failure.
bool write_tone(const std::filesystem::path& file, double hz, double seconds, int rate = 44100);

// One channel of interleaved stereo samples.
std::vector<float> left(const std::vector<float>& stereo);
// The frequency of a steady tone, from its rising zero crossings.
double measure_hz(const std::vector<float>& mono, int rate);
// The amplitude of the `hz` component (Goertzel).
double amplitude_at(const std::vector<float>& mono, int rate, double hz);
// The largest absolute sample.
float peak(const std::vector<float>& samples);

}  // namespace dk::test
