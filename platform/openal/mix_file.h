// A mix written to a file as it is made: interleaved stereo float samples into a 32-bit float WAV,
// exactly as the loopback device mixed them.
#pragma once

#include <filesystem>
#include <string>

struct sf_private_tag;

namespace dk {

class MixFile {
 public:
  MixFile() = default;
  ~MixFile();
  MixFile(const MixFile&) = delete;
  MixFile& operator=(const MixFile&) = delete;

  // Creates (or replaces) the file; false with `error` filled in when it cannot.
  bool open(const std::filesystem::path& file, int rate, std::string& error);
  void write(const float* stereo, int frames);
  // Closes the file; false with `error` filled in when any of it could not be written.
  bool close(std::string& error);

 private:
  sf_private_tag* file_ = nullptr;
  std::string name_;
  bool failed_ = false;
};

}  // namespace dk
