/*
 * Gives a fighter its voice: a list of sounds becomes audio sources on child nodes, which are then
 * played, stopped, faded or paused by index. Waking loads the house mix, and its clip and volume
 * replace those of each matching entry as a list is taken in. InitAudio reads the sound switch and
 * makes the sources; LoadAudio later refits the list, pairing sounds with sources by position.
 * Once muted, the handler leaves its sources alone.
 */
#include "fight/effects/audio_handle.h"

#include <string>

#include "core/tables/json_fields.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"

namespace skyrend {

void Sound::SetSoundData(SoundData data) {
  soundData = std::move(data);
  Apply();
}

void Sound::SetSource(engine::AudioSource& audioSource) {
  source = engine::Ref<engine::AudioSource>(&audioSource);
  Apply();
}

// Both setters end here, so data and source may arrive in either order. Volume and pitch wait for
// Play, because a fade leaves the source's volume lowered.
void Sound::Apply() {
  if (!source) return;
  source->clip = soundData.clip;
  source->loop = soundData.isLoop;
}

// The fade goes first, or it would keep pulling the volume down and then stop the sound just
// started.
void Sound::Play() {
  fade_.Kill();
  if (!source) return;
  source->volume = soundData.volume;
  source->pitch = soundData.pitch;
  source->Play();
}

void Sound::Stop() {
  fade_.Kill();
  if (source) source->Stop();
}

void Sound::StopSmooth() {
  if (!source || !source->isPlaying()) return;
  fade_.Kill();
  engine::AudioSource& on = *source;
  auto& tweens = engine::Tweens::In(on.engine());
  fade_ = tweens.To(on, on.volume, 0.f, AudioHandle::kFadeSeconds, [&on](float v) { on.SetVolume(v); });
  fade_.OnComplete([&on] { on.Stop(); });
}

void Sound::Pause() {
  if (source) source->Pause();
}

void Sound::Resume() {
  if (source) source->UnPause();
}

// Entries read before a table error stay in the result, and the error is only logged.
std::vector<SoundData> AudioHandle::ReadMix(const std::string& tableText) {
  std::vector<SoundData> read;
  try {
    JsonDocument table(tableText, "AudioMix.json");
    for (const JsonFields& entry : table.Root().Objects("fighter"))
      read.push_back({.soundIndex = static_cast<SoundIndex>(entry.Int("index")),
                      .clip = entry.String("clip"),
                      .volume = entry.Float("volume", 0.7f),
                      .pitch = entry.Float("pitch", 1)});
  } catch (const TableError& error) {
    engine::LogError("{}", error.what());
  }
  return read;
}

void AudioHandle::Awake() {
  if (!mix.empty()) return;
  if (auto table = engine().resources().LoadText("tables/AudioMix.json")) mix = ReadMix(*table);
}

// Pitch and looping stay the hero's own. The search runs to the end, so of two mix entries with
// the same index the later one wins.
SoundData AudioHandle::Mixed(SoundData data) const {
  for (const SoundData& house : mix)
    if (house.soundIndex == data.soundIndex) {
      data.clip = house.clip;
      data.volume = house.volume;
    }
  return data;
}

bool AudioHandle::SoundSwitchOn() const {
  if (isSoundOn) return isSoundOn();
  return engine().store().GetInt("SoundOn", 1) == 1;
}

engine::AudioSource& AudioHandle::MakeSource() {
  std::string name = node().name() + "_sound_" + std::to_string(sources_.size());
  auto& source = node().CreateChild(std::move(name)).Add<engine::AudioSource>();
  sources_.emplace_back(&source);
  return source;
}

void AudioHandle::InitAudio(const std::vector<SoundData>& soundList) {
  isMute = !SoundSwitchOn();
  if (!isMute) {
    sounds.clear();
    for (const SoundData& data : soundList) {
      sounds.emplace_back(Mixed(data));
      sounds.back().SetSource(MakeSource());
    }
  }
  isInit = true;
}

void AudioHandle::LoadAudio(const std::vector<SoundData>& soundList) {
  if (isMute) return;
  size_t n = soundList.size();
  // The sources of sounds cut off stay where they are, silent, for the next member with a longer list.
  for (size_t i = n; i < sounds.size(); ++i) sounds[i].Stop();
  if (sounds.size() > n) sounds.resize(n);
  while (sounds.size() < n) {
    sounds.emplace_back();
    size_t i = sounds.size() - 1;
    // Slot i takes the i-th source made if it still lives, otherwise a new one.
    if (i < sources_.size() && sources_[i]) {
      sounds.back().SetSource(*sources_[i]);
    } else {
      sounds.back().SetSource(MakeSource());
    }
  }
  // By now each slot has a source, so the new clip and loop flag reach it at once.
  for (size_t i = 0; i < n; ++i) sounds[i].SetSoundData(Mixed(soundList[i]));
}

Sound* AudioHandle::Find(SoundIndex index) {
  for (Sound& sound : sounds)
    if (sound.soundData.soundIndex == index) return &sound;
  return nullptr;
}

// False means only that the list holds no such sound, so silence by muting does not look like a
// missing entry.
bool AudioHandle::PlaySound(SoundIndex index) {
  if (isMute) return true;
  Sound* sound = Find(index);
  if (!sound) return false;
  sound->Play();
  return true;
}

void AudioHandle::StopSound(SoundIndex index) {
  if (Sound* sound = isMute ? nullptr : Find(index)) sound->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex index) {
  if (Sound* sound = isMute ? nullptr : Find(index)) sound->StopSmooth();
}

void AudioHandle::PauseSound(SoundIndex) {
  if (isMute) return;
  for (Sound& sound : sounds) sound.Pause();
}

void AudioHandle::ResumeSound(SoundIndex) {
  if (isMute) return;
  for (Sound& sound : sounds) sound.Resume();
}

}  // namespace skyrend
