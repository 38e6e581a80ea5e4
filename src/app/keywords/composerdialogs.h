#pragma once

#include "keywords/composerservices.h"

namespace caldera {

class ComposerRegistry;

// Registers the composers of the generic keywords (coded, FACILITY, free
// text), TITLE and AUTHOR with the dispatch table the keyword actions and EDIT
// use.
void RegisterComposerDialogs(ComposerRegistry& registry, const ComposerServices& services);
// Takes them out again.
void UnregisterComposerDialogs(ComposerRegistry& registry);

} // namespace caldera
