#pragma once

#include "tools/codedictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace caldera::test {

// The dictionaries of the DANIEL backup, read once for the tools tests.
inline const MemoryCodeDictionary& BackupDictionary()
{
    static const MemoryCodeDictionary dict = [] {
        MemoryCodeDictionary d;
        std::string error;
        EXPECT_TRUE(LoadDanielBackup(std::string(CALDERA_EXFOR_DIR) + "/dan_back_new.9129", d, error)) << error;
        return d;
    }();
    return dict;
}

} // namespace caldera::test
