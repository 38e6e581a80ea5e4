#pragma once

#include "dict/browsermodel.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace caldera {

// "Dictionary Browser": the index of all dictionaries beside the content of
// the chosen one; returns the codes to insert.
class DictionaryBrowserDialog : public QDialog {
    Q_OBJECT
public:
    DictionaryBrowserDialog(BrowseSource& source, bool documentOpen, bool entryMode, bool statusColumn,
                QWidget* parent = nullptr);

    // The codes separated by commas, empty unless closed with "Insert Code".
    [[nodiscard]] QString result() const { return m_result; }

    [[nodiscard]] QTableWidget* indexGrid() const { return m_index; }
    [[nodiscard]] QTableWidget* contextGrid() const { return m_context; }
    [[nodiscard]] QLineEdit* findEdit() const { return m_edit; }
    [[nodiscard]] QPushButton* findButton() const { return m_find; }
    [[nodiscard]] QPushButton* insertButton() const { return m_insert; }
    [[nodiscard]] QWidget* findBox() const { return m_findBox; }

    void done(int r) override;

private:
    void selectDictionary(int row);
    void find();
    void fillContext();

    BrowserModel m_model;
    QTableWidget* m_index;
    QTableWidget* m_context;
    QWidget* m_findBox;
    QLineEdit* m_edit;
    QPushButton* m_find;
    QPushButton* m_insert;
    QPushButton* m_exit;
    QString m_result;
};

} // namespace caldera
