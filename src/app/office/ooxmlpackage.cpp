/*
 * Reads and writes Office Open XML zip packages with QuaZip and adds small helpers for the XML
 * stream reader and for Latin-1 text. read finds a part by name without case, after dropping a
 * leading slash. Relationships come from the part's .rels file; their targets are resolved to
 * paths from the package root, and external targets are left out. WritePackage builds a new zip
 * from named parts in the order given and puts any failure into error as a message.
 */
#include "office/ooxmlpackage.h"

#include "office/latin1.h"

#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace caldera {

OoxmlPackage::OoxmlPackage() = default;
OoxmlPackage::~OoxmlPackage()
{
    if (m_zip)
        m_zip->close();
}

bool OoxmlPackage::open(const std::string& path, std::string& error)
{
    // Any zip opened earlier is replaced. After a failed open m_zip is null, so each later read
    // returns false.
    m_zip = std::make_unique<QuaZip>(QString::fromLocal8Bit(path.c_str()));
    if (!m_zip->open(QuaZip::mdUnzip)) {
        error = path + ": not an Office Open XML file";
        m_zip.reset();
        return false;
    }
    return true;
}

bool OoxmlPackage::read(const QString& part, QByteArray& data)
{
    if (!m_zip)
        return false;
    // Zip entry names have no leading slash, but part names such as "/word/document.xml" may have
    // one.
    QString name = part.startsWith(u'/') ? part.mid(1) : part;
    if (!m_zip->setCurrentFile(name, QuaZip::csInsensitive))
        return false;
    QuaZipFile file(m_zip.get());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    // Errors from decompression show only in the zip error, so a damaged part returns false even
    // though data was filled.
    const bool ok = file.getZipError() == UNZ_OK;
    file.close();
    return ok;
}

QString OoxmlPackage::relsName(const QString& part) const
{
    // An empty part means the package's own relationships. "word/document.xml" gives
    // "word/_rels/document.xml.rels", and "a.xml" gives "_rels/a.xml.rels".
    if (part.isEmpty())
        return QStringLiteral("_rels/.rels");
    const int slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

QString OoxmlPackage::resolve(const QString& part, const QString& target)
{
    // An absolute target loses its slash. Otherwise each "../" removes one folder from the part's
    // folder: part "word/document.xml" with target "../media/x.png" gives "media/x.png". Extra
    // "../" at the root leave the base empty.
    if (target.startsWith(u'/'))
        return target.mid(1);
    QString base = part.left(part.lastIndexOf(u'/') + 1);
    QString t = target;
    while (t.startsWith(QStringLiteral("../"))) {
        t = t.mid(3);
        base.chop(1);
        base = base.left(base.lastIndexOf(u'/') + 1);
    }
    return base + t;
}

void OoxmlPackage::readRelationships(const QString& part, QHash<QString, QString>* byId,
                                     QHash<QString, QString>* byType)
{
    QByteArray data;
    if (!read(relsName(part), data))
        return;
    QXmlStreamReader x(data);
    while (!x.atEnd()) {
        // Only Relationship start elements count; every other token is passed over.
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("Relationship"))
            continue;
        const auto a = x.attributes();
        if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            continue;
        const QString target = resolve(part, a.value(QLatin1String("Target")).toString());
        // QHash::insert replaces, so a repeated id or type keeps the last target read.
        if (byId)
            byId->insert(a.value(QLatin1String("Id")).toString(), target);
        if (byType)
            byType->insert(a.value(QLatin1String("Type")).toString(), target);
    }
}

QHash<QString, QString> OoxmlPackage::relationships(const QString& part)
{
    QHash<QString, QString> byId;
    readRelationships(part, &byId, nullptr);
    return byId;
}

// A type is matched by the end of its URI; the hash holds one target per type, the last one read.
QString OoxmlPackage::relatedPart(const QString& part, const QString& typeSuffix)
{
    QHash<QString, QString> byType;
    readRelationships(part, nullptr, &byType);
    for (auto it = byType.cbegin(); it != byType.cend(); ++it) {
        if (it.key().endsWith(typeSuffix))
            return it.value();
    }
    return {};
}

bool WritePackage(const std::string& path, const std::vector<std::pair<QString, QByteArray>>& parts,
                  std::string& error)
{
    QuaZip zip(QString::fromLocal8Bit(path.c_str()));
    if (!zip.open(QuaZip::mdCreate)) {
        error = path + ": cannot be written";
        return false;
    }
    bool ok = true;
    // Parts are written in order. The first part that cannot be opened or written in full stops
    // the loop, and the zip is closed either way.
    for (const auto& [name, data] : parts) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) {
            ok = false;
            break;
        }
        ok = f.write(data) == data.size();
        f.close();
        if (!ok || f.getZipError() != ZIP_OK) {
            ok = false;
            break;
        }
    }
    zip.close();
    if (!ok || zip.getZipError() != ZIP_OK) {
        error = path + ": write error";
        return false;
    }
    return true;
}

bool IsElement(const QXmlStreamReader& x, const char* local)
{
    // Compares the local name only, so "w:p" and "p" in any namespace both match.
    return x.name() == QLatin1String(local);
}

QString AttributeOf(const QXmlStreamReader& x, const char* local)
{
    // Returns the first attribute with that local name; a missing attribute and an empty value
    // both give an empty string.
    for (const auto& a : x.attributes()) {
        if (a.name() == QLatin1String(local))
            return a.value().toString();
    }
    return {};
}

QString XmlText(const std::string& latin1)
{
    QString s = QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
    for (auto& c : s) {
        // Controls below 0x20 other than tab, LF and CR are not allowed in XML 1.0 text, so each
        // becomes a blank.
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            c = u' ';
    }
    return s;
}

std::string Latin1Of(QStringView text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    // Goes through UCS-4 so a surrogate pair reaches Latin1Char as one code point. The reserve
    // uses the UTF-16 length, which is at least the number of code points.
    for (char32_t c : text.toUcs4())
        out += Latin1Char(c);
    return out;
}

} // namespace caldera
