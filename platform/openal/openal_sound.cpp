#include "platform/openal/openal_sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "app/echo.h"

namespace dk {

namespace {

std::string sf_problem(SNDFILE* f) { return sf_strerror(f); }

// OpenAL Soft prints its own errors to stderr; the program reports a missing device once, itself.
void quiet_openal_log() { ::setenv("ALSOFT_LOGLEVEL", "0", 0); }

// alsa-lib prints every failed look for a card through its error handler. While OpenAL probes its
// back ends the handler drops them; afterwards alsa-lib's own handler is back. The library is the
// one OpenAL loads, so the handler set here is the one it meets.
void drop_alsa_error(const char*, int, const char*, int, const char*, ...) {}

class QuietAlsaProbe {
 public:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  QuietAlsaProbe() {
    lib_ = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (lib_) set_ = reinterpret_cast<int (*)(Handler)>(::dlsym(lib_, "snd_lib_error_set_handler"));
    if (set_) set_(drop_alsa_error);
  }
  ~QuietAlsaProbe() {
    if (set_) set_(nullptr);
    if (lib_) ::dlclose(lib_);
  }
  QuietAlsaProbe(const QuietAlsaProbe&) = delete;
  QuietAlsaProbe& operator=(const QuietAlsaProbe&) = delete;

 private:
  void* lib_ = nullptr;
  int (*set_)(Handler) = nullptr;
};

bool is_file(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// The user's own OpenAL Soft configuration: the file ALSOFT_CONF names, ~/.alsoftrc or
// $XDG_CONFIG_HOME/alsoft.conf (~/.config/alsoft.conf). The system's files do not count: they
// hold the defaults every program shares.
bool user_configuration() {
  const char* conf = std::getenv("ALSOFT_CONF");
  if (conf && *conf) return true;
  const char* home = std::getenv("HOME");
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (home && *home && is_file(std::filesystem::path(home) / ".alsoftrc")) return true;
  if (xdg && *xdg) return is_file(std::filesystem::path(xdg) / "alsoft.conf");
  return home && *home && is_file(std::filesystem::path(home) / ".config" / "alsoft.conf");
}

// OpenAL Soft reads its configuration once, when it opens its first device in the process, and
// ALSOFT_CONF's file last, over the system's. So before that the program's configuration is
// written to a file of its own and named there; once a device is open, the file and the name go.
// The file is anonymous (memfd_create, else an unnamed O_TMPFILE in the temporary folder), named
// to OpenAL as /proc/self/fd/N: nothing is left behind however the program ends.
class ProgramConfiguration {
 public:
  static ProgramConfiguration& get() {
    static ProgramConfiguration c;
    return c;
  }
  // Before a device is opened.
  void offer() {
    std::call_once(offered_, [this] {
      quiet_openal_log();
      if (user_configuration()) return;
      const int fd = anonymous_file();
      if (fd < 0) return;
      const std::string text = kDeviceConfiguration;
      if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        ::close(fd);
        return;
      }
      std::lock_guard<std::mutex> g(lock_);
      fd_ = fd;
      ::setenv("ALSOFT_CONF", ("/proc/self/fd/" + std::to_string(fd)).c_str(), 1);
    });
  }
  // After a device was opened (or could not be): OpenAL has read its configuration.
  void withdraw() {
    std::lock_guard<std::mutex> g(lock_);
    if (fd_ < 0) return;
    ::unsetenv("ALSOFT_CONF");
    ::close(fd_);
    fd_ = -1;
  }

 private:
  static int anonymous_file() {
    const int fd = ::memfd_create("dokun-alsoft", MFD_CLOEXEC);
    if (fd >= 0) return fd;
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    return ec ? -1 : ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  }

  std::once_flag offered_;
  std::mutex lock_;
  int fd_ = -1;
};

}  // namespace

void offer_device_configuration() { ProgramConfiguration::get().offer(); }
void withdraw_device_configuration() { ProgramConfiguration::get().withdraw(); }

namespace {

// Opens a sound file that OpenAL can take: mono or stereo.
SNDFILE* open_sound(const std::filesystem::path& file, SF_INFO& info, std::string& error) {
  info = SF_INFO{};
  SNDFILE* f = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!f) {
    error = "cannot read sound " + app::echo_text(file.string()) + ": " + sf_problem(nullptr);
    return nullptr;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames < 0) {
    sf_close(f);
    error = "sound " + app::echo_text(file.string()) + " is neither mono nor stereo";
    return nullptr;
  }
  return f;
}

// OpenAL Soft's buffers that the program may write into (AL_SOFT_map_buffer, still marked
// experimental in 1.19 as AL_SOFTX_map_buffer): a sound is decoded straight into its buffer.
struct MappedBuffers {
  using Storage = void(AL_APIENTRY*)(ALuint, ALenum, const ALvoid*, ALsizei, ALsizei, unsigned);
  using Map = void*(AL_APIENTRY*)(ALuint, ALsizei, ALsizei, unsigned);
  using Unmap = void(AL_APIENTRY*)(ALuint);
  static constexpr unsigned kWrite = 0x2;  // AL_MAP_WRITE_BIT_SOFT
  Storage storage = nullptr;
  Map map = nullptr;
  Unmap unmap = nullptr;
  MappedBuffers() {
    if (!alIsExtensionPresent("AL_SOFT_map_buffer") && !alIsExtensionPresent("AL_SOFTX_map_buffer")) return;
    storage = reinterpret_cast<Storage>(alGetProcAddress("alBufferStorageSOFT"));
    map = reinterpret_cast<Map>(alGetProcAddress("alMapBufferSOFT"));
    unmap = reinterpret_cast<Unmap>(alGetProcAddress("alUnmapBufferSOFT"));
    if (!storage || !map || !unmap) storage = nullptr;
  }
  // Decodes the whole file into the buffer; false when the buffer cannot be mapped or the file
  // holds fewer frames than it says.
  bool fill(ALuint buffer, ALenum format, SNDFILE* f, const SF_INFO& info) const {
    if (!storage || info.frames <= 0) return false;
    const auto bytes = static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels) * 2;
    if (bytes > static_cast<std::size_t>(1) << 30) return false;
    storage(buffer, format, nullptr, static_cast<ALsizei>(bytes), info.samplerate, kWrite);
    auto* p = static_cast<std::int16_t*>(map(buffer, 0, static_cast<ALsizei>(bytes), kWrite));
    if (!p) return false;
    const sf_count_t got = sf_readf_short(f, p, info.frames);
    unmap(buffer);
    return got == info.frames;
  }
};

