#pragma once

#include "chart/digitisation.h"
#include "chart/figurecalibration.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// A digitised figure as it is kept beside its entry: the picture's file name
// (in the same folder) and size, its calibration, the digitised sets and the
// check's tolerance.
struct FigureRecord {
    std::string imageName;
    int imageWidth = 0;
    int imageHeight = 0;
    std::optional<CalibrationInput> calibration;
    std::vector<DigitisedSet> sets;
    double tolerancePercent = 1.0;
};

// The two files kept beside an entry file: the JSON description and the copy
// of the picture.
struct FigurePaths {
    std::string json;
    std::string image;
};
[[nodiscard]] FigurePaths FigurePathsFor(const std::string& entryPath);

[[nodiscard]] std::string WriteFigureJson(const FigureRecord& figure);
// False with the reason in `error` for text that is no figure description.
[[nodiscard]] bool ReadFigureJson(std::string_view text, FigureRecord& figure, std::string& error);

// The description written atomically; the picture copy is the caller's.
[[nodiscard]] bool SaveFigureFile(const std::string& path, const FigureRecord& figure, std::string& error);
// False with an error naming the file when it cannot be read or is no description.
[[nodiscard]] bool LoadFigureFile(const std::string& path, FigureRecord& figure, std::string& error);

} // namespace caldera
