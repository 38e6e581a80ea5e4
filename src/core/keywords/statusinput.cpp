/*
 * Models the STATUS composer without widgets: the code list text decides a mode, and the mode
 * decides which group is shown and how tall the dialog is. Mode 1 enables the subaccession group,
 * whose number is checked and then added to a line or to the current string. Modes 2 and 3 show
 * the reference group, which is filled from StatusSources and writes «(code,,author,reference)
 * Table n» lines.
 */
#include "keywords/statusinput.h"

#include "dict/codesource.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "keywords/casetable.h"
#include "keywords/keywordtext.h"

#include <array>

namespace caldera {

namespace {

constexpr std::size_t kSubaccessionLength = 8;
constexpr int kBaseHeight = 267;
constexpr int kSubaccessionHeight = 50;
constexpr int kReferenceHeight = 100;

constexpr std::array<std::string_view, 7> kSubentryCodes = {"COREL", "CRCTD", "DEP", "OUTDT",
                                                             "RNORM", "SPSDD", "SUPPL"};

bool Contains(std::string_view s, std::string_view what)
{
    return s.find(what) != std::string_view::npos;
}

} // namespace

int StatusMode(std::string_view listText)
{
    // Subentry codes are checked first, so a text that mentions both DEP and TABLE gives 1;
    // matching is by substring anywhere in the text.
    for (const auto code : kSubentryCodes)
        if (Contains(listText, code))
            return 1;
    if (Contains(listText, "TABLE"))
        return 2;
    if (Contains(listText, "CURVE"))
        return 3;
    return 0;
}

void StatusReferenceGroup::fill(const StatusSources& sources)
{
    m_author = sources.author;
    m_single = sources.single;
    m_reference = sources.reference;
    // With a single reference the list is emptied, so chosenReference falls back to m_reference.
    m_references = sources.single ? std::vector<std::string>{} : sources.references;
    m_selected = m_references.empty() ? -1 : 0;
}

void StatusReferenceGroup::setMode(int mode)
{
    m_mode = mode;
    if (!visible())
        return;
    // This runs on every mode change that leaves the group visible, so switching between TABLE and
    // CURVE also clears both parts and the unpublished tick.
    m_unpublished = false;
    m_referencePart.clear();
    m_textPart.clear();
}

void StatusReferenceGroup::select(int index)
{
    if (index < 0 || index >= static_cast<int>(m_references.size()))
        return;
    m_selected = index;
    m_unpublished = m_references[static_cast<std::size_t>(index)].substr(0, 1) == "W";
}

std::string StatusReferenceGroup::chosenReference() const
{
    if (m_single)
        return m_reference;
    return m_selected >= 0 ? m_references[static_cast<std::size_t>(m_selected)] : std::string();
}

bool StatusReferenceGroup::newRecord(CodePicker& picker, KeywordText& text, Prompter& prompter)
{
    if (m_unpublished) {
        // The author is cut before the first '+'; without one, find gives npos and the whole
        // author is kept, so «A.B.Smith+» gives «A.B.Smith».
        m_textPart = "Data (unpublished) received from " + m_author.substr(0, m_author.find('+'));
    } else {
        m_referencePart = ",," + m_author + "," + chosenReference();
        const std::string numbers = StatusNumberText(figures(), m_number);
        if (!numbers.empty())
            m_textPart = numbers;
    }
    // Both parts are built before the code is confirmed, so a refused code still leaves them
    // updated. A part that this path does not rebuild keeps its earlier value until setMode clears
    // it.
    const auto code = picker.confirmedCode(prompter);
    if (!code)
        return false;
    text.addLine("(" + *code + m_referencePart + ") " + m_textPart);
    return true;
}

std::string StatusInput::setUp(const std::vector<std::string>& items, const StatusSources& sources)
{
    m_reference.fill(sources);
    m_subentry.clear();
    // Forcing -1 makes the following setMode(2) a real change, so the reference group is reset
    // even on a second set-up.
    m_mode = -1;
    setMode(2);
    std::string preset;
    for (const auto& item : items)
        if (Contains(item, "TABLE")) {
            preset = item;
            break;
        }
    if (preset.empty() && !items.empty())
        preset = items.front();
    setListText(preset);
    return preset;
}

void StatusInput::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_reference.setMode(mode);
}

bool StatusInput::setListText(std::string text)
{
    const int mode = StatusMode(text);
    m_picker.setListText(std::move(text));
    const bool changed = mode != m_mode;
    setMode(mode);
    return changed;
}

int StatusInput::dialogHeight() const
{
    // This gives 267+50=317 for mode 1 and 267+100=367 for TABLE or CURVE; the initial -1 and mode
    // 0 get the base height of 267.
    if (m_mode == 1)
        return kBaseHeight + kSubaccessionHeight;
    if (m_mode == 2 || m_mode == 3)
        return kBaseHeight + kReferenceHeight;
    return kBaseHeight;
}

bool StatusInput::subaccessionEnabled() const
{
    // The group is enabled from 8 characters up, but checkedSubentry accepts exactly 8 after
    // upper-casing, so 9 characters enable Add and are then refused.
    return m_subentry.size() >= kSubaccessionLength;
}

std::optional<std::string> StatusInput::checkedSubentry(Prompter& prompter) const
{
    const std::string number = UpperText(m_subentry);
    if (number.size() != kSubaccessionLength) {
        prompter.error("Incorrect Subentry Number");
        return std::nullopt;
    }
    return number;
}

bool StatusInput::addSubentryToString(KeywordText& text, Prompter& prompter)
{
    const auto number = checkedSubentry(prompter);
    return number && text.addCodeToString(*number, prompter);
}

bool StatusInput::addSubentryLine(KeywordText& text, Prompter& prompter)
{
    const auto number = checkedSubentry(prompter);
    if (!number)
        return false;
    const auto code = picker().confirmedCode(prompter);
    if (!code)
        return false;
    text.addLine("(" + *code + "," + *number + ")");
    return true;
}

} // namespace caldera
