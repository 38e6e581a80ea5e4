#pragma once

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace caldera {

class CodeSource;
class Prompter;
class ReferenceDictionaries;
class AuthorFrame;
class CodePickerFrame;
class ReferenceFrame;
class KeywordTextFrame;

// The wizards' everyday services for their frames: the dictionary datasets,
// the status column choice and the message boxes.
struct WizardFrameServices {
    ReferenceDictionaries& dictionaries;
    bool statusColumn;
    Prompter& prompter;
};

// A coded keyword frame of a wizard page on the keyword's dictionary,
// "Spell Check" hidden.
[[nodiscard]] CodePickerFrame* WizardCodedFrame(const WizardFrameServices& s, const char* keyword, const char* dataset,
                                        QWidget* parent = nullptr);

// The obligatory bibliography of SUBENT 001: TITLE, the AUTHOR frame, the
// INSTITUTE code picker and the REFERENCE frame.
class WizardObligatoryPage : public QWidget {
    Q_OBJECT
public:
    WizardObligatoryPage(const WizardFrameServices& s, QWidget* parent = nullptr);
    [[nodiscard]] KeywordTextFrame* titleFrame() const { return m_title; }
    [[nodiscard]] AuthorFrame* authorFrame() const { return m_author; }
    [[nodiscard]] CodePickerFrame* instituteFrame() const { return m_institute; }
    [[nodiscard]] ReferenceFrame* referenceFrame() const { return m_reference; }

private:
    KeywordTextFrame* m_title;
    AuthorFrame* m_author;
    CodePickerFrame* m_institute;
    ReferenceFrame* m_reference;
};

// A context page: its caption and the group "BIB section" of check boxes.
class WizardContextPage : public QWidget {
    Q_OBJECT
public:
    WizardContextPage(const QString& caption, const QStringList& boxes, QWidget* parent = nullptr);
    [[nodiscard]] QCheckBox* box(const QString& caption) const;
    [[nodiscard]] bool isChecked(const QString& caption) const;

signals:
    // Every toggle, by mouse or key, so nothing waits for a focus change.
    void boxToggled(const QString& caption, bool on);

private:
    std::map<QString, QCheckBox*> m_boxes;
};

// The optional keywords' frames, each enabled only while its box is checked;
// "KEYWORDS ARE NOT SELECTED!" while none is.
class WizardKeywordPage : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Coded, Facility, Plain };
    struct Keyword {
        const char* keyword;
        Kind kind;
        const char* dataset; // coded and facility frames
    };
    WizardKeywordPage(const WizardFrameServices& s, const std::vector<Keyword>& keywords, QWidget* parent = nullptr);

    void setKeywordEnabled(const QString& keyword, bool on);
    [[nodiscard]] bool isKeywordEnabled(const QString& keyword) const;
    // The keyword text frame of a keyword's frame.
    [[nodiscard]] KeywordTextFrame* textFrame(const QString& keyword) const;
    [[nodiscard]] QWidget* frameWidget(const QString& keyword) const;
    [[nodiscard]] QLabel* notSelectedLabel() const { return m_none; }

private:
    struct Entry {
        QWidget* widget;
        KeywordTextFrame* text;
        std::function<void(bool)> enable;
        bool on = false;
    };
    std::map<QString, Entry> m_entries;
    QLabel* m_none;
};

// The tree wizards' window: the tree of steps at the left, the page of the
// selected step at the right, "BACK", "NEXT", "OK", "CANCEL", "HELP" and
// "EXFOR-HELP". Selecting the COMMON step while COMMON is not used shows the
// context step instead; the COMMON step then carries a "not used" picture.
class TreeWizardDialog : public QDialog {
    Q_OBJECT
public:
    explicit TreeWizardDialog(QWidget* parent = nullptr);

    [[nodiscard]] QTreeWidget* tree() const { return m_tree; }
    [[nodiscard]] QPushButton* backButton() const { return m_back; }
    [[nodiscard]] QPushButton* nextButton() const { return m_next; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }
    // Index of the selected step in tree order.
    [[nodiscard]] int currentNode() const;
    void selectNode(int index);
    [[nodiscard]] QWidget* currentPage() const;

protected:
    // Adds a step with its page (under the step `parentNode` when >= 0) and
    // returns its index in tree order; steps are added in tree order.
    int addNode(const QString& title, QWidget* page, int parentNode = -1);
    void setCommonNode(int common, int context);
    void setCommonUsed(bool used);
    // The area above the buttons (the SUBENTRY wizard's placement).
    [[nodiscard]] QWidget* extraArea() const { return m_extra; }

private:
    void nodeChanged();
    void updateButtons();

    QTreeWidget* m_tree;
    QStackedWidget* m_pages;
    QWidget* m_extra;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    std::vector<QTreeWidgetItem*> m_items;
    std::vector<QWidget*> m_nodePages;
    int m_common = -1;
    int m_context = -1;
    bool m_commonUsed = false;
    bool m_redirecting = false;
};

} // namespace caldera