// OpenAL Soft's output limiter, asked for explicitly: it is off by default for float output, and
// a device's configuration may turn it off.
void ask_for_limiter(std::vector<ALCint>& attrs) { attrs.insert(attrs.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE}); }

}  // namespace

bool decode_file(const std::filesystem::path& file, Pcm& out, std::string& error) {
  SF_INFO info{};
  SNDFILE* f = open_sound(file, info, error);
  if (!f) return false;
  out.channels = info.channels;
  out.rate = info.samplerate;
  out.samples.assign(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels), 0);
  const sf_count_t got = sf_readf_short(f, out.samples.data(), info.frames);
  sf_close(f);
  if (got < 0) {
    error = "cannot decode sound " + app::echo_text(file.string());
    return false;
  }
  out.samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
  return true;
}

double file_seconds(const std::filesystem::path& file, std::string& error) {
  SF_INFO info{};
  SNDFILE* f = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!f) {
    error = "cannot read sound " + app::echo_text(file.string()) + ": " + sf_problem(nullptr);
    return -1;
  }
  sf_close(f);
  if (info.samplerate <= 0) {
    error = "sound " + app::echo_text(file.string()) + " has no sample rate";
    return -1;
  }
  return static_cast<double>(info.frames) / info.samplerate;
}

std::unique_ptr<OpenAlSound> OpenAlSound::open_device(const OpenAlOptions& options, std::string& error) {
  offer_device_configuration();
  ALCdevice* device = nullptr;
  {
    QuietAlsaProbe quiet;
    device = alcOpenDevice(nullptr);
  }
  withdraw_device_configuration();
  if (!device) {
    error = "no audio device could be opened";
    return nullptr;
  }
  std::unique_ptr<OpenAlSound> s(new OpenAlSound());
  if (!s->init(device, false, options, error)) return nullptr;
  return s;
}

std::unique_ptr<OpenAlSound> OpenAlSound::open_loopback(const OpenAlOptions& options, std::string& error) {
  offer_device_configuration();
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "OpenAL has no loopback device (ALC_SOFT_loopback)";
    return nullptr;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  ALCdevice* device = open ? open(nullptr) : nullptr;
  withdraw_device_configuration();
  if (!device) {
    error = "the OpenAL loopback device could not be opened";
    return nullptr;
  }
  std::unique_ptr<OpenAlSound> s(new OpenAlSound());
  if (!s->init(device, true, options, error)) return nullptr;
  return s;
}

