#pragma once

#include "game/state/bank.h"
#include "game/state/kinds.h"

#include <string>

namespace brinkfall {

/// A row of the level table.
struct LevelTable {
    int lvl = 0; ///< The level index; the player sees it plus 1.
    int exp = 0; ///< The experience that leads from the level before to this one.

    bool operator==(const LevelTable&) const = default;
};

/// The player's progress with one trophy.
struct AchievementStatus {
    int id = 0;
    int level = 1;
    int exp = 0; ///< Toward the next level.

    void AddExp(int amount) { addSaturating(exp, amount); }
    bool operator==(const AchievementStatus&) const = default;

    static void eachMember(auto& self, auto&& visit) {
        visit("id", self.id);
        visit("level", self.level);
        visit("exp", self.exp);
    }
};

/// How often the family-complete panel was shown for one charm family.
struct FamiliaCompletaCharmVariable {
    int idCharm = 0;
    int vecesMostradoFamiliaCompleta = 0;

    static void eachMember(auto& self, auto&& visit) {
        visit("idCharm", self.idCharm);
        visit("vecesMostradoFamiliaCompleta", self.vecesMostradoFamiliaCompleta);
    }
};

/// A question of the day.
struct Question {
    int day = 0;
    int month = 0;
    std::string question;
    int qtype = 0; ///< How many answers it has.
    std::string a1, a2, a3, a4;
    int correctAnswer = 0; ///< Counted from 1.
    int tematica = 0;      ///< Topic.

    static void eachMember(auto& self, auto&& visit) {
        visit("day", self.day);
        visit("month", self.month);
        visit("question", self.question);
        visit("qtype", self.qtype);
        visit("a1", self.a1);
        visit("a2", self.a2);
        visit("a3", self.a3);
        visit("a4", self.a4);
        visit("correctAnswer", self.correctAnswer);
        visit("tematica", self.tematica);
    }
};

/// A task of the daily challenge, whose rules are in `challenge/`.
struct TaskGUI {
    int day = 0;        ///< From 1.
    int taskNumber = 0; ///< From 1.
    int cantidadNeed = 0;
    TaskKind taskType{};
    int costFastTrack = 0; ///< Tips to have it count as done.
    int cantidadReward = 0;
    TaskPrize rewardType{};
    bool status = false; ///< Done.

    bool operator==(const TaskGUI&) const = default;

    /// How many the task needs today.
    int GetCantidadNeed() const;

    static void eachMember(auto& self, auto&& visit) {
        visit("day", self.day);
        visit("taskNumber", self.taskNumber);
        visit("cantidadNeed", self.cantidadNeed);
        visit("taskType", self.taskType);
        visit("costFastTrack", self.costFastTrack);
        visit("cantidadReward", self.cantidadReward);
        visit("rewardType", self.rewardType);
        visit("status", self.status);
    }
};

} // namespace brinkfall
