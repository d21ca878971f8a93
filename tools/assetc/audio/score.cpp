/*
 * Reads a score from its source lines and gives back a Score with its sections laid out in playing
 * order. ScoreParser goes through the blocks from top to bottom, and the first word of each block
 * picks the method that reads it. Lines after a section line belong to that section until the next
 * one, so a line's place matters. Voices, patterns and sections have to stand above the lines that
 * name them, and a faulty line ends the reading by throwing through its SourceLine.
 */
#include "assetc/audio/score.hpp"

#include <cmath>

namespace assetc::audio {

namespace {

constexpr double LongestEcho = 0.6;

// Gives a reference into the map, so the map has to outlive it. An unknown name ends in line.fail,
// which does not return, and so the end iterator is not dereferenced.
template <typename Map>
const auto& lookUp(const Map& map, const std::string& name, const std::string& kind, const SourceLine& line) {
    const auto found = map.find(name);
    if (found == map.end()) line.fail("unknown " + kind + " '" + name + "'");
    return found->second;
}

// The smallest count is 1, because positive refuses 0 and below. "4" and "4.0" both give 4, while
// "1.5" fails.
int parseCount(const SourceLine& line, const std::string& text) {
    const double count = line.positive(text);
    if (count != std::floor(count)) line.fail("'" + text + "' is not a whole number");
    return static_cast<int>(count);
}

// Accepts what is above 0 and up to and including `most`. A plain 0 is refused, so an effect is
// turned off by leaving its setting out.
double parseShare(const SourceLine& line, const std::string& text, double most) {
    const double share = line.positive(text);
    if (share > most) line.fail("'" + text + "' is too much");
    return share;
}

class ScoreParser {
public:
    // The band is copied into the score, so definitions made within the score do not reach the
    // caller's band.
    explicit ScoreParser(const Band& band) : score{.band = band} {}

    Score parse(const Source& source) {
        for (const Source& block : splitBlocks(source)) read(block);
        // An order line without any names leaves the order empty too, and ends up here.
        if (score.order.empty()) source.back().fail("the score ends without an order");
        return score;
    }

private:
    void read(const Source& block) {
        const SourceLine& line = block.front();
        const std::string& keyword = line.word(0);
        // Above the first section this sets the tempo that later sections start with. Below a
        // section line it changes that section alone.
        if (keyword == "tempo") {
            (section ? section->tempo : score.tempo) = line.positive(line.word(1));
        } else if (keyword == "meter") {
            // Parts are checked against the steps of a bar as they are read, so a later change of
            // meter would leave checked parts with the wrong length.
            if (section) line.fail("the meter must come before the sections");
            score.beatsPerBar = parseCount(line, line.word(1));
            score.stepsPerBeat = parseCount(line, line.word(2));
        } else if (keyword == "swing") {
            score.swing = parseShare(line, line.word(1), 0.5);
        } else if (keyword == "once") {
            score.loops = false;
        } else if (keyword == "voice") {
            readVoice(line);
        } else if (keyword == "section") {
            readSection(line);
        } else if (keyword == "order") {
            readOrder(line);
        } else if (section && keyword == "chords") {
            // Without an open section, chords and part lines fall through to the band as
            // definitions.
            readChords(line);
        } else if (section && score.voices.contains(keyword)) {
            readPart(line);
        } else {
            score.band.define(block);
        }
    }

    // The line reads: voice, name, instrument, settings. A second line for the same name replaces
    // the whole voice, settings included.
    void readVoice(const SourceLine& line) {
        Voice voice{.instrument = line.word(2)};
        // "drums" is a built-in name and needs no entry among the band's instruments.
        if (!voice.playsDrums()) lookUp(score.band.instruments, voice.instrument, "instrument", line);
        for (const auto& [name, value] : settingsOf(line, 3)) {
            if (name == "volume") {
                voice.volume = line.positive(value);
            } else if (name == "echo") {
                voice.echo = parseShare(line, value, LongestEcho);
            } else if (name == "transpose") {
                voice.transpose = static_cast<int>(line.number(value));
            } else if (name == "from") {
                voice.lowest = line.note(value);
            } else if (name == "sings" && value == "below") {
                // "below" is the one value that "sings" takes; another value is reported as an
                // unknown setting.
                voice.duet = true;
            } else {
                line.fail("unknown setting '" + name + "'");
            }
        }
        score.voices[line.word(1)] = voice;
    }

