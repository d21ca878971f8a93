#pragma once

#include <functional>

#include "display/container.hpp"
#include "picture.hpp"
#include "platform/online_services.hpp"

/// The game service's badge and its two buttons, in the bottom right corner of the title screen.
class ServiceCorner : public Container {
public:
    /// The buttons answer only while `isLive`.
    explicit ServiceCorner(std::function<bool()> isLive);

private:
    using View = void (GameServices::*)();

    Node& addButton(const char* name, Picture up, Picture down, View view, double right);
    void open(View view) const;

    std::function<bool()> isLive;
    Listener<SignInEvent> signInListener;
};
