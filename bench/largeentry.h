#pragma once

#include "entry/textfile.h"

#include <string>

namespace caldera::bench {

// The large benchmark entry (23327.x4, 38,299 records), read once; empty when
// it cannot be read.
inline const std::string& LargeEntry()
{
    static const std::string text = [] {
        std::string t, error;
        if (!ReadTextFile(std::string(CALDERA_EXFOR_DIR) + "/large/23327.x4", t, error))
            t.clear();
        return t;
    }();
    return text;
}

} // namespace caldera::bench
