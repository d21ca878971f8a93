#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

/// A manager's list. Objects keep their address and their index; a destroyed one leaves an empty slot.
/// A walk skips the empty slots, and reaches the objects that are added while it is under way.
template <class T>
class SlotList {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const SlotList& list) : list(&list) { skipEmptySlots(); }
        T& operator*() const { return *list->slots[index]; }
        Iterator& operator++() {
            ++index;
            skipEmptySlots();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return index >= list->size(); }

    private:
        void skipEmptySlots() {
            while (index < list->size() && !list->slots[index]) ++index;
        }

        const SlotList* list;
        std::size_t index = 0;
    };

    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;
    ~SlotList() { clear(); }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// The number of slots, the empty ones included.
    std::size_t size() const { return slots.size(); }
    /// Null for an empty slot.
    T* operator[](std::size_t index) const { return slots[index].get(); }

    template <class U>
    U& add(std::unique_ptr<U> object) {
        U& added = *object;
        slots.push_back(std::move(object));
        return added;
    }

    /// Takes a slot even for null.
    void addSlot(std::unique_ptr<T> object) { slots.push_back(std::move(object)); }

    template <class U = T, class... Args>
    U& emplace(Args&&... args) {
        return add(std::make_unique<U>(std::forward<Args>(args)...));
    }

    /// Gives each object its turn, and destroys those that are `dead` after it.
    template <class Turn>
    void updateEach(Turn turn) {
        for (std::size_t index = 0; index < size(); ++index) {
            if (slots[index]) turn(*slots[index]);
            if (slots[index] && slots[index]->dead) destroy(index);
        }
    }

    /// The newest object of the class `U`, or null.
    template <class U>
    U* last() const {
        for (std::size_t index = size(); index-- > 0;) {
            if (auto* found = dynamic_cast<U*>(slots[index].get())) return found;
        }
        return nullptr;
    }

    /// Visits the objects of the class `U`, the oldest first. It makes no list, so it suits a question of every frame.
    template <class U, class Visit>
    void forEachOf(Visit visit) const {
        for (T& object : *this) {
            if (auto* match = dynamic_cast<U*>(&object)) visit(*match);
        }
    }

    /// The objects of the class `U`, the oldest first.
    template <class U>
    std::vector<U*> all() const {
        std::vector<U*> found;
        for (T& object : *this) {
            if (auto* match = dynamic_cast<U*>(&object)) found.push_back(match);
        }
        return found;
    }

    void destroy(std::size_t index) { slots[index].reset(); }
    /// Takes the object out of its slot, which is left empty.
    std::unique_ptr<T> release(std::size_t index) { return std::move(slots[index]); }
    void reserve(std::size_t count) { slots.reserve(count); }

    /// Destroys the objects, the newest first.
    void clear() {
        for (std::size_t index = size(); index-- > 0;) destroy(index);
        slots.clear();
    }

private:
    std::vector<std::unique_ptr<T>> slots;
};
