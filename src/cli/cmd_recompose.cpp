// caldera-tools recompose FILE...: what each composer's OK would write for
// every block it can edit, when nothing in the dialog is changed.
#include "command.h"

#include "entry/memorydocument.h"
#include "entry/textfile.h"
#include "tools/recompose.h"

#include <iostream>

namespace {

// Maps each finding kind to the word printed after the keyword; the trailing return gives an empty
// word for a value outside the three named kinds.
const char* kindText(caldera::RecomposeKind kind)
{
    switch (kind) {
    case caldera::RecomposeKind::Change:
        return "change";
    case caldera::RecomposeKind::Rewrap:
        return "re-wrap";
    case caldera::RecomposeKind::Realign:
        return "re-align";
    }
    return "";
}

void printRecords(const char* mark, const std::vector<std::string>& records)
{
    for (const auto& r : records)
        std::cout << mark << r << "\n";
}

// Exit status is 2 when any file could not be read, even if others showed changes; else 1 when at
// least one finding is a Change; else 0. Re-wrap and re-align findings alone leave the status at
// 0.
int recompose(const caldera::cli::Arguments& args)
{
    if (args.operands.empty())
        return caldera::cli::RefuseUsage(caldera::cli::CommandNamed("recompose"), "no file given");
    bool changed = false;
    bool unreadable = false;
    // A file that cannot be read is reported and skipped, so the remaining files are still
    // recomposed.
    for (const auto& path : args.operands) {
        std::string text, error;
        if (!caldera::ReadTextFile(path, text, error)) {
            std::cerr << "caldera-tools recompose: cannot read " << error << "\n";
            unreadable = true;
            continue;
        }
        const caldera::MemoryDocument doc(text);
        for (const auto& f : caldera::RecomposeEntry(doc, caldera::BibKeywordLookup())) {
            const bool change = f.kind == caldera::RecomposeKind::Change;
            changed = changed || change;
            // Each finding prints as "path:line: keyword: kind", an optional problem in
            // parentheses, then the old records prefixed "- " and the new ones "+ ".
            std::cout << path << ":" << f.line << ": " << f.keyword << ": " << kindText(f.kind);
            if (!f.problem.empty())
                std::cout << " (" << f.problem << ")";
            std::cout << "\n";
            printRecords("- ", f.before);
            printRecords("+ ", f.after);
        }
    }
    if (unreadable)
        return 2;
    return changed ? 1 : 0;
}

const caldera::cli::Registration reg({"recompose", "recompose FILE...",
                                      "blocks EDIT + OK would write differently", {}, recompose});

} // namespace
