/*
 * Lays a score out in time and renders it to one track. perform() places the sections one after
 * another: PartReader turns the words of each voice into timed notes, and the lengths of the
 * chords move the clock on. renderScore() then renders voice by voice, mixes the voices, shapes
 * the ends and sets the loudness. Times stay in seconds until the mixing, where they are rounded
 * to samples.
 */
#include "assetc/audio/performance.hpp"

#include <cctype>
#include <cmath>

namespace assetc::audio {

namespace {

constexpr double RingOutSeconds = 0.3;
// The encoder treats the two ends of a loop apart, so they meet at zero, in a dip that the downbeat hides.
constexpr double SeamSeconds = 0.003;

/// Reads one voice's bars of one section into notes.
class PartReader {
public:
    PartReader(const Score& score, const Section& section, const Voice& voice, double start)
        : score(score), section(section), voice(voice), start(start) {}

    std::vector<Note> read(const std::vector<Bar>& bars) {
        // Steps are counted through the whole section, not afresh in each bar, so a bar with too
        // few or too many words would shift all that follow against the chords.
        int step = 0;
        for (const Bar& bar : bars) {
            for (const std::string& word : bar.words) readStep(bar, word, step++);
        }
        return notes;
    }

private:
    double timeOf(int step) const {
        const double stepSeconds = 60 / section.tempo / score.stepsPerBeat;
        // Swing delays every second step by that share of a step. At tempo 120 with two steps to a
        // beat and a swing of 1/3, steps 0, 1 and 2 fall at 0, 0.333 and 0.5 seconds.
        return start + (step + step % 2 * score.swing) * stepSeconds;
    }

    const Chord& chordAt(int step) const {
        const std::vector<Chord>& chords = section.chords[step / score.stepsPerBar()];
        // Spreads the chords evenly over the bar: with 8 steps and 2 chords, step 5 gives 5 * 2 /
        // 8 = 1, the second chord. Multiplying first matters, as the division drops the fraction.
        return chords[step % score.stepsPerBar() * chords.size() / score.stepsPerBar()];
    }

    void readStep(const Bar& bar, const std::string& word, int step) {
        const std::vector<std::string> shares = split(word, ',');
        // Commas share out the step's real length, swing included.
        const double length = (timeOf(step + 1) - timeOf(step)) / shares.size();
        for (std::size_t i = 0; i < shares.size(); ++i) {
            const TimeSpan time{timeOf(step) + i * length, timeOf(step) + (i + 1) * length};
            if (shares[i] == "-") {
                // Lengthens all the notes struck last, a whole chord if need be. After a rest, or
                // at the start of a section, there are none and the loop does nothing.
                for (Note& held : std::span(notes).subspan(firstHeld)) held.time.end = time.end;
                continue;
            }
            // Set before the test for a rest, so that a "-" after a "." prolongs the silence and
            // not the note before it.
            firstHeld = notes.size();
            if (shares[i] == ".") continue;
            for (const std::string& sign : split(shares[i], '+')) strike(bar, sign, chordAt(step), time);
        }
    }

    void strike(const Bar& bar, const std::string& sign, const Chord& chord, TimeSpan time) {
        if (voice.playsDrums()) {
            if (!score.band.drums.contains(sign)) bar.fail("unknown drum '" + sign + "'");
            notes.push_back({.time = time, .drum = sign});
            return;
        }
        // The transposition comes after the choice of key, so `lowest` and the chord apply to the
        // untransposed part.
        for (const int key : keysOf(bar, sign, chord)) notes.push_back({time, key + voice.transpose});
    }

    std::vector<int> keysOf(const Bar& bar, const std::string& sign, const Chord& chord) const {
        if (sign == "x") return chord.closeVoicing(voice.lowest);
        // A number is a degree of the chord of the moment, so the same pattern follows the
        // harmony; a note name stays put, save in a duet, which sings below it.
        if (std::isdigit(static_cast<unsigned char>(sign[0]))) {
            const std::optional<int> key = chord.degree(static_cast<int>(bar.number(sign)), voice.lowest);
            if (!key) bar.fail("unknown chord degree '" + sign + "'");
            return {*key};
        }
        return {voice.duet ? chord.below(bar.note(sign)) : bar.note(sign)};
    }

    const Score& score;
    const Section& section;
    const Voice& voice;
    double start;
    std::vector<Note> notes;
    std::size_t firstHeld = 0;
};

Samples renderVoice(const Score& score, const Voice& voice, const std::vector<Note>& notes) {
    // A tune uses the same few notes over and over, so each is synthesised once.
    std::map<std::tuple<std::string, int, std::size_t>, Samples> rendered;
    Samples mix;
    for (const Note& note : notes) {
        // Lengths are compared in samples, so tiny differences in the sums of seconds do not cause
        // another render. The lookup adds an empty entry for a new sound, which the next line
        // fills.
        Samples& sound = rendered[{note.drum, note.key, sampleCount(note.time.length())}];
        if (sound.empty()) {
            sound = voice.playsDrums()
                        ? renderEffect(score.band.drums.at(note.drum))
                        : renderNote(score.band.instruments.at(voice.instrument), note.key, note.time.length());
        }
        mixInto(mix, sound, sampleCount(note.time.start), voice.volume);
    }
    // The echo falls on the grid: a dotted step where a beat has two steps, and two steps where it has three.
    const double echoBeats = score.stepsPerBeat == 3 ? 2.0 / 3 : score.swing > 0 ? 1 : 0.75;
    // One delay serves the whole voice, so it follows the tempo of the score and not that of a
    // section. At tempo 120, 0.75 beats are 0.375 seconds.
    addEcho(mix, echoBeats * 60 / score.tempo, voice.echo);
    return mix;
}

}  // namespace

Performance perform(const Score& score) {
    Performance performance;
    for (const Section& section : score.order) {
        for (const auto& [name, bars] : section.parts) {
            // All voices start from the same `performance.seconds`, so they are read before the
            // loop over the chords moves it on.
            const auto notes = PartReader(score, section, score.voices.at(name), performance.seconds).read(bars);
            performance.notes[name].insert(performance.notes[name].end(), notes.begin(), notes.end());
        }
        for (const std::vector<Chord>& bar : section.chords) {
            // Four beats at tempo 120 last 2 seconds, so each of two chords gets 1.
            const double length = score.beatsPerBar * 60 / section.tempo / bar.size();
            for (const Chord& chord : bar) {
                performance.chords.emplace_back(TimeSpan{performance.seconds, performance.seconds + length}, chord);
                performance.seconds += length;
            }
        }
    }
    return performance;
}

Samples renderScore(const Score& score) {
    const Performance performance = perform(score);
    Samples mix;
    for (const auto& [name, notes] : performance.notes)
        mixInto(mix, renderVoice(score, score.voices.at(name), notes), 0);

    if (score.loops) {
        // What rings past the end is folded in before the fades, or it would put sound back at the
        // seam. This also sets the exact length.
        wrapAround(mix, sampleCount(performance.seconds));
        fadeIn(mix, SeamSeconds);
        fadeOut(mix, SeamSeconds);
    } else {
        // Cuts or pads the track to the ring-out, and the fade covers just that stretch, leaving
        // the bars untouched.
        mix.resize(sampleCount(performance.seconds + RingOutSeconds));
        fadeOut(mix, RingOutSeconds);
    }
    // Measured once the ends are shaped, so that what is cut off does not count.
    amplify(mix, TrackLoudness - loudness(mix));
    return mix;
}

}  // namespace assetc::audio
