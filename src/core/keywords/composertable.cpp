/*
 * Holds the fixed table of twelve generic composers and derives dialog texts from an entry. Lookup
 * is a linear scan by exact keyword, and the label and edit caption depend only on the keyword and
 * the kind. Coded and Facility entries carry a dictionary dataset and number, while FreeText
 * entries have an empty dataset and 0.
 */
#include "keywords/composertable.h"

#include <array>
#include <cctype>

namespace caldera {

namespace {

constexpr std::array<GenericComposer, 12> kGenericComposers = {{
    {"INSTITUTE", ComposerKind::Coded, "Laboratory, institute or university input", "InstTbl", 3, "Institute",
     "Institute1"},
    {"METHOD", ComposerKind::Coded, "Experimental Technique Description", "MthdTbl", 21, "Method", "Method1"},
    {"DETECTOR", ComposerKind::Coded, "Detector Description", "DtctTbl", 22, "Detector", "Detector1"},
    {"ANALYSIS", ComposerKind::Coded, "Experimental Result Analysis", "AnlzTbl", 23, "Analysis", "Analysis1"},
    {"INC-SOURCE", ComposerKind::Coded, "Incident-projectile source", "InsTbl", 19, "Overview", "Inc_Source1"},
    {"ADD-RES", ComposerKind::Coded, "Additional results obtained in experiment", "AddTbl", 20, "Add-Res",
     "Add_Res1"},
    {"RESULT", ComposerKind::Coded, "Description of Commonly Used Quantities in Reaction", "RsltTbl", 37, "Result",
     "Result1"},
    {"FACILITY", ComposerKind::Facility, "FACILITY Input", "FacilTbl", 18, "Facility", "Facility1"},
    {"COMMENT", ComposerKind::FreeText, "Pertinent Information", "", 0, "Comment", "Comment1"},
    {"CORRECTION", ComposerKind::FreeText, "Data Corrections", "", 0, "Correction", "Correction1"},
    {"CRITIQUE", ComposerKind::FreeText, "Comments on Data Quality", "", 0, "Critique", "Critique1"},
    {"INC-SPECT", ComposerKind::FreeText, "Characteristics of Incident-Projectile Beam", "", 0, "Inc_beam",
     "Inc_beam1"},
}};

} // namespace

const GenericComposer* FindGenericComposer(std::string_view keyword)
{
    // The compare is exact and case-sensitive, so "comment" finds nothing.
    for (const auto& c : kGenericComposers)
        if (c.keyword == keyword)
            return &c;
    return nullptr;
}

std::string ComposerLabel(const GenericComposer& c)
{
    std::string label(c.keyword);
    // Only FreeText labels get " :", for example "COMMENT :", while "INSTITUTE" stays bare.
    if (c.kind == ComposerKind::FreeText)
        label += " :";
    return label;
}

std::string ComposerEditCaption(const GenericComposer& c)
{
    std::string caption(c.keyword);
    // The first character is kept and the rest lower-cased, so "INC-SPECT" gives "Inc-spect Edit";
    // the unsigned char cast keeps tolower defined for bytes above 127.
    if (c.kind == ComposerKind::FreeText)
        for (std::size_t i = 1; i < caption.size(); ++i)
            caption[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i])));
    return caption + " Edit";
}

} // namespace caldera
