/*
 * Builds, reads and searches the five code-list text files. MakeCodeLists fills them: sf3 from the
 * fixed light-particle list, sf5, sf6 and sf8 from the TRA rows of dictionaries, and sf7 from the
 * quantity codes plus every particle pair. WriteCodeLists writes one line per entry, and
 * ReadCodeList reads a file back into lines. Sf3Combinations and FindInCodeList then pick lines
 * from what was read. The "*-" headers that sf3Lines writes are the markers that Sf3Combinations
 * searches for.
 */
#include "reaction/codelists.h"

#include "dict/displayrule.h"
#include "dict/dictionarydata.h"
#include "entry/textfile.h"

#include <set>

namespace caldera {

namespace {

// The light particles that get process combinations, in the order of the file.
const std::vector<std::string> kLightParticles = {"G", "N", "P", "D", "T", "HE3", "A"};

std::string multiple(int k, const std::string& particle)
{
    // A count of 1 is left off, e.g. multiple(1, "N") is "N" and multiple(3, "N") is "3N".
    return k == 1 ? particle : std::to_string(k) + particle;
}

std::vector<std::string> sf3Lines()
{
    std::vector<std::string> out;
    for (size_t i = 0; i < kLightParticles.size(); ++i) {
        const std::string& x = kLightParticles[i];
        // Each particle's block starts with this header, which ends the previous block when the
        // list is searched.
        out.push_back("*-" + x);
        const int most = x == "N" ? 10 : 4;
        for (int k = 2; k <= most; ++k)
            out.push_back(multiple(k, x));
        // Sums with the particles after it: X+Y, kX+Y, X+kY.
        for (size_t j = i + 1; j < kLightParticles.size(); ++j) {
            const std::string& y = kLightParticles[j];
            // Every later particle gives 4 lines, or 8 when x is N, e.g. for G and N: "G+N",
            // "G+2N", "2G+N", "2G+2N"; G's block has 1 + 3 + 6 × 4 = 28 lines.
            for (int kx = 1; kx <= (x == "N" ? 4 : 2); ++kx)
                for (int ky = 1; ky <= 2; ++ky)
                    out.push_back(multiple(kx, x) + "+" + multiple(ky, y));
        }
    }
    return out;
}

std::vector<std::string> sf7Lines(DictionaryData& dict)
{
    std::vector<std::string> out;
    std::set<std::string> seen;
    // The set drops repeats while out keeps the order of first appearance.
    auto add = [&](std::string s) {
        if (seen.insert(s).second)
            out.push_back(std::move(s));
    };
    // The concrete combined particles of the quantities: "SF5,SF6,SF7,SF8".
    const DictTablePtr q = dict.Table(236);
    for (int row = 0; row < q->rowCount(); ++row) {
        const std::string code(TrimBlanks(q->code(row)));
        size_t from = 0;
        // Moves from to just past the second comma, so for "A,B,X+Y,C" the third field "X+Y" is
        // taken; codes with fewer than two commas are skipped.
        for (int field = 0; field < 2 && from != std::string::npos; ++field) {
            from = code.find(',', from);
            if (from != std::string::npos)
                ++from;
        }
        if (from == std::string::npos)
            continue;
        // With no further comma, the length overshoots and substr stops at the end of the code.
        const std::string sf7 = code.substr(from, code.find(',', from) - from);
        // Only combined particles (with + or /) that contain no '*' are kept.
        if (sf7.find_first_of("+/") != std::string::npos && sf7.find('*') == std::string::npos)
            add(sf7);
    }
    // Every ordered pair is added, including a particle with itself such as "G+G"; pairs already
    // taken from the table are not repeated.
    for (const auto& x : kLightParticles)
        for (const auto& y : kLightParticles) {
            add(x + "+" + y);
            add(x + "/" + y);
        }
    return out;
}

std::vector<std::string> traNames(DictionaryData& dict, int dictionary)
{
    const DictTablePtr t = dict.Table(dictionary);
    const DisplayColumns c(*t);
    std::vector<std::string> out;
    for (int row = 0; row < t->rowCount(); ++row) {
        // Rows are taken only when their trimmed status flag is exactly "TRA".
        if (TrimBlanks(t->statFlag(row)) == "TRA")
            out.push_back(DisplayName(DisplayRule::CodeExpansion, *t, c, row));
    }
    return out;
}

} // namespace

std::vector<std::string> ReadCodeList(const std::string& path)
{
    std::string text, error;
    std::vector<std::string> lines;
    // A read failure is not reported; the caller simply sees no lines.
    if (!ReadTextFile(path, text, error))
        return lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Trailing blanks are stripped along with CR, so a line of only blanks is left out.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty())
            lines.push_back(std::move(line));
        // A last line without a line feed is still taken, because end is set to the text size.
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> Sf3Combinations(const std::vector<std::string>& lines, std::string_view particle)
{
    const std::string header = "*-" + std::string(TrimBlanks(particle));
    std::vector<std::string> out;
    size_t i = 0;
    // The header must match a whole line exactly; without it, i passes the end and nothing is
    // collected.
    while (i < lines.size() && lines[i] != header)
        ++i;
    // The block ends at any line containing "*-" anywhere, not only at the start.
    for (++i; i < lines.size() && lines[i].find("*-") == std::string::npos; ++i)
        out.push_back(lines[i]);
    return out;
}

std::vector<std::string> FindInCodeList(const std::vector<std::string>& lines, std::string_view text)
{
    const std::string find = UpperCase(text);
    std::vector<std::string> out;
    for (const auto& line : lines) {
        if (find.empty() || UpperCase(line).find(find) != std::string::npos)
            out.push_back(line);
    }
    return out;
}

CodeListFiles MakeCodeLists(DictionaryData& dict)
{
    CodeListFiles f;
    f.sf3 = sf3Lines();
    f.sf5 = traNames(dict, 31);
    f.sf6 = traNames(dict, 32);
    f.sf7 = sf7Lines(dict);
    f.sf8 = traNames(dict, 34);
    return f;
}

bool WriteCodeLists(const CodeListFiles& files, const std::string& folder, std::string& error)
{
    // Files are written in this order; a failure stops the loop, and files already written stay.
    const std::pair<const char*, const std::vector<std::string>*> all[] = {
        {kSf3ListFile, &files.sf3}, {kSf5ListFile, &files.sf5}, {kSf6ListFile, &files.sf6},
        {kSf7ListFile, &files.sf7}, {kSf8ListFile, &files.sf8}};
    for (const auto& [name, lines] : all) {
        std::string data;
        for (const auto& l : *lines)
            data += l + "\n";
        if (!WriteFileAtomic(folder + "/" + name, data, error))
            return false;
    }
    return true;
}

} // namespace caldera