bool OpenAlSound::init(ALCdevice* device, bool loopback, const OpenAlOptions& options, std::string& error) {
  device_ = device;
  loopback_ = loopback;
  refresh_ = std::max(100, options.refresh);
  const int voices = std::max(1, options.voices);
  std::vector<ALCint> attrs = {ALC_REFRESH, refresh_, ALC_MONO_SOURCES, 2 * voices, ALC_STEREO_SOURCES, voices};
  ask_for_limiter(attrs);
  if (loopback) {
    rate_ = options.loopback_rate;
    attrs.insert(attrs.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, rate_});
    render_fn_ = reinterpret_cast<void*>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
  }
  attrs.push_back(0);
  context_ = alcCreateContext(device, attrs.data());
  if (!context_ || !alcMakeContextCurrent(context_)) {
    error = "OpenAL could not set up the audio device";
    return false;
  }
  if (!loopback) {
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    if (rate > 0) rate_ = rate;
  }
  alGetError();
  sources_.assign(static_cast<std::size_t>(voices), 0);
  alGenSources(voices, sources_.data());
  if (alGetError() != AL_NO_ERROR) {
    sources_.clear();
    error = "OpenAL could not give " + std::to_string(voices) + " voices";
    return false;
  }
  make_spares(voices);
  for (ALuint s : all_sources()) {
    // Every voice plays straight, without distance or panning.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    alSourcef(s, AL_ROLLOFF_FACTOR, 0);
  }
  read_mix_state();
  read_timing();
  return true;
}

// Twice as many spare sources as voices: every voice can be stopped (and fade) twice within a
// fade's time. Without them a stop is abrupt, but still a stop.
void OpenAlSound::make_spares(int voices) {
  spares_.assign(static_cast<std::size_t>(2 * voices), 0);
  alGenSources(static_cast<ALsizei>(spares_.size()), spares_.data());
  if (alGetError() != AL_NO_ERROR) spares_.clear();
}

// Whether the limiter is on, and the device's clock (of mixed sound, which tells when a fade is
// done, and of what it queues).
void OpenAlSound::read_mix_state() {
  ALCint on = ALC_FALSE;
  if (alcIsExtensionPresent(device_, "ALC_SOFT_output_limiter")) alcGetIntegerv(device_, ALC_OUTPUT_LIMITER_SOFT, 1, &on);
  limiter_ = on == ALC_TRUE;
  if (alcIsExtensionPresent(device_, "ALC_SOFT_device_clock"))
    clock_fn_ = reinterpret_cast<void*>(alcGetProcAddress(device_, "alcGetInteger64vSOFT"));
}

void OpenAlSound::read_timing() {
  const ALCchar* name = nullptr;
  if (!loopback_ && alcIsExtensionPresent(device_, "ALC_ENUMERATE_ALL_EXT"))
    name = alcGetString(device_, ALC_ALL_DEVICES_SPECIFIER);
  if (!name) name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
  timing_.name = name ? name : "unknown";
  ALCint rate = 0, refresh = 0;
  alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
  alcGetIntegerv(device_, ALC_REFRESH, 1, &refresh);
  timing_.rate = rate;
  timing_.refresh = loopback_ ? 0 : refresh;
  // The loopback device mixes whatever block it is asked for: the requested one stands.
  timing_.period_ms = 1000.0 / (timing_.refresh > 0 ? timing_.refresh : refresh_);
  timing_.latency_ms = queued_ms();
}

double OpenAlSound::queued_ms() const {
  // The device's own figure (ALC_SOFT_device_clock): what its back end says lies between the mixer
  // and the output, ALSA's delay for one.
  if (clock_fn_) {
    ALCint64SOFT ns = 0;
    alcGetError(device_);
    reinterpret_cast<LPALCGETINTEGER64VSOFT>(clock_fn_)(device_, ALC_DEVICE_LATENCY_SOFT, 1, &ns);
    if (alcGetError(device_) == ALC_NO_ERROR) return static_cast<double>(ns) / 1e6;
  }
  // Else what a source reports (AL_SOFT_source_latency), the same figure through the context.
  auto latency = reinterpret_cast<LPALGETSOURCEDVSOFT>(
      alIsExtensionPresent("AL_SOFT_source_latency") ? alGetProcAddress("alGetSourcedvSOFT") : nullptr);
  if (!latency || sources_.empty()) return 0;
  ALdouble v[2] = {0, 0};
  latency(sources_.front(), AL_SEC_OFFSET_LATENCY_SOFT, v);
  return v[1] * 1000;
}

std::string describe(const DeviceTiming& t) {
  char line[160];
  std::snprintf(line, sizeof line, "%d Hz, period %ld frames (%.1f ms), %.1f ms queued to the output", t.rate,
                std::lround(t.period_ms * t.rate / 1000.0), t.period_ms, t.latency_ms);
  return t.name + ", " + line;
}

