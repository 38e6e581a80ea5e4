// caldera-tools order FILE: writes FILE.ord, the records numbered in columns 67-79.
#include "clockenv.h"
#include "command.h"

#include "entry/textdocument.h"
#include "entry/textfile.h"
#include "tools/idcolumns.h"
#include "tools/recordorder.h"

#include <iostream>

namespace {

// Needs exactly one file and a valid CALDERA_TODAY when it is set. The command refuses to write
// anything when any record has text past column 66, the area the numbering in columns 67-79 would
// cover.
int order(const caldera::cli::Arguments& args)
{
    if (args.operands.size() != 1)
        return caldera::cli::RefuseUsage(caldera::cli::CommandNamed("order"), "one file expected");
    if (!caldera::cli::InstallClockFromEnvironment())
        return 2;
    const std::string& path = args.operands.front();
    std::string text, error;
    if (!caldera::ReadTextFile(path, text, error)) {
        std::cerr << "caldera-tools order: cannot read " << error << "\n";
        return 1;
    }
    const std::vector<int> foreign = caldera::RecordsWithTextPastColumn66(caldera::SplitRecords(text));
    if (!foreign.empty()) {
        std::cerr << "caldera-tools order: " << caldera::TextPastColumn66Message(foreign) << "\n";
        return 1;
    }
    // The numbered copy is written beside the input as FILE.ord; the input file itself is only
    // read.
    if (!caldera::WriteFileAtomic(path + ".ord", caldera::OrderRecords(text), error)) {
        std::cerr << "caldera-tools order: cannot write " << error << "\n";
        return 1;
    }
    return 0;
}

const caldera::cli::Registration reg({"order", "order FILE", "number the records, write FILE.ord", {}, order});

} // namespace
