#include "platform/openal/openal_sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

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

}  // namespace

bool decode_file(const std::filesystem::path& file, Pcm& out, std::string& error) {
  SF_INFO info{};
  SNDFILE* f = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!f) {
    error = "cannot read sound " + file.string() + ": " + sf_problem(nullptr);
    return false;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames < 0) {
    sf_close(f);
    error = "sound " + file.string() + " is neither mono nor stereo";
    return false;
  }
  out.channels = info.channels;
  out.rate = info.samplerate;
  out.samples.assign(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels), 0);
  const sf_count_t got = sf_readf_short(f, out.samples.data(), info.frames);
  sf_close(f);
  if (got < 0) {
    error = "cannot decode sound " + file.string();
    return false;
  }
  out.samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
  return true;
}

double file_seconds(const std::filesystem::path& file, std::string& error) {
  SF_INFO info{};
  SNDFILE* f = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!f) {
    error = "cannot read sound " + file.string() + ": " + sf_problem(nullptr);
    return -1;
  }
  sf_close(f);
  if (info.samplerate <= 0) {
    error = "sound " + file.string() + " has no sample rate";
    return -1;
  }
  return static_cast<double>(info.frames) / info.samplerate;
}

std::unique_ptr<OpenAlSound> OpenAlSound::open_device(const OpenAlOptions& options, std::string& error) {
  quiet_openal_log();
  ALCdevice* device = nullptr;
  {
    QuietAlsaProbe quiet;
    device = alcOpenDevice(nullptr);
  }
  if (!device) {
    error = "no audio device could be opened";
    return nullptr;
  }
  std::unique_ptr<OpenAlSound> s(new OpenAlSound());
  if (!s->init(device, false, options, error)) return nullptr;
  return s;
}

std::unique_ptr<OpenAlSound> OpenAlSound::open_loopback(const OpenAlOptions& options, std::string& error) {
  quiet_openal_log();
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "OpenAL has no loopback device (ALC_SOFT_loopback)";
    return nullptr;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  ALCdevice* device = open ? open(nullptr) : nullptr;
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
  std::vector<ALCint> attrs = {ALC_REFRESH, refresh_, ALC_MONO_SOURCES, voices, ALC_STEREO_SOURCES, voices};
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
  for (ALuint s : sources_) {
    // Every voice plays straight, without distance or panning.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    alSourcef(s, AL_ROLLOFF_FACTOR, 0);
  }
  return true;
}

OpenAlSound::~OpenAlSound() {
  if (context_) {
    alcMakeContextCurrent(context_);
    if (!sources_.empty()) {
      alSourceStopv(static_cast<ALsizei>(sources_.size()), sources_.data());
      alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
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
    // A voice still playing the old buffer lets go of it first.
    for (ALuint s : sources_) {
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
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex error_lock;
  std::string first_error;
  auto work = [&] {
    for (std::size_t i = next++; i < names.size() && !failed; i = next++) {
      Pcm pcm;
      std::string e;
      if (!decode_file(dir / (names[i] + ".ogg"), pcm, e)) {
        std::lock_guard<std::mutex> g(error_lock);
        if (!failed.exchange(true)) first_error = e;
        return;
      }
      const ALenum format = pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
      alBufferData(ids[i], format, pcm.samples.data(),
                   static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.rate);
    }
  };
  const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t n = std::min<std::size_t>({hw, 8, std::max<std::size_t>(1, names.size())});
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

void OpenAlSound::start(int voice, const std::string& asset, double pitch, bool loop) {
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
  alSourcePlay(s);
}

void OpenAlSound::stop(int voice) { alSourceStop(sources_.at(static_cast<std::size_t>(voice))); }

void OpenAlSound::set_pitch(int voice, double pitch) {
  alSourcef(sources_.at(static_cast<std::size_t>(voice)), AL_PITCH, static_cast<ALfloat>(pitch));
}

bool OpenAlSound::finished(int voice) {
  if (voice < 0 || voice >= voice_count()) return true;
  ALint state = AL_STOPPED;
  alGetSourcei(sources_[static_cast<std::size_t>(voice)], AL_SOURCE_STATE, &state);
  return state != AL_PLAYING && state != AL_PAUSED;
}

void OpenAlSound::render(float* out, int frames) {
  if (!loopback_ || !render_fn_ || frames <= 0) return;
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_fn_)(device_, out, frames);
}

void OpenAlSound::end_frame() {
  if (!clocked_ || !loopback_) return;
  clock_rest_ += rate_ / kFrameRate;
  const int n = static_cast<int>(clock_rest_);
  clock_rest_ -= n;
  scratch_.resize(static_cast<std::size_t>(n) * 2);
  render(scratch_.data(), n);
}

OpenAlSound::DeviceInfo OpenAlSound::device_info() const {
  DeviceInfo info;
  if (!device_) return info;
  const ALCchar* name = nullptr;
  if (!loopback_ && alcIsExtensionPresent(device_, "ALC_ENUMERATE_ALL_EXT"))
    name = alcGetString(device_, ALC_ALL_DEVICES_SPECIFIER);
  if (!name) name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
  info.name = name ? name : "unknown";
  ALCint rate = 0, refresh = 0;
  alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
  alcGetIntegerv(device_, ALC_REFRESH, 1, &refresh);
  info.rate = rate > 0 ? rate : rate_;
  // The loopback device mixes only on request and reports no period: the one asked for stands.
  info.period_frames = refresh > 0 ? info.rate / refresh : period_frames();
  return info;
}

}  // namespace dk