OpenAlSound::~OpenAlSound() {
  if (context_) {
    alcMakeContextCurrent(context_);
    std::vector<ALuint> all = all_sources();
    if (!all.empty()) {
      alSourceStopv(static_cast<ALsizei>(all.size()), all.data());
      alDeleteSources(static_cast<ALsizei>(all.size()), all.data());
    }
    for (auto& [name, b] : buffers_) alDeleteBuffers(1, &b);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

unsigned OpenAlSound::buffer_for(const std::string& name) {
  auto it = buffers_.find(name);
  if (it != buffers_.end()) {
    // A source still playing the old buffer lets go of it first.
    for (ALuint s : all_sources()) {
      ALint b = 0;
      alGetSourcei(s, AL_BUFFER, &b);
      if (static_cast<ALuint>(b) == it->second) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
      }
    }
    return it->second;
  }
  ALuint b = 0;
  alGenBuffers(1, &b);
  buffers_[name] = b;
  return b;
}

void OpenAlSound::add(const std::string& name, const Pcm& pcm) {
  const ALuint b = buffer_for(name);
  const ALenum format = pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(b, format, pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)),
               pcm.rate);
}

bool OpenAlSound::load(const std::filesystem::path& dir, const std::vector<std::string>& names, std::string& error) {
  // Buffer names are made here; the workers decode and fill them (OpenAL Soft's calls are
  // thread-safe), so no more than a few decoded files are held in memory at once.
  std::vector<ALuint> ids(names.size(), 0);
  if (!names.empty()) alGenBuffers(static_cast<ALsizei>(ids.size()), ids.data());
  // The largest files first, so no worker is left with a long one when the others are done.
  std::vector<std::size_t> order(names.size());
  std::vector<std::uintmax_t> bytes(names.size(), 0);
  for (std::size_t i = 0; i < names.size(); ++i) {
    order[i] = i;
    std::error_code ec;
    const std::uintmax_t b = std::filesystem::file_size(dir / (names[i] + ".ogg"), ec);
    bytes[i] = ec ? 0 : b;
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return bytes[a] > bytes[b]; });
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex error_lock;
  std::string first_error;
  const MappedBuffers mapped;
  auto work = [&] {
    // Without mapped buffers a worker decodes into samples of its own, kept from sound to sound,
    // and OpenAL copies them.
    std::vector<std::int16_t> samples;
    for (std::size_t k = next++; k < names.size() && !failed; k = next++) {
      const std::size_t i = order[k];
      std::string e;
      SF_INFO info{};
      SNDFILE* f = open_sound(dir / (names[i] + ".ogg"), info, e);
      bool ok = f != nullptr;
      if (ok) {
        const ALenum format = info.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        if (!mapped.fill(ids[i], format, f, info)) {
          sf_seek(f, 0, SEEK_SET);
          samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
          const sf_count_t got = sf_readf_short(f, samples.data(), info.frames);
          ok = got >= 0;
          if (ok)
            alBufferData(ids[i], format, samples.data(),
                         static_cast<ALsizei>(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels) *
                                              sizeof(std::int16_t)),
                         info.samplerate);
          else
            e = "cannot decode sound " + (dir / (names[i] + ".ogg")).string();
        }
        sf_close(f);
      }
      if (!ok) {
        std::lock_guard<std::mutex> g(error_lock);
        if (!failed.exchange(true)) first_error = e;
        return;
      }
    }
  };
  const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
  // Decoding is the longest part of the start: a worker for every core.
  const std::size_t n = std::min<std::size_t>({hw, 32, std::max<std::size_t>(1, names.size())});
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  if (failed) {
    if (!ids.empty()) alDeleteBuffers(static_cast<ALsizei>(ids.size()), ids.data());
    error = first_error;
    return false;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto it = buffers_.find(names[i]);
    if (it != buffers_.end()) {
      // A name listed twice keeps its first buffer.
      ALuint dup = ids[i];
      alDeleteBuffers(1, &dup);
      continue;
    }
    buffers_[names[i]] = ids[i];
  }
  return true;
}

void OpenAlSound::start(int voice, const std::string& asset, double pitch, bool loop, double gain) {
  const ALuint s = sources_.at(static_cast<std::size_t>(voice));
  alSourceStop(s);
  auto it = buffers_.find(asset);
  if (it == buffers_.end()) {
    // A sound we have no recording of plays for no time.
    alSourcei(s, AL_BUFFER, 0);
    return;
  }
  alSourcei(s, AL_BUFFER, static_cast<ALint>(it->second));
  alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(s, AL_PITCH, static_cast<ALfloat>(pitch));
  alSourcef(s, AL_GAIN, static_cast<ALfloat>(gain));
  alSourcePlay(s);
}

