/*
 * Checks how hammers are drawn, stored and counted into piggy banks, on the modules alone with no
 * game running. Each test gets its own preferences and random source, which the modules reach
 * through the shared services.
 */
#include "app/modules.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/services.h"
#include "platform/preferences.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

class Hammering : public testing::Test {
protected:
    // The services are set before the modules are reset, and the destructor clears them only after
    // its own reset, so both resets find them in place.
    Hammering() {
        services = {.preferences = &preferences_, .random = &random_};
        resetModules();
    }
    ~Hammering() override {
        resetModules();
        services = {};
    }

private:
    Preferences preferences_;
    Random random_;
};

TEST_F(Hammering, EachColourOwnsItsBandOfTheRoll) {
    using enum HammerColor;
    // Both ends of each band are tried, which pins the widths at 40, 30, 10 and 20.
    const std::pair<int, HammerColor> rolls[] = {{1, Green}, {40, Green}, {41, Blue},   {70, Blue},
                                                 {71, Pink}, {80, Pink},  {81, Yellow}, {100, Yellow}};
    for (const auto& [roll, color] : rolls)
        EXPECT_EQ(Hammers::colorForRoll(roll, _Martillos.martillosWeigth), color) << roll;
}

TEST_F(Hammering, CountsAreStoredInColourOrderAndComeBack) {
    _Martillos.coloresMartillosDinamico = {12, 3, 0, 7};
    _Martillos.SaveMartillos();
    EXPECT_EQ(prefs().getString("coloresMartillosDinamicos"), "12,3,0,7");
    // Emptied so that the counts below can only come from the preferences.
    _Martillos.coloresMartillosDinamico = {};
    _Martillos.LoadMartillos();
    EXPECT_THAT(_Martillos.coloresMartillosDinamico, testing::ElementsAre(12, 3, 0, 7));
}

TEST_F(Hammering, StandardPiggyBanksAreCountedInWholeSetsOfGreenHammers) {
    // A set is four green hammers, so 11 make two and leave three over. The nines show that other
    // colours do not count.
    for (const auto& [green, piggies] : {std::pair{3, 0}, {4, 1}, {8, 2}, {11, 2}}) {
        _Martillos.coloresMartillosDinamico = {green, 9, 9, 9};
        EXPECT_EQ(_Martillos.GetNumberAvailablesPiggies(), piggies) << green;
    }
    // A set that needs no hammers gives no piggy banks, rather than a division by zero.
    _Martillos.martillosMatrix[0][0] = 0;
    EXPECT_EQ(_Martillos.GetNumberAvailablesPiggies(), 0);
}

} // namespace
} // namespace brinkfall
