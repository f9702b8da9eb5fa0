// The command line: --help and --version answer, Qt's own options go to Qt, the rest is refused.
#pragma once

#include <optional>

namespace app {

inline constexpr int RefusedArgumentsExitCode = 2;

// Looks at the arguments before any window or window-system connection
// exists. Returns the exit code when the program ends here: 0 after the help
// or the version, RefusedArgumentsExitCode after a one-line message on
// standard error. Nothing when the game starts: without arguments, or with
// only the options that every Qt program takes, which Qt reads itself.
std::optional<int> HandleCommandLine(int argc, char *argv[]);

} // namespace app
