/*
 * Maps keywords to composer callbacks in one ordered map whose transparent comparator lets
 * string_view lookups run without building a string.
 */
#include "keywords/composerregistry.h"

namespace caldera {

void ComposerRegistry::add(std::string keyword, ComposerFn composer)
{
    // Registering the same keyword again replaces its composer.
    m_composers[std::move(keyword)] = std::move(composer);
}

void ComposerRegistry::remove(std::string_view keyword)
{
    const auto it = m_composers.find(keyword);
    if (it != m_composers.end())
        m_composers.erase(it);
}

const ComposerFn* ComposerRegistry::find(std::string_view keyword) const
{
    const auto it = m_composers.find(keyword);
    // An empty std::function counts as absent, so has() is false for it.
    return it == m_composers.end() || !it->second ? nullptr : &it->second;
}

ComposerRegistry& Composers()
{
    static ComposerRegistry registry;
    return registry;
}

} // namespace caldera
