#include "content/audio/Effect.h"

#include "content/core/Error.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

namespace content {

namespace {

template <typename Owner>
struct Number {
    double Owner::*field;
    double least;
    double most;
};

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},         {"square", Wave::Square},
    {"noise", Wave::Noise}, {"rumble", Wave::Rumble},     {"crackle", Wave::Crackle},
};

const std::map<std::string, Number<Effect>> kEffectNumbers = {
    {"loudness", {&Effect::loudness, -60, -6}},
    {"drive", {&Effect::drive, 0, 20}},
    {"reverb", {&Effect::reverb, 0, 2}},
    {"room", {&Effect::room, 0.05, 5}},
};

const std::map<std::string, Number<Layer>> kLayerNumbers = {
    {"at", {&Layer::at, 0, 10}},           {"length", {&Layer::length, 0.002, 10}},
    {"gain", {&Layer::gain, 0.001, 10}},   {"attack", {&Layer::attack, 0.0001, 10}},
    {"hold", {&Layer::hold, 0, 10}},       {"curve", {&Layer::curve, 0.1, 20}},
    {"vibrato", {&Layer::vibrato, 0, 24}}, {"tremolo", {&Layer::tremolo, 0, 1}},
    {"rate", {&Layer::rate, 0.1, 1000}},   {"fm", {&Layer::fm, 0, 20}},
    {"ratio", {&Layer::ratio, 0.01, 20}},  {"drive", {&Layer::drive, 0, 20}},
    {"q", {&Layer::q, 0.3, 50}},           {"repeat", {&Layer::repeat, 1, 200}},
    {"every", {&Layer::every, 0, 2}},      {"fade", {&Layer::fade, 0.1, 2}},
    {"scatter", {&Layer::scatter, 0, 2}},  {"detune", {&Layer::detune, 0, 24}},
};

const std::map<std::string, Glide Layer::*> kLayerGlides = {
    {"pitch", &Layer::pitch},
    {"lowpass", &Layer::lowpass},
    {"highpass", &Layer::highpass},
    {"bandpass", &Layer::bandpass},
};

/// One "key=value" of a line.
class Setting {
public:
    Setting(const std::string& word, std::string place)
        : m_key(word.substr(0, word.find('=')))
        , m_value(word.substr(std::min(word.size(), m_key.size() + 1)))
        , m_place(std::move(place))
    {
    }

    void applyTo(Effect& effect) const { setNumber(effect, kEffectNumbers); }

    void applyTo(Layer& layer) const
    {
        if (const auto found = kLayerGlides.find(m_key); found != kLayerGlides.end())
            layer.*found->second = glide();
        else if (m_key == "formant")
            layer.formants.push_back(glide());
        else if (m_key == "notes")
            layer.notes = numbers(',', -48, 48);
        else
            setNumber(layer, kLayerNumbers);
    }

private:
    template <typename Owner>
    void setNumber(Owner& owner, const std::map<std::string, Number<Owner>>& table) const
    {
        const auto found = table.find(m_key);
        if (found == table.end())
            fail(m_place, "unknown setting \"{}\"", m_key);
        owner.*found->second.field = number(m_value, found->second.least, found->second.most);
    }

    double number(const std::string& text, double least, double most) const
    {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most))
            fail(m_place, "{} takes numbers from {} to {}, not \"{}\"", m_key, least, most, text);
        return value;
    }

    std::vector<double> numbers(char separator, double least, double most) const
    {
        std::vector<double> values;
        std::istringstream pieces(m_value + separator);
        for (std::string piece; std::getline(pieces, piece, separator);)
            values.push_back(number(piece, least, most));
        return values;
    }

    Glide glide() const { return numbers('>', 1, 20000); }

    std::string m_key;
    std::string m_value;
    std::string m_place;
};

template <typename Owner>
void readSettings(std::istream& words, Owner& owner, const std::string& place)
{
    for (std::string word; words >> word;)
        Setting(word, place).applyTo(owner);
}

Layer readLayer(const std::string& waveName, std::istream& words, const std::string& place)
{
    const auto wave = kWaves.find(waveName);
    if (wave == kWaves.end())
        fail(place, "\"{}\" is neither \"sound\" nor a wave", waveName);
    Layer layer;
    layer.wave = wave->second;
    readSettings(words, layer, place);
    if (layer.attack + layer.hold >= layer.length)
        fail(place, "attack and hold leave no time to decay");
    return layer;
}

} // namespace

std::vector<Effect> parseEffects(const std::string& text, const std::string& source)
{
    std::vector<Effect> effects;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string place = fmt::format("{}:{}", source, ++number);
        std::istringstream words(line.substr(0, line.find('#')));
        std::string head;
        if (!(words >> head))
            continue;
        if (head == "sound") {
            Effect& effect = effects.emplace_back();
            if (!(words >> effect.name))
                fail(place, "the sound has no name");
            readSettings(words, effect, place);
        } else if (effects.empty()) {
            fail(place, "a layer comes before the first sound");
        } else {
            effects.back().layers.push_back(readLayer(head, words, place));
        }
    }
    for (const Effect& effect : effects) {
        if (effect.layers.empty())
            fail(source, "the sound {} has no layers", effect.name);
    }
    return effects;
}

} // namespace content
