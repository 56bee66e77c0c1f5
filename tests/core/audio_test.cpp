/*
 * Checks when AudioManager starts, restarts or refuses a clip, by comparing the log of a fake
 * audio port. The port names clips by file name, numbers its voices and logs a play or a stop;
 * voices never end by themselves. The on/off switches are integers in the engine's store, so a
 * test changes them there between calls.
 */
#include <gtest/gtest.h>

#include "core/audio/audio_manager.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {
namespace {

struct FakeAudio final : engine::AudioPort {
  std::vector<std::string> log;
  std::map<int, bool> playing;
  std::map<std::string, int> ids;
  int nextVoice = 1;
  engine::ClipId LoadClip(const std::string& path) override {
    auto name = path.substr(path.rfind('/') + 1);
    // The size is read before the insertion, so ids run 0, 1, 2; a name loaded before keeps its id
    // because emplace does not overwrite.
    return ids.emplace(name, static_cast<int>(ids.size())).first->second;
  }
  float ClipSeconds(engine::ClipId) override { return 1; }
  engine::VoiceId Play(engine::ClipId clip, float, float, bool) override {
    for (auto& [name, id] : ids)
      if (id == clip) log.push_back("play " + name);
    playing[nextVoice] = true;
    return nextVoice++;
  }
  void SetVolume(engine::VoiceId, float) override {}
  void SetPaused(engine::VoiceId, bool) override {}
  void Stop(engine::VoiceId voice) override {
    // Stopping a voice that is not playing leaves no log line.
    if (playing.erase(voice)) log.push_back("stop");
  }
  bool IsPlaying(engine::VoiceId voice) override { return playing.contains(voice); }
};

struct AudioFixture : ::testing::Test {
  // Declared before the engine, which holds its address, so that it is destroyed after the engine.
  FakeAudio audio;
  engine::Engine engine{engine::Platform{.audio = &audio}};
  AudioManager* manager = nullptr;
  void SetUp() override {
    engine.RegisterScene(0, "Boot", [](engine::Scene&) {});
    engine.LoadScene(0);
    engine.Step();
    auto& node = engine.activeScene()->CreateRoot("audio");
    // The node stays inactive while the clip lists are filled, so the manager first becomes active
    // with its clips in place.
    node.SetActive(false);
    manager = &node.Add<AudioManager>();
    manager->sounds = {{MenuSoundIndex::CLICK, "click.ogg"}};
    manager->musics = {{MusicIndex::MENU, "menu.ogg"}, {MusicIndex::BATTLE, "battle.ogg"}};
    node.SetActive(true);
    engine.Step();
  }
};

TEST_F(AudioFixture, SwitchesGateSoundAndMusicWithoutStoppingWhatPlays) {
  manager->PlaySound(MenuSoundIndex::CLICK);
  manager->PlayMusic(MusicIndex::MENU);
  engine.store().SetInt("SoundOn", 0);
  engine.store().SetInt("MusicOn", 2);  // only exactly 1 is on
  manager->PlaySound(MenuSoundIndex::CLICK);
  manager->PlayMusic(MusicIndex::BATTLE);
  EXPECT_EQ(audio.log, (std::vector<std::string>{"play click.ogg", "play menu.ogg"}));
  EXPECT_TRUE(manager->isMusicPlaying());
}

TEST_F(AudioFixture, PlayingTheSameTrackRestartsItAndTheTestReadsByListPosition) {
  manager->PlayMusic(MusicIndex::BATTLE);
  manager->PlayMusic(MusicIndex::BATTLE);
  EXPECT_EQ(audio.log, (std::vector<std::string>{"play battle.ogg", "stop", "play battle.ogg"}));
  // BATTLE is 3, but the list has two entries: the position test finds nothing.
  EXPECT_FALSE(manager->isMusicPlaying());
}

}  // namespace
}  // namespace skyrend
