#pragma once

#include "entry/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace caldera::test {

// A whole file as bytes; a failed read fails the test.
inline std::string readFile(const std::filesystem::path& p)
{
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(p.string(), text, error)) << error;
    return text;
}

// Lines of a text without their LF (a CR before it stays).
inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        out.push_back(l);
    return out;
}

} // namespace caldera::test
