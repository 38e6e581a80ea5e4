#pragma once

#include "config/programpaths.h"
#include "entry/prompter.h"
#include "tools/processrunner.h"

#include <optional>
#include <string>
#include <vector>

namespace caldera {

class TextDocument;

// The outside-program commands after their save question: path checks, start
// through the runner, and the result file to show. Every failure is an error
// through the prompter and yields nothing; the document is never touched here.
// A result file left by an earlier run never passes for a new one: the result
// files we name ourselves (path + ".err", ".ord") are removed before the
// program starts; the TRANS checker's result, whose name the program derives,
// is only accepted when the run wrote it and never removed beforehand.
class ToolCommands {
public:
    ToolCommands(const ProgramPaths& paths, Prompter& prompter, ProcessRunner& runner)
        : m_paths(paths), m_prompter(prompter), m_runner(runner)
    {
    }

    // The checker on a saved document: path + ".err".
    [[nodiscard]] std::optional<std::string> check(const std::string& documentPath);
    // The TRANS checker: base + ".xml" (base: TransCheckBase of the path).
    [[nodiscard]] std::optional<std::string> transCheck(const std::string& documentPath);
    // The ordering program: path + ".ord". In TRANS mode a failed path check also
    // reports the configuration error.
    [[nodiscard]] std::optional<std::string> order(const std::string& documentPath, bool transMode);
    // The checks by which Order refuses a path, each reporting its error: run
    // them before anything that must not happen for a refused Order.
    [[nodiscard]] bool orderPathAccepted(const std::string& documentPath, bool transMode);
    // Converts to the X4PLUS folder + file name + ".htm" and waits for the
    // converter. When the X4PLUS viewer is installed in its folder, its script
    // is started on the page without waiting: a viewer's result is the window
    // it shows. Without it the page is the caller's to show.
    enum class X4View { Failed, ViewerStarted, PageWritten };
    X4View x4View(const std::string& documentPath);

    [[nodiscard]] std::string x4OutputPath(const std::string& documentPath) const;

private:
    const ProgramPaths& m_paths;
    Prompter& m_prompter;
    ProcessRunner& m_runner;
};

// The ordering result as the result dialog shows it: its lines; in ENTRY mode
// without the TRANS label in front and without the closing label at the end
// (the last line, or the one before it when the last is not a label).
[[nodiscard]] std::vector<std::string> OrderResultLines(std::string_view content, bool entryMode);

// "Save" of the result dialog: the whole text replaced by the lines, each
// normalised to 80 columns, as one undo step; the document becomes modified.
// The text ends with a line end, as the ordered file does.
void ApplyOrderResult(TextDocument& doc, const std::vector<std::string>& lines);

} // namespace caldera
