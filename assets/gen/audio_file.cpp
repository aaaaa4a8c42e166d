/*
 * Encodes a mono float signal to Ogg Vorbis and decodes sound files back to mono; the renderer
 * runs both in turn to check the encoded length and peak.
 */
#include "assets/gen/audio_file.h"

#include <sndfile.h>

namespace dk::audio {

bool write_ogg(const std::string& path, const Signal& s, int rate, double quality, std::string* error) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) {
    if (error) *error = std::string("cannot write ") + path + ": " + sf_strerror(nullptr);
    return false;
  }
  // Has to precede the first write, when the encoder is set up.
  sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  const sf_count_t written = sf_writef_float(f, s.data(), sf_count_t(s.size()));
  // Closing flushes the encoder's last pages, so its result counts too.
  const int closed = sf_close(f);
  if (written != sf_count_t(s.size()) || closed != 0) {
    if (error) *error = "short write to " + path;
    return false;
  }
  return true;
}

Decoded read_sound(const std::string& path) {
  Decoded d;
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (!f) {
    d.error = "cannot read " + path + ": " + sf_strerror(nullptr);
    return d;
  }
  d.rate = info.samplerate;
  d.channels = info.channels;
  std::vector<float> buf(std::size_t(info.frames) * std::size_t(info.channels));
  const sf_count_t got = sf_readf_float(f, buf.data(), info.frames);
  sf_close(f);
  // Sized by the frames actually decoded, which can be fewer than the header's count.
  d.samples.resize(std::size_t(got));
  for (sf_count_t i = 0; i < got; ++i) {
    double sum = 0;
    // Frames are interleaved: in stereo, frame 3 is buf[6] and buf[7].
    for (int c = 0; c < info.channels; ++c) sum += buf[std::size_t(i) * std::size_t(info.channels) + std::size_t(c)];
    d.samples[std::size_t(i)] = float(sum / info.channels);
  }
  d.ok = true;
  return d;
}

}  // namespace dk::audio
