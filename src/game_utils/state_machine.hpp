#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

/// A name that is compared by a number worked out at compile time. Two constants of the same spelling are equal.
template <class Kind>
class Name {
public:
    constexpr Name() = default;
    consteval explicit Name(const char* spelling) : text(spelling) {
        for (const char letter : std::string_view(spelling)) hash = (hash ^ letter) * 0x100000001B3;
    }

    constexpr std::string_view name() const { return text; }
    constexpr bool operator==(const Name& other) const { return hash == other.hash; }

private:
    const char* text = "";
    std::uint64_t hash = 0xCBF29CE484222325;
};

using State = Name<struct StateKind>;
using Action = Name<struct ActionKind>;

/// A table of which action leads from which state to which, and of what runs when a state is entered.
/// An entry function may drive its own machine on, or destroy it.
class StateMachine {
public:
    struct Rule {
        State from;
        Action action;
        State to;
    };

    /// A later rule for the same state and action replaces an earlier one.
    void setRule(State from, Action action, State to) { rules.push_back({from, action, to}); }
    void setRules(std::span<const Rule> table) { rules.insert(rules.end(), table.begin(), table.end()); }
    void setRules(std::initializer_list<Rule> table) { setRules(std::span(table)); }
    /// The first function given for a state is the one that counts.
    void setFunctionToState(State state, std::function<void()> onEnter);

    /// Moves only where a rule leads from the current state.
    void performAction(Action action);
    /// Always enters the state, even if it is the current one.
    void setState(State state);

    State currentState() const { return current; }
    State lastState() const { return last; }

    /// Whether the current state is one of these.
    template <class... States>
    bool isIn(const States&... states) const {
        return ((current == states) || ...);
    }

private:
    struct Entry {
        State state;
        std::shared_ptr<const std::function<void()>> onEnter;
    };

    std::vector<Rule> rules;
    std::vector<Entry> entries;
    State current;
    State last;
};
