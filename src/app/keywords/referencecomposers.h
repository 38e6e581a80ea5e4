#pragma once

#include "keywords/composerservices.h"

namespace caldera {

class ComposerRegistry;

// Registers the composers of REFERENCE, REL-REF, MONIT-REF, HISTORY, STATUS,
// FLAG, EXP-YEAR and ERR-ANALYS, so their input actions appear and EDIT loads
// their blocks back into them.
void RegisterReferenceComposers(ComposerRegistry& registry, const ComposerServices& services);
void UnregisterReferenceComposers(ComposerRegistry& registry);

} // namespace caldera
