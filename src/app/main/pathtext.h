#pragma once

#include <QString>

#include <string>

namespace caldera {

// File paths travel between Qt and the core as local 8-bit bytes.
[[nodiscard]] inline std::string PathBytes(const QString& path) { return path.toLocal8Bit().toStdString(); }
[[nodiscard]] inline QString PathText(const std::string& path) { return QString::fromLocal8Bit(path); }

} // namespace caldera
