#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// One keyword box of the pattern dialogs.
struct KeywordChoice {
    const char* keyword;
    bool obligatory; // checked at start; unchecking warns
};

// The boxes of SUBENT 001 and of a data subentry, in the order their keywords
// are written.
[[nodiscard]] const std::vector<KeywordChoice>& FirstSubentChoices();
[[nodiscard]] const std::vector<KeywordChoice>& DataSubentChoices();

inline constexpr int kMaxSectionColumns = 18;
inline constexpr int kMaxSkeletonRows = 50;
inline constexpr int kMaxSubentryNumber = 999;

// A COMMON or DATA section choice: inactive gives NOCOMMON/NODATA.
struct SectionChoice {
    bool active = false;
    int columns = 1; // 1..18
    int rows = 1;    // DATA only, 1..50
};

// What the boxes of one subentry chose.
struct SubentChoice {
    std::vector<std::string> keywords; // checked keywords in table order
    SectionChoice common;
    SectionChoice data;
};

// The checked keywords of a table, given one flag per box.
[[nodiscard]] std::vector<std::string> CheckedKeywords(const std::vector<KeywordChoice>& table,
                                                       const std::vector<bool>& checked);

// COMMON n + 3*ceil(n/6) empty lines + ENDCOMMON, or NOCOMMON.
[[nodiscard]] std::vector<std::string> CommonSkeleton(const SectionChoice& common);
// DATA c r + ceil(c/6)*(r+2) empty lines + ENDDATA, or NODATA.
[[nodiscard]] std::vector<std::string> DataSkeleton(const SectionChoice& data);

// SUBENT 001 with its keyword heads, HISTORY (C), COMMON block.
[[nodiscard]] std::vector<std::string> FirstSubentSkeleton(std::string_view entryNumber, const SubentChoice& choice);
// A data subentry numbered `number` with its keyword heads, COMMON and DATA blocks.
[[nodiscard]] std::vector<std::string> DataSubentSkeleton(std::string_view entryNumber, int number,
                                                          const SubentChoice& choice);
// The whole entry: ENTRY, SUBENT 001, subentries 2..count with the same choice,
// ENDENTRY.
[[nodiscard]] std::vector<std::string> EntrySkeleton(std::string_view entryNumber, const SubentChoice& first,
                                                     int subentryCount, const SubentChoice& data);

// The number of subentries typed: an integer in 2..999, nothing otherwise.
[[nodiscard]] std::optional<int> SubentryCount(std::string_view text);
inline constexpr const char* kSubentryCountError = "Error in Number of SUBENTRIES value";
// A subentry number typed: an integer in 1..999 (a larger one would not fit
// the three digits of the subaccession number).
[[nodiscard]] std::optional<int> SubentNumberOf(std::string_view text);
inline constexpr const char* kSubentNumberError = "Error in SUBENT Number value: ";

// The text of a new document: the records joined by CR LF, with a final line end.
[[nodiscard]] std::string NewDocumentText(const std::vector<std::string>& records);

} // namespace caldera
