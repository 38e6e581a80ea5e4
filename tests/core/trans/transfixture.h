/*
 * Gives each TRANS test its own empty temporary folder, named from the process id and the test
 * name. SetUp creates the folder and TearDown removes it with everything in it. Tests put files
 * there with copy or write and use the returned path strings, while m_prompter records the texts
 * shown and hands out scripted answers.
 */
#pragma once

#include "samplefiles.h"
#include "entry/textfile.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace caldera::test {

inline const std::filesystem::path kExfor = CALDERA_EXFOR_DIR;

// A fresh folder per test for TRANS files and their entries.
class TransFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep concurrent runs, and the tests of one run, from
        // sharing a folder.
        m_dir = std::filesystem::temp_directory_path()
            / ("caldera-trans-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears anything left by an earlier run that did not reach TearDown.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // A sample file copied into the folder.
    std::string copy(const std::filesystem::path& from, const std::string& name = {})
    {
        // An empty name keeps the source's file name, and an existing file of that name is
        // replaced.
        const auto to = m_dir / (name.empty() ? from.filename().string() : name);
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
        return to.string();
    }
    std::string write(const std::string& name, const std::string& text)
    {
        const auto p = m_dir / name;
        // Binary mode writes the text byte for byte, so tests control line endings exactly.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    std::filesystem::path m_dir;
    ScriptedPrompter m_prompter;
};

} // namespace caldera::test
