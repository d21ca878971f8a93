/*
 * Prints with an explicit length, as a string view need not end in a null.
 */
#include "platform/report.hpp"

#include <cstdio>

void report(std::string_view trouble) {
    std::fprintf(stderr, "whiskerdash: %.*s\n", static_cast<int>(trouble.size()), trouble.data());
}
