// Where a window and its controls sit: one table a window, one row a control
// by its name, the window's own row (its client size) first. The
// window is built from its table, and every control takes its name as its
// object name there. A row with an empty size is a label sized to its text.
#pragma once

#include <QRect>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

struct Place {
    const char* name;
    QRect geometry;
};

using Places = std::span<const Place>;

// The names of the ten buttons of a player's screen, SB1 to SB10.
inline constexpr std::array<const char*, 10> kSBNames = {"SB1", "SB2", "SB3", "SB4", "SB5",
                                                         "SB6", "SB7", "SB8", "SB9", "SB10"};

// The row of the named control; one the table lacks is a fault of the window.
const Place& PlaceOf(Places places, std::string_view name);

// One table of two, for a window whose rows are partly made by a shared builder.
template <std::size_t N, std::size_t M>
constexpr std::array<Place, N + M> Joined(const std::array<Place, N>& first, const std::array<Place, M>& second)
{
    std::array<Place, N + M> rows{};
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = first[i];
    for (std::size_t i = 0; i < M; ++i)
        rows[N + i] = second[i];
    return rows;
}
