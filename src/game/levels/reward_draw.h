#pragma once

#include "engine/core/random.h"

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

/// The running weight up to and including the row at `index`.
template <class Row>
int SumPosibility(int index, const std::vector<const Row*>& rows) {
    int sum = 0;
    for (int i = 0; i <= index && i < std::ssize(rows); ++i)
        sum += rows[i]->peso;
    return sum;
}

/// The roll includes both 0 and the total, so the first row has one chance more than its weight. None if there are no
/// rows.
template <class Row>
const Row* drawRow(const std::vector<const Row*>& rows, Random& random) {
    const int count = int(rows.size());
    const int roll = random.range(0, SumPosibility(count - 1, rows) + 1);
    for (int i = 0; i < count; ++i)
        if (SumPosibility(i, rows) >= roll)
            return rows[i];
    return nullptr;
}

} // namespace brinkfall
