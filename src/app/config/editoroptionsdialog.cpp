/*
 * Edits the editor font, the element sort order, the dictionary options and the live-check limit
 * held in Settings. A chosen font is stored at once, and the applyFont callback runs right after.
 * The other choices are stored in done(), which runs for "EXIT", the close box and Escape alike,
 * since reject() also ends in done(). The "EXFOR Editor" group stays hidden until setLiveActions
 * gets both actions; its boxes then switch those commands as they are toggled.
 */
#include "config/editoroptionsdialog.h"

#include "config/settings.h"

#include <QCheckBox>
#include <QAction>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace caldera {

EditorOptionsDialog::EditorOptionsDialog(Settings& settings, std::function<void()> applyFont, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_applyFont(std::move(applyFont)), m_fontName(new QLabel(this)),
      m_fontSize(new QLabel(this)), m_change(new QPushButton(QStringLiteral("Change Font"), this)),
      m_byCharge(new QRadioButton(QStringLiteral("By Charge"), this)),
      m_byName(new QRadioButton(QStringLiteral("By Name"), this)),
      m_extinct(new QCheckBox(QStringLiteral("Use Extinct Codes for Searching"), this)),
      m_obsolete(new QCheckBox(QStringLiteral("Use Obsolete Codes for Searching"), this)),
      m_liveGroup(new QGroupBox(QStringLiteral("EXFOR Editor"), this)),
      m_colour(new QCheckBox(QStringLiteral("EXFOR Colouring"), m_liveGroup)),
      m_live(new QCheckBox(QStringLiteral("Live Checking"), m_liveGroup)), m_limit(new QSpinBox(m_liveGroup))
{
    setObjectName(QStringLiteral("EditorOptionsDialog"));
    setWindowTitle(QStringLiteral("Editor Options"));
    // The default font chooser fills `font` and returns true only when the user confirms. On
    // cancel, `font` is left as it was.
    chooseFont = [this](QFont& font) {
        bool ok = false;
        // Scalable, fixed-pitch fonts keep the 80 columns in line.
        const QFont f = QFontDialog::getFont(&ok, font, this, QStringLiteral("Editor Font"),
                                             QFontDialog::ScalableFonts | QFontDialog::MonospacedFonts);
        if (ok)
            font = f;
        return ok;
    };

    auto* fontBox = new QGroupBox(QStringLiteral("Editor Font"), this);
    auto* fl = new QHBoxLayout(fontBox);
    fl->addWidget(m_fontName, 1);
    fl->addWidget(m_fontSize);
    fl->addWidget(m_change);
    auto* sortBox = new QGroupBox(QStringLiteral("Isotope and Compound Sort Type"), this);
    auto* sl = new QHBoxLayout(sortBox);
    sl->addWidget(m_byCharge);
    sl->addWidget(m_byName);
    auto* dictBox = new QGroupBox(QStringLiteral("Dictionary Options"), this);
    auto* dl = new QVBoxLayout(dictBox);
    dl->addWidget(m_extinct);
    dl->addWidget(m_obsolete);
    auto* ll = new QGridLayout(m_liveGroup);
    ll->addWidget(m_colour, 0, 0, 1, 2);
    ll->addWidget(m_live, 1, 0, 1, 2);
    ll->addWidget(new QLabel(QStringLiteral("No live checking above (KB):"), m_liveGroup), 2, 0);
    ll->addWidget(m_limit, 2, 1);
    // QSpinBox clamps a stored limit outside 1 to 1048576 KB into that range, and done() writes
    // back the clamped value.
    m_limit->setRange(1, 1024 * 1024);
    m_limit->setValue(settings.liveCheckLimitKb);
    // Hidden until setLiveActions receives both actions.
    m_liveGroup->hide();
    auto* exit = new QPushButton(QStringLiteral("EXIT"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontBox);
    layout->addWidget(sortBox);
    layout->addWidget(dictBox);
    layout->addWidget(m_liveGroup);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(exit);
    layout->addLayout(bottom);

    showFont();
    (settings.elementSort == 1 ? m_byName : m_byCharge)->setChecked(true);
    m_extinct->setChecked(settings.extinctUse);
    m_obsolete->setChecked(settings.obsoleteUse);
    connect(m_change, &QPushButton::clicked, this, &EditorOptionsDialog::changeFont);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
}

void EditorOptionsDialog::setLiveActions(QAction* colour, QAction* live)
{
    // If either action is null, the group stays hidden and nothing is connected.
    m_liveGroup->setVisible(colour && live);
    if (!colour || !live)
        return;
    m_colour->setChecked(colour->isChecked());
    m_live->setChecked(live->isChecked());
    // The link is one way: a box toggle sets its action, but a change to the action made elsewhere
    // does not update the box while the dialog is open.
    connect(m_colour, &QCheckBox::toggled, colour, &QAction::setChecked);
    connect(m_live, &QCheckBox::toggled, live, &QAction::setChecked);
}

void EditorOptionsDialog::showFont()
{
    m_fontName->setText(QString::fromStdString(m_settings.fontName));
    m_fontSize->setText(QStringLiteral("%1 pt").arg(m_settings.fontSize));
}

void EditorOptionsDialog::changeFont()
{
    // The font dialog starts from the font now in Settings.
    QFont font(QString::fromStdString(m_settings.fontName), m_settings.fontSize);
    if (!chooseFont(font))
        return;
    m_settings.fontName = font.family().toStdString();
    // pointSize() is -1 for a font sized in pixels; the old size is then kept.
    if (font.pointSize() > 0)
        m_settings.fontSize = font.pointSize();
    showFont();
    // The callback may be empty, in which case only Settings and the labels change.
    if (m_applyFont)
        m_applyFont();
}

void EditorOptionsDialog::done(int r)
{
    // "EXIT" and the close box alike keep the choices.
    m_settings.elementSort = m_byName->isChecked() ? 1 : 0;
    m_settings.extinctUse = m_extinct->isChecked();
    m_settings.obsoleteUse = m_obsolete->isChecked();
    m_settings.liveCheckLimitKb = m_limit->value();
    QDialog::done(r);
}

} // namespace caldera
