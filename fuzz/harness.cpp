/*
 * Gives the fuzz targets a check that aborts, a repeatable set of services and a sweep over the
 * trophy tables.
 */
#include "harness.h"

#include "app/modules.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "platform/preferences.h"

#include <fmt/core.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace brinkfall::fuzz {

void require(bool holds, std::string_view what) {
    if (holds)
        return;
    fmt::print(stderr, "Property broken: {}\n", what);
    std::abort();
}

void freshServices() {
    static std::unique_ptr<Preferences> preferences;
    static Random random(1);
    preferences = std::make_unique<Preferences>();
    // Seeded anew with the same number, so that an input draws the same sequence however many
    // inputs ran before it.
    random = Random(1);
    services.preferences = preferences.get();
    services.random = &random;
}

void useTunables() {
    for (AchievementStatus& status : Estatica.achievementStatus) {
        for (const int level : {1, 2, 1000, INT_MAX}) {
            // Written into the shared table and left at INT_MAX afterwards, so the targets that
            // call this reset the modules for each input.
            status.level = level;
            require(Estatica.GetTresholdAchievement(status.id) >= 0, "a trophy's target is not negative");
            require(Estatica.GetCompletitionReward(status.id) >= 0, "a trophy's reward is not negative");
        }
    }
}

} // namespace brinkfall::fuzz
