#include "assets/gen/speech.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>
#include <mutex>
#include <vector>

namespace dk::audio {

namespace {

std::mutex speech_mutex;
int espeak_rate = 0;                      // the library's output rate, once initialised
std::vector<short>* collecting = nullptr;  // where the callback puts samples (under the mutex)

int collect(short* wav, int count, espeak_EVENT*) {
  if (wav && count > 0 && collecting) collecting->insert(collecting->end(), wav, wav + count);
  return 0;  // go on
}

}  // namespace

Signal speak(const std::string& text, const SpeechVoice& voice, int rate, std::string* error) {
  std::lock_guard<std::mutex> lock(speech_mutex);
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
