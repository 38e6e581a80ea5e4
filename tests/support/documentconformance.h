/*
 * Runs one fixed set of checks against any TextDocument that a DocumentMaker produces. The checks
 * cover caret and selection clamping, how setText picks the line ending, which out-of-range edits
 * are ignored and which are clipped, and how UndoStep groups edits. run calls the four groups in
 * turn and returns every mismatch as a line of text, and joinedFailures turns that list into one
 * message. Each case asks the maker for a fresh document, so no check depends on another's edits.
 */
#pragma once

// What every text document must do alike, whether it lives in memory or in the
// editor: run by a GoogleTest over MemoryDocument and by a Qt Test over the
// editor's document. The body reports differences as text, so either framework
// can fail on them.
#include "entry/textdocument.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace caldera::test {

// Makes a document holding `text`, unmodified and with nothing to undo. The
// maker owns it for the rest of the run.
using DocumentMaker = std::function<TextDocument&(std::string_view text)>;

class ConformanceRun {
public:
    // The maker is kept for the whole run and is called once per case.
    explicit ConformanceRun(DocumentMaker make) : m_make(std::move(make)) {}

    std::vector<std::string> run()
    {
        caretBeyondTheText();
        setTextTakesItsLineEnding();
        outOfRangeEditsChangeNothing();
        undoStepsGroupEdits();
        return m_failures;
    }

private:
    // Records a failure only when the values differ. Both values must be streamable, and booleans
    // print as 0 and 1.
    template <typename A, typename B>
    void same(const char* what, const A& got, const B& want)
    {
        if (got == want)
            return;
        std::ostringstream s;
        s << what << ": got [" << got << "], want [" << want << "]";
        m_failures.push_back(s.str());
    }

    void caretBeyondTheText()
    {
        TextDocument& d = m_make("ABC\nDE");
        // Columns are one-based and the caret may stand after the last character, so the end of
        // "ABC" is column 4.
        d.setCaret(1, 100); // past the end of the line: at its end
        same("caret past line end, line", d.caretLine(), 1);
        same("caret past line end, column", d.caretColumn(), 4);
        d.setCaret(9, 2); // past the last line: on it
        same("caret past last line, line", d.caretLine(), 2);
        same("caret past last line, column", d.caretColumn(), 2);
        // Positions of zero clamp up to the first line and column.
        d.setCaret(0, 0);
        same("caret before the text", std::to_string(d.caretLine()) + ":" + std::to_string(d.caretColumn()), "1:1");
        // Selecting from column 2 to past the end takes B and C, and the caret lands at the
        // selection's end, column 4.
        d.setSelection(1, 2, 1, 100);
        same("selection past line end", d.selectedText(), "BC");
        same("selection past line end, caret", d.caretColumn(), 4);
        d.collapseSelection();
        same("collapsed selection", d.hasSelection(), false);
    }

    void setTextTakesItsLineEnding()
    {
        // before always uses the other line ending, or an LF first, so the checks show that
        // setText replaces the ending instead of keeping it. The empty text counts as one empty
        // line and takes CR LF.
        const struct {
            const char* before;
            const char* text;
            LineEnding ending;
            int lines;
            const char* after;
        } cases[] = {
            {"X\r\nY", "A\nB\n", LineEnding::Lf, 3, "A\nB\n"},
            {"X\nY", "A\r\nB", LineEnding::CrLf, 2, "A\r\nB"},
            {"X\nY", "A\nB\r\nC", LineEnding::Lf, 3, "A\nB\nC"}, // the first line end rules
            {"X\nY", "", LineEnding::CrLf, 1, ""},
        };
        for (const auto& c : cases) {
            TextDocument& d = m_make(c.before);
            d.setText(c.text);
            const std::string name = std::string("setText ") + escaped(c.text);
            // Line endings are compared as names, so a mismatch prints readably.
            same((name + ", line ending").c_str(), d.lineEnding() == LineEnding::Lf ? "LF" : "CR LF",
                 c.ending == LineEnding::Lf ? "LF" : "CR LF");
            same((name + ", lines").c_str(), d.lineCount(), c.lines);
            same((name + ", text").c_str(), escaped(d.text()), escaped(c.after));
            // The expected first line is the first character of after, which holds because every
            // case's first line is one letter or empty.
            same((name + ", first line").c_str(), d.line(1), std::string_view(c.after).substr(0, 1));
        }
    }

