/*
 * Plays generated tones through OpenAL Soft's loopback device and measures the samples, so no
 * sound card or listener is needed. WriteTone puts a sine in a temporary WAV file, LoadClip reads
 * it, Play starts a voice, and each RenderMix call moves the sound on by the frames asked for.
 * Strength then looks for one note in that mix, and Peak for any sound at all. The last test
 * checks the conversion to 16-bit samples by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/audio/openal_audio.h"
#include "platform/audio/pcm.h"

namespace engine {
namespace {

constexpr int kRate = 48000;

// A mono 16-bit WAV of a sine at `hertz`.
std::string WriteTone(const std::string& name, float hertz, float seconds) {
  auto path = (std::filesystem::temp_directory_path() / name).string();
  auto frames = static_cast<uint32_t>(seconds * kRate);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36. Half a second is 24000 frames, so 48000 bytes of data and a size
  // of 48036.
  u32(36 + frames * 2);
  out << "WAVEfmt ";
  // In order: chunk length, PCM, one channel, frames per second, bytes per second, bytes per
  // frame, bits per sample.
  u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
  out << "data";
  u32(frames * 2);
  for (uint32_t i = 0; i < frames; ++i)
    u16(static_cast<uint16_t>(
        static_cast<int16_t>(std::lround(16000 * std::sin(2 * std::numbers::pi * hertz * i / kRate)))));
  // The stream closes as the function returns, so the caller finds a complete file.
  return path;
}

// The strength of one frequency in the left channel (Goertzel), scaled so that a full sine gives about 0.5.
double Strength(const std::vector<float>& stereo, double hertz) {
  double k = 2 * std::cos(2 * std::numbers::pi * hertz / kRate), s1 = 0, s2 = 0;
  size_t frames = stereo.size() / 2;
  // Left and right samples alternate, so index 2 * i is the left one.
  for (size_t i = 0; i < frames; ++i) {
    double s = stereo[2 * i] + k * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  // A sine of amplitude A over whole cycles sums to A * frames / 2, so dividing by the frames
  // gives A / 2 whatever the length of the mix.
  return std::sqrt(s1 * s1 + s2 * s2 - k * s1 * s2) / static_cast<double>(frames);
}

double Peak(const std::vector<float>& stereo) {
  double peak = 0;
  for (float s : stereo) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return peak;
}

TEST(OpenAlAudio, TheMixHoldsThePlayingToneAndFallsSilentWhenPausedOrStopped) {
  auto audio = OpenAlAudio::OpenLoopback(kRate);
  ASSERT_TRUE(audio) << "OpenAL Soft offers loopback rendering";
  ClipId clip = audio->LoadClip(WriteTone("skyrend_tone.wav", 440, 0.5f));
  ASSERT_GE(clip, 0);
  EXPECT_NEAR(audio->ClipSeconds(clip), 0.5f, 1e-3);
  std::vector<float> mix(kRate / 5 * 2);  // a fifth of a second
  // The loop joins without a click, because 0.5 s of 440 Hz is exactly 220 cycles.
  VoiceId voice = audio->Play(clip, 1, 1, true);

  audio->RenderMix(mix.data(), kRate / 5);
  EXPECT_GT(Strength(mix, 440), 0.05);
  // A fifth of a second holds 88 cycles of 440 Hz and 200 of 1000 Hz, both whole, so the playing
  // tone hardly leaks into this reading.
  EXPECT_LT(Strength(mix, 1000), 0.005) << "no other note";
  EXPECT_TRUE(audio->IsPlaying(voice));

  audio->SetVolume(voice, 0.25f);
  // Must be measured before the next RenderMix overwrites the buffer: mix still holds the sound at
  // full volume.
  double full = Strength(mix, 440);
  audio->RenderMix(mix.data(), kRate / 5);
  EXPECT_NEAR(Strength(mix, 440), full / 4, full / 10);

  audio->SetPaused(voice, true);
  audio->RenderMix(mix.data(), kRate / 5);
  EXPECT_LT(Peak(mix), 1e-4);
  EXPECT_TRUE(audio->IsPlaying(voice)) << "a paused voice can go on";

  audio->SetPaused(voice, false);
  audio->Stop(voice);
  audio->RenderMix(mix.data(), kRate / 5);
  EXPECT_LT(Peak(mix), 1e-4);
  EXPECT_FALSE(audio->IsPlaying(voice));
}

TEST(OpenAlAudio, AVoiceThatIsNotLoopedEndsWithItsClip) {
  auto audio = OpenAlAudio::OpenLoopback(kRate);
  ASSERT_TRUE(audio);
  ClipId clip = audio->LoadClip(WriteTone("skyrend_blip.wav", 880, 0.05f));
  VoiceId voice = audio->Play(clip, 1, 2, false);  // twice as fast: 25 ms
  std::vector<float> mix(kRate / 20 * 2);
  // Renders 50 ms, twice what the voice needs, so it has ended by the check below.
  audio->RenderMix(mix.data(), kRate / 20);
  EXPECT_GT(Strength(mix, 1760), 0.01) << "pitch doubles the note";
  EXPECT_FALSE(audio->IsPlaying(voice));
  EXPECT_EQ(audio->LoadClip("/nonexistent.ogg"), -1);
  // Voice 0 means that nothing plays, and a clip that failed to load leads to it.
  EXPECT_EQ(audio->Play(-1, 1, 1, false), 0);
}

TEST(OpenAlAudio, MoreVoicesThanTheDeviceHasDropSoundsAndRecover) {
  auto audio = OpenAlAudio::OpenLoopback(kRate);
  ASSERT_TRUE(audio);
  ClipId clip = audio->LoadClip(WriteTone("skyrend_hum.wav", 220, 0.1f));
  std::vector<VoiceId> voices;
  int dropped = 0;
  for (int i = 0; i < 1000; ++i) {
    // Looped voices do not end by themselves, so each one keeps its place until the device has
    // none left.
    VoiceId voice = audio->Play(clip, 0.01f, 1, true);
    if (voice == 0)
      ++dropped;
    else
      voices.push_back(voice);
  }
  EXPECT_GT(dropped, 0) << "no device has a thousand voices";
  EXPECT_FALSE(audio->IsPlaying(0));
  for (VoiceId voice : voices) audio->Stop(voice);
  VoiceId again = audio->Play(clip, 1, 1, true);
  EXPECT_NE(again, 0);
  std::vector<float> mix(kRate / 10 * 2);
  audio->RenderMix(mix.data(), kRate / 10);
  EXPECT_GT(Strength(mix, 220), 0.05) << "the freed voices play again";
}

TEST(Pcm16, ClampsOvershootInsteadOfWrapping) {
  const float samples[] = {0.f, 0.5f, 1.f, 1.5f, -1.f, -3.f, NAN};
  // Full scale is 32767 on both sides: 0.5 gives 16383.5, rounded to 16384, and -1 gives -32767.
  // NaN becomes silence.
  const int16_t expected[] = {0, 16384, 32767, 32767, -32767, -32767, 0};
  auto pcm = ToPcm16(samples);
  ASSERT_EQ(pcm.size(), std::size(expected));
  for (size_t i = 0; i < pcm.size(); ++i) EXPECT_EQ(pcm[i], expected[i]) << samples[i];
}

}  // namespace
}  // namespace engine
