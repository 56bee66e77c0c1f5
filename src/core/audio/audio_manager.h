#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/util/singleton.h"
#include "engine/audio/audio_source.h"

namespace skyrend {

enum class MusicIndex {
  None = -1,
  MENU = 0,
  WORLDMAP = 1,
  PREPARE = 2,
  BATTLE = 3,
  TOURNAMENT = 4,
  GAME_2 = 5,
  GAME_3 = 6
};

enum class MenuSoundIndex {
  None = -1,
  BACK = 0,
  FIGHT = 1,
  READY = 2,
  KO = 3,
  CLICK = 4,
  CHOOSE = 5,
  SPIN = 6,
  UPGRADE = 7,
  UNLOCK = 8,
  OPEN_CHEST = 9,
  YOU_WIN = 10,
  YOU_LOSE = 11,
  STAR_0 = 12,
  STAR_1 = 13,
  STAR_2 = 14,
  POPUP_WIN = 15,
  POPUP_LOSE = 16,
  OPEN_CARD = 17,
  COIN = 18,
  OPEN_CARD_FREE = 19,
  HIT_FINAL = 20,
  CHAR_SELECTED = 21,
};

/// One interface sound: its clip, how loud, and the source it plays on.
struct MenuSound {
  MenuSoundIndex soundIndex = MenuSoundIndex::None;
  std::string clip;
  float volume = 0.7f;
  float pitch = 1;
  engine::AudioSource* source = nullptr;
  void SetSource(engine::AudioSource& s);
  void Play();
};

/// One music track; its source loops.
struct Music {
  MusicIndex musicIndex = MusicIndex::None;
  std::string clip;
  float volume = 1;
  float pitch = 1;
  engine::AudioSource* source = nullptr;
  void SetSource(engine::AudioSource& s);
  void Play();
  bool isPlaying() const { return source && source->isPlaying(); }
  void Stop() {
    if (source) source->Stop();
  }
};

/// Plays the interface sounds and the music of the whole game, each only while its stored switch is on.
class AudioManager final : public SingletonMono<AudioManager> {
 public:
  std::vector<MenuSound> sounds;
  std::vector<Music> musics;
  /// The stored switches; by default the "SoundOn" and "MusicOn" flags of the settings store.
  std::function<bool()> isSoundOn, isMusicOn;

  void PlaySound(MenuSoundIndex index);
  void PlayMusic(MusicIndex index);
  void PlayMusic() { PlayMusic(currentMusic_); }
  void StopMusic();
  bool isMusicPlaying() const;
  MusicIndex currentMusic() const { return currentMusic_; }

  /// Reads the mix (clips, volumes, pitches) from a table, "tables/AudioMix.json".
  void LoadMix(const std::string& tableText);

 protected:
  void Awake() override;
  void Start() override;

 private:
  MusicIndex currentMusic_ = MusicIndex::MENU;
};

}  // namespace skyrend
