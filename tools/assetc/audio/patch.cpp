/*
 * Parses blocks of tones into instruments and effects, and renders them to samples. splitBlocks()
 * comes first: it starts a block at each line that does not open with the name of a wave, and the
 * parsers rely on every line after the heading opening with one. An instrument's tones get their
 * pitch and length when a note is rendered, whereas the layers of an effect bring their own.
 */
#include "assetc/audio/patch.hpp"

#include <cctype>
#include <map>

namespace assetc::audio {

namespace {

constexpr double EdgeSeconds = 0.002;
// Repeats multiply as the echo nears 1: at 0.8, addEcho() makes 20 of them, and at 1 they would
// never die away.
constexpr double LongestEcho = 0.8;

const std::map<std::string, Wave> Waves{
    {"pulse", Wave::Pulse}, {"triangle", Wave::Triangle}, {"sine", Wave::Sine},
    {"saw", Wave::Saw},     {"noise", Wave::Noise},       {"metal", Wave::Metal},
};

// A setting that is a plain number needs only a row in the table below: where it is stored, and
// its limits, both included.
struct ToneField {
    double Tone::*member;
    double least;
    double most;
};

const std::map<std::string, ToneField> ToneFields{
    {"duty", {&Tone::duty, 0.01, 0.99}},
    {"volume", {&Tone::volume, 0, 4}},
    {"transpose", {&Tone::transpose, -48, 48}},
    {"attack", {&Tone::attack, 0.001, 4}},
    {"decay", {&Tone::decay, 0, 4}},
    {"sustain", {&Tone::sustain, 0, 1}},
    {"fade", {&Tone::fade, 0, 8}},
    {"release", {&Tone::release, 0.001, 4}},
    {"scoop", {&Tone::scoop, -48, 48}},
    {"vibrato", {&Tone::vibrato, 0, 24}},
    {"vibrato_delay", {&Tone::vibratoDelay, 0, 4}},
    {"tremolo", {&Tone::tremolo, 0, 1}},
    {"rate", {&Tone::rate, 0, 200}},
    {"resonance", {&Tone::resonance, 0.5, 12}},
    {"highpass", {&Tone::highpass, 0, 16000}},
};

double numberWithin(const SourceLine& line, const Setting& setting, double least, double most) {
    const double value = line.number(setting.value);
    if (value < least || value > most) line.fail("'" + setting.name + "' is out of range");
    return value;
}

Glide parseGlide(const SourceLine& line, const std::string& text) {
    Glide glide;
    for (const std::string& stop : split(text, '>')) {
        const bool inHertz = std::isdigit(static_cast<unsigned char>(stop[0]));
        // A stop that starts with a digit is a frequency, any other a note name. Both end as keys,
        // so one glide may mix them: "880>440" falls by an octave, or 12 keys.
        glide.push_back(inHertz ? keyOfFrequency(line.positive(stop)) : line.note(stop));
    }
    return glide;
}

void applySetting(Tone& tone, const SourceLine& line, const Setting& setting) {
    // The one setting that is a glide and not a single number, so it cannot stand in the table.
    if (setting.name == "lowpass") {
        tone.lowpass = parseGlide(line, setting.value);
        return;
    }
    const auto field = ToneFields.find(setting.name);
    if (field == ToneFields.end()) line.fail("unknown setting '" + setting.name + "'");
    tone.*field->second.member = numberWithin(line, setting, field->second.least, field->second.most);
}

Effect::Layer parseLayer(const SourceLine& line) {
    Effect::Layer layer{.tone = {.wave = Waves.at(line.word(0)), .fade = 1}};
    for (const std::string& note : split(line.word(1), ',')) layer.notes.push_back(parseGlide(line, note));
    // Unless `every` says otherwise, each note starts as the last one ends. Three notes of 0.1
    // seconds with a spacing of 0.05 start at 0, 0.05 and 0.1, and overlap.
    layer.seconds = layer.spacing = line.positive(line.word(2));
    for (const Setting& setting : settingsOf(line, 3)) {
        if (setting.name == "at") {
            layer.start = line.positive(setting.value);
        } else if (setting.name == "every") {
            layer.spacing = line.positive(setting.value);
        } else {
            applySetting(layer.tone, line, setting);
        }
    }
    return layer;
}

std::span<const SourceLine> tonesOf(const Source& block) {
    // A heading alone would render to nothing, so it is refused here for instruments and effects
    // alike.
    if (block.size() < 2) block.front().fail("'" + block.front().word(1) + "' has no tones");
    return std::span(block).subspan(1);
}

}  // namespace

std::vector<Source> splitBlocks(const Source& source) {
    std::vector<Source> blocks;
    for (const SourceLine& line : source) {
        // A misspelt wave therefore opens a block of its own and is reported as an unknown
        // heading. The first line always opens one, which also keeps back() off an empty list.
        if (blocks.empty() || !Waves.contains(line.word(0))) blocks.emplace_back();
        blocks.back().push_back(line);
    }
    return blocks;
}

Instrument parseInstrument(const Source& block) {
    Instrument instrument;
    for (const SourceLine& line : tonesOf(block)) {
        Tone& tone = instrument.emplace_back(Tone{.wave = Waves.at(line.word(0))});
        // Settings follow the wave at once here; in a layer, the notes and the length come
        // between.
        for (const Setting& setting : settingsOf(line, 1)) applySetting(tone, line, setting);
    }
    return instrument;
}

Effect parseEffect(const Source& block) {
    Effect effect;
    const SourceLine& heading = block.front();
    for (const Setting& setting : settingsOf(heading, 2)) {
        if (setting.name == "loudness") {
            effect.loudness = numberWithin(heading, setting, -60, 0);
        } else if (setting.name == "echo") {
            effect.echo = numberWithin(heading, setting, 0, LongestEcho);
        } else if (setting.name == "delay") {
            effect.echoDelay = heading.positive(setting.value);
        } else {
            heading.fail("unknown setting '" + setting.name + "'");
        }
    }
    for (const SourceLine& line : tonesOf(block)) effect.layers.push_back(parseLayer(line));
    return effect;
}

Samples renderNote(const Instrument& instrument, int key, double seconds) {
    Samples mix;
    // A glide with a single stop: the key itself.
    for (const Tone& tone : instrument) mixInto(mix, synthesise(tone, {static_cast<double>(key)}, seconds), 0);
    return mix;
}

Samples renderEffect(const Effect& effect) {
    Samples mix;
    for (const Effect::Layer& layer : effect.layers) {
        for (std::size_t i = 0; i < layer.notes.size(); ++i) {
            const Samples note = synthesise(layer.tone, layer.notes[i], layer.seconds);
            mixInto(mix, note, sampleCount(layer.start + i * layer.spacing));
        }
    }
    // The order counts. The echo lengthens the sound, so the fades must follow it to reach the
    // real end, and the loudness is measured on the finished shape. A mix that measures -20 and
    // should be at -14 is raised by 6 decibels.
    addEcho(mix, effect.echoDelay, effect.echo);
    fadeIn(mix, EdgeSeconds);
    fadeOut(mix, EdgeSeconds);
    amplify(mix, effect.loudness - burstLoudness(mix));
    return mix;
}

}  // namespace assetc::audio
