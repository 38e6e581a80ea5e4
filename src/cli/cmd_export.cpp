// caldera-tools export --json FILE [OUT]: the entries of a file as JSON.
#include "command.h"

#include "entry/memorydocument.h"
#include "entry/textfile.h"
#include "tools/jsonexport.h"

#include <iostream>

namespace {

// Needs --json and one or two operands. With one operand the JSON goes to stdout, and the status
// is 0 if the stream stayed good, 1 if not. With two, the second operand is written through
// WriteFileAtomic. A read failure gives 2 and a write failure 1.
int exportFile(const caldera::cli::Arguments& args)
{
    const auto& command = caldera::cli::CommandNamed("export");
    if (!args.has("--json"))
        return caldera::cli::RefuseUsage(command, "the format is missing (--json)");
    if (args.operands.empty() || args.operands.size() > 2)
        return caldera::cli::RefuseUsage(command, "a file and at most one output expected");
    std::string text, error;
    if (!caldera::ReadTextFile(args.operands[0], text, error)) {
        std::cerr << "caldera-tools export: cannot read " << error << "\n";
        return 2;
    }
    // A temporary MemoryDocument is built over the whole text and passed straight to the exporter.
    const std::string json = caldera::ExportEntriesJson(caldera::MemoryDocument(text));
    if (args.operands.size() == 1) {
        std::cout << json;
        return std::cout.good() ? 0 : 1;
    }
    if (!caldera::WriteFileAtomic(args.operands[1], json, error)) {
        std::cerr << "caldera-tools export: cannot write " << error << "\n";
        return 1;
    }
    return 0;
}

const caldera::cli::Registration reg({"export", "export --json FILE [OUT]",
                                      "the entries of FILE as JSON, to OUT or the standard output",
                                      {{"--json", "", "write JSON (the layout is shown in the README)"}},
                                      exportFile});

} // namespace
