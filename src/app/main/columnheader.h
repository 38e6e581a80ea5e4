#pragma once

#include <QPointer>
#include <QWidget>

namespace caldera {

class ExforEditor;

// The header strip with the column marks " 1", "12", "23", ... "67", placed at
// the columns of the editor it follows (also when scrolled sideways).
class ColumnHeader : public QWidget {
    Q_OBJECT
public:
    explicit ColumnHeader(QWidget* parent = nullptr);

    void setEditor(ExforEditor* editor);
    [[nodiscard]] static QStringList marks();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPointer<ExforEditor> m_editor;
};

} // namespace caldera
