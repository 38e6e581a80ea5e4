#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QuaZip;

namespace caldera {

// An Office Open XML package opened for reading: parts by name, relationship
// targets resolved against the part that names them.
class OoxmlPackage {
public:
    OoxmlPackage();
    ~OoxmlPackage();
    OoxmlPackage(const OoxmlPackage&) = delete;
    OoxmlPackage& operator=(const OoxmlPackage&) = delete;

    [[nodiscard]] bool open(const std::string& path, std::string& error);
    // The whole part; false when the package has no such part.
    [[nodiscard]] bool read(const QString& part, QByteArray& data);
    // Relationship id -> target part name, of the relationships of `part`
    // ("" for the package's own).
    [[nodiscard]] QHash<QString, QString> relationships(const QString& part);
    // The target of the first relationship of `part` whose type ends in `typeSuffix`.
    [[nodiscard]] QString relatedPart(const QString& part, const QString& typeSuffix);

private:
    [[nodiscard]] QString relsName(const QString& part) const;
    [[nodiscard]] static QString resolve(const QString& part, const QString& target);
    void readRelationships(const QString& part, QHash<QString, QString>* byId, QHash<QString, QString>* byType);

    std::unique_ptr<QuaZip> m_zip;
};

// Writes a zip package of the given parts (name, content) to path.
[[nodiscard]] bool WritePackage(const std::string& path, const std::vector<std::pair<QString, QByteArray>>& parts,
                                std::string& error);

enum class Walk { Done, Descend };
// Walks the content of the current start element to its end: `visit` runs on
// every start element inside and either consumes it (reads or skips it) and
// answers Done, or answers Descend to have its children walked as well.
template <class Visit>
void WalkElement(QXmlStreamReader& x, Visit visit)
{
    int depth = 1;
    while (depth > 0 && !x.atEnd()) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        else if (token == QXmlStreamReader::StartElement && visit() == Walk::Descend)
            ++depth;
    }
}

// Whether the reader stands on an element of that local name.
[[nodiscard]] bool IsElement(const QXmlStreamReader& x, const char* local);
// The value of the attribute of that local name (any prefix).
[[nodiscard]] QString AttributeOf(const QXmlStreamReader& x, const char* local);
// A document's Latin-1 text for an XML file; characters XML cannot carry
// (controls other than tab and line ends) become blanks.
[[nodiscard]] QString XmlText(const std::string& latin1);
// A file's text in the documents' Latin-1.
[[nodiscard]] std::string Latin1Of(QStringView text);

} // namespace caldera
