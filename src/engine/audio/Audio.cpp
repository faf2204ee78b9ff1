#include "engine/audio/Audio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <span>
#include <utility>

namespace engine::Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
/// So that one busy effect leaves room for the others, and does not pile up into a roar.
constexpr int kVoicesPerEffect = 4;
constexpr Uint64 kRetriggerMilliseconds = 30;

struct MixerDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

struct Effect {
    std::unique_ptr<Mix_Chunk, MixerDeleter> chunk; ///< null without a device, or when the file is bad
    Uint64 nextStart = 0;
};

struct State {
    bool open = false;
    std::map<std::string, Effect, std::less<>> effects;
    std::function<void(std::string_view)> effectListener;

    std::string musicName;
    std::string musicBytes; ///< streamed by `music`
    std::unique_ptr<Mix_Music, MixerDeleter> music;
    bool musicPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    /// The limiter's present gain, touched only by the audio thread while the device is open; each opening starts at
    /// full gain, so that a reopened device does not inherit the turn-down of the last one.
    float limiterGain = 1;
};

State& state()
{
    static auto* instance = new State;
    return *instance;
}

/// Runs on the audio thread: turns the whole mix down just enough that it never clips, and slowly up again.
void limit(void* context, Uint8* stream, int bytes)
{
    constexpr float kCeiling = 0.95F;
    constexpr float kRecoveryPerSample = 1.0F / (kSampleRate * kChannels);
    float& gain = *static_cast<float*>(context);
    for (float& sample : std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float))) {
        gain = std::min({gain + kRecoveryPerSample, 1.0F, kCeiling / std::max(std::abs(sample), kCeiling)});
        sample *= gain;
    }
}

void applyVolumes()
{
    if (!state().open)
        return;
    Mix_VolumeMusic(static_cast<int>(std::lround(state().musicVolume * MIX_MAX_VOLUME)));
    Mix_Volume(-1, static_cast<int>(std::lround(state().effectsVolume * MIX_MAX_VOLUME)));
}

void reportMalformed(std::string_view name)
{
    logError("Malformed sound: {}", name);
}

/// Checks what can be checked without a device.
std::optional<std::string> readOgg(std::string_view name)
{
    std::optional<std::string> bytes = Files::read(name);
    if (bytes && !bytes->starts_with("OggS")) {
        reportMalformed(name);
        return std::nullopt;
    }
    return bytes;
}

SDL_RWops* streamOver(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Effect& effectNamed(std::string_view name)
{
    if (const auto found = state().effects.find(name); found != state().effects.end())
        return found->second;
    Effect& effect = state().effects[std::string(name)];
    if (const std::optional<std::string> bytes = readOgg(name); bytes && state().open) {
        effect.chunk.reset(Mix_LoadWAV_RW(streamOver(*bytes), SDL_TRUE));
        if (!effect.chunk)
            reportMalformed(name);
    }
    return effect;
}

int voicesPlaying(const Mix_Chunk* chunk)
{
    int count = 0;
    for (int voice = 0; voice < kVoices; ++voice)
        count += Mix_Playing(voice) && Mix_GetChunk(voice) == chunk ? 1 : 0;
    return count;
}

} // namespace

bool open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // Before the device starts: the mixer keeps the limiter of the last opening, and runs it as soon as it opens.
    state().limiterGain = 1;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(limit, &state().limiterGain);
    state().open = true;
    state().effects.clear();
    applyVolumes();
    return true;
}

void shutDown()
{
    stopMusic();
    stopAllEffects();
    state().effects.clear();
    if (std::exchange(state().open, false)) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void playMusic(std::string_view name, bool loop)
{
    std::string requested(name);
    stopMusic();
    std::optional<std::string> bytes = readOgg(requested);
    if (!bytes)
        return;
    if (state().open) {
        state().musicBytes = std::move(*bytes);
        state().music.reset(Mix_LoadMUSType_RW(streamOver(state().musicBytes), MUS_OGG, SDL_TRUE));
        if (!state().music || Mix_PlayMusic(state().music.get(), loop ? -1 : 1) != 0) {
            reportMalformed(requested);
            return;
        }
        Mix_ResumeMusic();
    }
    state().musicName = std::move(requested);
}

void stopMusic()
{
    state().music.reset();
    state().musicName.clear();
    state().musicPaused = false;
}

void pauseMusic()
{
    state().musicPaused = true;
    if (state().music)
        Mix_PauseMusic();
}

void resumeMusic()
{
    state().musicPaused = false;
    if (state().music)
        Mix_ResumeMusic();
}

bool isMusicPlaying()
{
    return !state().musicName.empty() && !state().musicPaused;
}

const std::string& currentMusic()
{
    return state().musicName;
}

float musicVolume()
{
    return state().musicVolume;
}

void setMusicVolume(float volume)
{
    state().musicVolume = std::clamp(volume, 0.0F, 1.0F);
    applyVolumes();
}

void preloadEffect(std::string_view name)
{
    effectNamed(name);
}

void playEffect(std::string_view name)
{
    if (state().effectListener)
        state().effectListener(name);
    Effect& effect = effectNamed(name);
    if (!effect.chunk || SDL_GetTicks64() < effect.nextStart || voicesPlaying(effect.chunk.get()) >= kVoicesPerEffect)
        return;
    effect.nextStart = SDL_GetTicks64() + kRetriggerMilliseconds;
    Mix_PlayChannel(-1, effect.chunk.get(), 0);
}

void stopAllEffects()
{
    if (state().open)
        Mix_HaltChannel(-1);
}

void setEffectsVolume(float volume)
{
    state().effectsVolume = std::clamp(volume, 0.0F, 1.0F);
    applyVolumes();
}

void setEffectListener(std::function<void(std::string_view)> listener)
{
    state().effectListener = std::move(listener);
}

} // namespace engine::Audio
