/*
 * Hands the command line on and returns the result as exit status.
 */
#include "questions/command.h"

int main(int argc, char** argv) {
    return brinkfall::runQuestionsCommand(argc, argv);
}
