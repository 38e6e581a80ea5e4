/*
 * Builds a read-only, unwrapped view of a text file, filled once in the constructor from
 * ReadTextFile. When reading fails, the prompter shows the error and the dialog opens with an
 * empty view. text() returns what the view holds: the file's contents, or nothing after a failed
 * read.
 */
#include "office/filepreviewdialog.h"

#include "entry/prompter.h"
#include "entry/textfile.h"
#include "main/exforeditor.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

FilePreviewDialog::FilePreviewDialog(const QString& fileName, Prompter& prompter, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrvwDlg"));
    setWindowTitle(QStringLiteral("Preview of File ") + fileName);
    auto* v = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("PrvwMemo"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFont(EditorFontFamily(QStringLiteral("Courier New")), 9));
    std::string data, error;
    if (ReadTextFile(fileName.toLocal8Bit().toStdString(), data, error))
        m_text->setPlainText(QString::fromLatin1(data.data(), static_cast<qsizetype>(data.size())));
    else
        prompter.error(error);
    v->addWidget(m_text, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("ClsBtn"));
    // Close is the only button; its rejected signal closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(buttons);
    resize(720, 480);
}

QString FilePreviewDialog::text() const
{
    return m_text->toPlainText();
}

} // namespace caldera
