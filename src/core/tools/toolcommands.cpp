#include "tools/toolcommands.h"

#include "config/pathrules.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "entry/textfile.h"
#include "tools/checkresult.h"
#include "tools/idcolumns.h"

#include <filesystem>

#include <unistd.h>

namespace caldera {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxOrderPath = 80;   // ORDER refuses paths of 80 characters or more
constexpr size_t kMaxX4Path = 70;
// The X4PLUS viewer as a user installs it beside its script, which runs it.
constexpr const char* kX4Viewer = "x4plusview";

bool exists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void removeStale(const std::string& path)
{
    std::error_code ec;
    fs::remove(path, ec);
}

// What a file looked like before a run, to tell whether the run wrote it.
struct FileStamp {
    bool exists = false;
    fs::file_time_type time{};
    std::uintmax_t size = 0;

    static FileStamp of(const std::string& path)
    {
        FileStamp s;
        std::error_code ec;
        if (!fs::is_regular_file(path, ec))
            return s;
        s.time = fs::last_write_time(path, ec);
        s.size = fs::file_size(path, ec);
        s.exists = !ec;
        return s;
    }
    bool operator==(const FileStamp&) const = default;
};

} // namespace

std::optional<std::string> ToolCommands::check(const std::string& documentPath)
{
    if (!CheckSourcePath(documentPath, m_prompter))
        return std::nullopt;
    const std::string result = documentPath + ".err";
    removeStale(result);
    if (!m_runner.run(m_paths.zchexScript, {documentPath}).started) {
        m_prompter.error("Program CHEX does not launch");
        return std::nullopt;
    }
    if (!exists(result)) {
        m_prompter.error("CHEX result file " + result + " does not exist");
        return std::nullopt;
    }
    return result;
}

std::optional<std::string> ToolCommands::transCheck(const std::string& documentPath)
{
    if (!CheckNoSpaces(documentPath, m_prompter))
        return std::nullopt;
    const std::string base = TransCheckBase(documentPath);
    const std::string result = base + ".xml";
    // The name is derived, so a file of that name may be the user's own: it is
    // left alone, and counts as the result only when this run wrote it.
    const FileStamp before = FileStamp::of(result);
    if (!m_runner.run(m_paths.transChecker, {documentPath, base}).started) {
        m_prompter.error("Program CHECKER does not launch");
        return std::nullopt;
    }
    const FileStamp after = FileStamp::of(result);
    if (!after.exists || after == before) {
        m_prompter.error("Result File does not exist " + result);
        return std::nullopt;
    }
    return result;
}

namespace {
const std::string kOrderConfigError = "Configuration error of program ORDER";
}

bool ToolCommands::orderPathAccepted(const std::string& documentPath, bool transMode)
{
    if (!CheckSourcePath(documentPath, m_prompter)) {
        if (transMode)
            m_prompter.error(kOrderConfigError);
        return false;
    }
    if (documentPath.size() >= kMaxOrderPath) {
        m_prompter.error("ATTENTION! Length of file directory is too long (>80). Please, decrease it.");
        return false;
    }
    // The ordering writes columns 67-80 of every record: text the user typed
    // there would be lost, so such a file is refused, naming the records.
    std::string text, error;
    if (ReadTextFile(documentPath, text, error)) {
        const std::vector<int> records = RecordsWithTextPastColumn66(SplitRecords(text));
        if (!records.empty()) {
            m_prompter.error(TextPastColumn66Message(records));
            return false;
        }
    }
    return true;
}

std::optional<std::string> ToolCommands::order(const std::string& documentPath, bool transMode)
{
    if (!orderPathAccepted(documentPath, transMode))
        return std::nullopt;
    const std::string result = documentPath + ".ord";
    removeStale(result);
    // A failed start shows as a missing result.
    (void)m_runner.run(m_paths.orderScript, {documentPath});
    if (!exists(result)) {
        m_prompter.error(kOrderConfigError);
        return std::nullopt;
    }
    return result;
}

std::string ToolCommands::x4OutputPath(const std::string& documentPath) const
{
    return m_paths.x4plusDir + fs::path(documentPath).filename().string() + ".htm";
}

ToolCommands::X4View ToolCommands::x4View(const std::string& documentPath)
{
    static const std::string kConfigError = "Error in configuration of program X4PLUS";
    const std::string output = x4OutputPath(documentPath);
    if (documentPath.size() > kMaxX4Path) {
        m_prompter.error("ATTENTION! Length of EXFOR file directory is too long. Please, decrease it.");
        return X4View::Failed;
    }
    removeStale(output);
    if (!m_runner.run(m_paths.x4plusConvert, {documentPath, output}).started) {
        m_prompter.error("Program X4PLUS does not launch");
        return X4View::Failed;
    }
    if (!exists(output)) {
        m_prompter.error(kConfigError);
        return X4View::Failed;
    }
    if (::access((m_paths.x4plusDir + kX4Viewer).c_str(), X_OK) != 0)
        return X4View::PageWritten;
    if (!m_runner.startDetached(m_paths.x4plusView, {output}).started) {
        m_prompter.error(kConfigError);
        return X4View::Failed;
    }
    return X4View::ViewerStarted;
}

std::vector<std::string> OrderResultLines(std::string_view content, bool entryMode)
{
    // Lines as a text box holds them: a final line end adds no empty line.
    if (content.empty())
        return {};
    std::vector<std::string> lines = splitLines(content);
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (!entryMode)
        return lines;
    auto hasTrans = [](const std::string& l) { return l.find("TRANS") != std::string::npos; };
    if (!lines.empty() && hasTrans(lines.front()))
        lines.erase(lines.begin());
    if (!lines.empty() && hasTrans(lines.back()))
        lines.pop_back();
    else if (lines.size() >= 2 && hasTrans(lines[lines.size() - 2]))
        lines.erase(lines.end() - 2);
    return lines;
}

void ApplyOrderResult(TextDocument& doc, const std::vector<std::string>& lines)
{
    std::vector<std::string> normalised;
    normalised.reserve(lines.size());
    for (const auto& l : lines)
        normalised.push_back(NormaliseTo80(l));
    // The result box shows the records without the final line end; the
    // document keeps it (an empty last line), so a save writes it.
    normalised.emplace_back();
    UndoStep step(doc);
    doc.replaceLines(1, doc.lineCount(), normalised);
    doc.setModified(true);
}

} // namespace caldera
