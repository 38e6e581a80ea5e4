/*
 * Implements the open-document table: paths and states kept in tab order, the active index, and a
 * counter that numbers new empty files. Removing a slot recomputes the active index so it still
 * names a slot.
 */
#include "main/workspace.h"

#include "entry/record.h"

#include <filesystem>

namespace caldera {

int Workspace::indexOf(const std::string& path) const
{
    for (int k = 0; k < count(); ++k) {
        // The comparison is exact string equality, so the same file written another way is not
        // matched.
        if (m_slots[k].fileName == path)
            return k;
    }
    return -1;
}

int Workspace::add(TOpenFlRec rec)
{
    if (full())
        return -1;
    m_slots.push_back(std::move(rec));
    return count() - 1;
}

int Workspace::remove(int k)
{
    // An out-of-range index changes nothing and returns the current active slot.
    if (k < 0 || k >= count())
        return m_active;
    m_slots.erase(m_slots.begin() + k);
    if (m_slots.empty())
        m_active = -1;
    else
        m_active = k < count() ? k : count() - 1;
    return m_active;
}

void Workspace::rename(int k, const std::string& path, DocState state)
{
    if (k < 0 || k >= count())
        return;
    m_slots[k].fileName = path;
    m_slots[k].state = state;
}

std::string Workspace::nextEmptyName(const std::string& folder) const
{
    // The counter changes only through emptyCreated, so repeated calls give the same name until
    // then.
    const std::string name = "NewExf" + RightJustify(std::to_string(m_emptyCounter), 2, '0');
    return (std::filesystem::path(folder) / name).string();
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
