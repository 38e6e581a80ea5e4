#pragma once

#include "keywords/datalibrary.h"
#include "keywords/referencefield.h"

#include <optional>
#include <string>

namespace caldera {

class Prompter;

// An author name as references carry it: lower case but for the first letter
// of each word («G.FREIER+» gives «G.Freier+»).
[[nodiscard]] std::string ReferenceAuthor(std::string_view author);

// The reference information frame without its widgets: a standard reference or
// a data library, with the subaccession and the author in front
// («20377002,H.Liskien+,J,JNE/AB,19,73,1965»).
class ReferenceInfo {
public:
    enum class Page { Standard, Library };

    [[nodiscard]] ReferenceField& standard() { return m_standard; }
    [[nodiscard]] DataLibraryField& library() { return m_library; }
    [[nodiscard]] std::string& subaccession() { return m_subaccession; }
    [[nodiscard]] std::string& author() { return m_author; }
    [[nodiscard]] Page page() const { return m_page; }
    void setPage(Page page) { m_page = page; }

    // Types, libraries, an empty subaccession and author, the standard page.
    void reset(std::vector<ReferenceType> types, std::vector<LibraryEntry> libraries);

    // "New Record" of the standard or library page: the piece, or nothing when
    // the page refused its input.
    [[nodiscard]] std::optional<std::string> standardPiece(Prompter& prompter);
    [[nodiscard]] std::optional<std::string> libraryPiece(Prompter& prompter);
    // The subaccession "Add" and author "Add" pieces.
    [[nodiscard]] std::string subaccessionPiece() const;
    [[nodiscard]] std::string authorPiece() const;
    [[nodiscard]] const std::string& lastPiece() const { return m_piece; }

private:
    [[nodiscard]] std::optional<std::string> piece(const std::optional<std::string>& reference);

    ReferenceField m_standard;
    DataLibraryField m_library;
    std::string m_subaccession;
    std::string m_author;
    Page m_page = Page::Standard;
    std::string m_piece;
};

} // namespace caldera
