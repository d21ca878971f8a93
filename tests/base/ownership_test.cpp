/*
 * Checks handles, slot lists and signals at the moments when objects die or appear while others
 * still refer to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/handle.hpp"
#include "base/signal.hpp"
#include "base/slot_list.hpp"

namespace {

struct Coin : Trackable {
    explicit Coin(int value = 0) : value(value) {}
    int value;
    bool dead = false;
};

TEST(Handle, EveryCopyExpiresWithItsObject) {
    auto coin = std::make_unique<Coin>();
    Coin other;
    std::vector<Handle<Coin>> handles;
    // Growing the vector and erasing from it moves handles about, and each must stay bound to its
    // coin wherever it ends up.
    for (int count = 0; count < 9; ++count) handles.emplace_back(coin.get());
    handles.erase(handles.begin() + 3);
    handles[5] = &other;

    coin.reset();

    for (std::size_t index = 0; index < handles.size(); ++index) {
        EXPECT_EQ(handles[index].get(), index == 5 ? &other : nullptr);
    }
}

TEST(SlotList, AWalkReachesNewcomersAndLeavesTheSlotsOfTheDeadEmpty) {
    SlotList<Coin> coins;
    const Handle<Coin> first = &coins.emplace(1);
    coins.emplace(2);
    std::vector<int> seen;

    coins.updateEach([&](Coin& coin) {
        seen.push_back(coin.value);
        // 1 adds 5 and 2 adds 6; those add nothing, so the walk ends.
        if (coin.value < 5) coins.emplace(coin.value + 4);
        coin.dead = coin.value == 1;
    });

    EXPECT_EQ(seen, (std::vector{1, 2, 5, 6}));
    EXPECT_FALSE(first);
    // The dead coin keeps its slot, so indexes hold still, while iteration skips it.
    EXPECT_EQ(coins[0], nullptr);
    EXPECT_EQ((*coins.begin()).value, 2);
}

TEST(Signal, ListenersMayComeAndGoWhileItIsEmitted) {
    Signal<> signal;
    std::string heard;
    std::unique_ptr<Listener<>> first, second, newcomer;
    first = std::make_unique<Listener<>>(signal, [&] {
        // The callback destroys its own listener and then still uses its captures, so these must
        // live until it returns.
        first.reset();
        second.reset();
        newcomer = std::make_unique<Listener<>>(signal, [&] { heard += 'n'; });
        heard += '1';
    });
    second = std::make_unique<Listener<>>(signal, [&] { heard += '2'; });
    const Listener<> third(signal, [&] { heard += '3'; });

    signal.emit();
    const Listener<> last(signal, [&] { heard += '4'; });
    signal.emit();

    // The first emit gives 13, as second is gone and newcomer has to wait. The next gives 3, n and
    // 4, in order of connection.
    EXPECT_EQ(heard, "133n4");
}

TEST(Signal, MayBeDestroyedByAListener) {
    auto signal = std::make_unique<Signal<>>();
    const Listener<> destroyer(*signal, [&] { signal.reset(); });
    // The emission must stop before this listener, and both listeners are destroyed after their
    // signal.
    const Listener<> late(*signal, [] { ADD_FAILURE(); });
    signal->emit();
}

}  // namespace
