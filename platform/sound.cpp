#include "platform/sound.h"

#include <stdexcept>

#include "platform/trace.h"

namespace dk {

double MixGains::gain(const std::string& asset) const {
  const auto it = kind_of.find(asset);
  const SoundKind k = it == kind_of.end() ? SoundKind::Note : it->second;
  return master * kind[static_cast<std::size_t>(k)];
}

SoundSystem::SoundSystem(SoundBackend& backend) : backend_(backend), owner_(backend.voice_count(), 0) {}

// The handle comes by value, so a caller can pass owner_[v] although that slot is zeroed before
// the erase.
void SoundSystem::release(SoundHandle handle) {
  auto it = live_.find(handle);
  if (it == live_.end()) return;
  if (it->second.voice >= 0) owner_[it->second.voice] = 0;
  live_.erase(it);
}

void SoundSystem::reap() {
  for (std::size_t v = 0; v < owner_.size(); ++v) {
    if (owner_[v] != 0 && backend_.finished(static_cast<int>(v))) release(owner_[v]);
  }
}

int SoundSystem::take_voice(int priority) {
  // A voice nobody holds first; only when every voice is held are the finished ones looked for,
  // which asks the back end about each.
  const auto unheld = [this] {
    for (std::size_t v = 0; v < owner_.size(); ++v)
      if (owner_[v] == 0) return static_cast<int>(v);
    return -1;
  };
  if (const int v = unheld(); v >= 0) return v;
  reap();
  if (const int v = unheld(); v >= 0) return v;
  // No voice is free: the lowest-priority, oldest instance not above the new one's priority.
  int best = -1;
  for (std::size_t v = 0; v < owner_.size(); ++v) {
    const Live& l = live_.at(owner_[v]);
    if (l.priority > priority) continue;
    if (best < 0) {
      best = static_cast<int>(v);
      continue;
    }
    const Live& b = live_.at(owner_[best]);
    if (l.priority < b.priority || (l.priority == b.priority && l.order < b.order)) best = static_cast<int>(v);
  }
  if (best >= 0) {
    backend_.stop(best);
    release(owner_[best]);
  }
  return best;
}

SoundHandle SoundSystem::play(const std::string& asset, int priority, bool loop) {
  if (strict_ && !backend_.has(asset)) throw std::logic_error("unknown sound: " + asset);
  const SoundHandle h = next_handle_++;
  const int voice = take_voice(priority);
  if (trace_) trace_->play(now(), asset, h, priority, loop, voice >= 0);
  if (voice < 0) return h;
  Live l;
  l.asset = asset;
  l.priority = priority;
  l.loop = loop;
  l.order = order_++;
  l.voice = voice;
  l.frame = frames_;
  // The same recording started again in this frame would add to itself exactly: the instances of
  // this frame share one gain, so together they are as loud as one.
  int twins = 0;
  for (const auto& [other, o] : live_) twins += o.asset == asset && o.frame == frames_;
  const double share = mix_.gain(asset) / (twins + 1);
  if (twins > 0)
    for (const auto& [other, o] : live_)
      if (o.asset == asset && o.frame == frames_) backend_.set_gain(o.voice, share);
  owner_[voice] = h;
  live_.emplace(h, l);
  backend_.start(voice, asset, asset_pitch(asset), loop, share);
  return h;
}

void SoundSystem::stop(const std::string& asset) {
  if (trace_) trace_->stop(now(), asset);
  // Walks the voices, not live_, because release erases from live_ during the loop.
  for (std::size_t v = 0; v < owner_.size(); ++v) {
    if (owner_[v] == 0) continue;
    if (live_.at(owner_[v]).asset != asset) continue;
    backend_.stop(static_cast<int>(v));
    release(owner_[v]);
  }
}

void SoundSystem::stop_all() {
  if (trace_) trace_->stop_all(now());
  for (std::size_t v = 0; v < owner_.size(); ++v) {
    if (owner_[v] == 0) continue;
    backend_.stop(static_cast<int>(v));
    release(owner_[v]);
  }
}

// Every call is traced, also one that repeats the pitch already set (objects that re-apply a pitch
// every frame show in every frame); the back end hears only changes.
void SoundSystem::set_pitch(SoundHandle handle, double pitch) {
  if (!playing(handle)) return;
  Live& l = live_.at(handle);
  // The first pitch set on an instance counts as a change even if it equals the stored default:
  // with the asset at 1.5, setting 1 must still reach the voice.
  const bool changed = !l.own_pitch || l.pitch != pitch;
  l.own_pitch = true;
  l.pitch = pitch;
  if (changed) backend_.set_pitch(l.voice, pitch);
  if (trace_) trace_->pitch(now(), handle, pitch);
}

void SoundSystem::set_asset_pitch(const std::string& asset, double pitch) {
  const double before = asset_pitch(asset);
  asset_pitch_[asset] = pitch;
  if (trace_) trace_->asset_pitch(now(), asset, pitch);
  // An asset with no entry counts as 1.0, so setting 1.0 first sends nothing.
  if (before == pitch) return;
  for (auto& [h, l] : live_)
    if (l.asset == asset && !l.own_pitch) backend_.set_pitch(l.voice, pitch);
}

bool SoundSystem::playing(SoundHandle handle) {
  auto it = live_.find(handle);
  if (it == live_.end()) return false;
  if (backend_.finished(it->second.voice)) {
    release(handle);
    return false;
  }
  return true;
}

int SoundSystem::playing_count(const std::string& asset) {
  reap();
  int n = 0;
  for (const auto& [h, l] : live_)
    if (l.asset == asset) ++n;
  return n;
}

double SoundSystem::asset_pitch(const std::string& asset) const {
  auto it = asset_pitch_.find(asset);
  return it == asset_pitch_.end() ? 1.0 : it->second;
}

double SoundSystem::effective_pitch(SoundHandle handle) {
  if (!playing(handle)) return 0;
  const Live& l = live_.at(handle);
  return l.own_pitch ? l.pitch : asset_pitch(l.asset);
}

void SoundSystem::end_frame() {
  ++frames_;
  backend_.end_frame();
  reap();
}

}  // namespace dk
