/*
 * Builds the lines of the RAD-DET and LEVEL-PROP composers. Radiation list texts become codes
 * checked against the radiation list, and records are assembled as strings and added to the
 * KeywordText. The flag counter and pointer value live in the caller's field structs and step on
 * here, so each new record takes the next ones.
 */
#include "keywords/detectioninput.h"

#include "dict/displayrule.h"
#include "entry/prompter.h"
#include "keywords/headingcheck.h"
#include "keywords/keywordtext.h"
#include "keywords/pieceinsert.h"

namespace caldera {

std::optional<std::string> RadiationCodeOf(const CodeList& radiations, std::string_view text, Prompter& prompter)
{
    const std::string code = CodeFromText(text);
    if (!radiations.keeps(code)) {
        prompter.error(kCodeDoesntExist);
        return std::nullopt;
    }
    return code;
}

void AddFlagLine(KeywordText& text, int& flag)
{
    // Post-increment writes the current flag, so flag 1 gives "((1.)" and leaves 2 for the next
    // call.
    AddLastLine(text, "((" + std::to_string(flag++) + ".)");
}

bool AddRadDetRadiation(KeywordText& text, const CodeList& radiations, std::string_view radiation,
                        Prompter& prompter)
{
    const auto code = RadiationCodeOf(radiations, radiation, prompter);
    if (!code)
        return false;
    // In an empty frame the code starts a line with a trailing comma; otherwise it goes in at the
    // cursor.
    if (text.empty())
        text.addLine(*code + ",");
    else
        InsertPiece(text, *code);
    return true;
}

bool NewRadDetRecord(KeywordText& text, RadDetFields& f, const CodeList& radiations, Prompter& prompter,
                     bool& pointerMode)
{
    std::string radiation;
    // A blank radiation is allowed and leaves the ",code" part out; a refused one stops the record
    // before anything is added.
    if (!TrimBlanks(f.radiation).empty()) {
        const auto code = RadiationCodeOf(radiations, f.radiation, prompter);
        if (!code)
            return false;
        radiation = "," + *code;
    }
    std::string line = f.usePointer ? f.pointer + "(" : "(";
    if (f.useFlag)
        line += "(" + std::to_string(f.flag++) + ".)";
    line += f.nuclide + radiation + ")";
    if (f.usePointer) {
        // pointerMode is only set here, not cleared; the pointer then steps on for the next
        // record.
        pointerMode = true;
        f.pointer = NextPointerValue(f.pointer);
    }
    AddLastLine(text, line);
    return true;
}

std::string LevelIdentificationText(const LevelFields& f)
{
    std::string s;
    if (!f.eLvl.empty())
        s = "E-LVL=" + NumberText(f.eLvl);
    // An item gets a leading comma only when an earlier one wrote text, so LVL-NUMB alone starts
    // the text without a comma.
    if (!f.lvlNumb.empty())
        s += (s.empty() ? "" : ",") + std::string("LVL-NUMB=") + IntegerNumberText(f.lvlNumb);
    if (!f.iasNumb.empty())
        s += (s.empty() ? "" : ",") + std::string("IAS-NUMB=") + IntegerNumberText(f.iasNumb);
    return s;
}

std::string LevelPropertiesText(const LevelFields& f)
{
    std::string s;
    if (!f.spin.empty())
        s = "SPIN=" + NumberText(f.spin);
    if (!f.parity.empty())
        s += (s.empty() ? "" : ",") + std::string("PARITY=") + IntegerNumberText(f.parity);
    return s;
}

void NewLevelRecord(KeywordText& text, LevelFields& f)
{
    std::string line = "(";
    if (f.useFlag)
        line += "(" + std::to_string(f.flag++) + ".)";
    line += f.nuclide;
    // Identification and properties each get their own comma only when one of their fields is
    // filled.
    if (f.hasIdentification())
        line += "," + LevelIdentificationText(f);
    if (f.hasProperties())
        line += "," + LevelPropertiesText(f);
    AddLastLine(text, line + ")");
}

} // namespace caldera
