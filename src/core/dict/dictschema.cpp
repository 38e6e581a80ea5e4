/*
 * Turns the compact layout texts in kLayouts into DictLayout values and hands them out by
 * dictionary number. It also names tables, builds a generic layout for unlisted dictionaries,
 * provides the fixed index layout and parses backup field formats. words splits a text,
 * parseColumn reads one column word, and build combines both halves of a LayoutText. layouts()
 * runs build over every entry once, on first use, and keeps the map for the rest of the run, so
 * KnownDictLayout can hand out pointers into it.
 */
#include "dict/dictschema.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <sstream>

namespace caldera {

namespace {

// Columns: "Name/width" text, "Name#" integer, "Name~" real, "Name@" auto id,
// "Name/0" memo. Fields: "A03:Inst", a bare format for a field without column.
struct LayoutText {
    // Key of the map built by layouts(), and the NNN of the table name.
    int number;
    const char* columns;
    // Null means the layout has no field list, so build leaves formats and fieldColumns empty.
    const char* fields;
};

// The tables and columns the program reads, and which backup field fills each.
const LayoutText kLayouts[] = {
    {1, "Code/10 NumericalEquiv/9 LongExpansion/0", "I09:NumericalEquiv"},
    {2, "Code/10 Expansion/25 RequiredFlag/1 CodeDict/3 NumericalEquiv/2 CodeFlag/1",
     "A25:Expansion A01:RequiredFlag I02:NumericalEquiv A01:CodeFlag I03:CodeDict"},
    {3, "Code/7 Inst/3 Area/1 CountryCode/3 Expansion/53 CINDACountry/15 LongExpansion/0",
     "A03:Inst A01:Area A03:CountryCode A53:Expansion A15:CINDACountry"},
    {4, "Code/1 Expansion/4 DictNum/3 LongExpansion/35", "A04:Expansion A03:DictNum A35:LongExpansion"},
    {5, "Code/6 CINDACode/4 AreaCountry/4 AreaCountry2/4 Expansion/20 LongExpansion/48 LongNotes/0",
     "A04:CINDACode A04:AreaCountry A04:AreaCountry2 A20:Expansion A48:LongExpansion"},
    {6, "Code/18 Institute/7 Expansion/48 CINDAFlag/1 LongNotes/0", "A07:Institute A48:Expansion A01:CINDAFlag"},
    {7, "Code/10 Expansion/53 Area/4 Area2/4 CINDAShort/10 LongExpansion/0",
     "A53:Expansion A04:Area A04:Area2 A10:CINDAShort"},
    {8, "Code/3 Symbol/2 ElementName/20", "A02:Symbol A20:ElementName"},
    {15, "Code/1 Expansion/15 LongExpansion/45", "A15:Expansion A45:LongExpansion"},
    {16, "Code/5 NumericalEquiv/5 Expansion/55 SANFlag/1 LongExpansion/0",
     "I05:NumericalEquiv A55:Expansion A01:SANFlag"},
    {17, "Code/1 Expansion/53", "A53:Expansion"},
    {18, "Code/5 Expansion/53 UseFlag/4", "A53:Expansion A04:UseFlag"},
    {19, "Code/5 Expansion/53 UseFlag/4 AddCode/1", "A53:Expansion A04:UseFlag A01:AddCode"},
    {20, "Code/5 Expansion/53", "A53:Expansion"},
    {21, "Code/5 Expansion/53 UseFlag/4 LongNotes/0", "A53:Expansion A04:UseFlag"},
    {22, "Code/5 Expansion/53 UseFlag/4 LongNotes/0", "A53:Expansion A04:UseFlag"},
    {23, "Code/5 Expansion/53 UseFlag/4", "A53:Expansion A04:UseFlag"},
    {24, "Code/10 DataType/1 DataSubtype/1 FamilyCode/1 PlottingFlags/7 UnitCode/4 UseFlag/1 Expansion/55 LongNotes/0",
     "I01:DataType I01:DataSubtype A01:FamilyCode I07:PlottingFlags A04:UnitCode A01:UseFlag A55:Expansion"},
    {25, "Code/10 Expansion/35 UnitCode/4 Factor/11 SortCode/3 LongNotes/0", "A35:Expansion A04:UnitCode E11:Factor"},
    // Unit families: read by no window, kept so the store holds the whole backup.
    {26, "Code/10 Field1/2 Field2/2 Field3/2 Expansion/50", "I02:Field1 I02:Field2 I02:Field3 A50:Expansion"},
    // Old nuclide dictionary: current backups no longer carry it.
    {27, "Code/10 CINDACode/5 aTx/3 NumericalEquiv/6 UseFlags/13 Spin/5 AbundWeight/11 Expansion/25 CompoundFlag/1",
     nullptr},
    {30, "Code/3 NumericalEquiv/10 Expansion/55 UseFlag/4 LongExpansion/0",
     "I10:NumericalEquiv A55:Expansion A04:UseFlag"},
    {31, "Code/5 NumericalEquiv/10 Expansion/55 UseFlag/4 LongExpansion/0",
     "I10:NumericalEquiv A55:Expansion A04:UseFlag"},
    {32, "Code/3 NumericalEquiv/10 Expansion/55 UseFlag/4 LongExpansion/0",
     "I10:NumericalEquiv A55:Expansion A04:UseFlag"},
    {33, "Code/3 NumericalEquiv23/6 NumericalEquiv7/5 AllowedSF/4 Expansion/40 LongNotes/0",
     "I06:NumericalEquiv23 I05:NumericalEquiv7 A04:AllowedSF A40:Expansion"},
    {34, "Code/3 NumericalEquiv/10 GenQFlag/5 Expansion/55 UseFlag/4 LongNotes/0",
     "I10:NumericalEquiv A05:GenQFlag A55:Expansion A04:UseFlag"},
    {35, "Code/5 NumericalEquiv/10 Expansion/40 LongNotes/0", "I10:NumericalEquiv A40:Expansion"},
    {36,
     "Code/30 NumericalEquiv5/6 NumericalEquiv6/6 NumericalEquiv7/6 NumericalEquiv8/6 ReactionType/3 ReactionMod/1 "
     "UnitCode/4 ResonanceFlag/1 Expansion/47 LongExpansion/0",
     nullptr},
    {37, "Code/5 Expansion/53 LongNotes/0", "A53:Expansion"},
    {38, "Code/5 Expansion/53", "A53:Expansion"},
    {43, "Code/2 Expansion/40 LongNotes/0", "A40:Expansion"},
    {45, "Code/10 WebQuantity/4 Expansion/55", "A07:WebQuantity A53:Expansion"},
    {47, "Code/4 Reaction/16 CINDAQuantity/4 SponFlag/1", "A10:Reaction A04:CINDAQuantity"},
    {48, "Code/6 BookExpansion/10 Expansion/55 LongNotes/0", "A10:BookExpansion A58:Expansion"},
    {52, "Code/2 Expansion/60 Country/15 LongNotes/0", "A60:Expansion A15:Country"},
    {113, "Code/8 ShortHelp/80", "A53:ShortHelp"},
    {144, "Code/10 Expansion/55 AreaCountry/4 AreaCountry2/4", "A04:AreaCountry A04:AreaCountry2 A55:Expansion"},
    {207, "Code/10 Expansion/53 Area/4 Area2/4 CINDAShort/10 LongExpansion/0",
     "A53:Expansion A04:Area A04:Area2 A10:CINDAShort"},
    {209, "Code/10 CINDACode/5 NumericalEquiv# UseFlags/13 Expansion/25 LongNotes/0",
     "A05:CINDACode I06:NumericalEquiv A13:UseFlags E05 E11 A25:Expansion"},
    {213, "Code/4 CindaQuantity/5 WebQuantity/3 IndependFamilyCode/13 Expansion/55",
     "A05:CindaQuantity A04:WebQuantity A13:IndependFamilyCode A55:Expansion"},
    {227,
     "ID@ Code/12 ASymbol/5 NumericalEquiv# UseFlag/1 SpinParity/5 HalfLifeFlag/1 HalfLife/11 HalfLifeUnits/3 "
     "Abundance~ AtomicWeight~ Expansion/25",
     "A06:ASymbol I07:NumericalEquiv A01:UseFlag A06:SpinParity A01:HalfLifeFlag E11:HalfLife A03:HalfLifeUnits "
     "E11:Abundance E12:AtomicWeight A21:Expansion"},
    {235, "Code/1 BookExpansion/6 Expansion/55", "A06:BookExpansion A20:Expansion"},
    {236, "Code/80 ReactionType/8 ReactionMod/1 UnitFamilyCode/4 ResonanceFlag/1 ShortHelp/80 LongExpansion/0",
     "A03:ReactionType A01:ReactionMod A04:UnitFamilyCode A01:ResonanceFlag A71:ShortHelp"},
};

// Splits on whitespace, so runs of blanks give no empty words; a null text, as in layouts that
// list no fields, gives an empty list.
std::vector<std::string> words(const char* text)
{
    std::vector<std::string> out;
    if (!text)
        return out;
    std::istringstream in(text);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// A trailing '#', '~' or '@' marks a numeric or auto-id column whose width stays 0. Otherwise the
// digits after the slash are the width: "Expansion/53" gives name Expansion, width 53, type Text,
// and "LongNotes/0" gives a memo of width 0.
DictColumn parseColumn(const std::string& w)
{
    DictColumn c;
    const char last = w.back();
    if (last == '#' || last == '~' || last == '@') {
        c.name = w.substr(0, w.size() - 1);
        c.type = last == '#' ? DictColumn::Type::Integer
                 : last == '~' ? DictColumn::Type::Real
                               : DictColumn::Type::AutoId;
        return c;
    }
    const size_t slash = w.find('/');
    c.name = w.substr(0, slash);
    c.width = std::stoi(w.substr(slash + 1));
    return c;
}

// Each field word splits at its first colon into format and column, so formats and fieldColumns
// stay the same length. "A03:Inst" gives "A03" and "Inst", while a bare "E05" gives "E05" with an
// empty column: the field is read but stored nowhere.
DictLayout build(const LayoutText& t)
{
    DictLayout l;
    l.number = t.number;
    for (const auto& w : words(t.columns))
        l.columns.push_back(parseColumn(w));
    for (const auto& w : words(t.fields)) {
        const size_t colon = w.find(':');
        l.formats.push_back(w.substr(0, colon));
        l.fieldColumns.push_back(colon == std::string::npos ? std::string() : w.substr(colon + 1));
    }
    return l;
}

const std::map<int, DictLayout>& layouts()
{
    // A function-local static, so the table is parsed once, on the first call, and the language
    // makes that initialisation thread-safe. A repeated number would keep its first entry, because
    // emplace does not overwrite.
    static const std::map<int, DictLayout> all = [] {
        std::map<int, DictLayout> m;
        for (const auto& t : kLayouts)
            m.emplace(t.number, build(t));
        return m;
    }();
    return all;
}

} // namespace

// Pads to at least three digits without cutting longer numbers: 7 gives "Dictionary007", 950 gives
// "Dictionary950" and 1234 gives "Dictionary1234", well within the buffer.
std::string DictTableName(int number)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "Dictionary%03d", number);
    return buf;
}

