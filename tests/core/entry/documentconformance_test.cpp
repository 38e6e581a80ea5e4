#include "entry/memorydocument.h"

#include "documentconformance.h"

#include <gtest/gtest.h>

#include <memory>

using namespace caldera;

// The behaviours both documents share (the editor's runs the same body).
TEST(MemoryDocument, ConformsToTheDocumentContract)
{
    std::vector<std::unique_ptr<MemoryDocument>> docs;
    const auto failures = test::ConformanceRun([&](std::string_view text) -> TextDocument& {
        return *docs.emplace_back(std::make_unique<MemoryDocument>(text));
    }).run();
    EXPECT_TRUE(failures.empty()) << test::joinedFailures(failures);
}
