#pragma once

#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "tools/exforchecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace caldera::test {

// The keys (columns 1-10, trimmed) of records, to compare a layout at a glance.
inline std::vector<std::string> keys(const std::vector<std::string>& records)
{
    std::vector<std::string> k;
    for (const auto& r : records)
        k.emplace_back(RecordKey(r));
    return k;
}

// The analysis finds no faulty subentry and the checker no error, beyond the
// TRANS wrapper it always misses around a lone entry.
inline void expectSound(const std::vector<std::string>& records)
{
    std::string text;
    for (const auto& r : records)
        text += r + "\r\n";
    MemoryDocument doc(text);
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    for (const auto& s : a.subents)
        EXPECT_EQ(SubentProblem(s), "") << s.subaccession;
    const CheckReport report = CheckExforText(text, nullptr);
    for (const auto& f : report.findings)
        if (f.severity == Severity::Error && f.message.find("TRANS") == std::string::npos
            && f.message.find("End-of-file") == std::string::npos)
            ADD_FAILURE() << "line " << f.line << ": " << f.message;
}

} // namespace caldera::test
