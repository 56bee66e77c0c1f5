/*
 * Turns sound files into OpenAL buffers and plays them on sources that are reused rather than
 * created for every sound. LoadClip appends to clips_, and the index there is the clip's id; Play
 * first reclaims the sources of ended voices, then takes one and files it in voices_ under a new
 * id. An ended voice therefore keeps its entry until the next Play or a Stop. When context_ is
 * null, clips and voices are still tracked, but the clock decides when a voice is over.
 */
#include "platform/audio/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>

#include "engine/core/log.h"
#include "platform/audio/pcm.h"

namespace engine {
namespace {

ALCdevice* DeviceOf(void* device) { return static_cast<ALCdevice*>(device); }

// The cast is needed because a duration in float seconds does not convert implicitly to the
// clock's whole ticks.
std::chrono::steady_clock::time_point After(float seconds) {
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(seconds));
}

// The whole file as floats, clamped on the way to 16 bits.
bool ReadClip(SNDFILE* file, const SF_INFO& info, std::vector<int16_t>& pcm) {
  // A frame holds one sample per channel, so 1000 stereo frames need 2000 floats.
  std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
  sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
  if (read <= 0) return false;
  // The decoder may deliver fewer frames than the header promised; the unread tail is cut off so
  // it does not play as silence.
  samples.resize(static_cast<size_t>(read * info.channels));
  pcm = ToPcm16(samples);
  return true;
}

}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenDefault() {
  std::unique_ptr<OpenAlAudio> audio(new OpenAlAudio());
  audio->device_ = alcOpenDevice(nullptr);
  // A failure is not passed on: the caller gets a working object whose context_ stays null.
  if (!audio->device_ || !audio->StartContext(nullptr)) LogInfo("No sound device: the game plays on in silence");
  return audio;
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenLoopback(int sampleRate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (!open) return nullptr;
  std::unique_ptr<OpenAlAudio> audio(new OpenAlAudio());
  audio->loopback_ = true;
  audio->device_ = open(nullptr);
  // Pairs of name and value, ended by 0. Stereo and float must match the buffer that RenderMix
  // fills.
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
  if (!audio->device_ || !audio->StartContext(attributes)) return nullptr;
  return audio;
}

// Takes charge of the open device: on failure it closes it and clears device_, so that the
// destructor does not close it again.
bool OpenAlAudio::StartContext(const int* attributes) {
  ALCcontext* context = alcCreateContext(DeviceOf(device_), attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(DeviceOf(device_));
    device_ = nullptr;
    return false;
  }
  context_ = context;
  return true;
}

OpenAlAudio::~OpenAlAudio() {
  if (context_) {
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The context is then released before it is destroyed, and the device closes last.
    for (auto& [id, voice] : voices_) alDeleteSources(1, &voice.source);
    if (!idleSources_.empty()) alDeleteSources(static_cast<ALsizei>(idleSources_.size()), idleSources_.data());
    for (auto& clip : clips_) alDeleteBuffers(1, &clip.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  if (device_) alcCloseDevice(DeviceOf(device_));
}

// The buffer must hold two floats per frame. Without a loopback device it is left untouched.
void OpenAlAudio::RenderMix(float* stereo, int frames) {
  if (!loopback_ || !device_) return;
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(DeviceOf(device_), "alcRenderSamplesSOFT"));
  if (render) render(DeviceOf(device_), stereo, frames);
}

ClipId OpenAlAudio::LoadClip(const std::string& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    LogError("Cannot read sound {}: {}", path, sf_strerror(nullptr));
    return -1;
  }
  // The length comes from the header: 88200 frames at 44100 Hz last 2 seconds. A rate of 0 gives
  // length 0 instead of a division by zero.
  Clip clip{0, info.samplerate > 0 ? static_cast<float>(info.frames) / static_cast<float>(info.samplerate) : 0.f};
  bool ok = info.channels == 1 || info.channels == 2;
  std::vector<int16_t> pcm;
  if (ok && context_) ok = ReadClip(file, info, pcm);  // in silence the length is all we need
  sf_close(file);
  if (!ok) {
    LogError("Cannot use sound {}: {} channels, {} frames", path, info.channels, info.frames);
    return -1;
  }
  if (context_) {
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), info.samplerate);
  }
  // Clips are not removed while the object lives, so an index handed out stays valid.
  clips_.push_back(clip);
  return static_cast<ClipId>(clips_.size() - 1);
}

