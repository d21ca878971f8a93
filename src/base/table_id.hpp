#pragma once

#include <iterator>
#include <string_view>

/// A row of a constant table, picked by its `id` while compiling, so that a misspelt id is a build error.
template <const auto& Table>
class TableId {
public:
    consteval TableId(const char* id) : row(&find(id)) {}  // NOLINT(google-explicit-constructor)

    constexpr const auto* operator->() const { return row; }
    friend constexpr bool operator==(TableId, TableId) = default;

private:
    static consteval const auto& find(std::string_view id) {
        for (const auto& candidate : Table) {
            if (candidate.id == id) return candidate;
        }
        throw "the table has no row with this id";
    }

    decltype(std::data(Table)) row;
};
