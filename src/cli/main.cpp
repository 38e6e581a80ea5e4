/*
 * Holds the command registry and the shared front end of caldera-tools. Each subcommand file's
 * static Registration appends to the list that commands() returns, and main looks the first word
 * up in that list. The remaining words go through ParseArguments against that command's options. A
 * refusal prints the command's usage on stderr and a help request prints it on stdout; otherwise
 * the command's run function gets the operands and options, and its return value becomes the exit
 * status.
 */
#include "command.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace caldera::cli {

std::vector<Command>& commands()
{
    // A function-local static is built on its first call, so the Registration objects in other
    // files can push into it whatever order their statics are initialized in.
    static std::vector<Command> all;
    return all;
}

std::string CommandUsage(const Command& command)
{
    std::string out = "usage: caldera-tools " + command.synopsis + "\n" + command.summary + "\n";
    if (!command.details.empty())
        out += "\n" + command.details + "\n";
    if (!command.options.empty()) {
        out += "\noptions:\n";
        for (const auto& o : command.options) {
            std::string left = "  " + o.name + (o.valueName.empty() ? "" : " " + o.valueName);
            // Pads the option column to 26 characters but always leaves at least two spaces: "
            // --dictionary PATH" (19 characters) is padded to 26, while a 25-character entry grows
            // to 27.
            left.resize(std::max<size_t>(left.size() + 2, 26), ' ');
            out += left + o.help + "\n";
        }
    }
    // Written by hand, already padded to the same 26-character column as the options above.
    out += "  --help                  show this help\n";
    return out;
}

int RefuseUsage(const Command& command, const std::string& refusal)
{
    std::cerr << "caldera-tools " << command.name << ": " << refusal << "\n" << CommandUsage(command);
    return 2;
}

const Command& CommandNamed(const std::string& name)
{
    for (const auto& c : commands()) {
        if (c.name == name)
            return c;
    }
    // Reached only when the name was never registered.
    std::abort(); // a command asks for itself by the name it registered
}

bool ParseArguments(const std::vector<std::string>& words, const std::vector<OptionSpec>& spec, Arguments& out,
                    bool& help, std::string& error)
{
    help = false;
    bool optionsEnd = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // An empty word, "-" alone, any word not starting with '-', and every word after "--" are
        // operands.
        if (optionsEnd || w.size() < 2 || w[0] != '-') {
            out.operands.push_back(w);
            continue;
        }
        if (w == "--") {
            optionsEnd = true;
            continue;
        }
        // A help request does not stop the scan, so an unknown option later on the line is still
        // refused.
        if (w == "--help" || w == "-h") {
            help = true;
            continue;
        }
        // The name is the part before any '=': "--jobs=4" looks up "--jobs" and keeps "4" as its
        // value.
        const auto eq = w.find('=');
        const std::string name = w.substr(0, eq);
        const auto known = std::find_if(spec.begin(), spec.end(), [&](const auto& o) { return o.name == name; });
        if (known == spec.end()) {
            error = "unknown option '" + w + "'";
            return false;
        }
        if (known->valueName.empty()) {
            if (eq != std::string::npos) {
                error = "option " + name + " takes no value";
                return false;
            }
            // A repeated option overwrites its earlier value, so the last one given wins.
            out.options[name] = "";
        } else if (eq != std::string::npos) {
            out.options[name] = w.substr(eq + 1);
        } else if (i + 1 < words.size()) {
            // The next word is taken as the value even when it starts with '-': "--words --x" sets
            // "--x".
            out.options[name] = words[++i];
        } else {
            error = "option " + name + " needs " + known->valueName;
            return false;
        }
    }
    return true;
}

} // namespace caldera::cli

namespace {

std::string toolUsage()
{
    // A copy, so sorting for the listing leaves the registry's order untouched.
    auto cmds = caldera::cli::commands();
    std::sort(cmds.begin(), cmds.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::string out = "usage: caldera-tools COMMAND [ARGS...]\n"
                      "       caldera-tools COMMAND --help\n"
                      "       caldera-tools --help | --version\n\ncommands:\n";
    for (const auto& c : cmds) {
        std::string left = "  " + c.name;
        // The 14-column padding fits names of up to 12 characters.
        left.resize(14, ' ');
        out += left + c.summary + "\n";
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        // No arguments at all prints the list on stderr with status 2, whereas an explicit --help
        // prints it on stdout with status 0.
        std::cerr << toolUsage();
        return 2;
    }
    const std::string& name = words.front();
    if (name == "--help" || name == "-h") {
        std::cout << toolUsage();
        return 0;
    }
    if (name == "--version") {
        // CALDERA_VERSION must be a string literal defined at build time, since it is joined to
        // the adjacent literals.
        std::cout << "caldera-tools " CALDERA_VERSION "\n";
        return 0;
    }
    for (const auto& c : caldera::cli::commands()) {
        if (c.name != name)
            continue;
        caldera::cli::Arguments args;
        bool help = false;
        std::string error;
        // The command's own name is left out of the words handed to the parser.
        if (!caldera::cli::ParseArguments({words.begin() + 1, words.end()}, c.options, args, help, error))
            return caldera::cli::RefuseUsage(c, error);
        if (help) {
            std::cout << caldera::cli::CommandUsage(c);
            return 0;
        }
        return c.run(args);
    }
    // An unmatched first word beginning with '-', such as "-v", is reported as an unknown option,
    // anything else as an unknown command.
    std::cerr << "caldera-tools: unknown " << (name[0] == '-' ? "option" : "command") << " '" << name << "'\n"
              << toolUsage();
    return 2;
}
