#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps the text of each named store from one run to the next.
class Storage {
public:
    virtual ~Storage() = default;

    /// None when the store has never been written.
    virtual std::optional<std::string> read(std::string_view store) = 0;

    /// Replaces the text durably, all or nothing. On failure the old text stays and stderr says why.
    virtual bool write(std::string_view store, std::string_view text) = 0;

    /// Moves a damaged store to where no write will touch it, and says so in one line on stderr.
    virtual void setAside(std::string_view store, std::string_view reason) = 0;

    /// What the player would look for to find the store, such as its file.
    virtual std::string nameOf(std::string_view store) const = 0;
};
