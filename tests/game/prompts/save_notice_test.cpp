#include "support/journey.h"

namespace brinkfall {
namespace {

using SaveNoticeTest = Journey;

TEST_F(SaveNoticeTest, ThePlayerIsToldOfADamagedSaveAndPlaysOnFromTheLastGoodCopy) {
    saveVeteran(3);
    folder.write("save.db", "not a database");
    boot();
    waitUntil([this] { return sees("last good copy"); });
    click("saveNoticeButton");
    waitUntilFree();
    EXPECT_FALSE(sees("last good copy"));
    EXPECT_EQ(state().level, 3);
}

} // namespace
} // namespace brinkfall
