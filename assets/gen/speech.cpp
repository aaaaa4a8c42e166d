#include "assets/gen/speech.h"

#include "assets/gen/library_lock.h"

#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace dk::audio {

namespace {

int espeak_rate = 0;                      // the library's output rate, once initialised
std::vector<short>* collecting = nullptr;  // where the callback puts samples (under the mutex)

int collect(short* wav, int count, espeak_EVENT*) {
  if (wav && count > 0 && collecting) collecting->insert(collecting->end(), wav, wav + count);
  return 0;  // go on
}

}  // namespace

Signal speak(const std::string& text, const SpeechVoice& voice, int rate, std::string* error) {
  std::lock_guard<std::mutex> lock(library_lock());
  if (espeak_rate <= 0) {
    espeak_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (espeak_rate <= 0) {
      if (error) *error = "cannot initialise espeak-ng";
      return {};
    }
    espeak_SetSynthCallback(collect);
  }
  if (espeak_SetVoiceByName(voice.voice.c_str()) != EE_OK) {
    if (error) *error = "espeak-ng has no voice " + voice.voice;
    return {};
  }
  espeak_SetParameter(espeakRATE, voice.rate, 0);
  espeak_SetParameter(espeakPITCH, voice.pitch, 0);
  espeak_SetParameter(espeakRANGE, voice.range, 0);
  espeak_SetParameter(espeakVOLUME, 100, 0);
  // espeak-ng draws its breath noise from the C library's rand(): seeded from the words and the
  // voice. (It keeps other state from utterance to utterance: see record_speech().)
  unsigned seed = 2166136261u;
  for (char c : text + "|" + voice.voice + "|" + std::to_string(voice.pitch))
    seed = (seed ^ std::uint8_t(c)) * 16777619u;
  std::srand(seed);
  std::vector<short> pcm;
  collecting = &pcm;
  const espeak_ERROR rc = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                       nullptr, nullptr);
  espeak_Synchronize();
  collecting = nullptr;
  if (rc != EE_OK || pcm.empty()) {
    if (error) *error = "espeak-ng could not speak \"" + text + "\"";
    return {};
  }
  Signal s(pcm.size());
  for (std::size_t i = 0; i < pcm.size(); ++i) s[i] = float(pcm[i] / 32768.0);
  return resample(s, espeak_rate, rate);
}

}  // namespace dk::audio
