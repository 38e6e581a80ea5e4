/*
 * Tests the TITLE/COMMENT input frame, the author-block helpers, Cyrillic transliteration,
 * entry-number checks and the generic composer table, each through free functions or small value
 * types. A ScriptedPrompter collects every message text, so the tests can check what the user
 * would have been told. The TITLE test depends on call order: okAllowed is tried before and after
 * the comment and format fields are set, and keywords() is read again after noTitle is cleared.
 */
#include "keywords/composertable.h"
#include "keywords/entrynumberinput.h"
#include "keywords/titleinput.h"
#include "keywords/transliteration.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;
using test::ScriptedPrompter;

TEST(TitleInput, OkLooksAtTheVisibleFrameOnly)
{
    ScriptedPrompter p;
    TitleInput t;
    // A fresh TitleInput with no text is refused; this refusal gives the first of the two
    // identical messages checked below.
    EXPECT_FALSE(t.okAllowed(p));
    t.noTitle = true;
    t.titleLines = {"A hidden title"};
    // The hidden title does not let an empty COMMENT through.
    EXPECT_FALSE(t.okAllowed(p));
    // hasText counts the title lines even while noTitle hides them, so the refusal comes from the
    // empty comment and not from an empty object.
    EXPECT_TRUE(t.hasText());
    // Both refusals report the same text, so exactly two equal prompter messages are expected.
    EXPECT_EQ(p.texts(), std::vector<std::string>(2, "TITLE information is not defined"));

    t.commentLines = {"The work has no title."};
    t.userFormat = true;
    ASSERT_TRUE(t.okAllowed(p));
    const auto k = t.keywords();
    // With noTitle set, keywords() yields a TITLE keyword flagged noTitle, followed by a COMMENT
    // keyword that carries the comment lines and the userFormat flag.
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].keyword, "TITLE");
    EXPECT_TRUE(k[0].noTitle);
    EXPECT_EQ(k[1].keyword, "COMMENT");
    EXPECT_EQ(k[1].lines, t.commentLines);
    EXPECT_TRUE(k[1].userFormat);

    // Clearing noTitle leaves a single keyword carrying the title lines, and the comment is no
    // longer emitted.
    t.noTitle = false;
    const auto plain = t.keywords();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].lines, t.titleLines);
    EXPECT_FALSE(plain[0].noTitle);
}

TEST(AuthorInput, EmptyFrameAndEditedBlocks)
{
    ScriptedPrompter p;
    // A frame holding only a blank counts as empty and is refused with one message.
    EXPECT_FALSE(AuthorOkAllowed({" "}, p));
    EXPECT_EQ(p.texts(), std::vector<std::string>{"Code isn't defined"});
    // The opening parenthesis is stripped from the first line and the closing one from the last,
    // keeping the inner commas and the line split; a one-line block loses both.
    EXPECT_EQ(AuthorLinesForEdit({"(A.Smith,B.Jones,", "C.Brown)"}),
              (std::vector<std::string>{"A.Smith,B.Jones,", "C.Brown"}));
    EXPECT_EQ(AuthorLinesForEdit({"(A.Smith)"}), std::vector<std::string>{"A.Smith"});
    // An empty line yields no lines at all rather than one empty string.
    EXPECT_TRUE(AuthorLinesForEdit({""}).empty());
}

TEST(Transliteration, CyrillicNamesBecomeAscii)
{
    // The cases cover multi-letter outputs such as Shch, Kh, Ts, Zh, Yu and Ya, hard and soft
    // signs both becoming an apostrophe, capitals, and punctuation passed through.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Иванов", "Ivanov"},
        {"ИВАНОВ И.И.", "IVANOV I.I."},
        {"Гурьев", "Gur'ev"},
        {"ЪЬ", "''"},
        {"Щукин, Хлебников, Цой, Чехов, Шишкин", "Shchukin, Khlebnikov, Tsoy, Chekhov, Shishkin"},
        {"Юдин Ядов Эйлер Жуков", "Yudin Yadov Eyler Zhukov"},
        {"Ёлкин (A.B.)", "Ёlkin (A.B.)"}, // Ё is left as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransliterateUtf8(c.in), c.out) << c.in;
    // Every letter of the alphabet gives plain ASCII.
    for (char32_t ch = 0x410; ch <= 0x44F; ++ch)
        for (const char b : CyrillicLatin(ch))
            EXPECT_LT(static_cast<unsigned char>(b), 0x80u);
    // Single-byte cp1251 input goes through the same letters and is expected to give plain ASCII.
    EXPECT_EQ(TransliterateCp1251("\xC8\xE2\xE0\xED\xEE\xE2 \xFC"), "Ivanov '");
}

TEST(EntryNumberInput, FieldRules)
{
    // An entry number is exactly five characters: five digits, or one letter of either case
    // followed by four digits.
    for (const char* ok : {"12345", "A1224", "z0001"})
        EXPECT_TRUE(IsEntryNumberText(ok)) << ok;
    for (const char* bad : {"1234", "123456", "AB123", "1234X", " 1234", ""})
        EXPECT_FALSE(IsEntryNumberText(bad)) << bad;
    // A lowercase leading letter is upper-cased, so a1224 becomes A1224.
    EXPECT_EQ(MakeEntryTitleResult("a1224", true).number, "A1224");
    EXPECT_EQ(EntryNumberField("A1224"), "A1224");
}

TEST(ComposerTable, CaptionsLabelsAndDatasets)
{
    const auto* inst = FindGenericComposer("INSTITUTE");
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->dataset, "InstTbl");
    EXPECT_EQ(inst->dictionary, 3);
    EXPECT_EQ(ComposerLabel(*inst), "INSTITUTE");
    EXPECT_EQ(ComposerEditCaption(*inst), "INSTITUTE Edit");
    // INC-SPECT's label gains a trailing " :" and its caption is mixed case, so labels and
    // captions are not formed the same way for every composer.
    const auto* spect = FindGenericComposer("INC-SPECT");
    ASSERT_NE(spect, nullptr);
    EXPECT_EQ(ComposerLabel(*spect), "INC-SPECT :");
    EXPECT_EQ(ComposerEditCaption(*spect), "Inc-spect Edit");
    EXPECT_EQ(FindGenericComposer("INC-SOURCE")->helpTopic, "Overview");
    // TITLE is not a generic composer, so the lookup returns null.
    EXPECT_EQ(FindGenericComposer("TITLE"), nullptr);
}
