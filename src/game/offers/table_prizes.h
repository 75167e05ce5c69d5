#pragma once

namespace brinkfall {

/// What a sale pays on the table instead of into a bank.
enum class TablePrize { Walls, RareCharm };

/// Owes the prize, which starts once the machine runs.
void grantTablePrize(TablePrize prize);

} // namespace brinkfall
