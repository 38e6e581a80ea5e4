/*
 * Defines the fuzz targets. Each run function feeds one input to a group of core entry points and
 * discards their results, so a bug shows only as a crash, a sanitizer report or a require abort.
 * Some targets have a prepare function that turns a seed file into smaller or converted seeds
 * before mutation. The checking targets share one dictionary, loaded on first use. The import
 * target writes into the folder set by SetScratchFolder, which the driver calls before any run.
 */
#include "targets.h"

#include "dict/dictimport.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/structuretree.h"
#include "entry/subentstructure.h"
#include "keywords/recordwriter.h"
#include "reaction/reactionstring.h"
#include "tools/checkresult.h"
#include "tools/errreport.h"
#include "tools/exforchecker.h"
#include "tools/htmlview.h"
#include "tools/recordorder.h"
#include "tools/storedictionary.h"
#include "tools/transcheckxml.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace caldera::fuzz {

namespace {

// A broken promise of the code under test: stop loudly so the input is kept.
void require(bool ok, const char* what)
{
    // Aborting instead of returning stops the driver while the current input is still saved on
    // disk.
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Folder for written stores: the temporary folder until SetScratchFolder replaces it.
std::string g_scratch = std::filesystem::temp_directory_path().string();

// The store beside the program (or $CALDERA_DICTIONARY_SOURCE), loaded once;
// without it the code checks are skipped, as in the tools.
const CodeDictionary* dictionary()
{
    // Built on the first call only; a failed load leaves a null pointer, so every later call
    // returns null as well.
    static const std::unique_ptr<MemoryCodeDictionary> dict = [] {
        std::string path;
        if (const char* env = std::getenv("CALDERA_DICTIONARY_STORE"); env && *env)
            path = env;
        else {
            std::error_code ec;
            // Without the variable, the store file is looked for next to the executable through
            // the Linux /proc/self/exe link.
            path = (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "d4acc1.sqlite").string();
        }
        auto d = std::make_unique<MemoryCodeDictionary>();
        std::string error;
        if (!LoadDictionaryStore(path, *d, error)) {
            std::fprintf(stderr, "caldera-fuzz: no dictionary (%s), code checks skipped\n", error.c_str());
            return std::unique_ptr<MemoryCodeDictionary>();
        }
        return d;
    }();
    return dict.get();
}

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            if (start < text.size())
                lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Runs entry and TRANS analysis, the problem check of each subentry and both tree formatters on
// the same document.
void runAnalyse(std::string_view input)
{
    MemoryDocument doc(input);
    const auto lookup = BibKeywordLookup();
    const auto entry = AnalyseEntry(doc, lookup);
    for (const auto& s : entry.subents)
        (void)SubentProblem(s);
    const auto trans = AnalyseTrans(doc, lookup);
    for (const auto& e : trans.entries)
        for (const auto& s : e.subents)
            (void)SubentProblem(s);
    (void)FormatTree(BuildEntryTree(doc));
    (void)FormatTree(BuildTransTree(doc));
}

// First line: the keyword and option bits; the rest: the composer's lines.
void runWriter(std::string_view input)
{
    auto lines = splitLines(input);
    std::string keyword;
    WriterOptions options;
    if (!lines.empty()) {
        const std::string head = lines.front();
        lines.erase(lines.begin());
        // The option bits come from the first byte. For example, a head of "CAUTHOR" gives 0x43,
        // which sets userFormat and pointerRequest, and gives the keyword "AUTHOR"; bits above 16
        // are ignored.
        const unsigned bits = head.empty() ? 0u : static_cast<unsigned char>(head[0]);
        options.userFormat = bits & 1u;
        options.pointerRequest = bits & 2u;
        options.authorRules = bits & 4u;
        options.noTitle = bits & 8u;
        options.spaceInAuthorList = bits & 16u;
        keyword = head.size() > 1 ? head.substr(1, 10) : std::string();
    }
    const auto records = WriteKeywordRecords(keyword, lines, options);
    // The 66-character limit on record length holds unless the user format is on.
    for (const auto& r : records)
        require(r.size() <= 66 || options.userFormat, "a keyword record runs past column 66");
    // The caret insertion runs on a document made from the whole input, header line included.
    MemoryDocument doc(input);
    (void)InsertRecordsAtCaret(doc, records);
}

void runCheck(std::string_view input)
{
    // dictionary() may be null here; both report formats then work from the same report.
    const auto report = CheckExforText(input, dictionary());
    (void)FormatCheckReport(report, input, "fuzz.x4");
    (void)FormatTransCheckXml(report, input, "fuzz.x4");
}

void runOrder(std::string_view input)
{
    (void)OrderRecords(input);
}

void runView(std::string_view input)
{
    (void)FormatEntryHtml(input, "fuzz", dictionary());
}

void runTransXml(std::string_view input)
{
    const auto result = ParseCheckResultXml(input);
    for (const auto& f : result.findings) {
        const auto cells = XmlFindingCells(f);
        for (const auto& c : cells)
            (void)XmlClickLine(c);
    }
}

void runReaction(std::string_view input)
{
    // Each line goes to all three parsers, each with a fresh output object.
    for (const auto& line : splitLines(input)) {
        ReactionLine parsed;
        (void)ParseReactionLine(line, parsed);
        ReactionRow row;
        (void)ParseReactionRow(line, row);
        ReactionFields fields;
        (void)ParseReactionUnit(line, fields);
    }
}

void runDictImport(std::string_view input)
{
    // Every run writes to the same file in the scratch folder.
    const std::string out = (std::filesystem::path(g_scratch) / "fuzz-store.sqlite").string();
    DictImportSummary summary;
    std::string error;
    if (ImportDictionaryText(input, out, summary, error)) {
        MemoryCodeDictionary dict;
        // Only a successful import is checked: its store must load back.
        require(LoadDictionaryStore(out, dict, error), "an imported store does not load");
    }
}

// XML results are small: seeds are checker reports written from the seed entry.
std::vector<std::string> prepareTransXml(const std::string& seed)
{
    // A seed that already holds XML is used as it is; an entry seed is checked instead, and its
    // XML report becomes the only seed.
    if (seed.find("<?xml") != std::string::npos)
        return {seed};
    const auto report = CheckExforText(seed, dictionary());
    return {FormatTransCheckXml(report, seed, "seed.x4")};
}

// REACTION seeds: the REACTION lines of the seed entry.
std::vector<std::string> prepareReaction(const std::string& seed)
{
    std::string lines;
    bool inReaction = false;
    for (const auto& line : splitLines(seed)) {
        // The label is the first ten columns. A REACTION label starts a block that runs until the
        // next line with a non-blank first column, so continuation lines are kept.
        const std::string_view key = std::string_view(line).substr(0, std::min<size_t>(10, line.size()));
        if (key.rfind("REACTION", 0) == 0)
            inReaction = true;
        else if (!key.empty() && key[0] != ' ')
            inReaction = false;
        // Only columns 12-66 of the kept lines go into the seed, which is empty when the entry has
        // no REACTION.
        if (inReaction)
            lines += line.substr(std::min<size_t>(11, line.size()), 55) + "\n";
    }
    return {lines};
}

// A backup shrunk to a few codes per dictionary, header counts kept true, so
// the mutations reach the code records and the store writer quickly.
std::vector<std::string> prepareDictImport(const std::string& seed)
{
    const auto lines = splitLines(seed);
    std::vector<std::string> headers;
    size_t k = 0;
    // Code records have the status flag in 5-7 and a YYYYMM date in 9-14.
    const auto isCode = [](const std::string& l) {
        // Indices 3 and 7 are the blank columns 4 and 8, and indices 8-13 hold the six date
        // digits; lines shorter than 14 characters are never codes.
        if (l.size() < 14 || l[3] != ' ' || l[7] != ' ')
            return false;
        for (size_t c = 8; c < 14; ++c)
            if (l[c] < '0' || l[c] > '9')
                return false;
        return true;
    };
    // Every line before the first code record counts as a header, a blank one included.
    for (; k < lines.size() && !isCode(lines[k]); ++k)
        headers.push_back(lines[k]);
    // A file that starts with a code record, or is empty, is kept whole.
    if (headers.empty())
        return {seed};
    constexpr int kept = 4;
    std::vector<std::vector<std::string>> codes(headers.size());
    std::vector<int> numbers;
    for (const auto& h : headers)
        numbers.push_back(std::atoi(h.substr(0, 3).c_str()));
    for (; k < lines.size(); ++k) {
        const int number = std::atoi(lines[k].substr(0, 3).c_str());
        // A code line joins every header group with its number until that group holds four lines;
        // lines that match no header are dropped.
        for (size_t d = 0; d < numbers.size(); ++d)
            if (numbers[d] == number && codes[d].size() < kept)
                codes[d].push_back(lines[k]);
    }
    std::string out;
    for (size_t d = 0; d < headers.size(); ++d) {
        std::string h = headers[d];
        // The count is the header's last field, right-aligned.
        const size_t end = h.find_last_not_of(' ');
        if (end == std::string::npos) {
            out += h + "\n"; // the blank line that ends the header list
            continue;
        }
        // The count field is the last run of non-blanks. For example, a header ending in "  1530"
        // with two codes kept has a field of width 4, which becomes "   2"; a longer count widens
        // the line instead.
        const size_t blank = h.find_last_of(' ', end);
        const size_t start = blank == std::string::npos ? 0 : blank + 1;
        std::string count = std::to_string(codes[d].size());
        const size_t width = end + 1 - start;
        if (count.size() < width)
            count.insert(0, width - count.size(), ' ');
        h.replace(start, width, count);
        out += h + "\n";
    }
    // The code groups follow all the headers, in header order.
    for (const auto& group : codes)
        for (const auto& c : group)
            out += c + "\n";
    return {out};
}

} // namespace

void SetScratchFolder(const std::string& folder)
{
    g_scratch = folder;
}

const std::vector<Target>& Targets()
{
    // A target without prepare uses each seed file whole.
    static const std::vector<Target> targets = {
        {"analyse", "structure analysis and tree of entry and TRANS text", runAnalyse, nullptr},
        {"writer", "keyword record writer", runWriter, nullptr},
        {"check", "checker, its .err and XML reports", runCheck, nullptr},
        {"order", "record ordering", runOrder, nullptr},
        {"view", "HTML view of an entry", runView, nullptr},
        {"transxml", "reader of the XML check results", runTransXml, prepareTransXml},
        {"reaction", "REACTION string parser", runReaction, prepareReaction},
        {"dictimport", "dictionary backup import into a store", runDictImport, prepareDictImport},
    };
    return targets;
}

const Target* FindTarget(std::string_view name)
{
    // Returns a pointer into the static table, valid for the whole program; an unknown name gives
    // null.
    for (const auto& t : Targets())
        if (name == t.name)
            return &t;
    return nullptr;
}

} // namespace caldera::fuzz
