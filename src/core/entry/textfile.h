#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// Reads a whole file as bytes (single-byte text, every byte kept).
[[nodiscard]] bool ReadTextFile(const std::string& path, std::string& text, std::string& error);

// Whether bytes read from a file are no text a compiler could mean: a NUL byte,
// or mostly control characters (tabs, line and page ends do not count).
[[nodiscard]] bool LooksBinary(std::string_view bytes);
// The refusal for such a file: it is neither opened nor inserted.
[[nodiscard]] std::string NotTextMessage(const std::string& path);

// Fills the temporary file of an atomic write: fd is open for writing, path
// names it (for writers that open the file themselves). False with error set
// stops the write.
using AtomicFiller = std::function<bool(int fd, const std::string& path, std::string& error)>;

// Writes a file so that a failed write leaves the old one whole: the content
// goes to a temporary file in the target's folder, is synced to disk, and is
// renamed over the target; the folder is synced after the rename. A symbolic
// link is written through: its target is replaced, the link stays. A replaced
// file keeps its permission bits (and owner and group where allowed); a new
// file gets the usual mode under the umask. When backupPath is given and the
// target exists, the old file is kept there first. DiskSync::Deferred leaves
// out both syncs: for batches of many files that end with SyncFileSystems.
enum class DiskSync { Now, Deferred };
[[nodiscard]] bool WriteFileAtomic(const std::string& path, const AtomicFiller& fill, std::string& error,
                                   const std::string& backupPath = {}, DiskSync sync = DiskSync::Now);
[[nodiscard]] bool WriteFileAtomic(const std::string& path, std::string_view data, std::string& error,
                                   const std::string& backupPath = {}, DiskSync sync = DiskSync::Now);

// Flushes to disk everything written on the file systems that hold these
// folders, once per file system. False, with error naming the folder, when a
// folder cannot be opened or its file system not synced.
[[nodiscard]] bool SyncFileSystems(const std::vector<std::string>& folders, std::string& error);

// The file a write to path really replaces: path itself, or the end of the
// chain of symbolic links it starts (relative links taken from their folder).
[[nodiscard]] std::string WriteTargetOf(const std::string& path);

} // namespace caldera