// The voice is free at once: its source goes on at gain 0, which OpenAL reaches by a ramp over the
// next period it mixes, and the voice takes a spare source.
void OpenAlSound::stop(int voice) {
  ALuint& s = sources_.at(static_cast<std::size_t>(voice));
  ALint state = AL_STOPPED;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  const ALuint fresh = state == AL_PLAYING ? spare_source() : 0;
  if (!fresh) {
    alSourceStop(s);
    return;
  }
  alSourcef(s, AL_GAIN, 0);
  fading_.push_back({s, mixed_ns()});
  fade_asked_ = true;
  s = fresh;
}

void OpenAlSound::set_pitch(int voice, double pitch) {
  alSourcef(sources_.at(static_cast<std::size_t>(voice)), AL_PITCH, static_cast<ALfloat>(pitch));
}

void OpenAlSound::set_gain(int voice, double gain) {
  alSourcef(sources_.at(static_cast<std::size_t>(voice)), AL_GAIN, static_cast<ALfloat>(gain));
}

bool OpenAlSound::finished(int voice) {
  if (voice < 0 || voice >= voice_count()) return true;
  ALint state = AL_STOPPED;
  alGetSourcei(sources_[static_cast<std::size_t>(voice)], AL_SOURCE_STATE, &state);
  return state != AL_PLAYING && state != AL_PAUSED;
}

std::vector<unsigned> OpenAlSound::all_sources() const {
  std::vector<unsigned> all = sources_;
  all.insert(all.end(), spares_.begin(), spares_.end());
  for (const Fade& f : fading_) all.push_back(f.source);
  return all;
}

std::int64_t OpenAlSound::mixed_ns() {
  if (clock_fn_) {
    ALCint64SOFT ns = 0;
    reinterpret_cast<LPALCGETINTEGER64VSOFT>(clock_fn_)(device_, ALC_DEVICE_CLOCK_SOFT, 1, &ns);
    return ns;
  }
  return frames_ended_ * 1'000'000'000 / kFrameRate;
}

// A fade is mixed once a device has mixed two periods since it was asked for: the one under way
// then, and the one that ramps. The loopback device mixes only when asked, so for it the next
// block, which ramps, is enough.
void OpenAlSound::reap_fades() {
  if (fading_.empty()) return;
  const std::int64_t now = mixed_ns();
  const std::int64_t wait =
      loopback_ ? 1 : 2 * std::int64_t{1'000'000'000} * period_frames() / std::max(1, rate_);
  for (auto f = fading_.begin(); f != fading_.end();) {
    ALint state = AL_STOPPED;
    alGetSourcei(f->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING && now - f->from_ns < wait) {
      ++f;
      continue;
    }
    alSourceStop(f->source);
    spares_.push_back(f->source);
    f = fading_.erase(f);
  }
}

// A spare source; when none is left, the one fading longest is cut short and taken.
unsigned OpenAlSound::spare_source() {
  if (spares_.empty()) reap_fades();
  if (spares_.empty() && !fading_.empty()) {
    alSourceStop(fading_.front().source);
    spares_.push_back(fading_.front().source);
    fading_.erase(fading_.begin());
  }
  if (spares_.empty()) return 0;
  const ALuint s = spares_.back();
  spares_.pop_back();
  return s;
}

// OpenAL ramps a change of gain over the block it mixes next: after a stop that block is
// `kFadeMs` long, so a fade lasts as long as on a device with periods of that length.
void OpenAlSound::render(float* out, int frames) {
  if (!loopback_ || !render_fn_ || frames <= 0) return;
  const auto mix = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_fn_);
  int first = frames;
  if (fade_asked_) {
    first = std::clamp(static_cast<int>(rate_ * kFadeMs / 1000), 1, frames);
    fade_asked_ = false;
  }
  mix(device_, out, first);
  if (first < frames) mix(device_, out + static_cast<std::ptrdiff_t>(first) * 2, frames - first);
}

void OpenAlSound::end_frame() {
  ++frames_ended_;
  if (clocked_ && loopback_) {
    clock_rest_ += rate_ / kFrameRate;
    const int n = static_cast<int>(clock_rest_);
    clock_rest_ -= n;
    scratch_.resize(static_cast<std::size_t>(n) * 2);
    render(scratch_.data(), n);
    if (tap_) tap_(scratch_.data(), n);
  }
  reap_fades();
}

}  // namespace dk
