// The best endless scores of each round, kept in the store as one JSON object with a board under each round's number:
// {"3":[150,90,0,0,0]}. A document or a board of any other shape is neither read nor written over; the other rounds'
// boards, and the places of a board past the last, are kept as they are. UI thread only.
#pragma once

#include <array>
#include <cstddef>

namespace Utils::EndlessBoards {

inline constexpr std::size_t kPlaces = 5;

using Board = std::array<int, kPlaces>;

// A place that is not stored, or that holds no whole number, reads as 0.
Board load(int round);

void save(int round, const Board& board);

} // namespace Utils::EndlessBoards
