#pragma once

#include <QIcon>

namespace caldera {

// The picture of "Substitute" item k (0-11, in the order of kSymbolTable):
// the symbol the inserted word stands for.
[[nodiscard]] QIcon SymbolIcon(int k);

} // namespace caldera
