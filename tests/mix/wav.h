// A reader of the WAV files the program writes with --audio-out: RIFF with a "fmt " chunk of
// 16-bit PCM or 32-bit float samples and a "data" chunk, read into one vector per channel.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dk::mixtest {

struct Wav {
  int rate = 0;
  std::vector<std::vector<float>> channels;
  std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

// False with `error` filled in when the file is not such a WAV.
bool read_wav(const std::filesystem::path& file, Wav& out, std::string& error);

}  // namespace dk::mixtest
