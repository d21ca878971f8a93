#include "base/trace.hpp"

#include <cstdio>

void trace([[maybe_unused]] std::string_view line) {
#ifdef WHISKERDASH_TRACE
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
#endif
}
