/*
 * Runs fight effects and sounds against a real engine whose audio port only records what it is
 * told, so no sound device is needed. Each fixture test starts from a fresh scene with a shared
 * effect pool, and most then build a fighter. They call the fighter's effect or sound helpers,
 * advance the engine with Run, and check the result in the pool's spawned and available counts, in
 * node positions, or in the recorded voices. The atlas test stands apart: it builds the templates
 * against the real assets and looks for pictures that did not resolve.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/effect_pool.h"
#include "engine/templates/templates.h"
#include "engine/world/particle_system.h"
#include "engine/world/sprite_renderer.h"
#include "fight/effects/audio_handle.h"
#include "fight/effects/fighter_effect_spam.h"
#include "fight/effects/fx_components.h"
#include "fight/effects/fx_templates.h"

namespace skyrend {
namespace {

/// Sound that is only written down: which clip each voice plays, at what volume, paused or not.
struct Voices final : engine::AudioPort {
  struct Voice {
    std::string clip;
    float volume = 0;
    bool paused = false, playing = true;
  };
  // A ClipId is an index into this list, so entries are only ever appended.
  std::vector<std::string> clips;
  std::map<engine::VoiceId, Voice> voices;
  float clipSeconds = 1;
  // Keeps just the file name, so "sounds/jump.ogg" is recorded as "jump.ogg" and tests can name
  // clips briefly. A path without a slash is kept whole, since npos + 1 wraps to 0. Loading a path
  // twice gives two ids, which does no harm because Sounding compares names.
  engine::ClipId LoadClip(const std::string& path) override {
    clips.push_back(path.substr(path.rfind('/') + 1));
    return static_cast<int>(clips.size()) - 1;
  }
  float ClipSeconds(engine::ClipId) override { return clipSeconds; }
  // Ids start at 1 and stay unique because entries are never erased: stopping a voice only clears
  // its playing flag. The size of voices is therefore a count of everything ever played, which the
  // mute checks rely on.
  engine::VoiceId Play(engine::ClipId clip, float volume, float, bool) override {
    engine::VoiceId id = static_cast<int>(voices.size()) + 1;
    voices[id] = {clips[clip], volume};
    return id;
  }
  // Indexing the map here and below adds an entry for an id it has not seen, so a test that
  // expects voices to be empty also proves that none of these calls came through.
  void SetVolume(engine::VoiceId voice, float volume) override { voices[voice].volume = volume; }
  void SetPaused(engine::VoiceId voice, bool paused) override { voices[voice].paused = paused; }
  void Stop(engine::VoiceId voice) override { voices[voice].playing = false; }
  // A voice counts as playing until Stop is called; clipSeconds never ends it by itself.
  bool IsPlaying(engine::VoiceId voice) override { return voices[voice].playing; }

  /// The voices of a clip that still sound.
  std::vector<Voice> Sounding(const std::string& clip) const {
    std::vector<Voice> found;
    for (auto& [id, v] : voices)
      if (v.clip == clip && v.playing) found.push_back(v);
    return found;
  }
};

// The volume of 0.8 is the full level that the volume and fade tests compare with.
SoundData Clip(SoundIndex index, std::string clip, bool loop = false) {
  return {.soundIndex = index, .clip = "sounds/" + clip, .volume = 0.8f, .pitch = 1, .isLoop = loop};
}

/// A battle scene with the shared pool and one fighter: its body, the body's picture, and the fighter's helpers.
struct EffectsFixture : ::testing::Test {
  // Declared before the engine, which holds its address, so it is built first and destroyed last.
  Voices audio;
  engine::Engine engine{engine::Platform{.audio = &audio}};
  engine::EffectPool* pool = nullptr;
  engine::Node* fighter = nullptr;
  FighterEffectSpam* spam = nullptr;
  AudioHandle* voice = nullptr;

  void SetUp() override {
    RegisterFightEffects();
    engine.RegisterScene(0, "Battle", [](engine::Scene&) {});
    engine.LoadScene(0);
    engine.Step();
    pool = &engine.activeScene()->CreateRoot("pool").Add<engine::EffectPool>(FighterEffectSpam::kPoolName);
  }
  // The sound setting must be stored before the helpers are added and initialised, because a
  // fighter keeps the setting it started with. The list order matters too: HIT_1 comes fourth, and
  // the four clips give the four sources that the member list test counts.
  void MakeFighter(bool soundOn = true) {
    engine.store().SetInt("SoundOn", soundOn ? 1 : 0);
    fighter = &engine.activeScene()->CreateRoot("Rivan");
    fighter->CreateChild("BODY").CreateChild("SPRITE").position = {0, 40};
    voice = &fighter->Add<AudioHandle>();
    spam = &fighter->Add<FighterEffectSpam>();
    spam->Init();
    voice->InitAudio({Clip(SoundIndex::KI_CHARGE_START, "start.ogg"),
                      Clip(SoundIndex::KI_CHARGE_LOOP, "loop.ogg", true), Clip(SoundIndex::JUMP, "jump.ogg"),
                      Clip(SoundIndex::HIT_1, "hit.ogg")});
  }
  // Counts 60 steps to a second; adding 0.5 rounds to the nearest step, so 0.25 seconds gives 15
  // and a float product just under a whole number does not lose one.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Step();
  }
};

TEST_F(EffectsFixture, APooledSparkReturnsItselfAndPlaysFromTheStartEachSpawn) {
  engine::Node* first = pool->Spawn("hit_light", {10, 20});
  ASSERT_NE(first, nullptr);
  Run(0.1f);
  auto* sparks = first->GetInChildren<engine::ParticleSystem>();
  auto* star = first->GetInChildren<FxSprite>();
  ASSERT_TRUE(sparks && star);
  EXPECT_GT(sparks->particleCount(), 0);
  EXPECT_GT(star->age(), 0.05f);
  Run(0.6f);
  EXPECT_FALSE(pool->IsSpawned(*first));
  EXPECT_EQ(sparks->particleCount(), 0);

  engine::Node* again = pool->Spawn("hit_light", {-30, 5});
  EXPECT_EQ(again, first);  // the same instance, not a new one
  // Checked before any step, so the age must have been reset by the spawn itself.
  EXPECT_LT(star->age(), 0.02f);
  engine.Step();
  EXPECT_GT(sparks->particleCount(), 0);
  EXPECT_EQ(again->WorldPosition(), (engine::Vec2{-30, 5}));
  // One instance in total, spawned or waiting, shows that the second spawn built nothing.
  EXPECT_EQ(pool->CountAvailable("hit_light") + pool->CountSpawned("hit_light"), 1);
}

TEST_F(EffectsFixture, EveryEffectTheFightNamesHasATemplate) {
  for (const char* name : {"hit_light", "hit_heavy", "fx_swing", "fx_palm_glow", "fx_charge_ring", "fx_aura",
                           "fx_charge_burst", "fx_aura_big", "fx_counter_flash"})
    EXPECT_TRUE(engine::Templates::Has(name)) << name;
  MakeFighter();
  for (const FighterEffectItem* item :
       {&spam->aura, &spam->superAuraFx, &spam->chargeKiGround1, &spam->chargeKiGround2, &spam->jumpFX, &spam->smokeFX,
        &spam->moveFX, &spam->groundSmash, &spam->blockFx, &spam->tranformAura, &spam->fxChangeHero})
    EXPECT_TRUE(engine::Templates::Has(item->templateName)) << item->templateName;
}

// Every picture an effect template asks for is in the built atlas (the tests run beside the built assets).
TEST(EffectArt, EveryTemplatePictureIsDrawn) {
  // The path is relative to the working directory, so a run from elsewhere skips instead of
  // failing on every picture.
  if (!std::filesystem::exists("assets/atlases/fx.json")) GTEST_SKIP() << "run from the build folder";
  RegisterFightEffects();
  engine::Engine engine{engine::Platform{.assetRoot = "assets"}};
  int pictures = 0;
  for (const std::string& name : engine::Templates::Names()) {
    // The registry is shared by the whole process, so templates with other prefixes, such as
    // test_clang, are passed over.
    if (!name.starts_with("fx_") && !name.starts_with("hit_")) continue;
    auto effect = engine::Templates::Build(engine, name);
    for (auto* sprite : effect->GetAllInChildren<engine::SpriteRenderer>(true)) {
      EXPECT_NE(sprite->sprite, nullptr) << name << "/" << sprite->node().name();
      ++pictures;
    }
    for (auto* flipbook : effect->GetAllInChildren<FxSprite>(true))
      for (auto* frame : flipbook->frames) EXPECT_NE(frame, nullptr) << name;
    for (auto* particles : effect->GetAllInChildren<engine::ParticleSystem>(true))
      EXPECT_NE(particles->sprite, nullptr) << name << "/" << particles->node().name();
    if (auto* veil = effect->Get<ScreenVeil>()) {
      EXPECT_NE(veil->sprite, nullptr) << name;
    }
  }
  // Guards against a loop that matched no templates and so checked nothing.
  EXPECT_GT(pictures, 30);
}

TEST_F(EffectsFixture, TheChargeAuraStacksUntilOneHideReturnsEveryAura) {
  MakeFighter();
  spam->ShowAura(true, true);
  spam->ShowAura(true, false);
  EXPECT_EQ(spam->objectSpawn.size(), 4u);  // aura and two ground effects, then a second aura
  EXPECT_EQ(pool->CountSpawned("fx_ki_aura"), 2);
  EXPECT_EQ(spam->objectSpawn.front()->WorldPosition(), (engine::Vec2{0, 40}));  // at the body's picture
  EXPECT_EQ(audio.Sounding("loop.ogg").size(), 1u);  // the loop restarts rather than doubling

  spam->ShowAuraTranform(false);
  EXPECT_TRUE(spam->objectSpawn.empty());
  EXPECT_EQ(pool->CountSpawned("fx_ki_aura") + pool->CountSpawned("fx_ki_ground_ring"), 0);
}

TEST_F(EffectsFixture, AFighterThatGoesMidChargeLeavesThePoolWhole) {
  MakeFighter();
  spam->ShowAura(true, true);
  spam->ActiveSuperAuraFX();
  // Spawned straight from the pool under the body, so the fighter's helper has no record of it.
  engine::Node* attached = pool->Spawn("fx_palm_glow", {}, 0, fighter->Find("BODY"));
  spam->SpawnEffect("fx_charge_ring", {}, 0, true, 0);    // carried by the body
  spam->SpawnEffect("fx_charge_burst", {}, 0, false, 0);  // left in the world, its owner gone
  Run(0.2f);
  fighter->Destroy();
  Run(0.2f);
  EXPECT_EQ(pool->CountSpawned("fx_ki_aura"), 0);
  EXPECT_EQ(pool->CountAvailable("fx_ki_aura"), 1);
  EXPECT_EQ(pool->CountSpawned("fx_charge_burst"), 0);
  (void)attached;  // went with the fighter's body; the pool makes a new one when asked
  EXPECT_NE(pool->Spawn("fx_palm_glow"), nullptr);
  EXPECT_NE(pool->Spawn("fx_ki_aura"), nullptr);
  Run(0.1f);
}

TEST_F(EffectsFixture, NumberedEffectsFollowTheBodyAndReturnByTimeOrByNumber) {
  MakeFighter();
  FighterFx& fx = *spam;
  int glow = fx.SpawnEffect("fx_palm_glow", {5, 10}, 180, true, 0);
  int swing = fx.SpawnEffect("fx_swing", {0, 0}, 0, false, 0.25f);
  ASSERT_TRUE(glow && swing && glow != swing);
  // Only the glow was asked to follow the body, so it is the body's last child; the swing stays in
  // the world.
  engine::Node* held = fighter->Find("BODY")->children().back().get();
  EXPECT_EQ(held->WorldPosition(), (engine::Vec2{5, 10}));
  EXPECT_EQ(held->scale.y, -1.f);  // pointed left: mirrored, not upside down
  fighter->position = {100, 0};
  EXPECT_EQ(held->WorldPosition(), (engine::Vec2{105, 10}));
  // Past the swing's 0.25 seconds. The glow was given a time of 0 and stays out until it is
  // returned by number.
  Run(0.3f);
  EXPECT_EQ(pool->CountSpawned("fx_swing"), 0);
  EXPECT_EQ(pool->CountSpawned("fx_palm_glow"), 1);
  fx.DespawnEffect(glow);
  fx.DespawnEffect(glow);  // a second return is harmless
  EXPECT_EQ(pool->CountSpawned("fx_palm_glow"), 0);
  // Zero means nothing was spawned, which is why the numbers above are asserted to be non-zero.
  EXPECT_EQ(fx.SpawnEffect("no_such_effect", {}, 0, false, 0), 0);
}

TEST_F(EffectsFixture, AMuteFighterStaysSilentAllBattleYetReportsItsSoundsPlayed) {
  MakeFighter(false);
  // Turning sound on now must change nothing, as the fighter was already set up mute.
  engine.store().SetInt("SoundOn", 1);
  // True although nothing sounds, so callers cannot tell a mute fighter by the result.
  EXPECT_TRUE(voice->PlaySound(SoundIndex::JUMP));
  spam->ShowAura(true, false);
  spam->PauseSounds(true);
  EXPECT_TRUE(audio.voices.empty());
  EXPECT_EQ(voice->SourceCount(), 0);
}

TEST_F(EffectsFixture, OnlyASoundOfTheListPlays) {
  MakeFighter();
  EXPECT_FALSE(voice->PlaySound(SoundIndex::TELEPORT));
  EXPECT_TRUE(voice->PlaySound(SoundIndex::HIT_1));
  EXPECT_EQ(audio.Sounding("hit.ogg").size(), 1u);
  EXPECT_FLOAT_EQ(audio.Sounding("hit.ogg")[0].volume, 0.8f);
}

TEST_F(EffectsFixture, TheHouseMixGivesAHeroSoundItsClipAndVolume) {
  MakeFighter();
  voice->mix = AudioHandle::ReadMix(
      R"({"fighter": [{"index": 8, "name": "HIT_1", "clip": "sounds/fighter_hit_1.ogg", "volume": 0.5}]})");
  // The mix is set first because it is applied while the list loads: HIT_1 takes the mix's clip
  // and 0.5 in place of its own clip and 0.8.
  voice->LoadAudio({Clip(SoundIndex::HIT_1, "own_hit.ogg"), Clip(SoundIndex::JUMP, "jump.ogg")});
  voice->PlaySound(SoundIndex::HIT_1);
  voice->PlaySound(SoundIndex::JUMP);  // not in the mix: the hero's own
  ASSERT_EQ(audio.Sounding("fighter_hit_1.ogg").size(), 1u);
  EXPECT_FLOAT_EQ(audio.Sounding("fighter_hit_1.ogg")[0].volume, 0.5f);
  EXPECT_EQ(audio.Sounding("jump.ogg").size(), 1u);
  // Text that does not parse gives an empty mix.
  EXPECT_TRUE(AudioHandle::ReadMix("{broken").empty());
}

TEST_F(EffectsFixture, PausingTheFightHoldsEverySoundNotOnlyTheChargeLoop) {
  MakeFighter();
  spam->ShowAura(true, false);
  spam->PlaySound(SoundIndex::HIT_1);
  spam->PauseSounds(true);
  // Using at(0) throws when the clip is not sounding, so a missing voice fails the test instead of
  // reading past the end.
  for (const char* clip : {"start.ogg", "loop.ogg", "hit.ogg"}) EXPECT_TRUE(audio.Sounding(clip).at(0).paused) << clip;
  spam->PauseSounds(false);
  for (const char* clip : {"start.ogg", "loop.ogg", "hit.ogg"}) EXPECT_FALSE(audio.Sounding(clip).at(0).paused) << clip;
}

TEST_F(EffectsFixture, TheChargeLoopFadesOutAndAReplayCancelsTheFade) {
  MakeFighter();
  spam->ShowAura(true, false);
  spam->ShowAura(false, false);
  // Together with the next run this brackets the fade: still audible after 0.2 seconds, stopped by
  // 0.5.
  Run(0.2f);
  float halfway = audio.Sounding("loop.ogg").at(0).volume;
  EXPECT_GT(halfway, 0.f);
  EXPECT_LT(halfway, 0.8f);
  Run(0.3f);
  EXPECT_TRUE(audio.Sounding("loop.ogg").empty());

  spam->ShowAura(true, false);
  spam->ShowAura(false, false);
  Run(0.1f);
  voice->PlaySound(SoundIndex::KI_CHARGE_LOOP);
  // Long enough for the fade to have finished had the replay not cancelled it.
  Run(0.5f);
  ASSERT_EQ(audio.Sounding("loop.ogg").size(), 1u);
  EXPECT_FLOAT_EQ(audio.Sounding("loop.ogg")[0].volume, 0.8f);
}

TEST_F(EffectsFixture, AShorterMemberListLeavesTheExtraSourcesSilentAndALongerOneReusesThem) {
  MakeFighter();
  voice->PlaySound(SoundIndex::HIT_1);  // on the fourth source
  voice->LoadAudio({Clip(SoundIndex::JUMP, "hop.ogg")});
  EXPECT_EQ(voice->sounds.size(), 1u);
  // The hit was sounding on a source the one-entry list no longer uses, so loading must have
  // stopped it.
  EXPECT_TRUE(audio.Sounding("hit.ogg").empty());
  EXPECT_FALSE(voice->PlaySound(SoundIndex::HIT_1));
  EXPECT_TRUE(voice->PlaySound(SoundIndex::JUMP));
  EXPECT_EQ(audio.Sounding("hop.ogg").size(), 1u);

  voice->LoadAudio({Clip(SoundIndex::JUMP, "hop.ogg"), Clip(SoundIndex::ATK_1, "a.ogg"),
                    Clip(SoundIndex::ATK_2, "b.ogg"), Clip(SoundIndex::ATK_3, "c.ogg"),
                    Clip(SoundIndex::COUNTER, "d.ogg")});
  EXPECT_EQ(voice->SourceCount(), 5);  // four kept, one more made
  EXPECT_TRUE(voice->PlaySound(SoundIndex::COUNTER));
}

TEST_F(EffectsFixture, ASoundEffectStaysOutUntilItsClipHasEnded) {
  engine::Templates::Register("test_clang", [](engine::Engine&) {
    auto root = std::make_unique<engine::Node>("test_clang");
    auto& source = root->Add<engine::AudioSource>();
    source.clip = "sounds/clang.ogg";
    auto& play = root->Add<AutoPlayAudio>();
    play.source = &source;
    play.lifeTime = 0.5f;
    return root;
  });
  // Longer than the template's lifeTime of 0.5, so the clip decides the return: still out at 1.0
  // seconds, back by 1.6.
  audio.clipSeconds = 1.5f;
  engine::Node* clang = pool->Spawn("test_clang");
  Run(1.0f);
  EXPECT_TRUE(pool->IsSpawned(*clang));
  EXPECT_EQ(audio.Sounding("clang.ogg").size(), 1u);
  Run(0.6f);
  EXPECT_FALSE(pool->IsSpawned(*clang));

  // This hook is static and outlives the test, so it is cleared right after the spawn to keep
  // later tests from running muted.
  AutoPlayAudio::isBattleMuted = [] { return true; };
  pool->Spawn("test_clang");
  AutoPlayAudio::isBattleMuted = nullptr;
  // The one voice is from the first spawn; the muted one added none.
  EXPECT_EQ(audio.voices.size(), 1u);
}

}  // namespace
}  // namespace skyrend
