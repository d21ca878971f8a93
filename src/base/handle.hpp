#pragma once

#include <concepts>
#include <cstddef>

class HandleLink;

/// The base of anything that others may point at beyond the current call. Its handles expire when it is destroyed.
class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

protected:
    Trackable() = default;
    ~Trackable();

    /// Expires every handle to it, as if it were gone: for an object that is kept to be used again.
    void expireHandles() const;

private:
    friend class HandleLink;
    mutable HandleLink* firstLink = nullptr;
};

/// One entry in an object's list of handles; the part of `Handle` that does not depend on the object's type.
class HandleLink {
public:
    HandleLink() = default;
    explicit HandleLink(const Trackable* object) { attach(object); }
    HandleLink(const HandleLink& other) { attach(other.target); }
    HandleLink& operator=(const HandleLink& other);
    ~HandleLink() { detach(); }

    bool isAlive() const { return target != nullptr; }

private:
    friend class Trackable;
    void attach(const Trackable* object);
    void detach();

    const Trackable* target = nullptr;
    HandleLink* previous = nullptr;
    HandleLink* next = nullptr;
};

/// A pointer that owns nothing and reads as null once its object is gone. It never allocates.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* object) : link(object), object(object) {}

    T* get() const { return link.isAlive() ? object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return link.isAlive(); }

    friend bool operator==(const Handle& handle, const T* other) { return handle.get() == other; }

private:
    HandleLink link;
    T* object = nullptr;
};
