/*
 * Keeps the list of open ENTRY documents, with paths stored in absolute, lexically normal form,
 * and refuses two slots for the same file. claim normalises a path and finds the first other slot
 * holding that file; add, rename and indexOf all go through it. remove chooses the next active
 * slot. nextEmptyName proposes the first NewExf name that is neither on disk nor open.
 */
#include "workspace/workspace.h"


#include <filesystem>

namespace caldera {

namespace fs = std::filesystem;

std::string NormalisedPath(const std::string& path)
{
    if (path.empty())
        return path;
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    // If the absolute path cannot be formed, the path as given is normalised instead.
    if (ec)
        p = fs::path(path);
    std::string out = p.lexically_normal().string();
    // A trailing separator is dropped except on a one-character path such as "/".
    if (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

bool SameFile(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    std::error_code ec;
    // equivalent fails when a file does not exist, so the weakly_canonical comparison below also
    // covers paths not yet on disk.
    if (fs::equivalent(a, b, ec) && !ec)
        return true;
    const fs::path ca = fs::weakly_canonical(NormalisedPath(a), ec);
    if (ec)
        return false;
    const fs::path cb = fs::weakly_canonical(NormalisedPath(b), ec);
    return !ec && ca == cb;
}

std::string OpenInAnotherTabMessage(const std::string& path)
{
    return "File " + path + " is open in another tab. Close it there first.";
}

int Workspace::indexOf(const std::string& path) const
{
    return claim(path).heldBy;
}

Workspace::Claim Workspace::claim(const std::string& path, int self) const
{
    Claim c{NormalisedPath(path)};
    for (int k = 0; k < count() && c.heldBy < 0; ++k) {
        // Skipping self lets a slot be renamed to its own path.
        if (k != self && SameFile(m_slots[k].fileName, c.path))
            c.heldBy = k;
    }
    return c;
}

int Workspace::add(OpenDocumentRecord rec)
{
    if (full())
        return -1;
    Claim c = claim(rec.fileName);
    // A path already open gives -1, the same as a full workspace.
    if (c.heldBy >= 0)
        return -1;
    rec.fileName = std::move(c.path);
    m_slots.push_back(std::move(rec));
    return count() - 1;
}

int Workspace::remove(int k)
{
    if (k < 0 || k >= count())
        return m_active;
    m_slots.erase(m_slots.begin() + k);
    if (m_slots.empty())
        m_active = -1;
    else
        m_active = k < count() ? k : count() - 1;
    return m_active;
}

bool Workspace::rename(int k, const std::string& path, DocState state)
{
    if (k < 0 || k >= count())
        return false;
    Claim c = claim(path, k);
    if (c.heldBy >= 0)
        return false;
    m_slots[k].fileName = std::move(c.path);
    m_slots[k].state = state;
    return true;
}

std::string Workspace::nextEmptyName(const std::string& folder)
{
    for (int n = m_emptyCounter;; ++n) {
        // At least two digits; RightJustify would cut 100 to "00".
        const std::string digits = (n < 10 ? "0" : "") + std::to_string(n);
        const std::string path = NormalisedPath((fs::path(folder) / ("NewExf" + digits)).string());
        std::error_code ec;
        // A dangling link counts as taken too: writing there would follow it.
        const bool onDisk = fs::exists(fs::symlink_status(path, ec));
        if (!onDisk && indexOf(path) < 0) {
            // Only the proposal is recorded; m_emptyCounter is not advanced here.
            m_proposedEmpty = n;
            return path;
        }
    }
}

std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

std::string FolderOf(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

} // namespace caldera
