/*
 * Builds reference pieces as "subaccession,author,reference", taking the reference from either the
 * standard or the library frame. Each attempt stores its piece in m_piece, and a refused reference
 * leaves m_piece empty. reset reloads both frames' lists, clears the typed subaccession and
 * author, and returns to the standard page.
 */
#include "keywords/referenceinfo.h"

#include "entry/record.h"
#include "keywords/casetable.h"

namespace caldera {

std::string ReferenceAuthor(std::string_view author)
{
    return FormatCase(Trim(author), CaseFormat::WordStart);
}

void ReferenceInfo::reset(std::vector<ReferenceType> types, std::vector<LibraryEntry> libraries)
{
    m_standard.setTypes(std::move(types));
    m_subaccession.clear();
    m_author.clear();
    m_page = Page::Standard;
    m_library.setLibraries(std::move(libraries));
    m_piece.clear();
}

std::optional<std::string> ReferenceInfo::piece(const std::optional<std::string>& reference)
{
    m_piece.clear();
    if (!reference)
        return std::nullopt;
    // The subaccession is trimmed, while the author is trimmed and recased, before they are joined
    // to the reference.
    m_piece = std::string(Trim(m_subaccession)) + "," + ReferenceAuthor(m_author) + "," + *reference;
    return m_piece;
}

std::optional<std::string> ReferenceInfo::standardPiece(Prompter& prompter)
{
    return piece(m_standard.newRecord(prompter));
}

std::optional<std::string> ReferenceInfo::libraryPiece(Prompter& prompter)
{
    return piece(m_library.newRecord(prompter));
}

std::string ReferenceInfo::subaccessionPiece() const
{
    return std::string(Trim(m_subaccession)) + ",";
}

std::string ReferenceInfo::authorPiece() const
{
    return ReferenceAuthor(m_author) + ",";
}

} // namespace caldera
