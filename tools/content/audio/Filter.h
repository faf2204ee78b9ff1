#pragma once

#include "content/audio/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Outputs {
        double low;
        double band; ///< With unit gain at the centre.
        double high;
    };

    void tune(double hertz, double resonance)
    {
        m_gain = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.49));
        m_damping = 1 / resonance;
    }

    Outputs process(double input)
    {
        const double high = (input - (m_damping + m_gain) * m_band - m_low) / (1 + m_gain * (m_gain + m_damping));
        const double band = m_gain * high + m_band;
        const double low = m_gain * band + m_low;
        m_band = band + m_gain * high;
        m_low = low + m_gain * band;
        return {low, band * m_damping, high};
    }

private:
    double m_gain = 0;
    double m_damping = 1;
    double m_band = 0;
    double m_low = 0;
};

} // namespace content
