#include "command.h"

#include <algorithm>
#include <iostream>

namespace caldera::cli {
std::vector<Command>& commands()
{
    static std::vector<Command> all;
    return all;
}
} // namespace caldera::cli

namespace {
void usage()
{
    auto cmds = caldera::cli::commands();
    std::sort(cmds.begin(), cmds.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::cerr << "usage: caldera-tools COMMAND [ARGS...]\n\ncommands:\n";
    for (const auto& c : cmds)
        std::cerr << "  " << c.usage << "\n";
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        usage();
        return argc < 2 ? 2 : 0;
    }
    const std::string name = argv[1];
    for (const auto& c : caldera::cli::commands()) {
        if (c.name == name)
            return c.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::cerr << "caldera-tools: unknown command '" << name << "'\n";
    usage();
    return 2;
}
