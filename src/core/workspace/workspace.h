#pragma once

#include "workspace/opendocumentrecord.h"

#include <algorithm>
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
    [[nodiscard]] const OpenDocumentRecord& slot(int k) const { return m_slots.at(k); }
    [[nodiscard]] const std::vector<OpenDocumentRecord>& records() const { return m_slots; }

    // Index of the slot holding this file (under any spelling of its path, or
    // through a link), -1 when none.
    [[nodiscard]] int indexOf(const std::string& path) const;

    // Binding a path to a document: the path in the form slots keep, and the
    // slot other than `self` that already holds the file (-1 when none). Every
    // way a document gets a path (open, new, save under a name) asks this
    // first and refuses a path that is held.
    struct Claim {
        std::string path;
        int heldBy = -1;
    };
    [[nodiscard]] Claim claim(const std::string& path, int self = -1) const;

    // Appends a slot for a path nobody holds; returns its index, -1 when the
    // table is full or the file is open already.
    int add(OpenDocumentRecord rec);
    // Removes slot k; later slots move down by one. Returns the index that
    // becomes active: the same position, or the new last slot, -1 when empty.
    int remove(int k);
    // Binds slot k to another path; false when another slot holds it.
    bool rename(int k, const std::string& path, DocState state = DocState::Named);

    [[nodiscard]] int active() const { return m_active; }
    void setActive(int k) { m_active = (k >= 0 && k < count()) ? k : -1; }

    // Path of the next "Empty file" in folder: NewExf00, NewExf01, ... from
    // the counter on, skipping names that are on disk or open, so an empty file
    // never replaces one. Past 99 the number just grows (NewExf100).
    [[nodiscard]] std::string nextEmptyName(const std::string& folder);
    // The name last proposed was created: the counter moves past it.
    void emptyCreated() { m_emptyCounter = std::max(m_emptyCounter, m_proposedEmpty) + 1; }

private:
    std::vector<OpenDocumentRecord> m_slots;
    int m_active = -1;
    int m_emptyCounter = 0;
    int m_proposedEmpty = 0;
};

// Absolute and without "." and ".." steps; links are kept, so the tab shows
// the name the user chose.
[[nodiscard]] std::string NormalisedPath(const std::string& path);
// Whether two paths name one file: the same path once links are resolved, or
// one existing file reached two ways.
[[nodiscard]] bool SameFile(const std::string& a, const std::string& b);
// The refusal for a path that another tab holds.
[[nodiscard]] std::string OpenInAnotherTabMessage(const std::string& path);

// The file name of a path without its folder.
[[nodiscard]] std::string FileNameOf(const std::string& path);
// The folder of a path, without trailing separator.
[[nodiscard]] std::string FolderOf(const std::string& path);

} // namespace caldera
