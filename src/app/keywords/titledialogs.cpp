/*
 * Builds the title and author input dialogs. Each dialog owns one frame widget, which it installs
 * with setContent. result() turns the frame's KeywordTextFrame lines and options into a
 * ComposerResult with placement(). okAllowed and hasText pass their checks on to TitleInput,
 * AuthorOkAllowed or the text frame. In the title frame the NO TITLE box swaps the TITLE editor
 * for the COMMENT editor. The author frame's buttons change the AUTHOR text in place.
 */
#include "keywords/titledialogs.h"

#include "keywords/composertable.h"
#include "keywords/latin1text.h"
#include "keywords/keywordpanel.h"
#include "keywords/transliteration.h"
#include "keywords/keywordtextframe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

TitleFrame::TitleFrame(QWidget* parent)
    : QWidget(parent), m_noTitle(new QCheckBox(QStringLiteral("NO TITLE"), this)), m_title(new KeywordTextFrame(this)),
      m_comment(new KeywordTextFrame(this))
{
    setObjectName(QStringLiteral("TitleFrame"));
    m_title->setObjectName(QStringLiteral("TitleFr"));
    m_comment->setObjectName(QStringLiteral("CommentFr"));
    m_title->setLabel(QStringLiteral("TITLE"));
    m_comment->setLabel(QStringLiteral("COMMENT"));
    m_title->setUp(false);
    m_comment->setUp(false);
    // The comment starts hidden because NO TITLE starts unticked. From then on the toggle handler
    // keeps exactly one of the two editors visible.
    m_comment->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_noTitle);
    // Both editors get stretch 1. Only one is shown at a time, so the visible one takes all the
    // free height.
    layout->addWidget(m_title, 1);
    layout->addWidget(m_comment, 1);
    connect(m_noTitle, &QCheckBox::toggled, this, [this](bool on) {
        m_title->setVisible(!on);
        m_comment->setVisible(on);
    });
}

// Reads both line lists whatever the tick says. The user-format flag is taken from the title
// editor only.
TitleInput TitleFrame::input() const
{
    TitleInput t;
    t.noTitle = m_noTitle->isChecked();
    t.titleLines = m_title->lines();
    t.commentLines = m_comment->lines();
    t.userFormat = m_title->isUserFormat();
    return t;
}

TitleDialog::TitleDialog(Prompter& prompter, QWidget* parent) : ComposerDialog(prompter, parent), m_frame(new TitleFrame(this))
{
    setObjectName(QStringLiteral("TitleDialog"));
    setWindowTitle(QStringLiteral("Title Input"));
    panel()->setHelpTopics(QStringLiteral("Title"), QStringLiteral("Title1"));
    setContent(m_frame);
}

// Builds the result from a fresh snapshot each call. With NO TITLE ticked, lines is empty and the
// comment lines are carried. Unticked, lines holds the title lines and commentLines keeps its
// default.
ComposerResult TitleDialog::result() const
{
    const TitleInput t = m_frame->input();
    ComposerResult r;
    r.noTitle = t.noTitle;
    r.lines = t.noTitle ? std::vector<std::string>{} : t.titleLines;
    r.options.userFormat = t.userFormat;
    r.options.noTitle = t.noTitle;
    if (t.noTitle)
        r.commentLines = t.commentLines;
    r.placement = placement();
    return r;
}

bool TitleDialog::okAllowed()
{
    // The decision is TitleInput's, made on a snapshot taken now, so it sees the frame exactly as
    // it stands at this moment.
    return m_frame->input().okAllowed(m_prompter);
}

bool TitleDialog::hasText() const
{
    return m_frame->input().hasText();
}

