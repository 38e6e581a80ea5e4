#include "trans/transfile.h"

#include "workspace/documentsave.h"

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
    // No END records are completed, so the keyword lookup is not asked.
    return SaveDocument(doc, {path, false, keepBackup, kMaxTransLine}, BibKeywordLookup(), error);
}

} // namespace caldera
