#pragma once

#include "dict/codesource.h"
#include "entry/clock.h"

#include <string>
#include <vector>

namespace caldera {

class KeywordText;
class Prompter;

// The eight digits of a HISTORY date: 15 January 2024 gives «20240115».
[[nodiscard]] std::string HistoryDate(const Date& date);

// The HISTORY composer without its widgets: the code list of the HISTORY
// dictionary, the date (today when the dialog opens) and "New code", which
// adds «(20240115C)».
class HistoryInput {
public:
    explicit HistoryInput(CodeSource* codes) : m_codes(codes), m_date(today()) {}

    [[nodiscard]] std::vector<std::string> codeList() const;
    [[nodiscard]] const Date& date() const { return m_date; }
    void setDate(const Date& date) { m_date = date; }
    [[nodiscard]] bool newCodeEnabled(const std::string& listText) const { return !listText.empty(); }
    // "New code": validation ("Code doesn't exist" for a typed code), then the
    // line after the duplicate question. True when a line was added.
    bool newCode(const std::string& listText, KeywordText& text, Prompter& prompter);
    [[nodiscard]] const std::string& lastCode() const { return m_lastCode; }

private:
    CodeSource* m_codes;
    Date m_date;
    std::string m_lastCode;
};

} // namespace caldera