AuthorFrame::AuthorFrame(QWidget* parent)
    : QWidget(parent), m_frame(new KeywordTextFrame(this)),
      m_cyrillic(new QPushButton(QStringLiteral("Convert Cyrillic Name"), this)),
      m_spaces(new QCheckBox(QStringLiteral("Use spaces between Authors"), this)),
      m_collaboration(new QLineEdit(QString::fromLatin1(kDefaultCollaboration), this)),
      m_addCollaboration(new QPushButton(QStringLiteral("Add"), this)),
      m_digits(new QPushButton(QStringLiteral("Delete Footnotes (Digits)"), this)),
      m_letters(new QPushButton(QStringLiteral("Delete Footnotes (Letters)"), this))
{
    setObjectName(QStringLiteral("AuthorFrame"));
    m_frame->setLabel(QStringLiteral("AUTHOR"));
    m_frame->setUp(true);
    m_cyrillic->setToolTip(QStringLiteral("Transliterate Cyrillic name"));
    m_digits->setToolTip(QStringLiteral("Delete symbols of footnotes"));
    m_letters->setToolTip(QStringLiteral("Delete symbols of footnotes"));
    // Buttons in a dialog that are not auto-default do not become the default button when focused,
    // so pressing Enter does not trigger these tools.
    for (auto* b : {m_cyrillic, m_addCollaboration, m_digits, m_letters})
        b->setAutoDefault(false);

    auto* collaboration = new QGroupBox(QStringLiteral("Name of Collaboration"), this);
    auto* cl = new QHBoxLayout(collaboration);
    cl->addWidget(m_collaboration, 1);
    cl->addWidget(m_addCollaboration);
    auto* tools = new QHBoxLayout;
    tools->addWidget(m_cyrillic);
    tools->addWidget(m_digits);
    tools->addWidget(m_letters);
    tools->addStretch();
    tools->addWidget(m_spaces);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame, 1);
    layout->addLayout(tools);
    layout->addWidget(collaboration);

    connect(m_cyrillic, &QPushButton::clicked, this, &AuthorFrame::convertCyrillic);
    // The name is converted with Latin1 before it is appended to the last line of the AUTHOR text.
    connect(m_addCollaboration, &QPushButton::clicked, this,
            [this] { m_frame->appendToLastLine(Latin1(m_collaboration->text()), true, true); });
    connect(m_digits, &QPushButton::clicked, m_frame, &KeywordTextFrame::deleteFootnoteDigits);
    connect(m_letters, &QPushButton::clicked, m_frame, &KeywordTextFrame::deleteFootnoteLetters);
    // The spaces box drives the text frame directly. The dialog also re-emits the same toggle
    // through its own signal.
    connect(m_spaces, &QCheckBox::toggled, m_frame, &KeywordTextFrame::setSpaceInAuthorList);
}

// Sends the whole editor text through TransliterateUtf8 as UTF-8. The result replaces the document
// through a single selection, so the change is one edit.
void AuthorFrame::convertCyrillic()
{
    // Cyrillic letters exist only in the widget's text; the single-byte lines
    // could not hold them.
    QPlainTextEdit* edit = m_frame->editor();
    const QByteArray utf8 = edit->toPlainText().toUtf8();
    const std::string latin = TransliterateUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    all.insertText(QString::fromUtf8(latin.data(), static_cast<qsizetype>(latin.size())));
}

AuthorDialog::AuthorDialog(bool spaceInAuthorList, Prompter& prompter, QWidget* parent)
    : ComposerDialog(prompter, parent), m_frame(new AuthorFrame(this))
{
    setObjectName(QStringLiteral("AuthorDialog"));
    setWindowTitle(QStringLiteral("Author List Input"));
    panel()->setHelpTopics(QStringLiteral("Author"), QStringLiteral("Author1"));
    m_frame->spacesBox()->setChecked(spaceInAuthorList);
    // The frame is set as well, because setChecked(false) on an unticked box emits no toggled and
    // the frame would keep its own default.
    m_frame->frame()->setSpaceInAuthorList(spaceInAuthorList);
    // Connected after the initial tick, so the starting value is not reported as a change.
    connect(m_frame->spacesBox(), &QCheckBox::toggled, this, &AuthorDialog::spaceInAuthorListChanged);
    setContent(m_frame);
}

ComposerResult AuthorDialog::result() const
{
    ComposerResult r;
    r.lines = m_frame->frame()->lines();
    r.options.userFormat = m_frame->frame()->isUserFormat();
    // Author results always carry authorRules, whatever the frame holds.
    r.options.authorRules = true;
    r.options.spaceInAuthorList = m_frame->spacesBox()->isChecked();
    r.placement = placement();
    return r;
}

bool AuthorDialog::okAllowed()
{
    // Validation looks only at the frame's lines; the spaces option takes no part in it.
    return AuthorOkAllowed(m_frame->frame()->lines(), m_prompter);
}

bool AuthorDialog::hasText() const
{
    return m_frame->frame()->hasText();
}

} // namespace caldera
