#pragma once

#include "keywords/referenceinfo.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace caldera {

class Prompter;
class DataLibraryFrame;
class ReferenceFieldFrame;

// The reference information frame: a standard reference or a data library
// ("Reference Field"), and the subaccession and author fields with their
// "Add" buttons. The composers take the pieces it makes.
class ReferenceInfoFrame : public QWidget {
    Q_OBJECT
public:
    ReferenceInfoFrame(Prompter& prompter, QWidget* parent = nullptr);

    void setStatusColumn(bool visible);
    void setLibrarySearchSource(CodeSource* source);
    void setSources(ReferenceField::SourceFor sources) { m_info.standard().setSources(std::move(sources)); }
    // Types, libraries, empty subaccession and author, the standard page.
    void reset(std::vector<ReferenceType> types, std::vector<LibraryEntry> libraries);

    // "New Record" of either page; nothing when it refused.
    [[nodiscard]] std::optional<std::string> standardPiece();
    [[nodiscard]] std::optional<std::string> libraryPiece();
    [[nodiscard]] std::string subaccessionPiece();
    [[nodiscard]] std::string authorPiece();

    [[nodiscard]] ReferenceFieldFrame* standardFrame() const { return m_standard; }
    [[nodiscard]] DataLibraryFrame* libraryFrame() const { return m_library; }
    [[nodiscard]] QTabWidget* pages() const { return m_pages; }
    [[nodiscard]] QLineEdit* subaccessionEdit() const { return m_subaccession; }
    [[nodiscard]] QLineEdit* authorEdit() const { return m_author; }
    [[nodiscard]] QPushButton* subaccessionAddButton() const { return m_addSubaccession; }
    [[nodiscard]] QPushButton* authorAddButton() const { return m_addAuthor; }

signals:
    void standardNewRecord();
    void libraryNewRecord();
    void subaccessionAdd();
    void authorAdd();

private:
    void readPieces();

    Prompter& m_prompter;
    ReferenceInfo m_info;
    QTabWidget* m_pages;
    ReferenceFieldFrame* m_standard;
    DataLibraryFrame* m_library;
    QLineEdit* m_subaccession;
    QLineEdit* m_author;
    QPushButton* m_addSubaccession;
    QPushButton* m_addAuthor;
};

} // namespace caldera
