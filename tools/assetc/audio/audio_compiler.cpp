/*
 * Brings a folder of rendered sounds in line with its sources, and renders only those whose inputs
 * have changed. The sources are first cut into named recipes, each a hash of its inputs and a
 * render that is put off. Outputs that no recipe names are then deleted, those whose stamp holds
 * the same hash are skipped, and a few threads share the rest. An effect's heading is checked
 * while the recipes are gathered, but its body is parsed only in its job, so a mistake there shows
 * only when the effect is due.
 */
#include "assetc/audio/audio_compiler.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include "assetc/audio/encoders.hpp"
#include "assetc/audio/performance.hpp"
#include "assetc/common/files.hpp"

namespace assetc::audio {

namespace {

namespace fs = std::filesystem;

// The compiler of the game runs beside this one.
constexpr unsigned MostThreads = 4;

/// How to make one file, and a hash of all that goes into it.
struct Recipe {
    std::string hash;
    std::function<std::string()> render;
};

using Recipes = std::map<std::string, Recipe>;

/// Comments and spacing do not count. The build defines SYNTH_HASH from the sources of this folder.
std::string hashOf(const Source& source) {
    // Starting from the hash of the code makes a change to the synthesiser render every output
    // again, even from untouched sources.
    std::string text = SYNTH_HASH;
    for (const SourceLine& line : source) {
        text += '\n';
        for (const std::string& word : line.words) text += word + ' ';
    }
    return std::to_string(std::hash<std::string>{}(text));
}

void runInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0 when it cannot tell, and the clamp still gives one
    // worker.
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1U, MostThreads));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The shared counter hands each index to one worker alone, so a slow job does not hold
            // up the others.
            for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
        });
    }
    // get() passes on what a job threw. The futures still left then wait for their threads as they
    // are destroyed, so `next` and `jobs` outlive every use.
    for (auto& worker : workers) worker.get();
}

void bringUpToDate(const Folders& folders, const std::string& extension, const Recipes& recipes) {
    fs::create_directories(folders.output);
    fs::create_directories(folders.hashes);
    for (const fs::path& file : findFiles(folders.output, extension)) {
        if (!recipes.contains(file.stem().string())) fs::remove(file);
    }

    std::vector<std::function<void()>> jobs;
    for (const auto& [name, recipe] : recipes) {
        const fs::path file = folders.output / (name + extension);
        const fs::path stamp = folders.hashes / name;
        if (fs::exists(file) && fs::exists(stamp) && readFile(stamp) == recipe.hash) continue;
        jobs.push_back([file, stamp, recipe = recipe] {
            // The stamp goes first and comes back last, so a render that fails or is cut short
            // leaves none, and the next run tries again.
            fs::remove(stamp);
            writeFile(file, recipe.render());
            writeFile(stamp, recipe.hash);
        });
    }
    runInParallel(jobs);
}

}  // namespace

Source readSource(const fs::path& path) {
    const Source source = splitSource(path.string(), readFile(path));
    if (source.empty()) throw std::runtime_error(path.string() + ":1: the file is empty");
    return source;
}

void compileSounds(const Folders& folders) {
    Recipes recipes;
    for (const fs::path& path : findFiles(folders.sources, ".sfx")) {
        for (const Source& block : splitBlocks(readSource(path))) {
            const SourceLine& heading = block.front();
            if (heading.word(0) != "effect") heading.fail("unknown word '" + heading.word(0) + "'");
            if (recipes.contains(heading.word(1))) heading.fail("there is already an effect '" + heading.word(1) + "'");
            recipes[heading.word(1)] = {hashOf(block), [block] { return encodeWav(renderEffect(parseEffect(block))); }};
        }
    }
    bringUpToDate(folders, ".wav", recipes);
}

void compileMusic(const Folders& folders) {
    const Source bandSource = readSource(folders.sources / "house.band");
    const Band band = parseBand(bandSource);
    Recipes recipes;
    for (const fs::path& path : findFiles(folders.sources, ".score")) {
        const Source source = readSource(path);
        // The band's hash is part of each track's, so an edit to the band renders all tracks
        // again. `band` can be held by reference because bringUpToDate() waits for its jobs.
        recipes[path.stem().string()] = {hashOf(bandSource) + hashOf(source),
                                         [source, &band] { return encodeOgg(renderScore(parseScore(source, band))); }};
    }
    bringUpToDate(folders, ".ogg", recipes);
}

}  // namespace assetc::audio
