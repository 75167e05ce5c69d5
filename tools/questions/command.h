#pragma once

namespace brinkfall {

/// The whole of `brinkfall-questions`. Returns its exit code.
int runQuestionsCommand(int argc, const char* const* argv);

} // namespace brinkfall
