/*
 * Copies the code dictionaries listed in kUsed from a dictionary store into a
 * MemoryCodeDictionary. LoadDictionaryStore checks the path, opens the store through
 * DictionaryData with a prompter that catches its error, copies every table and closes the store.
 * For each non-empty code, LoadFromDataModule records the status, the expansion and, where the
 * dictionary has attribute columns, the kind, dimension and flags.
 */
#include "tools/storedictionary.h"

#include "config/settings.h"
#include "dict/dictionarydata.h"

#include <filesystem>

namespace caldera {

namespace {

constexpr Dict kUsed[] = {Dict::Keywords, Dict::Institutes, Dict::ReferenceTypes, Dict::Journals, Dict::Reports,
                          Dict::Conferences, Dict::Books, Dict::History, Dict::Status,
                          Dict::Facilities, Dict::IncidentSources, Dict::AdditionalResults, Dict::Methods,
                          Dict::Detectors, Dict::Analyses, Dict::Headings, Dict::Units, Dict::Particles,
                          Dict::Modifiers, Dict::Nuclides, Dict::Quantities, Dict::Processes, Dict::DataTypes, Dict::Results,
                          Dict::Compounds, Dict::ReactionTypes};

// Keeps the one error the module reports on a failed open.
class KeepError : public SilentPrompter {
public:
    // Each error replaces the one before, so the text kept is the last message of the failed open.
    void error(const std::string& text) override { m_text = text; }
    std::string m_text;
};

} // namespace

void LoadFromDataModule(DictionaryData& module, MemoryCodeDictionary& out)
{
    for (const Dict d : kUsed) {
        const int number = static_cast<int>(d);
        const DictTablePtr table = module.Table(number);
        // A dictionary the store lacks or that has no rows is skipped, not treated as an error.
        if (!table || table->empty())
            continue;
        const CodeAttributeSource* attributes = CodeAttributeSourceOf(number);
        auto valueOf = [&](int row, const char* name) -> std::string {
            // A missing column name or a column the table lacks gives an empty value instead of
            // failing.
            const int c = name ? table->column(name) : -1;
            return c >= 0 ? table->value(row, c) : std::string();
        };
        for (int row = 0; row < table->rowCount(); ++row) {
            const std::string& code = table->code(row);
            if (code.empty())
                continue;
            CodeInfo info;
            info.status = StatusFromFlag(table->statFlag(row));
            info.expansion = module.CodeExpansion(number, code);
            if (attributes) {
                // The kind is the values of all attribute columns run together, in the order the
                // attribute source lists them.
                for (const auto& field : attributes->kind)
                    info.kind += valueOf(row, field.second);
                info.dimension = valueOf(row, attributes->dimension.second);
                info.flags = valueOf(row, attributes->flags.second);
            }
            out.add(d, code, std::move(info));
        }
    }
}

bool LoadDictionaryStore(const std::string& path, MemoryCodeDictionary& out, std::string& error)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": no such file";
        return false;
    }
    Settings settings;
    DictionaryData module(settings);
    KeepError prompter;
    if (!module.Open(path, prompter)) {
        // A failed open without a message still produces an error text naming the path.
        error = prompter.m_text.empty() ? path + ": cannot open the dictionary store" : prompter.m_text;
        return false;
    }
    LoadFromDataModule(module, out);
    module.Close();
    return true;
}

} // namespace caldera
