/*
 * Counts the display nodes, the clocks' entries and the heap in use, and gives each by name, as it
 * stands or as growth since the session's mark. Taking a footprint first empties the platform's
 * records, so whatever is wanted from them must be read before.
 */
#include "playtest/footprint.hpp"

#include <malloc.h>

#include <cstddef>

#include "display/stage.hpp"
#include "playtest/session.hpp"
#include "utils.hpp"

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's runtime answers this.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace playtest {

namespace {

// Counts the node itself and then its children, at any depth: a container with two leaves makes 3.
int countNodes(const Node& node) {
    int count = 1;
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        container->forEachChild([&](const Node& child) { count += countNodes(child); });
    }
    return count;
}

// Swapping with an empty temporary frees the storage too; clear() may keep the capacity, which
// would still count as heap in use.
template <class Records>
void forget(Records& records) {
    Records().swap(records);
}

double heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's allocator stands in for malloc's, which then knows nothing.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    return static_cast<double>(mallinfo2().uordblks) / 1024;
#endif
}

}  // namespace

Footprint Footprint::of(Session& session) {
    // What the headless platform notes of sounds, achievements and analytics grows with play. It is the harness's, not the game's.
    HeadlessPlatform& platform = session.platform;
    forget(platform.audio.effects);
    forget(platform.audio.tracksStarted);
    forget(platform.analytics.screenViews);
    forget(platform.analytics.events);
    forget(platform.gameServices.achievements);
    forget(platform.gameServices.scores);
    const Stage& stage = platform.stage;
    return {
        .nodes = countNodes(stage),
        .clocks = static_cast<int>(stage.clock.size() + Utils.animationClock.size() + Utils.freezeClock.size()),
        .memory = heapInUse(),
    };
}

std::optional<double> readFootprint(const std::string& name, Session& session) {
    const bool isGrowth = name.ends_with('+');
    const std::string_view reading = std::string_view(name).substr(0, name.size() - (isGrowth ? 1 : 0));
    // Other names leave here, before a footprint is taken and the records are emptied.
    if (reading != "nodes" && reading != "clocks" && reading != "memory") return std::nullopt;
    const Footprint now = Footprint::of(session);
    // A base of zeros lets the same subtraction serve the plain reading.
    const Footprint base = isGrowth ? session.mark : Footprint{};
    if (reading == "nodes") return now.nodes - base.nodes;
    if (reading == "clocks") return now.clocks - base.clocks;
    return now.memory - base.memory;
}

}  // namespace playtest
