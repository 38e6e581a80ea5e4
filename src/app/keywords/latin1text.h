/*
 * Converts between QString and the core's single-byte strings, one byte per character, either
 * singly or line by line. The line helpers keep the order and count of lines. FromLatin1 passes
 * the size, so embedded zero bytes are kept.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace caldera {

// Keyword texts and dictionary texts are single-byte (Latin-1) in the core.
[[nodiscard]] inline std::string Latin1(const QString& s) { return s.toLatin1().toStdString(); }
[[nodiscard]] inline QString FromLatin1(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
[[nodiscard]] inline std::vector<std::string> Latin1Lines(const QStringList& lines)
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(lines.size()));
    for (const auto& l : lines)
        out.push_back(Latin1(l));
    return out;
}
[[nodiscard]] inline QStringList FromLatin1Lines(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const auto& l : lines)
        out << FromLatin1(l);
    return out;
}

} // namespace caldera
