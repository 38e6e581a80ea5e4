#pragma once

#include "tools/checkcontext.h"

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// The EXFOR character set in columns 1-66, control characters and length
// anywhere, and the alteration flag of column 80.
void CheckRecordCharacters(CheckSink& sink, std::string_view record, int line);

// The keywords a subentry must carry and the rule that each is given once.
// SUBENT 001 needs TITLE, AUTHOR, INSTITUTE and REFERENCE (the last three
// may be given by every data subentry instead); a data subentry
// needs REACTION, one of METHOD, DETECTOR, ANALYSIS or FACILITY (its own or
// those of SUBENT 001), and ERR-ANALYS when its tables give data errors.
class BibRules {
public:
    explicit BibRules(CheckSink& sink) : m_sink(sink) {}

    void entry();
    void subentry(int line, int number);
    void keyword(std::string_view key, int line, int first, int last);
    void heading(std::string_view heading);
    void data();
    // A subentry closed by its ENDSUBENT: its findings are made here.
    void endSubentry();
    // The ENDENTRY record: keywords SUBENT 001 left to the data subentries.
    void endEntry();

private:
    struct Unit {
        int line = 0;
        int number = 0;
        bool bib = false;
        bool data = false;
        bool dataErrors = false;
        std::vector<std::string> keywords;
        [[nodiscard]] bool has(std::string_view key) const;
    };
    void missing(std::string_view what, int line);

    CheckSink& m_sink;
    Unit m_unit;
    Unit m_common;          // SUBENT 001 of the current entry, once closed
    bool m_commonSeen = false;
    // Keywords SUBENT 001 lacks that each data subentry may give instead;
    // reported (on SUBENT 001) once one does not.
    std::vector<std::string> m_left;
    bool m_dataSeen = false;
};

} // namespace caldera
