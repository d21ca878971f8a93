#pragma once

#include <fcntl.h>
#include <unistd.h>

/// Silences stderr while it lives. Drivers that SDL tries in turn each complain at length of what they do not find,
/// where the player is owed one plain line.
class MutedStderr {
public:
    MutedStderr() : original(::dup(STDERR_FILENO)) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        if (original >= 0) ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        ::dup2(original, STDERR_FILENO);
        ::close(original);
    }

private:
    int original;
};