    void readSection(const SourceLine& line) {
        Section fresh{.tempo = score.tempo};
        if (line.words.size() > 2) {
            if (line.word(2) != "like") line.fail("expected 'like' after the section's name");
            // The copy brings the other section's tempo, chords and parts along, and replaces the
            // score's tempo set above.
            fresh = lookUp(sections, line.word(3), "section", line);
        }
        // Set after the copy, or later complaints would point at the section that was copied.
        fresh.heading = line;
        // emplace leaves an existing section as it was, which is how a repeated name is noticed.
        const auto [place, isNew] = sections.emplace(line.word(1), fresh);
        if (!isNew) line.fail("there is already a section '" + line.word(1) + "'");
        // A std::map does not move its entries, so this pointer holds while more sections are
        // added.
        section = &place->second;
    }

    void readChords(const SourceLine& line) {
        // Replaces chords taken over through "like" instead of adding to them.
        section->chords.clear();
        for (const Bar& bar : splitBars(line, 1)) {
            std::vector<Chord>& chords = section->chords.emplace_back();
            for (const std::string& symbol : bar.words) {
                const std::optional<Chord> chord = Chord::parse(symbol);
                if (!chord) line.fail("unknown chord '" + symbol + "'");
                chords.push_back(*chord);
            }
        }
    }

    // Builds a voice's part by joining patterns. With a riff of two bars, "riff*2 rest" gives 2 +
    // 2 + 1 = 5 bars, and the section needs chords for 5 bars by then.
    void readPart(const SourceLine& line) {
        const std::string& voice = line.word(0);
        // Drops an inherited part first, so that "off" silences the voice and a new part starts
        // empty.
        section->parts.erase(voice);
        if (line.word(1) == "off") return;

        std::vector<Bar>& bars = section->parts[voice];
        for (const std::string& word : std::span(line.words).subspan(1)) {
            const std::vector<std::string> halves = split(word, '*');
            const std::vector<Bar> pattern = patternNamed(halves[0], line);
            const int times = halves.size() > 1 ? parseCount(line, halves[1]) : 1;
            for (int i = 0; i < times; ++i) bars.insert(bars.end(), pattern.begin(), pattern.end());
        }
        checkPartLength(*section, voice, line);
    }

    // "rest" is one bar of "." steps made to fit the meter, and it comes before the band's
    // patterns. A meter of 4 and 2 asks for 8 steps in each bar.
    std::vector<Bar> patternNamed(const std::string& name, const SourceLine& line) const {
        const auto steps = static_cast<std::size_t>(score.stepsPerBar());
        if (name == "rest") return {Bar{line.place, std::vector<std::string>(steps, ".")}};

        const std::vector<Bar>& pattern = lookUp(score.band.patterns, name, "pattern", line);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i].words.size() == steps) continue;
            // The bar itself complains, as the fault lies in the pattern and not in the line that
            // uses it.
            pattern[i].fail("bar " + std::to_string(i + 1) + " of '" + name + "' has " +
                            std::to_string(pattern[i].words.size()) + " steps, not " + std::to_string(steps));
        }
        return pattern;
    }

    static void checkPartLength(const Section& checked, const std::string& voice, const SourceLine& line) {
        const std::size_t bars = checked.parts.at(voice).size();
        if (bars == checked.chords.size()) return;
        line.fail("'" + voice + "' has " + std::to_string(bars) + " bars, but the chords have " +
                  std::to_string(checked.chords.size()));
    }

    void readOrder(const SourceLine& line) {
        for (const std::string& name : std::span(line.words).subspan(1)) {
            // The section is copied into the order as it stands here, so lines further down do not
            // change it. A name given twice is played twice.
            const Section& next = lookUp(sections, name, "section", line);
            if (next.chords.empty()) next.heading.fail("the section has no chords");
            // A part taken over from another section has not yet been held against this one's chords.
            for (const auto& [voice, bars] : next.parts) checkPartLength(next, voice, next.heading);
            score.order.push_back(next);
        }
    }

    Score score;
    std::map<std::string, Section> sections;
    // The section that is being read, or null above the first one. It points into `sections`.
    Section* section = nullptr;
};

}  // namespace

Score parseScore(const Source& source, const Band& band) {
    return ScoreParser(band).parse(source);
}

}  // namespace assetc::audio
