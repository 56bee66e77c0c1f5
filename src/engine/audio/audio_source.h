#pragma once
#include <map>
#include <string>

#include "engine/ports/ports.h"
#include "engine/scene/component.h"

namespace engine {

/// Decoded clips by asset path, loaded once and kept for the run.
class AudioClips {
 public:
  explicit AudioClips(AudioPort& port, std::string assetRoot) : port_(port), root_(std::move(assetRoot)) {}
  /// -1 when the file is missing or unreadable; asking again does not retry.
  ClipId Get(const std::string& relativePath);

 private:
  AudioPort& port_;
  std::string root_;
  std::map<std::string, ClipId> clips_;
};

/// Plays one clip at a time on its node: a new Play restarts it. Stops when the node is disabled or destroyed.
class AudioSource : public Component {
 public:
  std::string clip;  // an asset path, "sounds/click.ogg"
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// Changes the volume, also of the clip now sounding (a fade).
  void SetVolume(float value);
  bool isPlaying() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  VoiceId voice_ = 0;
  bool paused_ = false;
};

}  // namespace engine
