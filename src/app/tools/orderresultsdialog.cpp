/*
 * Shows ordered record lines in an editable text box and, on Save, hands the box's current lines
 * to the replace callback once the prompter confirms. Lines go in joined with newlines and come
 * out split on newlines, both as Latin-1, so an unedited line comes back as one line. Close only
 * accepts the dialog; Save leaves it open.
 */
#include "tools/orderresultsdialog.h"

#include "entry/prompter.h"
#include "help/helpviewer.h"
#include "main/exforeditor.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

OrderResultsDialog::OrderResultsDialog(const std::string& documentPath, const std::vector<std::string>& lines,
                         Prompter& prompter, std::function<void(const std::vector<std::string>&)> replace,
                         QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_replace(std::move(replace))
{
    setObjectName(QStringLiteral("OrdRsltDlg"));
    setWindowTitle(QStringLiteral("ORDER Results for ") + QString::fromLocal8Bit(documentPath));
    auto* v = new QVBoxLayout(this);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("OrdMemo"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFont(EditorFontFamily(QStringLiteral("Courier New")), 9));
    QString text;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (k > 0)
            text += QLatin1Char('\n');
        text += QString::fromLatin1(lines[k].data(), static_cast<qsizetype>(lines[k].size()));
    }
    m_text->setPlainText(text);
    // Wide enough for a whole record with its identification.
    m_text->setMinimumWidth(m_text->fontMetrics().horizontalAdvance(QString(84, QLatin1Char('0'))));
    v->addWidget(m_text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("ClsBtn"));
    m_save = new QPushButton(QStringLiteral("Save"), this);
    m_save->setObjectName(QStringLiteral("SvBtn"));
    m_save->setToolTip(QStringLiteral("Replace EXFOR file with ordered results"));
    m_help = new QPushButton(QStringLiteral("Help"), this);
    m_help->setObjectName(QStringLiteral("HlpBtn"));
    ConnectHelpButton(m_help, HelpBook::Program, QStringLiteral("Data_ordering"));
    buttons->addWidget(m_close);
    buttons->addWidget(m_save);
    buttons->addWidget(m_help);
    v->addLayout(buttons);

    // An empty box would wipe the document.
    m_save->setEnabled(!m_text->document()->isEmpty());
    // Save follows the box's emptiness as the user edits.
    connect(m_text, &QPlainTextEdit::textChanged, this,
            [this] { m_save->setEnabled(!m_text->document()->isEmpty()); });
    connect(m_save, &QPushButton::clicked, this, &OrderResultsDialog::save);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    resize(720, 520);
}

// Splits on newline only, so text ending in a newline yields a final empty line; characters
// outside Latin-1 become '?' in toLatin1.
std::vector<std::string> OrderResultsDialog::lines() const
{
    std::vector<std::string> out;
    const QStringList parts = m_text->toPlainText().split(QLatin1Char('\n'));
    out.reserve(static_cast<size_t>(parts.size()));
    for (const QString& p : parts)
        out.push_back(p.toLatin1().toStdString());
    return out;
}

// Emptiness is checked again because save can be called without the button; declining the
// confirmation changes nothing.
void OrderResultsDialog::save()
{
    if (m_text->document()->isEmpty())
        return;
    if (!m_prompter.confirm("Replace Source File?"))
        return;
    m_replace(lines());
}

} // namespace caldera
