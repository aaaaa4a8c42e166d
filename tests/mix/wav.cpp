/*
 * Loads the whole file into memory, walks its chunks to find the format and the sample bytes, then
 * splits the interleaved samples into one float vector per channel. Numbers are assembled byte by
 * byte, so the result doesn't depend on the machine's byte order or on alignment.
 */
#include "tests/mix/wav.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace dk::mixtest {

namespace {

// Each byte is widened before its shift, so a top byte of 128 or more doesn't overflow an int.
// Bytes 80 BB 00 00 (hex) give 48000.
std::uint32_t u32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

}  // namespace

bool read_wav(const std::filesystem::path& file, Wav& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    error = file.string() + " is not a RIFF WAVE file";
    return false;
  }
  int format = 0, channels = 0, bits = 0;
  const unsigned char* data = nullptr;
  std::size_t data_bytes = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::size_t size = u32(&b[at + 4]);
    const unsigned char* body = &b[at + 8];
    // A chunk that claims more bytes than the file has left ends the walk and is not used.
    if (at + 8 + size > b.size()) break;
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
      format = u16(body);
      channels = u16(body + 2);
      out.rate = static_cast<int>(u32(body + 4));
      bits = u16(body + 14);
      // The extensible header keeps the real format code in the first two bytes of its sub-format
      // field, at offset 24.
      if (format == 0xFFFE && size >= 26) format = u16(body + 24);  // WAVE_FORMAT_EXTENSIBLE
    } else if (std::memcmp(&b[at], "data", 4) == 0) {
      data = body;
      data_bytes = size;
    }
    // Chunks are padded to an even length: a size of 5 moves on by 14 bytes, header included.
    at += 8 + size + (size & 1);
  }
  const bool pcm16 = format == 1 && bits == 16, float32 = format == 3 && bits == 32;
  if (!data || channels < 1 || (!pcm16 && !float32)) {
    error = file.string() + " holds neither 16-bit nor float samples";
    return false;
  }
  const std::size_t width = pcm16 ? 2 : 4;
  // Rounds down, so a partial last frame is dropped: 10 bytes of 16-bit stereo make 2 frames.
  const std::size_t frames = data_bytes / (width * static_cast<std::size_t>(channels));
  out.channels.assign(static_cast<std::size_t>(channels), std::vector<float>(frames));
  for (std::size_t f = 0; f < frames; ++f) {
    for (int c = 0; c < channels; ++c) {
      const unsigned char* p = data + (f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)) * width;
      float v = 0;
      if (pcm16) {
        // The cast to a signed type brings back negative samples: 0x8000 becomes -32768, hence
        // -1.0.
        v = static_cast<float>(static_cast<std::int16_t>(u16(p))) / 32768.0f;
      } else {
        const std::uint32_t bits32 = u32(p);
        std::memcpy(&v, &bits32, 4);
      }
      out.channels[static_cast<std::size_t>(c)][f] = v;
    }
  }
  return true;
}

}  // namespace dk::mixtest
