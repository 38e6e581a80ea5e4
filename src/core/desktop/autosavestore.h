#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// One autosaved document: where it came from and where its copy lies.
struct AutosaveEntry {
    std::string original; // full path of the document, empty for one never saved
    int state = 0;        // the document's state (new, named, made by a creator)
    std::string copy;     // path of the autosaved text
    bool trans = false;   // the TRANS document (else an ENTRY document)
};

// The autosave copies of one run of the program in the user's data folder. A
// marker names the running process; a clean close removes the copies and the
// marker, so copies whose process is gone were left by an abnormal end.
class AutosaveStore {
public:
    explicit AutosaveStore(std::string folder);

    [[nodiscard]] const std::string& folder() const { return m_folder; }
    // Creates the folder and this run's marker. Copies of unsaved work go
    // only into a folder that is no link, belongs to the user and that nobody
    // else may write (nor any folder above it, but for sticky ones such as
    // /tmp); otherwise error says why and nothing is written.
    [[nodiscard]] bool begin(std::string& error);
    // Writes the copy of document `key` (atomically, never through a link)
    // with its origin.
    [[nodiscard]] bool save(int key, const std::string& original, int state, std::string_view bytes,
                            std::string& error, bool trans = false);
    void remove(int key);
    // Clean close: every copy of this run and the marker.
    void end();

    // Copies of runs that ended abnormally, oldest run first.
    [[nodiscard]] std::vector<AutosaveEntry> orphans() const;
    // Removes the copies and markers of those runs.
    void discardOrphans() const;
    // Removes one copy that was restored or declined.
    void discard(const AutosaveEntry& entry) const;
    // Removes the markers (and leftovers) of dead runs that hold no copy any
    // more; a run whose copy could not be restored stays for the next start.
    void dropFinishedRuns() const;

    // The autosave folder: $CALDERA_DATA_DIR, else $XDG_DATA_HOME/caldera, else
    // ~/.local/share/caldera; then "autosave/".
    [[nodiscard]] static std::string DefaultFolder();

private:
    [[nodiscard]] std::string prefix() const;
    [[nodiscard]] std::vector<std::string> deadRuns() const;

    std::string m_folder;
    std::string m_run; // "<pid>.<start time>"
};

} // namespace caldera
