/*
 * Runs a table-driven state machine: `performAction` finds the rule for the current state and
 * hands its target to `setState`, which runs that state's entry function if there is one.
 */
#include "game_utils/state_machine.hpp"

#include <algorithm>
#include <utility>

#include "base/signal.hpp"
#include "base/trace.hpp"

void StateMachine::setFunctionToState(State state, std::function<void()> onEnter) {
    entries.push_back({state, std::make_shared<const std::function<void()>>(std::move(onEnter))});
}

void StateMachine::performAction(Action action) {
    bool isKnown = false;
    // Searched from the back, so that the latest matching rule wins.
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
        if (rule->action != action) continue;
        if (rule->from == current) return setState(rule->to);
        isKnown = true;
    }
    if (!isKnown) trace("WARNING! Wrong action typed");
}

void StateMachine::setState(State state) {
    // Done before the entry function runs, since that may change the state again.
    last = std::exchange(current, state);
    const auto entry = std::ranges::find(entries, state, &Entry::state);
    if (entry != entries.end()) callSafely(entry->onEnter);
}
