// Spreadsheet workbooks (.xlsx) of QtOfficeFiles.
#include "office/ooxmlpackage.h"
#include "office/qtofficefiles.h"

#include "entry/numbertext.h"
#include "office/latin1.h"

#include <QDesktopServices>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

namespace caldera {

namespace {

bool is(const QXmlStreamReader& x, const char* local)
{
    return IsElement(x, local);
}


struct SheetRef {
    QString name;
    QString part;
};

// Resolves the workbook part through the officeDocument relationship with no source part, falling
// back to xl/workbook.xml, then appends one SheetRef per sheet element in document order. It
// succeeds only if a workbook element was seen and the XML parsed without error. sheets is
// appended to and never cleared, so callers pass an empty vector.
bool readWorkbookParts(OoxmlPackage& pkg, QString& workbook, std::vector<SheetRef>& sheets)
{
    workbook = pkg.relatedPart(QString(), QStringLiteral("/officeDocument"));
    if (workbook.isEmpty())
        workbook = QStringLiteral("xl/workbook.xml");
    QByteArray data;
    if (!pkg.read(workbook, data))
        return false;
    // The workbook's relationship ids mapped to part names; a sheet's id attribute is looked up
    // here, and an unknown id gives an empty part that the later read fails on.
    const QHash<QString, QString> rels = pkg.relationships(workbook);
    QXmlStreamReader x(data);
    bool sawWorkbook = false;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (is(x, "workbook"))
            sawWorkbook = true;
        else if (is(x, "sheet"))
            sheets.push_back({AttributeOf(x, "name"), rels.value(AttributeOf(x, "id"))});
    }
    // Well-formed XML with no workbook element also fails.
    return sawWorkbook && !x.hasError();
}

// The text of a shared or inline string: its runs, phonetic hints left out.
QString stringItem(QXmlStreamReader& x)
{
    QString text;
    // WalkElement visits the children: each t adds its text, nested elements included; rPh and rPr
    // are skipped whole; anything else, such as a run, is descended into so its t is reached. For
    // example, two runs holding "ab" and "c" give "abc".
    WalkElement(x, [&] {
        if (is(x, "t"))
            text += x.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (is(x, "rPh") || is(x, "rPr"))
            x.skipCurrentElement();
        else
            return Walk::Descend;
        return Walk::Done;
    });
    return text;
}

// Index k of the result is the k-th si element, which is what an s-typed cell's value refers to. A
// missing or unreadable part gives an empty table, so every s cell then reads as empty.
std::vector<std::string> readSharedStrings(OoxmlPackage& pkg, const QString& workbook)
{
    std::vector<std::string> out;
    QString part = pkg.relatedPart(workbook, QStringLiteral("/sharedStrings"));
    if (part.isEmpty())
        part = QStringLiteral("xl/sharedStrings.xml");
    QByteArray data;
    if (!pkg.read(part, data))
        return out;
    QXmlStreamReader x(data);
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement && is(x, "si"))
            out.push_back(Latin1Of(stringItem(x)));
    }
    return out;
}

// "B12" -> column 2, row 12 (1-based); false for anything else.
bool parseReference(QStringView ref, int& row, int& col)
{
    int i = 0;
    col = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        // Letters count in base 26 with A as 1: "AB" gives 1 * 26 + 2 = 28. The limit stops the
        // value before it can overflow on long runs of letters.
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (col > 16384)
            return false;
        ++i;
    }
    // Fails when there are no letters ("12") or no digits ("B"). toInt then rejects trailing junk
    // such as "B12x", and row 0 is refused.
    if (col == 0 || i == ref.size())
        return false;
    bool ok = false;
    row = ref.mid(i).toInt(&ok);
    return ok && row >= 1;
}

// A stored number as text: "." as the point, at most 15 significant digits,
// exponent as "E".
std::string numberText(QStringView stored)
{
    const std::string s = stored.toString().trimmed().toStdString();
    const std::optional<double> v = ParseNumber(s);
    // Text that does not parse as a number is kept, trimmed, as it was stored.
    if (!v)
        return s;
    char buf[64];
    // General format with 15 significant digits drops binary noise: a stored 0.1000000000000000055
    // becomes "0.1". 1e20 has an exponent of at least 15, so it comes out as "1e+20" and, after
    // the replace, "1E+20".
    const auto r = std::to_chars(buf, buf + sizeof buf, *v, std::chars_format::general, 15);
    std::string out(buf, r.ptr);
    std::replace(out.begin(), out.end(), 'e', 'E');
    return out;
}

// A non-blank cell found while scanning a sheet, at its 1-based position, held until the used
// range is known.
struct Cell {
    int row;
    int col;
    std::string text;
};

