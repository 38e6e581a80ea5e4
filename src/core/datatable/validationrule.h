#pragma once

#include <array>
#include <cstdint>

namespace caldera {

// What a column's heading says its values are.
enum ColumnKind : std::int32_t {
    kKindNone = 0,
    kKindEnergy = 1,      // v > 0
    kKindUncertainty = 2, // |v| > 0
    kKindAngle = 3,       // 0 <= |v| <= 180
    kKindLevelEnergy = -1 // v >= 0
};

// Limits a column's values must keep. The limits are doubles like the values
// they are compared with, so a limit of 0.1 admits 0.1 itself.
struct ValidationRule {
    bool minCheck = false;
    bool includeMin = false;
    double minValue = 0.0001;
    bool maxCheck = false;
    bool includeMax = false;
    double maxValue = 10000.0;
    bool absolute = false;

    friend bool operator==(const ValidationRule&, const ValidationRule&) = default;
};

// The validation state a table carries: kinds and rules per column (index 0
// is column 1) and whether the user set the rules.
struct TableValidation {
    std::array<std::int32_t, 18> columnKind{};
    std::array<ValidationRule, 18> rules{};
    bool rulesSetByUser = false;
};

} // namespace caldera