    void outOfRangeEditsChangeNothing()
    {
        // These edits start outside the text or change nothing, so the document must stay
        // unmodified with no undo step recorded. The comma operator makes the last case read both
        // out-of-range lines, and reading must change nothing.
        const struct {
            const char* name;
            std::function<void(TextDocument&)> edit;
            const char* after;
        } cases[] = {
            {"replace past the end", [](TextDocument& d) { d.replaceLines(5, 1, {"X"}); }, "A\nB"},
            {"replace before line 1", [](TextDocument& d) { d.replaceLines(0, 1, {"X"}); }, "A\nB"},
            {"delete past the end", [](TextDocument& d) { d.deleteLines(7, 1); }, "A\nB"},
            {"delete nothing", [](TextDocument& d) { d.deleteLines(1, 0); }, "A\nB"},
            {"line out of range", [](TextDocument& d) { (void)d.line(0), (void)d.line(3); }, "A\nB"},
        };
        for (const auto& c : cases) {
            TextDocument& d = m_make("A\nB");
            c.edit(d);
            same(c.name, escaped(d.text()), escaped(c.after));
            same((std::string(c.name) + ", modified").c_str(), d.isModified(), false);
            same((std::string(c.name) + ", undo").c_str(), d.undo(), false);
        }
        const struct {
            const char* name;
            std::function<void(TextDocument&)> edit;
            const char* after;
        } clipped[] = {
            {"replace running past the end", [](TextDocument& d) { d.replaceLines(2, 9, {"X"}); }, "A\nX"},
            {"replace just after the end", [](TextDocument& d) { d.replaceLines(3, 0, {"C"}); }, "A\nB\nC"},
            {"insert past the end", [](TextDocument& d) { d.insertLines(99, {"C"}); }, "A\nB\nC"},
            {"insert before line 1", [](TextDocument& d) { d.insertLines(-4, {"C"}); }, "C\nA\nB"},
            {"delete running past the end", [](TextDocument& d) { d.deleteLines(2, 5); }, "A"},
            {"delete everything", [](TextDocument& d) { d.deleteLines(1, 2); }, ""},
        };
        for (const auto& c : clipped) {
            TextDocument& d = m_make("A\nB");
            c.edit(d);
            same(c.name, escaped(d.text()), escaped(c.after));
            // The expected line count is one more than the newlines in after, so an empty text
            // counts as one line.
            same((std::string(c.name) + ", lines").c_str(), d.lineCount(), 1 + static_cast<int>(std::count(c.after, c.after + std::strlen(c.after), '\n')));
        }
    }

    void undoStepsGroupEdits()
    {
        TextDocument& d = m_make("A\nB\nC");
        {
            // Steps nest: the inner step joins the outer one, so every edit inside the outer
            // braces undoes as one step.
            UndoStep outer(d);
            d.replaceLine(1, "X");
            {
                UndoStep inner(d);
                d.deleteLines(2, 1);
            }
            d.insertLines(1, {"Z"});
        }
        // An edit outside any step is a step of its own.
        d.replaceLine(1, "Q");
        same("two steps", escaped(d.text()), escaped("Q\nX\nC"));
        same("undo the last step", d.undo(), true);
        same("after one undo", escaped(d.text()), escaped("Z\nX\nC"));
        same("undo the nested step", d.undo(), true);
        same("after two undos", escaped(d.text()), escaped("A\nB\nC"));
        // Undoing back to the text the maker gave clears the modified flag, and redoing sets it
        // again.
        same("back at the saved text, modified", d.isModified(), false);
        same("nothing more to undo", d.undo(), false);
        same("redo the nested step", d.redo(), true);
        same("after redo", escaped(d.text()), escaped("Z\nX\nC"));
        same("after redo, modified", d.isModified(), true);

        // An edit after undo drops what could be redone.
        d.undo();
        // The preceding undo returned to A,B,C, so this edit replaces B with Y and drops the redo.
        d.replaceLine(2, "Y");
        same("redo after a new edit", d.redo(), false);
        same("text after the new edit", escaped(d.text()), escaped("A\nY\nC"));

        // A step without edits leaves nothing to undo.
        TextDocument& e = m_make("A");
        {
            // A step that records no edit must leave no empty step behind.
            UndoStep empty(e);
        }
        same("empty step", e.undo(), false);
    }

    // Shows CR and LF as \r and \n, so failure messages stay on one line and line endings are
    // visible.
    static std::string escaped(std::string_view s)
    {
        std::string out;
        for (char c : s)
            out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
        return out;
    }

    DocumentMaker m_make;
    std::vector<std::string> m_failures;
};

// One line per failure, each ending in a newline; empty when nothing failed.
inline std::string joinedFailures(const std::vector<std::string>& failures)
{
    std::string out;
    for (const auto& f : failures)
        out += f + "\n";
    return out;
}

} // namespace caldera::test
