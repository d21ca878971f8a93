#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/roster.hpp"

/// Calls a copy of the callback, if there is one, so that the call may destroy whatever holds it.
template <class Callback, class... Args>
void callSafely(const Callback& callback, Args&&... args) {
    if (!callback) return;
    const Callback copy = callback;
    copy(std::forward<Args>(args)...);
}

/// The same for a callback that is shared, which is kept alive for the call without being copied: a copy of a
/// `std::function` that holds more than a pointer or two allocates.
template <class Function, class... Args>
void callSafely(const std::shared_ptr<const Function>& callback, Args&&... args) {
    if (!callback || !*callback) return;
    const std::shared_ptr<const Function> kept = callback;
    (*kept)(std::forward<Args>(args)...);
}

template <class... Args>
class Listener;

/// An event that any number of listeners can hear.
template <class... Args>
class Signal {
public:
    void emit(const Args&... args) {
        listeners.forEach([&](Listener<Args...>& listener) { callSafely(listener.callback, args...); });
    }

private:
    friend Listener<Args...>;
    Roster<Listener<Args...>> listeners;
};

/// Hears a signal for as long as it lives, so keep it as a member of whatever its callback uses.
template <class... Args>
class Listener : public Roster<Listener<Args...>>::Member {
public:
    using Callback = std::function<void(const Args&...)>;

    Listener() = default;
    Listener(Signal<Args...>& signal, Callback onSignal) { connect(signal, std::move(onSignal)); }

    void connect(Signal<Args...>& signal, Callback onSignal) {
        callback = std::make_shared<const Callback>(std::move(onSignal));
        this->join(signal.listeners);
    }

    void disconnect() { this->leave(); }

private:
    friend Signal<Args...>;
    std::shared_ptr<const Callback> callback;
};
