#include "trans/transfile.h"

#include "entry/record.h"
#include "entry/textdocument.h"
#include "entry/textfile.h"
#include "main/documentsave.h"

#include <filesystem>

namespace caldera {

namespace {
constexpr std::size_t kMaxTransLine = 256;
}

std::string EmptyTransPath(const std::string& folder)
{
    return (std::filesystem::path(folder) / "TRANS.000").string();
}

bool SaveTransDocument(TextDocument& doc, const std::string& path, bool keepBackup, std::string& error)
{
    const int line = doc.caretLine();
    const int column = doc.caretColumn();
    bool changed;
    {
        UndoStep step(doc);
        changed = ExpandTabsForSave(doc, kMaxTransLine);
    }
    if (!WriteFileAtomic(path, doc.text(), error, keepBackup ? BackupPathOf(path) : std::string())) {
        if (changed)
            doc.undo();
        RestoreCaret(doc, line, column);
        return false;
    }
    doc.setModified(false);
    RestoreCaret(doc, line, column);
    return true;
}

} // namespace caldera
