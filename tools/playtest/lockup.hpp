#pragma once

#include <optional>
#include <string>

namespace playtest {

class Hands;
class Session;

/// Tells controls that do not come back from a player who keeps going back into what took them: a shop's pages, a
/// talker. After two minutes without the controls, random input stops and the player leaves as a person would, with
/// the back key while a panel is up and a tap on the screen otherwise. Only if that does not bring the controls back
/// either is the game locked up.
class Lockup {
public:
    /// To be called after every frame.
    void observe(const Session& session);
    /// Whether the player should stop and leave.
    bool isSuspected() const;
    /// Some frames of leaving.
    void leave(const Session& session, Hands& hands) const;
    /// Why the game is locked up, once it is.
    std::optional<std::string> fault() const;

private:
    int blockedFrames = 0;
};

}  // namespace playtest
