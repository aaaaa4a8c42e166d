/*
 * Keeps one libsndfile handle from open to close, remembering failed writes so that close can
 * report them.
 */
#include "platform/openal/mix_file.h"

#include <sndfile.h>

namespace dk {

MixFile::~MixFile() {
  if (file_) sf_close(file_);
}

bool MixFile::open(const std::filesystem::path& file, int rate, std::string& error) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  name_ = file.string();
  file_ = sf_open(name_.c_str(), SFM_WRITE, &info);
  if (!file_) {
    error = "cannot write " + name_ + ": " + sf_strerror(nullptr);
    return false;
  }
  return true;
}

void MixFile::write(const float* stereo, int frames) {
  if (!file_ || frames <= 0) return;
  // A frame is a left and right pair, so 480 frames read 960 floats.
  if (sf_writef_float(file_, stereo, frames) != frames) failed_ = true;
}

bool MixFile::close(std::string& error) {
  if (!file_) return true;
  const bool closed = sf_close(file_) == 0;
  // Cleared even when closing failed, so neither the destructor nor a second close passes the
  // handle to sf_close again.
  file_ = nullptr;
  if (failed_ || !closed) {
    error = "cannot write " + name_;
    return false;
  }
  return true;
}

}  // namespace dk
