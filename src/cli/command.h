#pragma once

#include <string>
#include <vector>

namespace caldera::cli {

// A subcommand of caldera-tools. Each lives in its own file and registers itself
// with a static Registration, so the tools grow without touching main.cpp.
using CommandFn = int (*)(const std::vector<std::string>& args);

struct Command {
    std::string name;
    std::string usage;
    CommandFn run;
};

std::vector<Command>& commands();

struct Registration {
    Registration(std::string name, std::string usage, CommandFn run)
    {
        commands().push_back({std::move(name), std::move(usage), run});
    }
};

} // namespace caldera::cli
