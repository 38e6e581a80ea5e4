#include "config/inifile.h"

#include <gtest/gtest.h>

#include <clocale>

using caldera::IniFile;

TEST(IniFile, ReadsNamesWithoutRegardToCaseAndKeepsBlanksInKeys)
{
    const IniFile ini("[catalog]\r\nLast Open Catalog = /home/x/ \r\n; comment\r\n[Files]\nOpen file quantaty=2\n");
    EXPECT_EQ(ini.readString("Catalog", "last open catalog", "d"), "/home/x/");
    EXPECT_EQ(ini.readInt("FILES", "Open file quantaty", 0), 2);
    EXPECT_EQ(ini.readString("Files", "Missing", "dflt"), "dflt");
    EXPECT_FALSE(ini.has("Catalog", "Open file quantaty"));
}

TEST(IniFile, ValuesThatDoNotParseTakeTheDefault)
{
    const IniFile ini("[S]\nI1=12x\nI2=-7\nI3=\nB1=2\nB2=no\nR1=0,5\nR2=1e-3\nR3=abc\nR4=+42\n");
    EXPECT_EQ(ini.readInt("S", "I1", 5), 5);
    EXPECT_EQ(ini.readInt("S", "I2", 5), -7);
    EXPECT_EQ(ini.readInt("S", "I3", 5), 5);
    EXPECT_TRUE(ini.readBool("S", "B1", false));  // any non-zero integer is true
    EXPECT_FALSE(ini.readBool("S", "B2", false));
    EXPECT_DOUBLE_EQ(ini.readReal("S", "R1", 9.5), 9.5);  // "," is never a decimal separator
    EXPECT_DOUBLE_EQ(ini.readReal("S", "R2", 9.5), 0.001);
    EXPECT_DOUBLE_EQ(ini.readReal("S", "R3", 9.5), 9.5);
    EXPECT_DOUBLE_EQ(ini.readReal("S", "R4", 9.5), 42);
}

TEST(IniFile, RealsAreWrittenShortWithAPointWhateverTheLocale)
{
    // A locale with a decimal comma must not change the file (skipped quietly
    // when the machine lacks it: the formatting does not consult it anyway).
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{999, "999"}, Case{0.1, "0.1"}, Case{0.01, "0.01"}, Case{1e-20, "1e-20"},
                          Case{123456.789, "123456.789"}, Case{-2.5, "-2.5"}})
        EXPECT_EQ(IniFile::FormatReal(c.value), c.text);
    std::setlocale(LC_ALL, "C");
}

TEST(IniFile, WritingKeepsOtherLinesAndAddsKeysToTheirSection)
{
    IniFile ini("; mine\n[A]\nx=1\n\n[B]\ny=2\n");
    ini.writeInt("a", "X", 5);          // existing key: its spelling stays
    ini.writeString("A", "New Key", "v w");
    ini.writeBool("C", "Flag", true);   // new section at the end
    EXPECT_EQ(ini.text(), "; mine\n[A]\nx=5\nNew Key=v w\n\n[B]\ny=2\n\n[C]\nFlag=1\n");
    const IniFile again(ini.text());
    EXPECT_EQ(again.readString("A", "new key", ""), "v w");
    EXPECT_TRUE(again.readBool("c", "flag", false));
}
