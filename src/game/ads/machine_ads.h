#pragma once

namespace brinkfall {

class AdScript;
class GDPR;
class IDFA;

/// Where the machine finds the ad components.
struct MachineAds {
    AdScript* adSystem = nullptr;
    GDPR* _GDPR = nullptr;
    IDFA* _IDFA = nullptr;
};

} // namespace brinkfall
