/*
 * Plays clips through the audio port, with a cache that maps paths to clip ids and a source that
 * holds the voice now sounding. Voice 0 means nothing is held, which makes pausing or stopping an
 * idle source harmless.
 */
#include "engine/audio/audio_source.h"

#include "engine/engine.h"

namespace engine {

ClipId AudioClips::Get(const std::string& relativePath) {
  auto it = clips_.find(relativePath);
  if (it != clips_.end()) return it->second;
  // A failed load is stored like any other id, so the port is asked once per path.
  return clips_[relativePath] = port_.LoadClip(root_ + "/" + relativePath);
}

void AudioSource::Play() {
  // Stopping first means a clip that fails to load leaves silence, not the old sound.
  Stop();
  ClipId id = engine().audioClips().Get(clip);
  if (id < 0) return;
  voice_ = engine().audio().Play(id, mute ? 0 : volume, pitch, loop);
  paused_ = false;
}

void AudioSource::Stop() {
  if (voice_ && node().scene()) engine().audio().Stop(voice_);
  voice_ = 0;
  paused_ = false;
}

void AudioSource::Pause() {
  if (!voice_ || paused_) return;
  engine().audio().SetPaused(voice_, true);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!voice_ || !paused_) return;
  engine().audio().SetPaused(voice_, false);
  paused_ = false;
}

void AudioSource::SetVolume(float value) {
  volume = value;
  if (voice_ && node().scene()) engine().audio().SetVolume(voice_, mute ? 0 : volume);
}

bool AudioSource::isPlaying() const { return voice_ && !paused_ && engine().audio().IsPlaying(voice_); }

}  // namespace engine
