#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/ports.h"

namespace engine {

/// Plays the game's clips through OpenAL Soft; clips are read whole with libsndfile. With no sound card the game
/// plays on in silence: every call still succeeds, and a voice lasts as long as its clip would.
class OpenAlAudio final : public AudioPort {
 public:
  /// The system's default output, or silence when there is none.
  static std::unique_ptr<OpenAlAudio> OpenDefault();
  /// A device that plays into memory, for hearing the mix in tests. Null when OpenAL lacks loopback.
  static std::unique_ptr<OpenAlAudio> OpenLoopback(int sampleRate);
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;

  bool silent() const { return context_ == nullptr; }
  /// Loopback only: mixes the next frames as interleaved stereo floats.
  void RenderMix(float* stereo, int frames);

  ClipId LoadClip(const std::string& path) override;
  float ClipSeconds(ClipId clip) override;
  /// 0 when the clip is unknown or every voice of the device is busy; calls on voice 0 do nothing.
  VoiceId Play(ClipId clip, float volume, float pitch, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;
  /// True until the voice ends or is stopped; a paused voice is still playing.
  bool IsPlaying(VoiceId voice) override;

 private:
  struct Clip {
    unsigned buffer = 0;
    float seconds = 0;
  };
  struct Voice {
    unsigned source = 0;
    bool loop = false;
    bool paused = false;
    std::chrono::steady_clock::time_point ends;  // for a silent device
  };
  OpenAlAudio() = default;
  bool StartContext(const int* attributes);
  unsigned TakeSource();
  void ReclaimFinished();

  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
  bool loopback_ = false;
  std::vector<Clip> clips_;
  std::map<VoiceId, Voice> voices_;
  std::vector<unsigned> idleSources_;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
