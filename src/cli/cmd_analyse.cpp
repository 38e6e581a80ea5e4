// caldera-tools analyse FILE...: structure tree and subentry diagnostics.
#include "command.h"

#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/structuretree.h"
#include "entry/textfile.h"

#include <iostream>

namespace {

// Decides the file kind from the first line that has a record key: TRANS only when that key is
// TRANS. Lines without a key are skipped, and a document with no keyed line counts as not TRANS.
bool looksLikeTrans(const caldera::TextDocument& doc)
{
    for (int k = 1; k <= doc.lineCount(); ++k) {
        const auto key = caldera::RecordKey(doc.line(k));
        if (key.empty())
            continue;
        return key == "TRANS";
    }
    return false;
}

// Prints one line for each subentry whose SubentProblem text is non-empty, naming its subaccession
// and line; subentries without a problem print nothing.
void printDiagnostics(const std::vector<caldera::SubentStructure>& subs, std::ostream& out)
{
    for (const auto& s : subs) {
        const std::string problem = caldera::SubentProblem(s);
        if (!problem.empty())
            out << "SUBENTRY " << s.subaccession << " (line " << s.subentLine << "): " << problem << "\n";
    }
}

int analyse(const caldera::cli::Arguments& args)
{
    if (args.operands.empty())
        return caldera::cli::RefuseUsage(caldera::cli::CommandNamed("analyse"), "no file given");
    // A read failure sets status 2, but the loop goes on, so every readable file is still
    // analysed.
    int rc = 0;
    for (const auto& path : args.operands) {
        std::string text, error;
        if (!caldera::ReadTextFile(path, text, error)) {
            std::cerr << "caldera-tools analyse: cannot read " << error << "\n";
            rc = 2;
            continue;
        }
        caldera::MemoryDocument doc(text);
        const auto lookup = caldera::BibKeywordLookup();
        std::cout << "== " << path << "\n";
        if (looksLikeTrans(doc)) {
            const auto a = caldera::AnalyseTrans(doc, lookup);
            std::cout << caldera::FormatTree(caldera::BuildTransTree(doc));
            // The total counts subentries outside any entry plus each entry's own; for example, 1
            // loose subentry and entries with 3 and 2 give 6.
            size_t count = a.looseSubents.size();
            for (const auto& e : a.entries)
                count += e.subents.size();
            std::cout << "entries: " << a.entries.size() << ", subentries: " << count << "\n";
            printDiagnostics(a.looseSubents, std::cout);
            for (const auto& e : a.entries)
                printDiagnostics(e.subents, std::cout);
        } else {
            const auto a = caldera::AnalyseEntry(doc, lookup);
            std::cout << caldera::FormatTree(caldera::BuildEntryTree(doc));
            std::cout << "entry: " << a.entryNumber << ", subentries: " << a.subents.size() << "\n";
            printDiagnostics(a.subents, std::cout);
        }
    }
    return rc;
}

const caldera::cli::Registration reg({"analyse", "analyse FILE...", "structure tree and subentry diagnostics", {}, analyse});

} // namespace
