/*
 * Shows the three folder rows from the settings as editable text. Each row has a "..." button that
 * runs pathSearch from the row's current text and writes a chosen folder back into that row.
 * accept() turns the texts back into bytes and passes them to TakeDirectoryRows. The dialog closes
 * only when that call returns true; otherwise it stays open with the edited texts.
 */
#include "config/directorysetsdialog.h"

#include "config/settings.h"
#include "config/pathsearchdialog.h"
#include "main/pathtext.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace caldera {

DirectorySetsDialog::DirectorySetsDialog(Settings& settings, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_prompter(prompter)
{
    setObjectName(QStringLiteral("DirectorySetsDialog"));
    setWindowTitle(QStringLiteral("Directory Sets"));
    // By default this runs the modal PathSearch dialog over this one. The member is public and is
    // read at click time, so replacing it after construction still takes effect.
    pathSearch = [this](const QString& start) { return PathSearch(start, this); };
    const char* labels[] = {"Entry Path for Editing:", "Trans Path for Editing:", "Entry Path for Trans:"};
    const DirectoryRows rows = DirectoryRowsFromSettings(settings);
    auto* layout = new QVBoxLayout(this);
    for (int r = 0; r < kDirectoryRows; ++r) {
        auto* frame = new QFrame(this);
        // Frames are named "frmOptPath1" to "frmOptPath3" (r + 1).
        frame->setObjectName(QStringLiteral("frmOptPath%1").arg(r + 1));
        if (r == 1) {
            // The TRANS row stands out in light yellow.
            frame->setAutoFillBackground(true);
            QPalette p = frame->palette();
            p.setColor(QPalette::Window, QColor(255, 255, 202));
            frame->setPalette(p);
        }
        auto* grid = new QGridLayout(frame);
        // PathText turns the stored byte path into display text, and accept() reverses it with
        // PathBytes.
        auto* edit = new QLineEdit(PathText(rows[static_cast<std::size_t>(r)]), frame);
        auto* search = new QToolButton(frame);
        search->setText(QStringLiteral("..."));
        search->setToolTip(QStringLiteral("Path name search"));
        grid->addWidget(new QLabel(QString::fromLatin1(labels[r]), frame), 0, 0, 1, 2);
        grid->addWidget(edit, 1, 0);
        grid->addWidget(search, 1, 1);
        layout->addWidget(frame);
        m_edits[static_cast<std::size_t>(r)] = edit;
        m_search[static_cast<std::size_t>(r)] = search;
        // Each button captures its own row's edit, so it fills only that row. A cancelled search
        // (nullopt) leaves the text alone.
        connect(search, &QToolButton::clicked, this, [this, edit] {
            if (const auto folder = pathSearch(edit->text()))
                edit->setText(*folder);
        });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &DirectorySetsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The width is fixed at 520, and the height comes from the laid-out rows.
    resize(520, sizeHint().height());
}

void DirectorySetsDialog::accept()
{
    DirectoryRows rows;
    for (int r = 0; r < kDirectoryRows; ++r)
        rows[static_cast<std::size_t>(r)] = PathBytes(m_edits[static_cast<std::size_t>(r)]->text());
    // On false, nothing here is closed and the typed rows stay for correction.
    if (TakeDirectoryRows(rows, m_settings, m_prompter))
        QDialog::accept();
}

} // namespace caldera
