#include "journeys/kill/kill_rows.h"

namespace brinkfall::kill {

std::vector<Row> sideGameRows() {
    return {};
}

} // namespace brinkfall::kill
