#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The desktop edition is steered with the keyboard, the touch edition by the two halves of the screen.
enum class Edition { Desktop, Touch };

/// The device's clock, luck and locale, and the few things that the game asks of its system.
class Device {
public:
    virtual ~Device() = default;

    virtual Edition edition() const = 0;
    /// The player's first language with its region, if it has one: "pt-BR", "fr".
    virtual std::string locale() const = 0;

    /// Time since the program started. It is always above 0, and stands still within a frame.
    virtual std::int64_t milliseconds() const = 0;
    /// The local day of the week, from 0 for Sunday.
    virtual int weekday() const = 0;
    /// Uniform in [0, 1).
    virtual double random() = 0;
    /// Uniform in [0, 1), for what decides the play, such as a minigame's answer. A device may keep it apart from
    /// `random`, so that what the screen shows by chance in the meantime does not move it.
    virtual double chance() { return random(); }

    virtual bool isNetworkReachable() const = 0;
    /// Hands a web or mail address to the system.
    virtual void openLink(std::string_view url) = 0;
    virtual void keepAwake(bool awake) = 0;
    /// Ends the program after the current frame.
    virtual void exit() = 0;
};

/// Spreads 32 random bits over [0, 1). The standard's distributions differ from one library to the next.
constexpr double unitInterval(std::uint32_t bits) {
    return bits * 0x1p-32;
}
