/*
 * Plays effects on a fixed set of mixer channels and one piece of music beside them. Loading an
 * effect or playing music opens the device through openDevice, which tries once and settles on
 * Open or None. Volumes and pause flags are kept here whatever the device's state, so they can be
 * applied when there is something to apply them to. Music is silent while either its own pause or
 * the general one is set.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/Resources.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, 1024 samples last about 23 ms: more would delay effects, fewer would
// risk gaps.
constexpr int kBufferSamples = 1024;
// The mixer reads -1 differently in each of these parameters, so every meaning has its own name.
constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr int kNoTimeLimit = -1;

bool isThere(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// Whether any way to a speaker is in sight. Without one, SDL's attempts at each would only fill the console with the
// sound libraries' complaints.
bool maySound(const std::filesystem::path& soundCards) {
  // Either variable names a driver or server that may need neither a local socket nor a sound
  // card.
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
  // An empty value would turn the paths below into ones relative to the current folder.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::filesystem::path folder(runtime);
    if (isThere(folder / "pulse/native") || isThere(folder / "pipewire-0")) return true;
  }
  std::error_code error;
  for (const auto& device : std::filesystem::directory_iterator(soundCards, error)) {
    // ALSA's playback and capture devices start with "pcm"; the folder can hold other entries,
    // such as a timer, without any card. A folder that cannot be opened gives no entries.
    if (device.path().filename().string().starts_with("pcm")) return true;
  }
  return false;
}

// Closed by us: the mixer would leak a stream whose content it does not recognise.
using Source = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

// SDL reads the bytes in place, so they must outlive the source. Empty bytes give a null source.
Source sourceOver(const std::string& bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Expects 0 to 1, which the setters ensure by clamping: 0.5 gives 64 of 128. A negative number
// would make the mixer only report its volume.
int mixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

const char* const MixerAudio::kLibrary = PARLOR_MIXER_LIBRARY;

// What is used of SDL_mixer.
struct MixerAudio::Mixer {
  const SharedLibrary& library;
#define FROM_MIXER(name) decltype(&::Mix_##name) name = library.function<decltype(&::Mix_##name)>("Mix_" #name)
  FROM_MIXER(OpenAudio);
  FROM_MIXER(CloseAudio);
  FROM_MIXER(Quit);
  FROM_MIXER(AllocateChannels);
  FROM_MIXER(LoadWAV_RW);
  FROM_MIXER(FreeChunk);
  FROM_MIXER(LoadMUS_RW);
  FROM_MIXER(FreeMusic);
  FROM_MIXER(PlayChannelTimed);
  FROM_MIXER(HaltChannel);
  FROM_MIXER(Pause);
  FROM_MIXER(Resume);
  FROM_MIXER(Volume);
  FROM_MIXER(PlayMusic);
  FROM_MIXER(PauseMusic);
  FROM_MIXER(ResumeMusic);
  FROM_MIXER(VolumeMusic);
#undef FROM_MIXER
};

// Music is decoded as it plays, so its bytes stay as long as the stream.
struct MixerAudio::Music {
  // The members are built in the order of their declaration: the source points into bytes, and the
  // stream reads from the source. Destruction runs the other way, with the stream freed first.
  // SDL_FALSE leaves closing the source to us.
  Music(const Mixer& mixer, std::string file)
      : mixer(mixer),
        bytes(std::move(file)),
        source(sourceOver(bytes)),
        stream(mixer.LoadMUS_RW(source.get(), SDL_FALSE)) {}
  ~Music() { mixer.FreeMusic(stream); }

  const Mixer& mixer;
  const std::string bytes;
  const Source source;
  Mix_Music* const stream;
};

// The device is opened when a sound is first wanted, so that the start waits neither for the mixer nor for the sound
// system.
MixerAudio::MixerAudio(const Resources& resources, LateLibrary mixer, const std::filesystem::path& soundCards)
    : resources_(resources),
      library_(std::move(mixer)),
      device_(maySound(soundCards) ? Device::Unopened : Device::None) {
  if (device_ == Device::None) reportSilence();
}

MixerAudio::~MixerAudio() {
  if (!hasDevice()) return;
  // Music and effects are freed through the mixer's own functions, so they go before the mixer is
  // closed.
  music_.reset();
  effects_.clear();
  mixer_->CloseAudio();
  mixer_->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::reportSilence() { std::fputs("parlor: there is no sound device, so Parlor runs silent\n", stderr); }

bool MixerAudio::openDevice() {
  if (device_ != Device::Unopened) return hasDevice();
  // Set before anything can fail, so that each early return leaves None and no later sound tries
  // again.
  device_ = Device::None;
  try {
    mixer_ = std::make_unique<Mixer>(library_.get());
  } catch (const std::exception&) {
    return false;  // the library's loader reports it
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reportSilence();
    return false;
  }
  if (mixer_->OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    reportSilence();
    return false;
  }
  device_ = Device::Open;
  // The channels come first, because a volume for all channels reaches only those allocated. Their
  // number is also the size of handleOfChannel_, which keeps every channel a valid index. The
  // volumes may have been set before the device was open.
  mixer_->AllocateChannels(kChannels);
  mixer_->Volume(kAllChannels, mixerVolume(effectVolume_));
  mixer_->VolumeMusic(mixerVolume(musicVolume_));
  return true;
}

Mix_Chunk* MixerAudio::loadEffect(const std::string& path) {
  if (!openDevice()) return nullptr;
  if (const auto known = effects_.find(path); known != effects_.end()) return known->second.get();
  const auto bytes = resources_.read(path);
  if (!bytes) return nullptr;
  // The sound is decoded whole into the chunk, so the bytes may go afterwards. One that cannot be
  // decoded is remembered as null and not read again, while a missing file is looked for each
  // time.
  Chunk chunk(mixer_->LoadWAV_RW(sourceOver(*bytes).get(), SDL_FALSE), mixer_->FreeChunk);
  return effects_.emplace(path, std::move(chunk)).first->second.get();
}

void MixerAudio::preloadEffect(const std::string& path) { loadEffect(path); }

void MixerAudio::unloadEffect(const std::string& path) { effects_.erase(path); }

Audio::Handle MixerAudio::playEffect(const std::string& path, bool loop) {
  // An effect of something that happened in the background would be out of place on return.
  if (allPaused_ && !loop) return kNoEffect;
  Mix_Chunk* chunk = loadEffect(path);
  // The mixer counts repeats after the first playing, so 0 plays once. It returns -1 when all
  // channels are busy.
  const int channel = chunk ? mixer_->PlayChannelTimed(kAnyChannel, chunk, loop ? kForever : 0, kNoTimeLimit) : -1;
  if (channel < 0) return kNoEffect;
  // A loop started during the general pause takes its channel now and is first heard after
  // resumeAll.
  if (allPaused_) mixer_->Pause(channel);
  // Overwriting the slot retires the channel's former handle. If handle 5 has ended on channel 3
  // and handle 9 now plays there, stopEffect(5) finds nothing and 9 plays on.
  return handleOfChannel_[channel] = ++lastHandle_;
}

void MixerAudio::stopEffect(Handle handle) {
  if (handle == kNoEffect) return;
  const auto slot = std::ranges::find(handleOfChannel_, handle);
  if (slot != handleOfChannel_.end()) mixer_->HaltChannel(static_cast<int>(slot - handleOfChannel_.begin()));
}

void MixerAudio::stopAllEffects() {
  if (hasDevice()) mixer_->HaltChannel(kAllChannels);
}

void MixerAudio::playMusic(const std::string& path) {
  // The old music ends even if the new cannot be loaded. This also clears musicPaused_, so a pause
  // does not carry over to the next piece.
  stopMusic();
  auto bytes = openDevice() ? resources_.read(path) : std::nullopt;
  if (!bytes) return;
  music_ = std::make_unique<Music>(*mixer_, std::move(*bytes));
  if (!music_->stream) return stopMusic();
  mixer_->PlayMusic(music_->stream, kForever);
  // Must follow PlayMusic, which starts the stream unpaused even during the general pause.
  applyMusicPause();
}

void MixerAudio::stopMusic() {
  music_.reset();
  musicPaused_ = false;
}

void MixerAudio::pauseMusic() {
  musicPaused_ = true;
  applyMusicPause();
}

void MixerAudio::resumeMusic() {
  musicPaused_ = false;
  applyMusicPause();
}

void MixerAudio::applyMusicPause() {
  if (!music_) return;
  // Music paused by pauseMusic stays paused through pauseAll and resumeAll, because its own flag
  // is still set.
  if (musicPaused_ || allPaused_) {
    mixer_->PauseMusic();
  } else {
    mixer_->ResumeMusic();
  }
}

void MixerAudio::setEffectVolume(double volume) {
  effectVolume_ = std::clamp(volume, 0.0, 1.0);
  if (hasDevice()) mixer_->Volume(kAllChannels, mixerVolume(effectVolume_));
}

void MixerAudio::setMusicVolume(double volume) {
  musicVolume_ = std::clamp(volume, 0.0, 1.0);
  if (hasDevice()) mixer_->VolumeMusic(mixerVolume(musicVolume_));
}

void MixerAudio::pauseAll() {
  allPaused_ = true;
  if (hasDevice()) mixer_->Pause(kAllChannels);
  applyMusicPause();
}

void MixerAudio::resumeAll() {
  allPaused_ = false;
  // Effects have no pause of their own, so all channels can be resumed together.
  if (hasDevice()) mixer_->Resume(kAllChannels);
  applyMusicPause();
}

}  // namespace platform
