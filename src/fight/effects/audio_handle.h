#pragma once
#include <functional>
#include <vector>

#include "core/catalogue/state_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace skyrend {

/// One of a fighter's sounds: what to play, and the source it plays on.
class Sound {
 public:
  explicit Sound(SoundData data = {}) : soundData(std::move(data)) {}
  SoundData soundData;
  engine::Ref<engine::AudioSource> source;

  void SetSoundData(SoundData data);
  void SetSource(engine::AudioSource& audioSource);
  /// Plays at full volume, cutting short a fade that was under way.
  void Play();
  void Stop();
  /// Fades out over a moment, then stops: a charge loop that ends does not click off.
  void StopSmooth();
  void Pause();
  void Resume();

 private:
  void Apply();
  engine::Tween fade_;
};

/// A fighter's voice: the sounds of its active member's hero, each on a source of its own. Whether the player's
/// sound is on is read once, when the fighter is built; a fighter that starts silent stays silent.
class AudioHandle : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.4f;
  std::vector<Sound> sounds;
  bool isMute = false;
  bool isInit = false;
  /// The player's sound switch; the settings' "SoundOn" when left empty.
  std::function<bool()> isSoundOn;
  /// The house mix of the fighters' sounds, by index: its clip and volume stand in for a hero's own. Read from the
  /// audio mix table's "fighter" list when the handler wakes, unless set before.
  std::vector<SoundData> mix;
  static std::vector<SoundData> ReadMix(const std::string& tableText);

  void InitAudio(const std::vector<SoundData>& soundList);
  /// Refits the sounds to a new member's list, keeping the sources made so far.
  void LoadAudio(const std::vector<SoundData>& soundList);
  /// True when a sound of that index played, or when the handler is mute.
  bool PlaySound(SoundIndex index);
  void StopSound(SoundIndex index);
  void StopSoundSmooth(SoundIndex index);
  /// Every sound of the handler holds still, or goes on; the index is not looked at.
  void PauseSound(SoundIndex index = SoundIndex::None);
  void ResumeSound(SoundIndex index = SoundIndex::None);
  /// The source objects made so far, sounding or not.
  int SourceCount() const { return static_cast<int>(sources_.size()); }

 protected:
  void Awake() override;

 private:
  Sound* Find(SoundIndex index);
  SoundData Mixed(SoundData data) const;
  bool SoundSwitchOn() const;
  engine::AudioSource& MakeSource();

  std::vector<engine::Ref<engine::AudioSource>> sources_;
};

}  // namespace skyrend
