#pragma once

namespace brinkfall {

/// What a sale pays on the table instead of into a bank.
enum class TablePrize { Walls, RareCharm };

/// Starts the prize. The save counts it as owed until the machine has run with it.
void grantTablePrize(TablePrize prize);
/// Starts the prizes that an earlier run was left owing, as soon as play begins.
void resumeTablePrizes();

} // namespace brinkfall
