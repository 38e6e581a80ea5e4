// Word-processor documents (.docx) of QtOfficeFiles.
#include "office/ooxmlpackage.h"
#include "office/qtofficefiles.h"

#include "office/latin1.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace caldera {

namespace {

bool is(const QXmlStreamReader& x, const char* local)
{
    // Matches local names, so the "w:" prefix of the document's elements does not matter.
    return IsElement(x, local);
}

// The text of the current element (a paragraph, a cell, a run container) up to
// its end: text runs, tabs and line breaks; deleted runs, field codes and the
// fallback copies of alternate content are skipped. Nested paragraphs are
// joined with `paragraphJoin`.
void collectText(QXmlStreamReader& x, QString& out, QChar paragraphJoin)
{
    // The join goes between paragraphs, never before the first: paragraphs "a" and "b" with ' '
    // give "a b".
    bool firstParagraph = true;
    WalkElement(x, [&] {
        if (is(x, "t")) {
            // IncludeChildElements takes any text nested under <t> as well.
            out += x.readElementText(QXmlStreamReader::IncludeChildElements);
            return Walk::Done;
        }
        if (is(x, "tab") || is(x, "ptab") || is(x, "br") || is(x, "cr")) {
            // tab and ptab become '\t'; br and cr become '\n'.
            out += is(x, "tab") || is(x, "ptab") ? u'\t' : u'\n';
            x.skipCurrentElement();
            return Walk::Done;
        }
        for (const char* skipped : {"del", "delText", "instrText", "delInstrText", "Fallback", "pPr", "rPr", "tcPr",
                                    "trPr", "tblPr", "tblGrid", "sectPr"}) {
            // Property elements hold no text. Deleted text and field codes are left out. Fallback
            // is skipped because the Choice branch of the same alternate content is walked, and
            // reading both would double the text.
            if (is(x, skipped)) {
                x.skipCurrentElement();
                return Walk::Done;
            }
        }
        if (is(x, "p")) {
            if (!firstParagraph)
                out += paragraphJoin;
            firstParagraph = false;
        }
        // Descending into p, r and other containers lets their runs be reached.
        return Walk::Descend;
    });
}

// gridSpan of a cell from its properties; the reader stands on <w:tcPr>.
int readCellSpan(QXmlStreamReader& x)
{
    int span = 1;
    WalkElement(x, [&] {
        if (is(x, "gridSpan")) {
            bool ok = false;
            const int v = AttributeOf(x, "val").toInt(&ok);
            // A value that is not a number, or is 1 or less, gives 1. Larger values are capped at
            // 1000, so "3" gives 3 and "5000" gives 1000.
            span = ok && v > 1 ? std::min(v, 1000) : 1;
        }
        return Walk::Descend;
    });
    return span;
}

// A merged cell's text goes to its first column; the columns it spans follow
// as empty fillers. A nested table's text joins the cell's.
void readCell(QXmlStreamReader& x, std::vector<std::string>& row)
{
    int span = 1;
    QString text;
    bool firstParagraph = true;
    WalkElement(x, [&] {
        if (is(x, "tcPr")) {
            span = readCellSpan(x);
            return Walk::Done;
        }
        if (is(x, "p") || is(x, "tbl")) {
            // A cell's paragraphs and nested tables are joined with one blank. A nested table is
            // flattened by collectText into the cell's text.
            if (!firstParagraph)
                text += u' ';
            firstParagraph = false;
            collectText(x, text, u' ');
            return Walk::Done;
        }
        return Walk::Descend;
    });
    row.push_back(Latin1Of(text));
    // A span of 3 with text "x" adds "x", "", "" to the row, so later cells keep their grid
    // columns.
    for (int k = 1; k < span; ++k)
        row.emplace_back();
}

TextTable readTable(QXmlStreamReader& x)
{
    TextTable t;
    WalkElement(x, [&] {
        if (is(x, "tr")) {
            t.rows.emplace_back();
            return Walk::Descend;
        }
        if (is(x, "tc")) {
            // A cell found before any <tr> still gets a row, so rows.back() always exists.
            if (t.rows.empty())
                t.rows.emplace_back();
            // Done after readCell keeps the table walk from entering the cell again, so a nested
            // table's rows do not become rows of this table.
            readCell(x, t.rows.back());
            return Walk::Done;
        }
        if (is(x, "tblPr") || is(x, "tblGrid") || is(x, "trPr") || is(x, "tblPrEx")) {
            x.skipCurrentElement();
            return Walk::Done;
        }
        return Walk::Descend;
    });
    return t;
}

// The children of <w:body> (or of a block-level content control).
void readBlocks(QXmlStreamReader& x, WordDocument& doc)
{
    WalkElement(x, [&] {
        if (is(x, "p")) {
            QString text;
            collectText(x, text, u'\n');
            doc.addParagraph(Latin1Of(text));
        } else if (is(x, "tbl")) {
            doc.addTable(readTable(x));
        } else if (is(x, "sdt") || is(x, "sdtContent") || is(x, "customXml") || is(x, "ins")) {
            return Walk::Descend;
        } else {
            // Any other block, such as sectPr or a bookmark, is skipped whole.
            x.skipCurrentElement();
        }
        return Walk::Done;
    });
}

constexpr auto kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr int kTextWidth = 9638; // A4 less 2 cm margins, in twentieths of a point

void writeRun(QXmlStreamWriter& w, const QString& text)
{
    w.writeStartElement(kW, "r");
    w.writeStartElement(kW, "rPr");
    w.writeEmptyElement(kW, "rFonts");
    for (const char* a : {"ascii", "hAnsi", "cs"})
        w.writeAttribute(kW, a, QStringLiteral("Courier New"));
    // sz counts half-points, so 18 gives 9-point text.
    w.writeEmptyElement(kW, "sz");
    w.writeAttribute(kW, "val", QStringLiteral("18"));
    w.writeEndElement();
    // Tabs and line breaks inside a text are their own run elements.
    QString piece;
    auto flush = [&] {
        if (piece.isEmpty())
            return;
        w.writeStartElement(kW, "t");
        // xml:space="preserve" keeps leading and trailing blanks of each piece.
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        w.writeCharacters(piece);
        w.writeEndElement();
        piece.clear();
    };
    for (QChar c : text) {
        // "a\tb" becomes text "a", <w:tab/> and text "b". '\n' and '\r' each give <w:br/>, so
        // "\r\n" gives two breaks.
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            flush();
            w.writeEmptyElement(kW, c == u'\t' ? "tab" : "br");
        } else {
            piece += c;
        }
    }
    flush();
    w.writeEndElement();
}

