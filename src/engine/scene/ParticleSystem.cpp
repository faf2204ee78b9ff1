/*
 * Emits, moves and draws particles. Each update first adds the particles that are due, then ages
 * and moves all of them, and last drops the expired ones, so drawing meets only live particles. A
 * particle draws its random values once, at birth, and afterwards follows from these, its age and
 * the emitter's settings. Its place is kept in two parts: a birthplace in the parent's space and
 * an offset in the emitter's own.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

constexpr float kUp = 90;

// One generator serves every emitter, so the order of calls decides who gets which number. A
// variance of 0 takes no number from it.
float sample(Varied value)
{
    // The default seed: the same effects in every run.
    static std::minstd_rand generator; // NOLINT(cert-msc32-c,cert-msc51-cpp)
    if (value.variance == 0)
        return value.base;
    // The unit runs from just above 0 to 1. With base 10 and variance 2, a unit of 0.25 gives 10 +
    // 2 * -0.5 = 9.
    const float unit = static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max());
    return value.base + value.variance * (2 * unit - 1);
}

Vec2 heading(float degrees)
{
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

} // namespace

ParticleSystem* ParticleSystem::create(std::string_view file)
{
    auto* system = make<ParticleSystem>();
    return system->initWithFile(file) ? system : nullptr;
}

bool ParticleSystem::initWithFile(std::string_view file)
{
    const std::optional<ParticleSettings> settings = ParticleSettings::load(file);
    return settings && initWithSettings(*settings);
}

bool ParticleSystem::initWithSettings(const ParticleSettings& settings)
{
    if (!settings.texture || settings.maxParticles < 1)
        return false;
    // Old particles must go along with the old settings, since moving and drawing read the mode
    // and texture from here. The auto-remove flag is kept.
    m_settings = settings;
    m_particles.clear();
    m_elapsed = 0;
    m_particlesDue = 0;
    return true;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    // Harmless when the update is still scheduled, because a listed node is not added again.
    scheduleUpdate();
}

void ParticleSystem::update(float dt)
{
    if (isEmitting())
        emit(dt);
    for (Particle& particle : m_particles)
        move(particle, dt);
    // A large variance can draw a life of zero or less. Such a particle goes here, before drawing
    // divides by its life.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Stays last, as the emitter may live only until this call returns. An endless emitter never
    // gets here.
    if (m_autoRemove && !isEmitting() && m_particles.empty())
        removeFromParent();
}

bool ParticleSystem::isEmitting() const
{
    // The comparison includes equality so that a duration of 0 still emits in one update.
    return m_settings.duration < 0 || m_elapsed <= m_settings.duration;
}

void ParticleSystem::emit(float dt)
{
    m_elapsed += dt;
    const auto room = static_cast<float>(m_settings.maxParticles - particleCount());
    // Fractions carry over: 50 a second at 60 frames adds 0.83, so the first frame emits nothing
    // and the second emits one and keeps 0.67. The cap stops a full emitter from saving up a burst
    // for later.
    m_particlesDue = std::min(m_particlesDue + m_settings.emissionRate * dt, room);
    while (m_particlesDue >= 1) {
        m_particles.push_back(newParticle());
        m_particlesDue -= 1;
    }
}

ParticleSystem::Particle ParticleSystem::newParticle() const
{
    const ParticleSettings& settings = m_settings;
    const auto lengths = [](Varied start, Varied end) {
        const float from = std::max(sample(start), 0.0F);
        // An unchanged end copies the start already drawn. A second draw would differ from it
        // whenever the start varies.
        return Span{from, end.base == ParticleSettings::kUnchanged ? from : std::max(sample(end), 0.0F)};
    };

    Particle particle;
    particle.life = sample(settings.life);
    particle.birthplace = getPosition();
    particle.size = lengths(settings.startSize, settings.endSize);
    const float angle = sample(settings.angle);
    // Spin is clockwise and the angle counter-clockwise, hence the subtraction: for angle 0, to
    // the right, the picture turns 90 degrees clockwise.
    const float facing = settings.faceDirection ? kUp - angle : 0;
    particle.spin = {facing + sample(settings.startSpin), facing + sample(settings.endSpin)};
    for (std::size_t channel = 0; channel < particle.color.size(); ++channel) {
        particle.color[channel] = {std::clamp(sample(settings.startColor[channel]), 0.0F, 1.0F),
                                   std::clamp(sample(settings.endColor[channel]), 0.0F, 1.0F)};
    }
    if (settings.mode == EmitterMode::Radius) {
        particle.radius = lengths(settings.startRadius, settings.endRadius);
        // Needs the life drawn above. From angle 0, 90 degrees a second over a life of 2 ends at
        // 180.
        particle.bearing = {angle, angle + sample(settings.rotationPerSecond) * particle.life};
    } else {
        particle.offset = {sample({0, settings.positionVariance.x}), sample({0, settings.positionVariance.y})};
        particle.velocity = heading(angle) * sample(settings.speed);
        particle.radialAcceleration = sample(settings.radialAcceleration);
        particle.tangentialAcceleration = sample(settings.tangentialAcceleration);
    }
    return particle;
}

void ParticleSystem::move(Particle& particle, float dt) const
{
    particle.age += dt;
    if (m_settings.mode == EmitterMode::Radius) {
        const float progress = particle.age / particle.life;
        // The offset is worked out afresh from the age, so velocity and accelerations play no part
        // in this mode.
        particle.offset = heading(particle.bearing.at(progress)) * particle.radius.at(progress);
        return;
    }
    const Vec2 outwards = particle.offset.normalized();
    const Vec2 acceleration = m_settings.gravity + outwards * particle.radialAcceleration
                              + Vec2(-outwards.y, outwards.x) * particle.tangentialAcceleration;
    // Velocity changes first, so this frame's step already uses the new one.
    particle.velocity += acceleration * dt;
    particle.offset += particle.velocity * dt;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld)
{
    // Brings the birthplace into the emitter's space. If an unturned, unscaled emitter has moved
    // 10 to the right, an older particle is drawn 10 further left and so stays where it was.
    const Transform fromParent = localTransform().inverse();
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.life;
        const auto channel = [&](std::size_t index) {
            return static_cast<std::uint8_t>(particle.color[index].at(progress) * kOpaque);
        };
        // This is the picture's x axis, as long as the particle is large. The minus turns
        // clockwise spin into a counter-clockwise heading.
        const Vec2 across = heading(-particle.spin.at(progress)) * particle.size.at(progress);
        const Vec2 centre = particle.offset + fromParent.applyToVector(particle.birthplace - getPosition());
        const Transform placement{across, {-across.y, across.x}, centre};
        Texture& texture = *m_settings.texture;
        renderer.drawQuad(makeQuad(toWorld * placement, {-kAnchorCentre, Size(1, 1)}, texture, texture.bounds(),
                                   {channel(0), channel(1), channel(2), channel(3)}),
                          &texture, m_settings.blend);
    }
}

} // namespace engine
