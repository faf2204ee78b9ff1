#pragma once

#include "engine/scene/Node.h"
#include "game/effect/SoundId.h"

#include <bitset>
#include <string>

/// Sound effects by id, and the start and fades of the music. Nothing starts while sound is switched off.
/// The fades are timers of this node, so they advance only while it is in the running scene.
class SoundPlayer : public engine::Node {
public:
    static SoundPlayer* shareSoundPlayer();
    /// Detaches and drops the instance, if any; the next use makes a new one.
    static void destroyInstance();

    /// The file of an effect, or null for a silent id.
    static const char* pathOf(SoundId id);

    void Play(SoundId id);
    void PlayMusic(const std::string& path, bool loop);

    /// Lowers the music by 0.1 every 0.1 s, then stops it.
    void FadeoutBackgroundMusic();
    /// Raises the music from 0 by 0.1 every 0.3 s, ending one step above `target`.
    void FadeinBackgroundMusic(float target);

    /// Decodes every effect that is not yet, while sound is on, so that none waits for decoding at its first use in
    /// a fight. `Play` decodes any other on its first use.
    void preLoadSound(int /*first*/, int /*last*/);

    bool isPreloaded(SoundId id) const;

private:
    static constexpr int kSoundSlots = 70;

    void decodeOnce(SoundId id, const char* path);
    void fadeOutTick();
    void fadeInTick();

    float m_fadeVolume = 0;
    float m_fadeTarget = 0;
    std::bitset<kSoundSlots> m_preloaded;
};
