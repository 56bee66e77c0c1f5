/*
 * Tests skeletal animation without an engine or any drawing: a rig is parsed from JSON, an
 * AnimationState advances its tracks, and a Skeleton receives the resulting pose. Update moves
 * time and raises signals, while Apply writes the pose, so tests about events or queues mostly
 * call Update alone. Expected numbers come from the keys of the shared rig, in which swing lasts 1
 * s and wave 0.5 s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/animation_state.h"
#include "test_rig.h"

namespace engine {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed parse is
// therefore reported with its reason, and the null pointer is still returned.
std::shared_ptr<const SkeletonData> TestRig() {
  std::string error;
  std::shared_ptr<const SkeletonData> data = SkeletonData::Parse(kTestRig, error);
  EXPECT_TRUE(data) << error;
  return data;
}

// Gives each test a fresh skeleton and state over the same rig data. The order of the members
// matters: data is built first because both others take it, and connections goes last so that it
// is destroyed before the state and the list its listeners write to.
struct SkeletonFixture : ::testing::Test {
  std::shared_ptr<const SkeletonData> data = TestRig();
  Skeleton skeleton{data};
  AnimationState state{data};
  std::vector<std::string> heard;
  std::vector<Connection> connections;

  // Records every signal of the state as "name:animation".
  void Listen() {
    auto note = [this](const char* what) {
      return [this, what](TrackEntry& e) { heard.push_back(std::string(what) + ":" + e.animation().name); };
    };
    connections.push_back(state.OnStart.Connect(note("start")));
    connections.push_back(state.OnComplete.Connect(note("complete")));
    connections.push_back(state.OnEnd.Connect(note("end")));
    connections.push_back(
        state.OnEvent.Connect([this](TrackEntry&, const SkeletonEvent& e) { heard.push_back(e.name); }));
  }
  // The name must be one the rig has, since the index found is used without a check.
  const BonePose& Bone(const char* name) { return skeleton.bones()[static_cast<size_t>(data->FindBone(name))]; }
  const SlotPose& Slot(const char* name) { return skeleton.slots()[static_cast<size_t>(data->FindSlot(name))]; }
  // Advances time, then poses the bones and slots. World transforms are not brought up to date
  // here; a test that reads BoneWorld calls UpdateWorldTransform first.
  void Play(float seconds) {
    state.Update(seconds);
    state.Apply(skeleton);
  }
};

TEST(SkeletonData, BrokenRigsSayWhatIsWrong) {
  // Each rig has one mistake, paired with a fragment its error must contain. In the first, the
  // parent exists but is listed after its child, which is refused too. In the draw order case "s"
  // appears twice and "t" is left out.
  const struct {
    const char* json;
    const char* reason;
  } cases[] = {
      {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "parent"},
      {R"({"bones": []})", "needs a bone"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "fff"}]})", "RRGGBBAA"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"ease": "Wobbly"}]}}}}})",
       "Wobbly"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}, {"name": "t", "bone": "a"}],
           "animations": {"x": {"drawOrder": [{"order": ["s", "s"]}]}}})",
       "every slot once"},
      {R"({"bones": [{"name": "a"}], "skins": {"default": {"nope": {}}}})", "unknown slot"},
      {R"({"bones": [{"name": "a", "x": "far"}]})", "not a number"},
      {R"({"bones": [)", "parse"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(SkeletonData::Parse(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  auto data = TestRig();
  EXPECT_FLOAT_EQ(data->FindAnimation("swing")->duration, 1);  // from its last key
  // The rig lists "land" before "hit", so finding "hit" in front shows that parsing sorts events
  // by time.
  EXPECT_EQ(data->FindAnimation("swing")->events.front().name, "hit");
  EXPECT_EQ(data->slots[1].blend, Blend::Additive);
}

TEST_F(SkeletonFixture, KeysAreEasedAndBonesComposeDownTheChain) {
  state.SetAnimation(0, "swing", false);
  Play(0.25f);
  EXPECT_NEAR(Bone("arm").rotation, 90 * 0.0625f, 1e-4);  // InQuad at a quarter
  EXPECT_NEAR(Bone("hand").position.x, 25, 1e-4);         // rest 20, half way to +10
  Play(0.25f);
  // At 0.5 s InQuad gives 0.25, so the arm stands at 22.5 degrees and the hand is 20 + 10 = 30
  // along it. The outer transform then doubles everything and shifts it by 100, including the
  // arm's own offset of 10.
  skeleton.UpdateWorldTransform(Affine::Make({100, 0}, 0, {2, 2}));
  const float angle = 22.5f * 3.14159265f / 180;
  Vec2 hand = skeleton.BoneWorld(data->FindBone("hand")).Apply({});
  EXPECT_NEAR(hand.x, 100 + 2 * 30 * std::cos(angle), 1e-3);
  EXPECT_NEAR(hand.y, 2 * (10 + 30 * std::sin(angle)), 1e-3);
  Play(5);  // a one-shot holds its last pose
  EXPECT_FLOAT_EQ(Bone("arm").rotation, 90);
}

TEST_F(SkeletonFixture, EachEventIsRaisedOncePerLoopAtAnyStepLength) {
  Listen();
  state.SetAnimation(0, "swing", true);
  // 180 steps of 1/60 s make three passes of swing. "land" sits exactly on the end of the pass,
  // where it could easily be lost or raised twice.
  for (int i = 0; i < 180; ++i) state.Update(1 / 60.f);
  auto count = [this](const char* what) { return std::count(heard.begin(), heard.end(), what); };
  EXPECT_EQ(count("hit"), 3);
  EXPECT_EQ(count("land"), 3);
  EXPECT_EQ(count("complete:swing"), 3);

  // One step across more than two loops raises every crossing, in order.
  heard.clear();
  state.SetAnimation(0, "swing", true);
  state.Update(0.1f);
  // Runs from 0.1 to 2.7, crossing 0.25, 1, 1.25, 2 and 2.25. The third "land", at 3, is not
  // reached. At each pass's end "land" comes before the completion.
  state.Update(2.6f);
  EXPECT_EQ(heard, (std::vector<std::string>{"end:swing", "start:swing", "hit", "land", "complete:swing", "hit", "land",
                                             "complete:swing", "hit"}));

  // Played once, a long step raises each thing once.
  heard.clear();
  state.SetAnimation(0, "swing", false);
  state.Update(7);
  // The entry has already completed, so more time raises nothing. There is no "end" either, as it
  // keeps its track until replaced.
  state.Update(7);
  EXPECT_EQ(heard, (std::vector<std::string>{"end:swing", "start:swing", "hit", "land", "complete:swing"}));
}

TEST_F(SkeletonFixture, EventsCarryTheirPayloadAndTheirEntry) {
  std::vector<std::string> seen;
  auto* entry = state.SetAnimation(2, "swing", false);
  auto c = entry->OnEvent.Connect([&](TrackEntry& e, const SkeletonEvent& ev) {
    // Joins name, int, string and track: "hit", 3, "jab" and 2 make "hit3jab2". "land" sets no
    // payload in the rig, so it shows 0 and no text.
    seen.push_back(ev.name + std::to_string(ev.intValue) + ev.stringValue + std::to_string(e.track()));
    EXPECT_FLOAT_EQ(ev.floatValue, ev.name == "hit" ? 1.5f : 0);
  });
  state.Update(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"hit3jab2", "land02"}));
}

TEST_F(SkeletonFixture, ACrossfadeBlendsByItsProgressAndHandsBackWhatTheNewOneLeaves) {
  state.SetAnimation(0, "swing", false);
  Play(1);
  auto* wave = state.SetAnimation(0, "wave", true);
  EXPECT_FLOAT_EQ(wave->mixDuration(), 0.4f);  // the pair's own time, not the default
  Play(0.1f);
  // 0.1 s of a 0.4 s fade is a quarter of the way from 90 to -30, which gives 60.
  EXPECT_NEAR(Bone("arm").rotation, 90 - 120 * 0.25f, 1e-3);
  EXPECT_NEAR(Bone("hand").position.x, 30 - 10 * 0.25f, 1e-3);  // swing's slide returns towards rest
  EXPECT_EQ(*Slot("hand").attachmentName, "fist");              // switches only half way
  EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{0, 1}));
  // Now 0.25 of 0.4 s, or 0.625 of the fade. That is past half way, so wave's draw order takes
  // over, and its key for the open hand at 0.25 s has been reached as well.
  Play(0.15f);
  EXPECT_EQ(*Slot("hand").attachmentName, "open");
  EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{1, 0}));
  Play(0.15f);
  EXPECT_EQ(wave->from(), nullptr);
  EXPECT_FLOAT_EQ(Bone("arm").rotation, -30);
  EXPECT_FLOAT_EQ(Bone("hand").position.x, 20);
  EXPECT_FLOAT_EQ(state.SetAnimation(0, "swing", false)->mixDuration(), 0.2f);  // no pair: the default

  // Replaced within the same step, an entry never shown is not faded from: the new one fades from the shown wave.
  auto* again = state.SetAnimation(0, "wave", false);
  EXPECT_EQ(again->from(), wave);
}

TEST_F(SkeletonFixture, ASkinFillsOnlySomeSlotsAndTheRestComeFromDefault) {
  auto sprite = [this](const char* slot) {
    // Looks up the sprite through the slot's current attachment, so it follows changes of both
    // skin and animation.
    return data->attachments[static_cast<size_t>(Slot(slot).attachment)].sprite;
  };
  EXPECT_EQ(sprite("hand"), "test/fist");
  EXPECT_TRUE(skeleton.SetSkin("gold"));
  EXPECT_EQ(sprite("hand"), "test/fist_gold");
  EXPECT_EQ(sprite("arm"), "test/arm");
  state.SetAnimation(0, "wave", false);
  Play(0.3f);
  EXPECT_EQ(sprite("hand"), "test/open");  // gold has no open hand
  // A skin that is not found leaves the present one in place.
  EXPECT_FALSE(skeleton.SetSkin("silver"));
  EXPECT_EQ(skeleton.skinName(), "gold");
  // 0.3 s into the 0.5 s between the two colour keys is 0.6 of the way.
  EXPECT_EQ(Slot("hand").color, Lerp(Color::Hex(0xff0000, 128 / 255.f), Color::Hex(0x0000ff, 128 / 255.f), 0.6f));
}

TEST_F(SkeletonFixture, QueuedEntriesTakeOverOnTimeAndListenersMayPlayMore) {
  Listen();
  state.SetAnimation(0, "swing", false);
  auto* wave = state.AddAnimation(0, "wave", true);  // when swing ends
  state.AddAnimation(0, "swing", false, 0.3f);       // 0.3 s after wave starts
  // Watches the entry without keeping it alive, so that it reads as empty once the state has
  // dropped it.
  Ref<TrackEntry> watched = wave;
  // The two steps reach 1.2 s. Swing ends at 1.0, so wave gets the 0.2 left over. The next step
  // reaches 1.4, and the second swing, due at 1.3, is 0.1 in. Time past a change is carried over,
  // not lost.
  state.Update(0.6f);
  state.Update(0.6f);
  EXPECT_EQ(state.Current(0), wave);
  EXPECT_NEAR(wave->trackTime(), 0.2, 1e-6);
  state.Update(0.2f);
  EXPECT_EQ(state.Current(0)->animation().name, "swing");
  EXPECT_NEAR(state.Current(0)->trackTime(), 0.1, 1e-6);
  EXPECT_EQ(heard, (std::vector<std::string>{"start:swing", "hit", "land", "complete:swing", "end:swing", "start:wave",
                                             "end:wave", "start:swing"}));
  for (int i = 0; i < 3; ++i) state.Update(0.1f);  // the crossfade ends and lets go of wave
  EXPECT_FALSE(watched);

  // An empty track waits out a queued entry's delay; a listener plays on from a completion.
  heard.clear();
  state.AddAnimation(1, "wave", false, 0.5f);
  auto c = state.OnComplete.Connect([this](TrackEntry& e) {
    // Swing on track 0 completes during these steps too, so the listener must look at the track.
    if (e.track() == 1) state.SetAnimation(1, "swing", false);
  });
  state.Update(0.4f);
  EXPECT_EQ(state.Current(1), nullptr);
  state.Update(1.2f);  // wave starts at 0.5 and ends at 1.0: swing follows within the same step
  EXPECT_EQ(state.Current(1)->animation().name, "swing");
  EXPECT_NE(std::find(heard.begin(), heard.end(), "start:swing"), heard.end());
}

TEST_F(SkeletonFixture, AHigherTrackOverridesOnlyWhatItKeys) {
  state.SetAnimation(0, "swing", false);
  state.SetAnimation(1, "wave", false);
  Play(0.25f);
  // Both tracks key the arm. Swing alone would put it at 5.625 degrees, but the higher track wins
  // outright.
  EXPECT_FLOAT_EQ(Bone("arm").rotation, -30);      // wave's
  EXPECT_NEAR(Bone("hand").position.x, 25, 1e-4);  // swing's, which wave leaves alone
  state.ClearTrack(1);
  Play(0.25f);
  EXPECT_NEAR(Bone("arm").rotation, 90 * 0.25f, 1e-4);
}

TEST_F(SkeletonFixture, AnEntryQueuedBehindALoopStartsAtTheEndOfThePassItIsIn) {
  state.SetAnimation(0, "wave", true);
  state.Update(0.7f);                            // 0.2 into the second pass
  state.AddAnimation(0, "swing", false, -0.1f);  // 0.1 before that pass ends
  // Swing is due at 0.9 s. This step reaches only 0.85, and the next one 0.95, which leaves swing
  // 0.05 in.
  state.Update(0.15f);
  EXPECT_EQ(state.Current(0)->animation().name, "wave");
  state.Update(0.1f);
  EXPECT_EQ(state.Current(0)->animation().name, "swing");
  EXPECT_NEAR(state.Current(0)->trackTime(), 0.05, 1e-6);
}

TEST_F(SkeletonFixture, TimeScalesOfTheSkeletonTheTrackAndTheEntryMultiply) {
  auto* entry = state.SetAnimation(0, "swing", true);
  entry->timeScale = 0.5f;
  state.timeScale = 3;
  state.SetTrackTimeScale(0, 2);
  state.Update(0.1f);
  // 0.1 s times 3, 2 and 0.5 is 0.3 s.
  EXPECT_NEAR(entry->trackTime(), 0.3, 1e-6);
  state.ClearTrack(0);
  // With no entry left the arm is at its rest angle; swing at 0.3 s would have turned it to 8.1
  // degrees.
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(Bone("arm").rotation, 0);
}

}  // namespace
}  // namespace engine
