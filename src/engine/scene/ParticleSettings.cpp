/*
 * Turns a particle property list into checked settings. The load step reads the values over their
 * defaults, rejects what an emitter could not run with, then fills in a missing emission rate and
 * fetches the picture. The helpers report nothing themselves, so the check after them has to catch
 * bad values.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Each key is looked up twice, bare and with "Variance" added. A varied number left out of this
// table keeps its default, whatever the list says.
constexpr std::pair<const char*, Varied ParticleSettings::*> kVariedKeys[] = {
    {"life", &ParticleSettings::life},
    {"angle", &ParticleSettings::angle},
    {"startSize", &ParticleSettings::startSize},
    {"endSize", &ParticleSettings::endSize},
    {"startSpin", &ParticleSettings::startSpin},
    {"endSpin", &ParticleSettings::endSpin},
    {"speed", &ParticleSettings::speed},
    {"radialAcceleration", &ParticleSettings::radialAcceleration},
    {"tangentialAcceleration", &ParticleSettings::tangentialAcceleration},
    {"startRadius", &ParticleSettings::startRadius},
    {"endRadius", &ParticleSettings::endRadius},
    {"rotationPerSecond", &ParticleSettings::rotationPerSecond},
};

void readColor(const PropertyList& list, const std::string& key, ParticleSettings::VariedColor& color)
{
    const auto base = list[key].toFourNumbers();
    const auto variance = list[key + "Variance"].toFourNumbers();
    // A colour that is absent keeps the default of each channel, while an absent variance becomes
    // 0.
    for (std::size_t channel = 0; channel < color.size(); ++channel)
        color[channel] = {base ? (*base)[channel] : color[channel].base, variance ? (*variance)[channel] : 0};
}

ParticleSettings readValues(const PropertyList& list)
{
    ParticleSettings settings;
    for (const auto& [key, member] : kVariedKeys) {
        Varied& value = settings.*member;
        // The old base is the fallback and is read before the assignment replaces it. That is how
        // an absent "endSize" stays at kUnchanged.
        value = {list[key].toFloat(value.base), list[key + std::string("Variance")].toFloat()};
    }
    readColor(list, "startColor", settings.startColor);
    readColor(list, "endColor", settings.endColor);
    settings.maxParticles = list["maxParticles"].toInt();
    settings.duration = list["duration"].toFloat(ParticleSettings::kEndless);
    settings.emissionRate = list["emissionRate"].toFloat();
    settings.positionVariance = list["positionVariance"].toPoint().value_or(Vec2());
    settings.gravity = list["gravity"].toPoint().value_or(Vec2());
    settings.faceDirection = list["faceDirection"].toInt() != 0;
    settings.blend = list["blend"].text() == "additive" ? Blend::Additive : Blend::Normal;
    settings.mode = list["mode"].text() == "radius" ? EmitterMode::Radius : EmitterMode::Gravity;
    return settings;
}

} // namespace

std::optional<ParticleSettings> ParticleSettings::load(std::string_view file)
{
    const std::optional<PropertyList> list = PropertyList::load(file);
    if (!list)
        return std::nullopt;
    ParticleSettings settings = readValues(*list);
    const std::string& mode = (*list)["mode"].text();
    const std::string& picture = (*list)["texture"].text();
    // The mode is checked as text because readValues has already turned an unknown word into
    // Gravity. A life of zero must not pass, as the rate below is divided by it.
    if (settings.maxParticles < 1 || settings.maxParticles > kParticleLimit || settings.life.base <= 0
        || picture.empty() || !(mode.empty() || mode == "gravity" || mode == "radius")) {
        logError("Malformed particle description: {}", file);
        return std::nullopt;
    }
    // Births then keep pace with deaths: 100 particles that live 2 seconds give 50 a second.
    if (settings.emissionRate <= 0)
        settings.emissionRate = static_cast<float>(settings.maxParticles) / settings.life.base;
    // A picture beside the description wins over a resource of the same name.
    const std::string sibling = Files::beside(file, picture);
    settings.texture.reset(TextureCache::load(Files::exists(sibling) ? sibling : picture));
    return settings.texture ? std::optional(std::move(settings)) : std::nullopt;
}

} // namespace engine
