#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;
class QToolButton;

namespace caldera {

// An edit with an up-down beside it: the arrows step an integer within a
// range, the edit takes any text, so a dialog can tell a typed non-integer.
class UpDownEdit : public QWidget {
    Q_OBJECT
public:
    explicit UpDownEdit(QWidget* parent = nullptr);

    void setRange(int min, int max);
    [[nodiscard]] int minimum() const { return m_min; }
    [[nodiscard]] int maximum() const { return m_max; }
    void setValue(int value);
    // The typed integer, or none when the text is not one.
    [[nodiscard]] std::optional<int> value() const;
    [[nodiscard]] QString text() const;
    void setText(const QString& text);
    [[nodiscard]] QLineEdit* edit() const { return m_edit; }
    [[nodiscard]] QToolButton* upButton() const { return m_up; }
    [[nodiscard]] QToolButton* downButton() const { return m_down; }

signals:
    void textChanged(const QString& text);

private:
    void step(int by);

    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_min = 0;
    int m_max = 100;
};

} // namespace caldera
