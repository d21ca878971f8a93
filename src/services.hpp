#pragma once

class Stage;
struct Platform;

/// Starts `Utils` and the game's services, and clears the shared state when it ends.
///
/// There is one at a time, and it must outlive every screen and sprite.
class Services {
public:
    Services(Platform& platform, Stage& stage);
    ~Services();

    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
};
