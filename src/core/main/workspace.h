#pragma once

#include "main/openflrec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace caldera {

inline constexpr int kMaxOpenDocuments = 50;
// Open and Reopen refuse once this many documents are open.
inline constexpr int kOpenRefusedAt = 49;

// The table of open ENTRY documents: slots used from the first upward without
// gaps, slot k belongs to tab k. Holds paths and states only; the window keeps
// the editors in the same order.
class Workspace {
public:
    [[nodiscard]] int count() const { return static_cast<int>(m_slots.size()); }
    [[nodiscard]] bool full() const { return count() >= kMaxOpenDocuments; }
    [[nodiscard]] bool openRefused() const { return count() >= kOpenRefusedAt; }
    [[nodiscard]] const TOpenFlRec& slot(int k) const { return m_slots.at(k); }
    [[nodiscard]] const std::vector<TOpenFlRec>& records() const { return m_slots; }

    // Index of the slot holding exactly this path, -1 when none.
    [[nodiscard]] int indexOf(const std::string& path) const;

    // Appends a slot; returns its index, -1 when the table is full.
    int add(TOpenFlRec rec);
    // Removes slot k; later slots move down by one. Returns the index that
    // becomes active: the same position, or the new last slot, -1 when empty.
    int remove(int k);
    void rename(int k, const std::string& path, DocState state = DocState::Named);

    [[nodiscard]] int active() const { return m_active; }
    void setActive(int k) { m_active = (k >= 0 && k < count()) ? k : -1; }

    // Path of the next "Empty file" in folder: NewExf00, NewExf01, ...
    [[nodiscard]] std::string nextEmptyName(const std::string& folder) const;
    void emptyCreated() { ++m_emptyCounter; }

private:
    std::vector<TOpenFlRec> m_slots;
    int m_active = -1;
    std::uint8_t m_emptyCounter = 0;
};

// The file name of a path without its folder.
[[nodiscard]] std::string FileNameOf(const std::string& path);
// The folder of a path, without trailing separator.
[[nodiscard]] std::string FolderOf(const std::string& path);

} // namespace caldera