// The pointer refers into the static map, so it stays valid for the rest of the run; an unlisted
// number gives nullptr.
const DictLayout* KnownDictLayout(int number)
{
    const auto& all = layouts();
    const auto it = all.find(number);
    return it == all.end() ? nullptr : &it->second;
}

// Every column is unbounded text, so any field format fits. For example, formats {"A10", "I05"}
// give columns Code, Field1 and Field2, with fieldColumns Field1 and Field2 in the same order as
// the formats.
DictLayout GenericDictLayout(int number, const std::vector<std::string>& formats)
{
    DictLayout l;
    l.number = number;
    l.columns.push_back({"Code", 0, DictColumn::Type::Text});
    for (size_t i = 0; i < formats.size(); ++i) {
        const std::string name = "Field" + std::to_string(i + 1);
        l.columns.push_back({name, 0, DictColumn::Type::Text});
        l.formats.push_back(formats[i]);
        l.fieldColumns.push_back(name);
    }
    return l;
}

const DictLayout& IndexDictLayout()
{
    // With no field list, formats stays empty, which per the header means any field layout is
    // accepted; "iNumber#" makes an integer column of width 0.
    static const DictLayout index = build({950, "Code/3 iNumber# Expansion/55", nullptr});
    return index;
}

bool ParseFieldFormat(std::string_view format, char& kind, int& width)
{
    // A kind letter and at least one digit are required, so "A" alone fails.
    if (format.size() < 2)
        return false;
    const char k = format[0];
    if (k != 'A' && k != 'I' && k != 'E' && k != 'F')
        return false;
    int w = 0;
    // The digits must run to the end of the text. "A53" gives kind A and width 53, while "A5x",
    // "A0", "A-3" and widths above 1000 fail; on failure kind and width are left untouched.
    const auto [ptr, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), w);
    if (ec != std::errc() || ptr != format.data() + format.size() || w <= 0 || w > 1000)
        return false;
    kind = k;
    width = w;
    return true;
}

} // namespace caldera