constexpr auto kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr auto kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Content types for the parts that writeWorkbook writes. These part names and the targets in the
// two relationship strings below must match the names passed to WritePackage.
const char* const kWorkbookContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "</Types>";

const char* const kWorkbookPackageRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";

const char* const kWorkbookRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/></Relationships>";

// A single sheet with sheetId 1 and relationship id rId1, which kWorkbookRels points at
// worksheets/sheet1.xml.
QByteArray workbookXml(const std::string& sheetName)
{
    QByteArray data;
    QXmlStreamWriter w(&data);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeDefaultNamespace(kMain);
    w.writeNamespace(kRel, QStringLiteral("r"));
    w.writeStartElement(kMain, "workbook");
    w.writeStartElement(kMain, "sheets");
    w.writeEmptyElement(kMain, "sheet");
    // The name's bytes are taken as Latin-1, one character per byte.
    w.writeAttribute(QStringLiteral("name"), QString::fromLatin1(sheetName.data(), static_cast<qsizetype>(sheetName.size())));
    w.writeAttribute(QStringLiteral("sheetId"), QStringLiteral("1"));
    // Written with the kRel namespace, so it comes out as r:id under the prefix declared above.
    w.writeAttribute(kRel, "id", QStringLiteral("rId1"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return data;
}

QString columnName(int col)
{
    QString name;
    // Bijective base 26: for 28, (27 % 26) gives 'B', then c becomes 27 / 26 = 1, which gives 'A',
    // so the result is "AB". Zero or a negative column gives an empty name.
    for (int c = col; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

// Numbers as numeric cells (shortest text that reads back the same value, "."
// as the point whatever the locale), everything else as inline strings.
QByteArray sheetXml(const TextTable& cells)
{
    QByteArray data;
    QXmlStreamWriter w(&data);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeDefaultNamespace(kMain);
    w.writeStartElement(kMain, "worksheet");
    w.writeStartElement(kMain, "sheetData");
    // Every row of the table gets a row element, even one whose cells are all empty, so row
    // numbers match table positions.
    for (int r = 1; r <= cells.rowCount(); ++r) {
        const auto& row = cells.rows[static_cast<size_t>(r - 1)];
        w.writeStartElement(kMain, "row");
        w.writeAttribute(QStringLiteral("r"), QString::number(r));
        for (int c = 1; c <= static_cast<int>(row.size()); ++c) {
            const std::string& text = row[static_cast<size_t>(c - 1)];
            // Empty strings are left out, which leaves a gap in the sheet rather than writing an
            // empty cell.
            if (text.empty())
                continue;
            w.writeStartElement(kMain, "c");
            w.writeAttribute(QStringLiteral("r"), columnName(c) + QString::number(r));
            if (const std::optional<double> v = ParseNumber(text)) {
                char buf[32];
                // With no format given, to_chars writes the shortest text that reads back as the
                // same double; 32 bytes hold any such text.
                const auto res = std::to_chars(buf, buf + sizeof buf, *v);
                w.writeTextElement(kMain, "v", QString::fromLatin1(buf, res.ptr - buf));
            } else {
                w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                w.writeStartElement(kMain, "is");
                w.writeStartElement(kMain, "t");
                // preserve keeps leading and trailing spaces of the text.
                w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                w.writeCharacters(XmlText(text));
                w.writeEndElement();
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return data;
}

} // namespace

bool QtOfficeFiles::readSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error)
{
    OoxmlPackage pkg;
    if (!pkg.open(path, error))
        return false;
    QString workbook;
    std::vector<SheetRef> sheets;
    // names is cleared only after the workbook is read, so on any failure the caller's list is
    // left as it was.
    if (!readWorkbookParts(pkg, workbook, sheets)) {
        error = path + ": no workbook";
        return false;
    }
    names.clear();
    for (const auto& s : sheets)
        names.push_back(Latin1Of(s.name));
    return true;
}

// Reads the sheet at 0-based index in workbook order and returns only the used range: the bounding
// box of the non-blank cells, with its top-left corner at [0][0]. For cells at B3 and D5 the table
// is 3 by 3, with B3 at [0][0] and D5 at [2][2].
bool QtOfficeFiles::readSheet(const std::string& path, int index, TextTable& usedRange, std::string& error)
{
    OoxmlPackage pkg;
    if (!pkg.open(path, error))
        return false;
    QString workbook;
    std::vector<SheetRef> sheets;
    // A workbook that fails to read and an index out of range give the same message.
    if (!readWorkbookParts(pkg, workbook, sheets) || index < 0 || index >= static_cast<int>(sheets.size())) {
        error = path + ": no such sheet";
        return false;
    }
    QByteArray data;
    if (!pkg.read(sheets[static_cast<size_t>(index)].part, data)) {
        error = path + ": sheet part missing";
        return false;
    }
    const std::vector<std::string> shared = readSharedStrings(pkg, workbook);

    std::vector<Cell> cells;
    int minRow = INT_MAX, minCol = INT_MAX, maxRow = 0, maxCol = 0;
    // Position used for a row or cell whose r attribute is missing or unreadable: a row without
    // one follows the previous row (4 then 5), and such a cell sits just right of the previous
    // cell.
    int row = 0;
    int nextCol = 1;
    QXmlStreamReader x(data);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (is(x, "row")) {
            bool ok = false;
            const int r = AttributeOf(x, "r").toInt(&ok);
            row = ok && r >= 1 ? r : row + 1;
            nextCol = 1;
            continue;
        }
        if (!is(x, "c"))
            continue;
        int r = row, c = nextCol;
        const QString ref = AttributeOf(x, "r");
        // A reference that fails to parse falls back to the tracked position, not to the partly
        // parsed values.
        if (!ref.isEmpty() && !parseReference(ref, r, c)) {
            r = row;
            c = nextCol;
        }
        // A cell at C7 followed by one without a reference puts the second at D7.
        nextCol = c + 1;
        const QString type = AttributeOf(x, "t");
        QString value;
        QString inlineText;
        bool hasInline = false;
        WalkElement(x, [&] {
            if (is(x, "v")) {
                value = x.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (is(x, "is")) {
                inlineText = stringItem(x);
                hasInline = true;
            } else {
                // A formula's text is not its value: the cached <v> is.
                x.skipCurrentElement();
            }
            return Walk::Done;
        });
        std::string text;
        // s takes the string-table entry, and a bad index leaves the cell empty; inlineStr prefers
        // the is text over v; b maps "1" to TRUE and any other non-empty value to FALSE; str, e
        // and d are taken as stored; every other type, untyped included, goes through numberText.
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int k = value.trimmed().toInt(&ok);
            if (ok && k >= 0 && k < static_cast<int>(shared.size()))
                text = shared[static_cast<size_t>(k)];
        } else if (type == QLatin1String("inlineStr")) {
            text = Latin1Of(hasInline ? inlineText : value);
        } else if (type == QLatin1String("b")) {
            text = value.trimmed() == QLatin1String("1") ? "TRUE" : (value.isEmpty() ? "" : "FALSE");
        } else if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d")) {
            text = Latin1Of(value);
        } else if (!value.isEmpty()) {
            text = numberText(value);
        }
        // Empty and whitespace-only cells are dropped and do not widen the range.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            continue;
        minRow = std::min(minRow, r);
        minCol = std::min(minCol, c);
        maxRow = std::max(maxRow, r);
        maxCol = std::max(maxCol, c);
        cells.push_back({r, c, std::move(text)});
    }
    // A parse error anywhere discards all cells read so far and leaves usedRange untouched.
    if (x.hasError()) {
        error = path + ": " + x.errorString().toStdString();
        return false;
    }
    TextTable t;
    if (!cells.empty()) {
        t.rows.assign(static_cast<size_t>(maxRow - minRow + 1),
                      std::vector<std::string>(static_cast<size_t>(maxCol - minCol + 1)));
        // Cells are placed in document order, so when two carry the same reference the later one
        // wins.
        for (auto& cell : cells)
            t.rows[static_cast<size_t>(cell.row - minRow)][static_cast<size_t>(cell.col - minCol)] =
                std::move(cell.text);
    }
    usedRange = std::move(t);
    return true;
}

// Always a one-sheet workbook in sheet1.xml; success and the error text come from WritePackage.
bool QtOfficeFiles::writeWorkbook(const std::string& path, const std::string& sheetName, const TextTable& cells,
                                  std::string& error)
{
    return WritePackage(path,
                        {{QStringLiteral("[Content_Types].xml"), QByteArray(kWorkbookContentTypes)},
                         {QStringLiteral("_rels/.rels"), QByteArray(kWorkbookPackageRels)},
                         {QStringLiteral("xl/workbook.xml"), workbookXml(sheetName)},
                         {QStringLiteral("xl/_rels/workbook.xml.rels"), QByteArray(kWorkbookRels)},
                         {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml(cells)}},
                        error);
}

void DesktopOpener::open(const std::string& path)
{
    // The path's bytes are decoded as local 8-bit and handed to the desktop as a file URL.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(path.c_str())));
}

} // namespace caldera
