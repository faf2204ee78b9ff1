#pragma once

#include "engine/scene/ParticleSystem.h"

#include <string>

/// A numbered particle effect that can be copied without reading its file again. It leaves its parent when it ends.
class ZvParticle : public engine::ParticleSystem {
public:
    /// Autoreleased; null when the description cannot be read.
    static ZvParticle* Create(int type, bool additive);

    /// Fills `target`, or a new autoreleased effect when it is null, and returns it; null on failure.
    ZvParticle* Copy(ZvParticle* target = nullptr) const;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
