/*
 * Passes each traced line to the one installed listener, and to stderr where the build asks for
 * it.
 */
#include "base/trace.hpp"

#include <cstdio>
#include <utility>

namespace {

std::function<void(std::string_view)>& listener() {
    // Made on first use, so tracing works even during static initialisation.
    static std::function<void(std::string_view)> hear;
    return hear;
}

}  // namespace

void trace([[maybe_unused]] std::string_view line) {
    if (listener()) listener()(line);
#ifdef WHISKERDASH_TRACE
    // A view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
#endif
}

TraceListener::TraceListener(std::function<void(std::string_view)> hear) {
    listener() = std::move(hear);
}

TraceListener::~TraceListener() {
    listener() = nullptr;
}
