#pragma once

namespace brinkfall {

/// Gives every static module its compiled-in values again. No game scene may be alive.
void resetModules();

} // namespace brinkfall
