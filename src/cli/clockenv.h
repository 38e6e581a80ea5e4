#pragma once

namespace caldera::cli {

// Fixes "today" from CALDERA_TODAY=YYYYMMDD when it is set (for tests and
// reproducible runs); returns false, with a message on stderr, when it is malformed.
bool InstallClockFromEnvironment();

} // namespace caldera::cli
