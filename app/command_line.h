// The command line: --help and --version answer on the terminal, anything else is refused.
#pragma once

#include <optional>

namespace app {

inline constexpr int RefusedArgumentsExitCode = 2;

// Looks at the arguments before any window or window-system connection
// exists. Returns the exit code when the program ends here: 0 after the help
// or the version, RefusedArgumentsExitCode after a one-line message on
// standard error. Nothing when there are no arguments and the game starts.
std::optional<int> HandleCommandLine(int argc, char *argv[]);

} // namespace app
