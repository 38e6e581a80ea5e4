#pragma once

#include "entry/memorydocument.h"
#include "entry/textfile.h"

#include <gtest/gtest.h>

#include <string>

namespace caldera::test {

// The text of a sample entry of ../shared/exfor/entries.
inline std::string SampleEntry(const std::string& name)
{
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(std::string(CALDERA_EXFOR_DIR) + "/entries/" + name, text, error)) << error;
    return text;
}

} // namespace caldera::test
