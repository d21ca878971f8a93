/*
 * Keeps each object's handles in a doubly linked list threaded through the links themselves, so
 * that the object can reach and clear them.
 */
#include "base/handle.hpp"

Trackable::~Trackable() {
    expireHandles();
}

void Trackable::expireHandles() const {
    while (firstLink) firstLink->detach();
}

HandleLink& HandleLink::operator=(const HandleLink& other) {
    // Detaching first would clear `other.target` too in a self-assignment.
    if (this != &other) {
        detach();
        attach(other.target);
    }
    return *this;
}

// The link must be in no list.
void HandleLink::attach(const Trackable* object) {
    target = object;
    if (!target) return;
    next = target->firstLink;
    if (next) next->previous = this;
    target->firstLink = this;
}

void HandleLink::detach() {
    if (!target) return;
    (previous ? previous->next : target->firstLink) = next;
    if (next) next->previous = previous;
    target = nullptr;
    previous = next = nullptr;
}
