#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QTreeWidget;

namespace caldera {

class DataTable;
class PrecisionStore;
class Prompter;
class PrecisionFrame;
struct Settings;

// "Data Precision": the precision frame for one column.
class ColumnPrecisionDialog : public QDialog {
    Q_OBJECT
public:
    ColumnPrecisionDialog(const QString& caption, QWidget* parent = nullptr);

    [[nodiscard]] PrecisionFrame* frame() const { return m_frame; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }

    // The column's "Precision": derive, ask, reformat. True when the table changed.
    static bool Run(DataTable& table, int col, PrecisionStore& store, Prompter& prompter, QWidget* parent);

private:
    PrecisionFrame* m_frame;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// "Set Precision for DATA Table": a record per column, chosen from the list.
class TablePrecisionDialog : public QDialog {
    Q_OBJECT
public:
    TablePrecisionDialog(const DataTable& table, PrecisionStore& store, Settings* settings, Prompter& prompter,
               QWidget* parent = nullptr);

    [[nodiscard]] PrecisionFrame* frame() const { return m_frame; }
    [[nodiscard]] QTreeWidget* list() const { return m_list; }
    [[nodiscard]] QGroupBox* precisionBox() const { return m_box; }
    [[nodiscard]] QGroupBox* defaultsBox() const { return m_defaults; }
    [[nodiscard]] QPushButton* loadButton() const { return m_load; }
    [[nodiscard]] QPushButton* saveButton() const { return m_save; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }

    // The table's "Precision": derive every column, ask, reformat the
    // columns whose records changed. True when the table changed.
    static bool Run(DataTable& table, PrecisionStore& store, Settings* settings, Prompter& prompter,
                    QWidget* parent);

private:
    void accept() override;
    void showColumn(int col);
    void storeFrame();
    void loadDefaults();
    void saveDefaults();

    const DataTable& m_table;
    PrecisionStore& m_store;
    Settings* m_settings;
    Prompter& m_prompter;
    int m_current = 1;
    QTreeWidget* m_list;
    QGroupBox* m_box;
    PrecisionFrame* m_frame;
    QGroupBox* m_defaults;
    QPushButton* m_load;
    QPushButton* m_save;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace caldera
