// Opens the machine's playback device through the OpenAL back end, then prints what OpenAL itself
// reports for it, beside what the back end read back, on one line:
//   rate refresh latency_ms   backend_rate backend_refresh backend_latency_ms   configuration_withdrawn
// A fresh process, so OpenAL reads its configuration from the environment it is given.
// With the argument "offer" it only offers the program's configuration, prints the file that
// ALSOFT_CONF then names, and waits to be killed, as a program killed during its start would be.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdio>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/openal/openal_sound.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "offer") {
    dk::offer_device_configuration();
    const char* conf = std::getenv("ALSOFT_CONF");
    if (!conf) return 1;
    std::ostringstream text;
    text << std::ifstream(conf).rdbuf();
    std::cout << text.str() << std::flush;
    for (;;) ::pause();
  }
  const char* before = std::getenv("ALSOFT_CONF");
  const std::string users = before ? before : "";
  std::string error;
  auto al = dk::OpenAlSound::open_device({64, 100, 48000}, error);
  if (!al) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  ALCdevice* dev = alcGetContextsDevice(alcGetCurrentContext());
  ALCint rate = 0, refresh = 0;
  alcGetIntegerv(dev, ALC_FREQUENCY, 1, &rate);
  alcGetIntegerv(dev, ALC_REFRESH, 1, &refresh);
  ALuint probe = 0;
  alGenSources(1, &probe);
  ALdouble v[2] = {0, 0};
  auto get = reinterpret_cast<LPALGETSOURCEDVSOFT>(alGetProcAddress("alGetSourcedvSOFT"));
  if (get) get(probe, AL_SEC_OFFSET_LATENCY_SOFT, v);
  alDeleteSources(1, &probe);
  // The program's own configuration is withdrawn once the device is open; the user's stays named.
  const char* after = std::getenv("ALSOFT_CONF");
  const bool withdrawn = users.empty() ? after == nullptr : after && users == after;
  const dk::DeviceTiming& t = al->timing();
  std::printf("%d %d %.6f %d %d %.6f %d\n", rate, refresh, v[1] * 1000, t.rate, t.refresh, t.latency_ms,
              withdrawn ? 1 : 0);
  return 0;
}
