/*
 * Builds the help browser window: a text browser under a row of Back, Forward, Contents and Close
 * buttons, with a hidden note label between them. The constructor links the buttons to the
 * browser's history and enables Back and Forward only while the browser reports history in that
 * direction. showPage stores the contents path that the Contents button reopens later. It then
 * loads either the requested page or, for an empty page, the contents with the note shown. Every
 * page load retitles the window from the loaded document's title.
 */
#include "help/helpdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace caldera {

HelpDialog::HelpDialog(QWidget* parent)
    : QDialog(parent), m_browser(new QTextBrowser(this)), m_note(new QLabel(this))
{
    setObjectName(QStringLiteral("HelpDialog"));
    setWindowTitle(QStringLiteral("Caldera Help"));
    m_browser->setObjectName(QStringLiteral("HlpBrowser"));
    m_browser->setOpenExternalLinks(true);
    m_note->setObjectName(QStringLiteral("HlpNote"));
    m_note->hide();
    auto* back = new QPushButton(QStringLiteral("Back"), this);
    auto* forward = new QPushButton(QStringLiteral("Forward"), this);
    auto* contents = new QPushButton(QStringLiteral("Contents"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    // Turning off auto-default keeps any of these buttons from becoming the dialog's default
    // button that Enter would press.
    for (QPushButton* b : {back, forward, contents, close})
        b->setAutoDefault(false);
    // Both start disabled because a fresh browser has no history; the backwardAvailable and
    // forwardAvailable connections below turn them on and off from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_note);
    layout->addWidget(m_browser, 1);
    resize(760, 620);

    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // Does nothing until showPage has stored a non-empty contents path.
    connect(contents, &QPushButton::clicked, this, [this] {
        if (!m_contents.isEmpty())
            m_browser->setSource(QUrl::fromLocalFile(m_contents));
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Runs after every source change, including Back and Forward, so the title always follows the
    // shown page; a page without a title gets the plain caption.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Caldera Help")
                                       : QStringLiteral("Caldera Help - ") + title);
    });
}

void HelpDialog::showPage(const QString& page, const QString& contents, const QString& missingTopic)
{
    // Stored before loading so that the Contents button later returns to the same book's contents.
    m_contents = contents;
    // A non-empty page hides any note left from an earlier call; an empty page shows the note
    // naming missingTopic and loads the contents instead.
    m_note->setVisible(page.isEmpty());
    if (page.isEmpty())
        m_note->setText(QStringLiteral("There is no help page for \"%1\"; the contents are shown.").arg(missingTopic));
    m_browser->setSource(QUrl::fromLocalFile(page.isEmpty() ? contents : page));
}

} // namespace caldera
