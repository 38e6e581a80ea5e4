#pragma once

#include "dict/codesource.h"

namespace caldera {

// Switches a dataset's record filter for the lifetime of a dialog and puts the
// old state back however the dialog ends, so later lists are not changed.
class ScopedFilter {
public:
    ScopedFilter(CodeSource& source, bool on) : m_source(source), m_saved(source.filterOn())
    {
        m_source.setFilterOn(on);
    }
    ~ScopedFilter() { m_source.setFilterOn(m_saved); }
    ScopedFilter(const ScopedFilter&) = delete;
    ScopedFilter& operator=(const ScopedFilter&) = delete;

private:
    CodeSource& m_source;
    bool m_saved;
};

} // namespace caldera
