#include "journeys/kill/kill_rows.h"

namespace brinkfall::kill {

std::vector<Row> rewardRows() {
    return {};
}

} // namespace brinkfall::kill
