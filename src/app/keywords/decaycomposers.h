#pragma once

#include "keywords/composerservices.h"

namespace caldera {

class ComposerRegistry;

// Registers the composers of DECAY-DATA, DECAY-MON, HALF-LIFE, MONITOR,
// RAD-DET, PART-DET, LEVEL-PROP, ANG-SEC, EN-SEC, MOM-SEC, SAMPLE, ASSUMED
// and MISC-COL, for their input actions and EDIT.
void RegisterDecayComposers(ComposerRegistry& registry, const ComposerServices& services);
void UnregisterDecayComposers(ComposerRegistry& registry);

} // namespace caldera