void writeParagraph(QXmlStreamWriter& w, const QString& text)
{
    w.writeStartElement(kW, "p");
    w.writeStartElement(kW, "pPr");
    w.writeEmptyElement(kW, "spacing");
    w.writeAttribute(kW, "before", QStringLiteral("0"));
    w.writeAttribute(kW, "after", QStringLiteral("0"));
    w.writeEndElement();
    // An empty text gives a paragraph with no run.
    if (!text.isEmpty())
        writeRun(w, text);
    w.writeEndElement();
}

void writeTable(QXmlStreamWriter& w, const TextTable& t)
{
    // At least one column, so the division is always defined. Four columns get 9638 / 4 = 2409
    // each, and the table is 9636 wide.
    const int columns = std::max(t.columnCount(), 1);
    const int width = kTextWidth / columns;
    w.writeStartElement(kW, "tbl");
    w.writeStartElement(kW, "tblPr");
    w.writeEmptyElement(kW, "tblW");
    w.writeAttribute(kW, "w", QString::number(width * columns));
    w.writeAttribute(kW, "type", QStringLiteral("dxa"));
    w.writeStartElement(kW, "tblBorders");
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        w.writeEmptyElement(kW, side);
        w.writeAttribute(kW, "val", QStringLiteral("single"));
        w.writeAttribute(kW, "sz", QStringLiteral("4"));
        w.writeAttribute(kW, "space", QStringLiteral("0"));
        w.writeAttribute(kW, "color", QStringLiteral("000000"));
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(kW, "tblGrid");
    for (int c = 0; c < columns; ++c) {
        w.writeEmptyElement(kW, "gridCol");
        w.writeAttribute(kW, "w", QString::number(width));
    }
    w.writeEndElement();
    // Rows and columns are counted from 1 for TextTable::cell. Every row gets the full number of
    // columns, and each cell gets a paragraph.
    for (int r = 1; r <= t.rowCount(); ++r) {
        w.writeStartElement(kW, "tr");
        for (int c = 1; c <= columns; ++c) {
            w.writeStartElement(kW, "tc");
            w.writeStartElement(kW, "tcPr");
            w.writeEmptyElement(kW, "tcW");
            w.writeAttribute(kW, "w", QString::number(width));
            w.writeAttribute(kW, "type", QStringLiteral("dxa"));
            w.writeEndElement();
            writeParagraph(w, XmlText(std::string(t.cell(r, c))));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
}

QByteArray documentXml(const WordDocument& doc)
{
    QByteArray data;
    QXmlStreamWriter w(&data);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    // Declared before the first element, so every element and attribute of kW is written with the
    // "w" prefix.
    w.writeNamespace(kW, QStringLiteral("w"));
    w.writeStartElement(kW, "document");
    w.writeStartElement(kW, "body");
    for (const auto& b : doc.blocks) {
        if (b.isTable)
            writeTable(w, b.table);
        else
            writeParagraph(w, XmlText(b.text));
    }
    // A document ends with a paragraph, also after a table.
    if (doc.blocks.empty() || doc.blocks.back().isTable)
        writeParagraph(w, {});
    // 11906 less the 1134 margins on the left and the right is 9638, the kTextWidth that
    // writeTable shares among its columns.
    w.writeStartElement(kW, "sectPr");
    w.writeEmptyElement(kW, "pgSz");
    w.writeAttribute(kW, "w", QStringLiteral("11906"));
    w.writeAttribute(kW, "h", QStringLiteral("16838"));
    w.writeEmptyElement(kW, "pgMar");
    for (const char* side : {"top", "right", "bottom", "left"})
        w.writeAttribute(kW, side, QStringLiteral("1134"));
    for (const char* a : {"header", "footer"})
        w.writeAttribute(kW, a, QStringLiteral("709"));
    w.writeAttribute(kW, "gutter", QStringLiteral("0"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return data;
}

// Content types for the three parts writeDocument writes: .rels and .xml by extension, and
// document.xml as the main document.
const char* const kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>";

// The package relationship whose type ends in "/officeDocument", which readDocument looks for
// first.
const char* const kPackageRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "</Relationships>";

} // namespace

bool QtOfficeFiles::readDocument(const std::string& path, WordDocument& doc, std::string& error)
{
    OoxmlPackage pkg;
    if (!pkg.open(path, error))
        return false;
    // Without that relationship, the usual part name is tried.
    QString main = pkg.relatedPart(QString(), QStringLiteral("/officeDocument"));
    if (main.isEmpty())
        main = QStringLiteral("word/document.xml");
    QByteArray data;
    if (!pkg.read(main, data)) {
        error = path + ": no document part";
        return false;
    }
    QXmlStreamReader x(data);
    // The result is built in a local document, so when reading fails the caller's document stays
    // as it was.
    WordDocument out;
    bool sawBody = false;
    while (!x.atEnd()) {
        // Each start element named body, at any depth, is read for blocks.
        if (x.readNext() == QXmlStreamReader::StartElement && is(x, "body")) {
            sawBody = true;
            readBlocks(x, out);
        }
    }
    if (x.hasError() || !sawBody) {
        error = path + ": " + (x.hasError() ? x.errorString().toStdString() : std::string("no document body"));
        return false;
    }
    doc = std::move(out);
    return true;
}

bool QtOfficeFiles::writeDocument(const std::string& path, const WordDocument& doc, std::string& error)
{
    // Writes the three parts in order: content types, package relationships, then the document.
    return WritePackage(path,
                        {{QStringLiteral("[Content_Types].xml"), QByteArray(kContentTypes)},
                         {QStringLiteral("_rels/.rels"), QByteArray(kPackageRels)},
                         {QStringLiteral("word/document.xml"), documentXml(doc)}},
                        error);
}

} // namespace caldera
