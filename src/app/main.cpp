/*
 * Turns the command line into options and runs the program with them; bad arguments exit with 2, a
 * help request with 0.
 */
#include "app/Program.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::string error;
    auto options = ProgramOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "fennick: %s\n%s", error.c_str(), ProgramOptions::Usage());
        return 2;
    }
    if (options->showHelp) {
        std::fputs(ProgramOptions::Usage(), stdout);
        return 0;
    }
    Program program(std::move(*options));
    return program.Run();
}