float OpenAlAudio::ClipSeconds(ClipId clip) {
  return clip >= 0 && static_cast<size_t>(clip) < clips_.size() ? clips_[static_cast<size_t>(clip)].seconds : 0.f;
}

unsigned OpenAlAudio::TakeSource() {
  ALuint source = 0;
  if (!idleSources_.empty()) {
    source = idleSources_.back();
    idleSources_.pop_back();
  } else {
    // Clears any earlier error, so that the check below judges alGenSources alone.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;       // every voice the device has is busy
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);  // the game's sound has no place: all of it plays in front
  }
  return source;
}

// Detaches the buffer of each ended voice and keeps the source for TakeSource. A paused voice
// counts as playing and keeps its source.
void OpenAlAudio::ReclaimFinished() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (IsPlaying(it->first)) {
      ++it;
      continue;
    }
    if (context_) {
      alSourcei(it->second.source, AL_BUFFER, 0);
      idleSources_.push_back(it->second.source);
    }
    it = voices_.erase(it);
  }
}

VoiceId OpenAlAudio::Play(ClipId clip, float volume, float pitch, bool loop) {
  if (clip < 0 || static_cast<size_t>(clip) >= clips_.size()) return 0;
  // The lower bound also keeps the division below from a zero or negative pitch.
  pitch = std::clamp(pitch, 0.1f, 4.f);
  ReclaimFinished();
  const Clip& played = clips_[static_cast<size_t>(clip)];
  // Pitch changes the duration: a 2-second clip at pitch 0.5 ends after 4 seconds. This end time
  // matters just for a silent device.
  Voice voice{0, loop, false, After(played.seconds / pitch)};
  if (context_) {
    voice.source = TakeSource();
    if (voice.source == 0) {
      LogDebug("No voice free: a sound is dropped");
      return 0;
    }
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(played.buffer));
    alSourcef(voice.source, AL_GAIN, std::max(0.f, volume));
    alSourcef(voice.source, AL_PITCH, pitch);
    alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(voice.source);
  }
  // Counting starts at 1, which leaves 0 free to mean that nothing was played.
  VoiceId id = nextVoice_++;
  voices_[id] = voice;
  return id;
}

void OpenAlAudio::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end() && context_) alSourcef(it->second.source, AL_GAIN, std::max(0.f, volume));
}

void OpenAlAudio::SetPaused(VoiceId voice, bool paused) {
  auto it = voices_.find(voice);
  // A repeated request must stop here: alSourcePlay on a source that is already playing would
  // start it again from the beginning.
  if (it == voices_.end() || it->second.paused == paused) return;
  it->second.paused = paused;
  if (!context_) return;
  if (paused)
    alSourcePause(it->second.source);
  else
    alSourcePlay(it->second.source);
}

void OpenAlAudio::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (context_) {
    // The source has to stop before its buffer can be detached. A second Stop on the same voice
    // finds no entry and does nothing.
    alSourceStop(it->second.source);
    alSourcei(it->second.source, AL_BUFFER, 0);
    idleSources_.push_back(it->second.source);
  }
  voices_.erase(it);
}

bool OpenAlAudio::IsPlaying(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  // With no source to ask, a looping or paused voice goes on until stopped, and others last until
  // their computed end.
  if (!context_) return it->second.loop || it->second.paused || std::chrono::steady_clock::now() < it->second.ends;
  ALint state = AL_STOPPED;
  alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace engine
