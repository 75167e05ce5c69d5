#include "journeys/kill/kill_rows.h"

#include "game/state/parsing.h"

namespace brinkfall::kill {
namespace {

constexpr auto stockKey = "inventarioBoostersData";

/// Uses one of a booster that the player has two of, from the Booster Bank.
Row fromTheBank(std::string name, BoosterKind kind, std::string button,
                std::function<void(const Books&, const Books&, Game&)> effect) {
    std::array<int, boosterKindCount> stock{};
    stock[size_t(indexOf(kind))] = 2;
    return {.name = std::move(name),
            .level = 30,
            .save = {{stockKey, commaList(stock)}},
            .act =
                [button](Game& game) {
                    game.click("boosterInvertoryButton");
                    game.wait(1);
                    game.click(button);
                },
            .moments = across(4),
            .judge =
                [kind, effect](const Books& before, const Books& after, Game& game) {
                    EXPECT_EQ(after.owed, 0);
                    if (after.boostersOf(kind) == before.boostersOf(kind))
                        return;
                    EXPECT_EQ(after.boostersOf(kind), before.boostersOf(kind) - 1);
                    effect(before, after, game);
                }};
}

/// Pieces that came onto the table, wherever they went after.
int arrivedOf(PieceKind kind, const Books& before, const Books& after) {
    return after.piecesOf(kind) - before.piecesOf(kind);
}

} // namespace

std::vector<Row> machineRows() {
    std::vector<Row> rows;
    rows.push_back(fromTheBank("CascadeFromTheBank", BoosterKind::Cascade, "cascadeButton",
                               [](const Books& before, const Books& after, Game&) {
                                   EXPECT_GE(arrivedOf(PieceKind::Counter, before, after), 6);
                               }));
    rows.push_back(fromTheBank("RareCharmFromTheBank", BoosterKind::RareCharm, "rareCharmButton",
                               [](const Books& before, const Books& after, Game&) {
                                   EXPECT_EQ(arrivedOf(PieceKind::Charm, before, after), 1);
                               }));
    return rows;
}

} // namespace brinkfall::kill
