#pragma once

#include "config/settings.h"

#include <string>
#include <vector>

namespace caldera {

// Puts path at position 1 of a reopen list (most recent first), keeps at most
// kMaxReopenFiles entries and removes later copies of any entry (exact,
// case-sensitive comparison).
void AddToReopenList(std::vector<std::string>& list, const std::string& path);

// The entry reopen list, when an entry document closes.
void AddToReopenList(Settings& s, const std::string& path);
// The TRANS reopen list, when the TRANS document closes.
void AddToTransReopenList(Settings& s, const std::string& path);

// Removes the entry at a 1-based position of the reopen list of the current mode
// (entry list in ENTRY mode, TRANS list otherwise). Positions outside the list
// change nothing.
void RemoveFromReopenList(Settings& s, int position);
void RemoveFromReopenList(std::vector<std::string>& list, int position);

} // namespace caldera
