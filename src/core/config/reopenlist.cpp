#include "config/reopenlist.h"

#include <unordered_set>

namespace caldera {

void AddToReopenList(std::vector<std::string>& list, const std::string& path)
{
    list.insert(list.begin(), path);
    // Keep the first copy of each path; the list is short, but a set keeps the
    // pass linear whatever a hand-edited file holds.
    std::unordered_set<std::string> seen;
    std::vector<std::string> kept;
    kept.reserve(list.size());
    for (auto& p : list) {
        if (seen.insert(p).second)
            kept.push_back(std::move(p));
    }
    if (kept.size() > static_cast<size_t>(kMaxReopenFiles))
        kept.resize(static_cast<size_t>(kMaxReopenFiles));
    list = std::move(kept);
}

void AddToReopenList(Settings& s, const std::string& path)
{
    AddToReopenList(s.reopenFiles, path);
}

void AddToTransReopenList(Settings& s, const std::string& path)
{
    AddToReopenList(s.reopenTrans, path);
}

void RemoveFromReopenList(std::vector<std::string>& list, int position)
{
    if (position < 1 || position > static_cast<int>(list.size()))
        return;
    list.erase(list.begin() + (position - 1));
}

void RemoveFromReopenList(Settings& s, int position)
{
    RemoveFromReopenList(s.entryRegim ? s.reopenFiles : s.reopenTrans, position);
}

} // namespace caldera
