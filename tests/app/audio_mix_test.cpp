/*
 * Renders the real audio components into memory and measures loudness instead of listening to a
 * device. The fixture builds a scene with a music player and a fighter's sound source, and Hear
 * advances the engine and the mix together in sixtieths of a second. The tests start sounds first
 * and then judge the samples that follow by their RMS level and peak.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/audio/audio_manager.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "fight/effects/audio_handle.h"
#include "platform/audio/openal_audio.h"

namespace skyrend {
namespace {

constexpr int kRate = 48000;

/// The game's own music player and a fighter's voice, playing the compiled tracks and sounds into a mix the test
/// hears through OpenAL's loopback device.
struct HeardMix : ::testing::Test {
  // The engine is given plain pointers to the storage and the audio, so both are declared before
  // it: members are destroyed in reverse order and the engine goes first.
  engine::MemoryStorage storage;
  std::unique_ptr<engine::OpenAlAudio> audio = engine::OpenAlAudio::OpenLoopback(kRate);
  std::unique_ptr<engine::Engine> engine;
  AudioManager* music = nullptr;
  AudioHandle* fighter = nullptr;

  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the null `music` and `fighter` are
    // not used.
    ASSERT_TRUE(audio) << "OpenAL Soft offers loopback rendering";
    engine = std::make_unique<engine::Engine>(
        engine::Platform{.storage = &storage, .audio = audio.get(), .assetRoot = "assets", .seed = 1});
    engine->RegisterScene(0, "Mix", [this](engine::Scene& scene) {
      music = &scene.CreateRoot("Audio").Add<AudioManager>();
      fighter = &scene.CreateRoot("Fighter").Add<AudioHandle>();
    });
    engine->LoadScene(0);
    for (int i = 0; i < 3; ++i) engine->Step();  // the scene wakes, then its parts start and make their sources
    fighter->InitAudio({{.soundIndex = SoundIndex::HIT_1}});
  }
  // Writes the settings and then steps once, so the engine has run a frame with the new values
  // before a test goes on.
  void Switches(bool sound, bool tunes) {
    engine->store().SetInt("SoundOn", sound);
    engine->store().SetInt("MusicOn", tunes);
    engine->Step();
  }
  /// `seconds` of the mix, the game stepping along as it plays.
  std::vector<float> Hear(double seconds) {
    std::vector<float> heard;
    int steps = static_cast<int>(seconds * 60);
    // One step is 48000 / 60 = 800 frames, or 1600 interleaved stereo floats. Hear(1.5) runs 90
    // steps and returns 144000 floats.
    std::vector<float> chunk(kRate / 60 * 2);
    for (int i = 0; i < steps; ++i) {
      engine->Step();
      audio->RenderMix(chunk.data(), kRate / 60);
      heard.insert(heard.end(), chunk.begin(), chunk.end());
    }
    return heard;
  }
};

// The bounds count floats, not frames, with both channels together. `to` is cut to the buffer's
// length, and an empty range gives 0 rather than a division by zero.
double Rms(const std::vector<float>& stereo, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, stereo.size());
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(stereo[i]) * stereo[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

double Peak(const std::vector<float>& stereo) {
  double peak = 0;
  for (float s : stereo) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return peak;
}

TEST_F(HeardMix, TheBattleMusicPlaysAndAHitStandsOutOfIt) {
  music->PlayMusic(MusicIndex::BATTLE);
  std::vector<float> tune = Hear(1.5);
  // A third of the 1.5 seconds is left out, so the level is taken from the last full second.
  double level = Rms(tune, tune.size() / 3);  // past the first notes
  EXPECT_GT(level, 0.02) << "the battle music is heard";
  EXPECT_LT(Peak(tune), 1) << "and not clipped";

  ASSERT_TRUE(fighter->PlaySound(SoundIndex::HIT_1));
  // The music plays on during this tenth of a second, so the window holds music and hit together;
  // 1.4 times the level is about 3 dB more.
  std::vector<float> hit = Hear(0.1);
  EXPECT_GT(Rms(hit), level * 1.4) << "a hit rises above the music";
  EXPECT_LT(Peak(hit), 1);
}

TEST_F(HeardMix, NothingIsHeardWithBothSwitchesOff) {
  // The switches go off before anything is started, so the test covers sounds begun in silence,
  // not ones cut off while playing.
  Switches(false, false);
  fighter->InitAudio({{.soundIndex = SoundIndex::HIT_1}});  // a fighter built now starts silent
  music->PlayMusic(MusicIndex::BATTLE);
  music->PlaySound(MenuSoundIndex::HIT_FINAL);
  fighter->PlaySound(SoundIndex::HIT_1);
  // The limit is a tiny level rather than exact zero, so the mix need not be bit-for-bit silent.
  EXPECT_LT(Peak(Hear(0.5)), 1e-4);
}

}  // namespace
}  // namespace skyrend
