#pragma once

#include <string>
#include <vector>

namespace brinkfall {

/// The tables that are compiled into the game.
struct BuiltInTexts {
    /// "Texts": each table's content. Entry 0 is the question bank, a JSON array with a record for each day of a leap
    /// year: day, month, question, qtype, a1 to a4, correctAnswer (from 1) and tematica.
    std::vector<std::string> textos;
    /// "Tables": their names.
    std::vector<std::string> tablas;

    /// Appends every table to both lists. The build writes its body from assets/questions/ with brinkfall-questions.
    void init();
};
inline BuiltInTexts Textos;

} // namespace brinkfall
