/*
 * Plays menu sounds and music from two lists read from a mix table. Awake settles the on/off
 * switches and fills the lists if both are empty; Start then gives each entry a child node with
 * its own audio source, so entries must be in place by then. Playing looks an entry up by index,
 * and currentMusic_ remembers which track to stop.
 */
#include "core/audio/audio_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace skyrend {

void MenuSound::SetSource(engine::AudioSource& s) {
  source = &s;
  s.clip = clip;
}

// Silent until SetSource has run. Volume and pitch are copied at each play, so changes to the
// entry take effect the next time.
void MenuSound::Play() {
  if (!source) return;
  source->volume = volume;
  source->pitch = pitch;
  source->Play();
}

void Music::SetSource(engine::AudioSource& s) {
  source = &s;
  s.clip = clip;
  s.loop = true;
}

void Music::Play() {
  if (!source) return;
  source->volume = volume;
  source->pitch = pitch;
  source->Play();
}

void AudioManager::Awake() {
  auto& store = engine().store();
  // A switch set beforehand is kept. The default reads the store at every call, and a missing key
  // counts as on.
  if (!isSoundOn) isSoundOn = [&store] { return store.GetInt("SoundOn", 1) == 1; };
  if (!isMusicOn) isMusicOn = [&store] { return store.GetInt("MusicOn", 1) == 1; };
  if (sounds.empty() && musics.empty())
    if (auto table = engine().resources().LoadText("tables/AudioMix.json")) LoadMix(*table);
}

void AudioManager::Start() {
  for (size_t i = 0; i < sounds.size(); ++i)
    sounds[i].SetSource(node().CreateChild("sound_" + std::to_string(i)).Add<engine::AudioSource>());
  for (size_t i = 0; i < musics.size(); ++i)
    musics[i].SetSource(node().CreateChild("music_" + std::to_string(i)).Add<engine::AudioSource>());
}

void AudioManager::LoadMix(const std::string& tableText) {
  // With exceptions turned off, broken text gives a discarded value, which the object check below
  // catches.
  auto json = nlohmann::json::parse(tableText, nullptr, false);
  if (!json.is_object()) {
    engine::LogError("The audio mix table is broken");
    return;
  }
  for (auto& s : json.value("sounds", nlohmann::json::array()))
    sounds.push_back({static_cast<MenuSoundIndex>(s.value("index", -1)), s.value("clip", ""), s.value("volume", 0.7f),
                      s.value("pitch", 1.f)});
  for (auto& m : json.value("musics", nlohmann::json::array()))
    musics.push_back({static_cast<MusicIndex>(m.value("index", -1)), m.value("clip", ""), m.value("volume", 1.f),
                      m.value("pitch", 1.f)});
}

void AudioManager::PlaySound(MenuSoundIndex index) {
  if (!isSoundOn()) return;
  for (auto& sound : sounds)
    if (sound.soundIndex == index) return sound.Play();
}

void AudioManager::PlayMusic(MusicIndex index) {
  if (!isMusicOn()) return;
  // The old track stops before the search, so an index without an entry leaves silence.
  StopMusic();
  for (auto& music : musics)
    if (music.musicIndex == index) {
      music.Play();
      currentMusic_ = index;
      return;
    }
}

void AudioManager::StopMusic() {
  for (auto& music : musics)
    if (music.musicIndex == currentMusic_) return music.Stop();
}

bool AudioManager::isMusicPlaying() const {
  // By list position, not by index: the list holds one track per number, in order.
  auto at = static_cast<int>(currentMusic_);
  // An index outside the list, or an empty list, counts as not playing.
  if (at < 0 || at >= static_cast<int>(musics.size())) return false;
  return musics[static_cast<size_t>(at)].isPlaying();
}

}  // namespace skyrend
