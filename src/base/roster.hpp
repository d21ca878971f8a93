#pragma once

#include <cstddef>
#include <vector>

#include "base/handle.hpp"

/// An ordered list of objects that it does not own. They leave it in their own destructor, and any of them, or the
/// roster itself, may be destroyed in the middle of a pass. `T` derives from `Roster<T>::Member`.
template <class T>
class Roster : public Trackable {
public:
    class Member {
    public:
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;

    protected:
        Member() = default;
        ~Member() { leave(); }

        bool isEnrolled() const { return static_cast<bool>(roster); }

        void join(Roster& other) {
            leave();
            other.closeGaps();
            roster = &other;
            index = other.members.size();
            other.members.push_back(this);
        }

        void leave() {
            if (!roster) return;
            roster->members[index] = nullptr;
            ++roster->gaps;
            roster = nullptr;
        }

    private:
        friend Roster;
        Handle<Roster> roster;
        std::size_t index = 0;
    };

    std::size_t size() const { return members.size() - gaps; }

    /// Visits the members in the order in which they joined. Those that join during the pass wait for the next.
    template <class Visit>
    void forEach(Visit visit) {
        if (members.empty()) return;
        const Handle<Roster> self = this;
        ++passes;
        for (std::size_t index = 0, count = members.size(); index < count; ++index) {
            if (members[index]) visit(static_cast<T&>(*members[index]));
            if (!self) return;
        }
        --passes;
    }

private:
    void closeGaps() {
        if (passes > 0 || gaps * 2 <= members.size()) return;
        std::erase(members, nullptr);
        for (std::size_t index = 0; index < members.size(); ++index) members[index]->index = index;
        gaps = 0;
    }

    std::vector<Member*> members;
    std::size_t gaps = 0;
    int passes = 0;
};
