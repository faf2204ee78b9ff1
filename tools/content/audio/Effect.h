#pragma once

#include "content/audio/Clip.h"

#include <string>
#include <vector>

namespace content {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Rumble, Crackle };

/// A frequency that passes through evenly spaced values over a layer's length; empty when unused.
using Glide = std::vector<double>;

/// One voice of an effect. The fields are described in docs/content.md.
struct Layer {
    Wave wave = Wave::Sine;
    double at = 0;
    double length = 0.1;
    double gain = 1;
    double attack = 0.001;
    double hold = 0;
    double curve = 3;
    Glide pitch = {440};
    double vibrato = 0;
    double tremolo = 0;
    double rate = 6;
    double fm = 0;
    double ratio = 1;
    double drive = 0;
    Glide lowpass;
    Glide highpass;
    Glide bandpass;
    double q = 0.707;
    std::vector<Glide> formants;
    std::vector<double> notes = {0};
    double repeat = 1;
    double every = 0;
    double fade = 1;
    double scatter = 0;
    double detune = 0;
};

struct Effect {
    std::string name;
    double loudness = -20;
    double drive = 0;
    double reverb = 0;
    double room = 0.5;
    std::vector<Layer> layers;
};

/// The effects of an .sfx file. Throws Error, naming `source` and the line, on a fault.
std::vector<Effect> parseEffects(const std::string& text, const std::string& source);

/// The mastered, mono sound. Its noise is seeded by its name.
Clip synthesise(const Effect& effect);

} // namespace content
