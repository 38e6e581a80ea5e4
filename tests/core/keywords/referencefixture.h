/*
 * Test helper that fills a ReferenceFields from positional strings in one call; author and number
 * default to empty.
 */
#pragma once

#include "keywords/referencefield.h"

#include <string>

namespace caldera::test {

// The fields of a reference field frame as typed.
inline ReferenceFields Fields(std::string code, std::string volume, std::string issue, std::string page,
                              std::string date, std::string author = {}, std::string number = {})
{
    ReferenceFields f;
    f.codeText = std::move(code);
    f.volume = std::move(volume);
    f.issue = std::move(issue);
    f.page = std::move(page);
    f.date = std::move(date);
    f.author = std::move(author);
    f.number = std::move(number);
    return f;
}

} // namespace caldera::test
