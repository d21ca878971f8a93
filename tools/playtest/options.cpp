/*
 * Turns the words of a command line into an `Options`. `parseOptions` goes through them once: a
 * word without leading dashes is an operand, a word in `Switches` sets a flag, and any other takes
 * the next word as its value. `readOption` stores that value through a pointer to member, or
 * parses it itself where the option has a form of its own. Whatever does not fit throws
 * `std::runtime_error`.
 */
#include "playtest/options.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "assetc/common/words.hpp"
#include "base/numbers.hpp"
#include "game_utils/game_slot.hpp"

namespace playtest {

namespace {

// A flag that is missing here would be taken for an option with a value and swallow the next word.
const std::map<std::string, bool Options::*> Switches{{"--touch", &Options::touch},
                                                      {"--trace", &Options::trace},
                                                      {"--all", &Options::all},
                                                      {"--areas", &Options::areas},
                                                      {"--plain", &Options::plain},
                                                      {"--whole", &Options::whole}};
const std::map<std::string, int Options::*> Numbers{{"--seed", &Options::seed},   {"--late", &Options::late},
                                                    {"--zoom", &Options::zoom},   {"--revealed", &Options::revealed},
                                                    {"--level", &Options::level}, {"--frames", &Options::frames}};
const std::map<std::string, std::string Options::*> Texts{
    {"--lang", &Options::language}, {"--shots", &Options::shots}, {"--route", &Options::route}};

/// Reads "3", "1280x720" or "0,0,400,200".
std::vector<double> readNumbers(const std::string& option, std::string text, std::size_t count) {
    // "1280x720" becomes "1280 720", so one splitter serves both separators.
    std::ranges::replace_if(
        text, [](char letter) { return letter == ',' || letter == 'x'; }, ' ');
    std::vector<double> numbers;
    // A word that is no number becomes -1, so the check for negative numbers refuses it too.
    for (const std::string& word : assetc::splitWords(text)) numbers.push_back(assetc::parseNumber(word).value_or(-1));
    // The count is compared first because `min` must not see an empty list, and no caller asks for
    // 0 numbers.
    if (numbers.size() != count || std::ranges::min(numbers) < 0) {
        throw std::runtime_error(option + " takes " + std::to_string(count) + " number(s), none below 0");
    }
    return numbers;
}

void readOption(const std::string& option, const std::string& value, Options& options) {
    // "all" and "map" come before the lookup in `Numbers`, which holds the same two options and
    // would refuse a word.
    if (option == "--revealed" && value == "all") {
        options.revealed = LevelCount;
    } else if (option == "--level" && value == "map") {
        options.level = WorldMapLevel;
    } else if (Numbers.contains(option)) {
        options.*Numbers.at(option) = truncToInt(readNumbers(option, value, 1)[0]);
    } else if (Texts.contains(option)) {
        options.*Texts.at(option) = value;
    } else if (option == "--screen") {
        const auto size = readNumbers(option, value, 2);
        options.screen = {truncToInt(size[0]), truncToInt(size[1])};
    } else if (option == "--crop") {
        const auto box = readNumbers(option, value, 4);
        options.crop = Rect{box[0], box[1], box[2], box[3]};
    } else {
        throw std::runtime_error("there is no option " + option);
    }
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        if (!word->starts_with("--")) {
            options.operands.push_back(*word);
        } else if (Switches.contains(*word)) {
            options.*Switches.at(*word) = true;
        } else {
            // Keeps the option's name for the messages while `word` moves on to the value.
            const std::string& option = *word;
            if (++word == arguments.end()) throw std::runtime_error(option + " needs a value, or is no option");
            readOption(option, *word, options);
        }
    }
    return options;
}

}  // namespace playtest
