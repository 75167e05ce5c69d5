#pragma once

#include "game/state/bank.h"

#include <functional>
#include <iterator>
#include <type_traits>

// The draw that the reward tables and the wheels share. `rows` holds rows that have a weight, `peso`, or pointers to
// such rows.

namespace brinkfall {

/// The sum of the weights up to and including the row at `index`.
template <class Rows>
int runningWeight(int index, const Rows& rows) {
    using Row = std::remove_pointer_t<typename Rows::value_type>;
    int sum = 0;
    for (int i = 0; i <= index && i < std::ssize(rows); ++i)
        addSaturating(sum, std::invoke(&Row::peso, rows[i]));
    return sum;
}

/// The position of the first row whose running weight reaches the roll, or else of the last. There must be a row.
template <class Rows>
int positionForRoll(int roll, const Rows& rows) {
    int position = 0;
    while (position + 1 < std::ssize(rows) && runningWeight(position, rows) < roll)
        ++position;
    return position;
}

} // namespace brinkfall
