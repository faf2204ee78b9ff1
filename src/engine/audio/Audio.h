#pragma once

#include <functional>
#include <string>
#include <string_view>

/// One piece of music and many effects, from Ogg Vorbis resources. Volumes are held between 0 and 1.
/// A missing or malformed file logs an error that names it. Without a device everything is silent.
namespace engine::Audio {

/// The host's call. False when there is no sound device.
bool open();
/// Stops everything and closes the device.
void shutDown();

/// In place of the music that is playing or paused.
void playMusic(std::string_view name, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// Started, and neither paused nor stopped since.
bool isMusicPlaying();
/// Empty when stopped.
const std::string& currentMusic();
float musicVolume();
void setMusicVolume(float volume);

void preloadEffect(std::string_view name);
/// When every voice is busy, the effect is dropped quietly.
void playEffect(std::string_view name);
void stopAllEffects();
void setEffectsVolume(float volume);

/// Tells a host of each effect that is asked for, with or without a device.
void setEffectListener(std::function<void(std::string_view name)> listener);

} // namespace engine::Audio
