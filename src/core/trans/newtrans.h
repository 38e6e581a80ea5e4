#pragma once

#include "entry/textdocument.h"
#include "entry/transname.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class Prompter;

// One line of the "Selected Entries" list.
struct TransEntryFile {
    std::string path;
    bool checked = true;
};

// What the "New Exchange File" dialog holds: the file name parts, the TRANS
// folder and the entry files. The dialog binds its controls to it.
struct NewTransForm {
    std::string folder;
    int prefix = 0;            // index into kTransPrefixes
    int areaIndex = 0;         // index into CentreAreas()
    std::string number = "000";
    std::vector<TransEntryFile> entries;

    // The open ENTRY documents, unchecked.
    void addOpenDocuments(const std::vector<std::string>& paths);
    // "Add Entries": files already in the list are reported, the others added
    // checked.
    void addChosen(const std::vector<std::string>& paths, Prompter& prompter);
    void checkAll(bool checked);

    // Area character and number ("3001"); empty when the number is no integer.
    [[nodiscard]] std::string identifier() const;
    // Prefix + "." + identifier, joined to the TRANS folder.
    [[nodiscard]] std::string path() const;
    [[nodiscard]] std::vector<std::string> checkedPaths() const;

    // The OK checks: a number of 0 or no number refuses; each checked file
    // whose name does not start with the area character is asked about (No
    // unchecks it); no checked file left refuses. True when OK may close.
    [[nodiscard]] bool accept(Prompter& prompter);
};

// Records of a file's text: a final line end does not start another record.
[[nodiscard]] std::vector<std::string> TextRecords(std::string_view text, LineEnding* ending = nullptr);

// The text of a new TRANS file: the TRANS record, the records of each entry
// file in order, ENDTRANS. Every file is read before anything is written; a
// file that cannot be read asks "Loading error of ... Continue?" (Yes leaves
// it out, No gives nothing). Line ends follow the first file read.
[[nodiscard]] std::optional<std::string> BuildNewTransText(std::string_view identifier,
                                                           const std::vector<std::string>& paths,
                                                           Prompter& prompter);

// The whole new-TRANS write: "File ... exists. Replace it?" (No stops), the
// text built as above, then one atomic write. False when nothing was written.
[[nodiscard]] bool WriteNewTrans(const std::string& path, std::string_view identifier,
                                 const std::vector<std::string>& paths, Prompter& prompter);

} // namespace caldera
