#pragma once

#include <functional>
#include <string_view>

/// A line for a developer's eyes: written to stderr in a debug build, and nowhere in any other.
void trace(std::string_view line);

/// Hears every traced line, in any build, for as long as it lives; one at a time.
class TraceListener {
public:
    explicit TraceListener(std::function<void(std::string_view)> hear);
    ~TraceListener();
    TraceListener(const TraceListener&) = delete;
    TraceListener& operator=(const TraceListener&) = delete;
};
