#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A value drawn for each particle: `base`, give or take up to `variance`.
struct Varied {
    float base = 0;
    float variance = 0;
};

enum class EmitterMode { Gravity, Radius };

/// What an emitter does. Its file is a property list whose keys are the names of these members; a `Varied` x is
/// the keys "x" and "xVariance", points are "{x,y}", and colours are "r,g,b,a" from 0 to 1. "mode" is "gravity" or
/// "radius", "blend" is "normal" or "additive", and "texture" names a picture beside the file or, failing that, a
/// resource. "maxParticles", "life" and "texture" must be given.
struct ParticleSettings {
    static constexpr float kEndless = -1;
    /// As `endSize` or `endRadius`: stay as at the start.
    static constexpr float kUnchanged = -1;
    static constexpr int kParticleLimit = 2000;
    using VariedColor = std::array<Varied, 4>;

    /// Nothing, with an error logged, when the file or its picture is missing or malformed.
    static std::optional<ParticleSettings> load(std::string_view file);

    int maxParticles = 0;
    float duration = kEndless; ///< of emitting, in seconds
    float emissionRate = 0;    ///< a second; when absent, maxParticles / life
    Varied life;
    Varied angle; ///< degrees counter-clockwise from +x
    Vec2 positionVariance;
    Varied startSize;
    Varied endSize{kUnchanged};
    Varied startSpin; ///< clockwise degrees
    Varied endSpin;
    VariedColor startColor{{{1}, {1}, {1}, {1}}};
    VariedColor endColor{{{1}, {1}, {1}, {0}}};
    bool faceDirection = false; ///< turns the top of the picture to `angle`, on top of the spin
    Blend blend = Blend::Normal;
    RefPtr<Texture> texture;

    EmitterMode mode = EmitterMode::Gravity;
    Vec2 gravity;
    Varied speed;
    Varied radialAcceleration;
    Varied tangentialAcceleration;

    Varied startRadius;
    Varied endRadius{kUnchanged};
    Varied rotationPerSecond;
};

/// An emitter. Particles stay behind when it moves within its parent. They use a generator of their own,
/// so effects never disturb the game's random draws.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(std::string_view file);
    /// False, with an error logged, when the file or its picture is missing or malformed.
    bool initWithFile(std::string_view file);
    /// Starts afresh. False when the settings have no texture or no room for a particle.
    bool initWithSettings(const ParticleSettings& settings);
    const ParticleSettings& settings() const { return m_settings; }

    void setBlend(Blend blend) { m_settings.blend = blend; }
    /// When set, the emitter leaves its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemove = autoRemove; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    /// An emitter updates whenever it is in the running scene, also after a clean-up.
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Span {
        float from = 0;
        float to = 0;

        float at(float progress) const { return from + (to - from) * progress; }
    };

    struct Particle {
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        Span size;
        Span spin;
        Span radius;
        Span bearing;
        std::array<Span, 4> color;
    };

    bool isEmitting() const;
    void emit(float dt);
    Particle newParticle() const;
    void move(Particle& particle, float dt) const;

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    float m_particlesDue = 0;
    bool m_autoRemove = false;
};

} // namespace engine
