// The settings reader on any file text: a finite number or the default, never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double v = dk::SettingsStore::number_in(text, "Score", "Score2", -7);
  if (!std::isfinite(v)) std::abort();
  return 0;
}
