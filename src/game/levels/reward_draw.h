#pragma once

#include "engine/core/random.h"
#include "game/state/weighted_rows.h"

#include <vector>

// The weighted draw of the level-up and big-tip tables. A row has a weight, `peso`, and an unlock level, `desbloqueo`.
namespace brinkfall {

/// The rows that can be drawn at a level index, in the table's order.
template <class Table>
auto drawableRows(const Table& table, int level) {
    std::vector<const typename Table::value_type*> rows;
    for (const auto& row : table)
        if (row.peso > 0 && row.desbloqueo <= level)
            rows.push_back(&row);
    return rows;
}

/// The roll includes both 0 and the total, so the first row has one chance more than its weight. None if there are no
/// rows.
template <class Row>
const Row* drawRow(const std::vector<const Row*>& rows, Random& random) {
    if (rows.empty())
        return nullptr;
    const int roll = random.range(0, runningWeight(int(rows.size()) - 1, rows) + 1);
    return rows[positionForRoll(roll, rows)];
}

} // namespace brinkfall
