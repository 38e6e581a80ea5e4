#pragma once

#include <map>
#include <string>
#include <vector>

namespace caldera::cli {

// An option a subcommand accepts: "--name VALUE" (or "--name=VALUE") when it
// has a value, else a plain switch.
struct OptionSpec {
    std::string name;      // with the dashes: "--jobs"
    std::string valueName; // empty for a switch
    std::string help;
};

// A command line after its options were taken out: what main hands a subcommand.
struct Arguments {
    std::vector<std::string> operands;
    std::map<std::string, std::string> options; // given options; a switch maps to ""

    [[nodiscard]] bool has(const std::string& name) const { return options.count(name) != 0; }
    [[nodiscard]] std::string value(const std::string& name) const
    {
        const auto it = options.find(name);
        return it == options.end() ? std::string() : it->second;
    }
};

// A subcommand of caldera-tools. Each lives in its own file and registers itself
// with a static Registration, so the tools grow without touching main.cpp.
// main answers "--help", refuses options not in `options` and hands the rest over.
using CommandFn = int (*)(const Arguments& args);

struct Command {
    std::string name;
    std::string synopsis; // after "caldera-tools ": "check [OPTION...] PATH..."
    std::string summary;  // one line for the list of commands
    std::vector<OptionSpec> options;
    CommandFn run;
    std::string details = {}; // more lines for "COMMAND --help"
};

std::vector<Command>& commands();

struct Registration {
    Registration(Command command) { commands().push_back(std::move(command)); }
};

// The usage of one command, as "COMMAND --help" prints it.
[[nodiscard]] std::string CommandUsage(const Command& command);
// Prints "caldera-tools NAME: refusal" and the command's usage on stderr; returns 2.
int RefuseUsage(const Command& command, const std::string& refusal);
// The registered command of this name (the caller's own).
[[nodiscard]] const Command& CommandNamed(const std::string& name);

// Takes the options out of a command's words. False, with a refusal in
// `error`, for an option the command does not know or one missing its value.
// "--" ends the options; "-" alone is an operand.
[[nodiscard]] bool ParseArguments(const std::vector<std::string>& words, const std::vector<OptionSpec>& spec,
                                  Arguments& out, bool& help, std::string& error);

} // namespace caldera::cli
