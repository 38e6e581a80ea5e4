/*
 * Connects each editor of the main window to record colouring and live checking. A Doc per editor
 * keeps an id, an edit generation, the generation last checked, the findings, the checked entry's
 * lines and a too-large flag. Edits raise the generation and restart one single-shot pause timer,
 * whose timeout copies the active text into a job for LiveCheckWorker. Results come back queued to
 * this object's thread and are used only while the generation still matches. They then feed the
 * margin marks, the status count and the results panel. The two toggle actions write the settings,
 * and applySettings pushes them to every editor.
 */
#include "live/livehookup.h"

#include "live/exforlexer.h"
#include "live/livecheckworker.h"
#include "live/livemarks.h"
#include "live/stylepalette.h"
#include "main/actioncatalogue.h"
#include "main/columnheader.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/mainmenus.h"
#include "main/statusline.h"
#include "tools/storedictionary.h"
#include "tools/checkresultframe.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolTip>

namespace caldera {

namespace {

// All bits set. Stored as the checked generation when a document has no current result, so
// onActiveChanged treats it as out of date.
constexpr std::uint64_t kNeverChecked = ~std::uint64_t{0};

Rgb rgbOf(const QColor& c)
{
    // Alpha is dropped; only the three colour channels are kept.
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

} // namespace

LiveHookup::LiveHookup(MainWindow& window, CheckResultFrame* results) : QObject(&window), m_window(window), m_results(results)
{
    setObjectName(QStringLiteral("LiveHookup"));
    // QTimer::start restarts a running timer, so a check fires only after kPauseMs without a
    // further restart.
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &LiveHookup::checkNow);

    // The checker's thread reads the dictionary store through a connection of
    // its own and keeps the codes to itself.
    const std::string store = window.settings().paths.dictionary;
    m_worker = std::make_unique<LiveCheckWorker>(
        [store]() -> std::unique_ptr<const CodeDictionary> {
            auto dict = std::make_unique<MemoryCodeDictionary>();
            std::string error;
            if (!LoadDictionaryStore(store, *dict, error))
                return nullptr; // the window has said so at start; codes go unchecked
            return dict;
        },
        [this](LiveCheckResult r) {
            // The queued invocation runs applyResult on this object's thread, whatever thread the
            // callback is called from.
            QMetaObject::invokeMethod(this, [this, r = std::move(r)] { applyResult(r); }, Qt::QueuedConnection);
        });

    // A permanent status widget, hidden until live checking has something to show for the active
    // document.
    m_count = new QLabel(window.statusLine());
    m_count->setObjectName(QStringLiteral("LiveCountLbl"));
    window.statusLine()->addPermanentWidget(m_count);
    m_count->hide();

    ActionCatalogue& actions = window.actions();
    m_colourAction = actions.add({"srvColour", "EXFOR Colouring", "Colour the records of the editors", "", true, true});
    m_liveAction = actions.add({"srvLiveCheck", "Live Checking", "Check the entry under the caret while typing", "",
                                true, true});
    QAction* next = actions.add({"prcNextFinding", "Next Finding", "Go to the next finding of the live check"});
    QAction* previous =
        actions.add({"prcPrevFinding", "Previous Finding", "Go to the previous finding of the live check"});
    next->setShortcut(QKeySequence(Qt::Key_F8));
    previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    // Both menus are optional. Without them the actions still exist, but they are not added to any
    // menu.
    if (QMenu* m = window.menus().menu(QStringLiteral("Processing"))) {
        m->addSeparator();
        m->addAction(next);
        m->addAction(previous);
    }
    if (QMenu* m = window.menus().menu(QStringLiteral("Tools"))) {
        m->addSeparator();
        m->addAction(m_colourAction);
        m->addAction(m_liveAction);
    }
    connect(next, &QAction::triggered, this, [this] { goToFinding(true); });
    connect(previous, &QAction::triggered, this, [this] { goToFinding(false); });
    // Each toggle writes its setting first, then re-applies every setting to all editors.
    connect(m_colourAction, &QAction::toggled, this, [this](bool on) {
        m_window.settings().colourRecords = on;
        applySettings();
    });
    connect(m_liveAction, &QAction::toggled, this, [this](bool on) {
        m_window.settings().liveCheck = on;
        applySettings();
    });

    connect(&window, &MainWindow::activeDocumentChanged, this, [this](int) { onActiveChanged(); });
    if (m_results)
        connect(m_results, &CheckResultFrame::liveListClosed, this, [this] { m_listDismissed = true; });
    // Existing editors are attached now; later ones are attached when they become active.
    for (int k = 0; k < window.documentCount(); ++k)
        attach(window.editor(k));
    applySettings();
}

LiveHookup::~LiveHookup()
{
    // The thread goes first: it may still be handing in a result.
    m_worker.reset();
}

bool LiveHookup::liveOn() const
{
    return m_window.settings().liveCheck;
}

ExforEditor* LiveHookup::active() const
{
    return m_window.activeEditor();
}

std::string LiveHookup::activePath() const
{
    const int k = m_window.activeIndex();
    // An index below zero means no active document, which gives an empty path.
    return k >= 0 ? m_window.workspace().slot(k).fileName : std::string();
}

const std::vector<CheckFinding>& LiveHookup::findings(const ExforEditor* editor) const
{
    // A static empty list, so the returned reference is valid even for an editor that is not
    // tracked.
    static const std::vector<CheckFinding> none;
    const auto it = m_docs.constFind(editor);
    return it == m_docs.constEnd() ? none : it->findings;
}

std::uint64_t LiveHookup::generation(const ExforEditor* editor) const
{
    // An editor that is not tracked gives the generation of a default Doc.
    return m_docs.value(editor).generation;
}

std::uint64_t LiveHookup::documentId(const ExforEditor* editor) const
{
    return m_docs.value(editor).id;
}

ExforLexer* LiveHookup::lexer(const ExforEditor* editor) const
{
    return editor ? qobject_cast<ExforLexer*>(editor->lexer()) : nullptr;
}

void LiveHookup::attachLexer(ExforEditor* editor, bool on)
{
    ExforLexer* current = lexer(editor);
    // Does nothing when the editor already has, or lacks, an ExforLexer as asked.
    if (on == (current != nullptr))
        return;
    const QFont font = editor->font();
    if (on) {
        auto* lx = new ExforLexer(editor);
        // The palette is chosen from the editor's base colour, and the caret takes the palette's
        // text colour.
        const StylePalette& palette = StylePaletteFor(rgbOf(editor->palette().color(QPalette::Base)));
        lx->applyPalette(palette, font);
        editor->setLexer(lx);
        const Rgb text = palette.of(RecordStyle::Text);
        editor->setCaretForegroundColor(QColor(text.r, text.g, text.b));
    } else {
        // The lexer is detached before it is deleted. The styles it left are then cleared and the
        // plain font is applied again.
        editor->setLexer(nullptr);
        delete current;
        editor->SendScintilla(QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
        editor->applyFont(font.family(), font.pointSize());
    }
}

void LiveHookup::attach(ExforEditor* editor)
{
    // Null editors and editors already tracked are ignored. Ids come from an increasing counter,
    // so a result for a closed editor cannot match a new one.
    if (!editor || m_docs.contains(editor))
        return;
    Doc doc;
    doc.id = m_nextId++;
    doc.checkedGeneration = kNeverChecked;
    m_docs.insert(editor, doc);
    livemarks::prepare(*editor, liveOn());
    attachLexer(editor, m_window.settings().colourRecords);
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this, editor](int, int type, const char*, int, int, int, int, int, int, int) {
                // Only text changes count. The style-change notifications caused by colouring do
                // not raise the generation.
                if (type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))
                    onModified(editor);
            });
    // Selection updates include caret moves, which may call for a check of another entry.
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this, editor](int updated) {
        if (updated & QsciScintillaBase::SC_UPDATE_SELECTION)
            onCaretMoved(editor);
    });
    connect(editor, &QsciScintillaBase::SCN_DWELLSTART, this, [this, editor](int, int x, int y) {
        const QString text = hoverText(editor, x, y);
        if (!text.isEmpty())
            QToolTip::showText(editor->viewport()->mapToGlobal(QPoint(x, y)), text, editor);
    });
    connect(editor, &QsciScintillaBase::SCN_DWELLEND, this, [](int, int, int) { QToolTip::hideText(); });
    // The Doc goes at once. The count is updated later, once the window has picked its next active
    // document.
    connect(editor, &QObject::destroyed, this, [this, editor] {
        m_docs.remove(editor);
        // Once the window has let the document go: the count follows the active one.
        QTimer::singleShot(0, this, &LiveHookup::updateStatus);
    });
}

void LiveHookup::applySettings()
{
    const Settings& s = m_window.settings();
    {
        // Blocking signals keeps setChecked from re-entering the toggle handlers, which would call
        // applySettings again.
        const QSignalBlocker a(m_colourAction), b(m_liveAction);
        m_colourAction->setChecked(s.colourRecords);
        m_liveAction->setChecked(s.liveCheck);
    }
    for (auto it = m_docs.begin(); it != m_docs.end(); ++it) {
        auto* editor = const_cast<ExforEditor*>(it.key());
        attachLexer(editor, s.colourRecords);
        // A width of zero hides the marker margin.
        editor->setMarginWidth(1, s.liveCheck ? livemarks::kMarginWidth : 0);
        // Turning live checking off drops all results, marks and entry ranges.
        if (!s.liveCheck) {
            it->findings.clear();
            it->entry = {};
            it->checkedGeneration = kNeverChecked;
            livemarks::clear(*editor);
        }
    }
    // The translation editor is coloured but not tracked in m_docs, so it is never live-checked.
    if (ExforEditor* trans = m_window.transEditor())
        attachLexer(trans, s.colourRecords);
    // The ruler follows the text, which the marker margin moves.
    for (ColumnHeader* h : m_window.findChildren<ColumnHeader*>())
        h->update();
    // The results panel is closed only while its live page is showing.
    if (!s.liveCheck && m_results && m_results->isShown() && m_results->livePageActive())
        m_results->closeResults();
    updateStatus();
    // Turning live checking on schedules a check of the active editor.
    if (s.liveCheck && active())
        m_pause.start();
}

void LiveHookup::onModified(ExforEditor* editor)
{
    auto it = m_docs.find(editor);
    if (it == m_docs.end())
        return;
    // The generation rises for every tracked editor, but only the active one's edits schedule a
    // check.
    ++it->generation;
    if (editor == active() && liveOn())
        m_pause.start();
}

void LiveHookup::onCaretMoved(ExforEditor* editor)
{
    // Moving into another entry of a file of several checks that one.
    if (editor != active() || !liveOn() || m_pause.isActive())
        return;
    const Doc& doc = m_docs.value(editor);
    const int line = editor->document().caretLine();
    if (!doc.entry.empty() && (line < doc.entry.first || line > doc.entry.last))
        m_pause.start();
}

void LiveHookup::onActiveChanged()
{
    ExforEditor* editor = active();
    if (!editor) {
        updateStatus();
        return;
    }
    // The editor may not have been seen before, so it is attached first.
    attach(editor);
    updateStatus();
    updatePanel(true);
    const Doc& doc = m_docs.value(editor);
    // A check is scheduled only if the text changed after the last applied result.
    if (liveOn() && doc.checkedGeneration != doc.generation)
        m_pause.start();
}

void LiveHookup::checkNow()
{
    m_pause.stop();
    ExforEditor* editor = active();
    if (!editor || !liveOn())
        return;
    Doc& doc = m_docs[editor];
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // Example: with liveCheckLimitKb at 512, a text longer than 524288 bytes is too large.
    const bool tooLarge = length > static_cast<long>(m_window.settings().liveCheckLimitKb) * 1024;
    // Entered when the flag changes or the text is still too large. A document shrinking below the
    // limit clears the flag and carries on to check.
    if (tooLarge != doc.tooLarge || tooLarge) {
        doc.tooLarge = tooLarge;
        if (tooLarge) {
            clearFindings(editor, doc);
            updateStatus();
            updatePanel(false);
            return;
        }
    }
    LiveCheckJob job;
    job.document = doc.id;
    job.generation = doc.generation;
    job.caretLine = editor->document().caretLine();
    // A copy of the text: the editor goes on while the thread checks.
    job.text.resize(static_cast<size_t>(length) + 1);
    editor->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1), job.text.data());
    job.text.resize(static_cast<size_t>(length));
    m_worker->submit(std::move(job));
}

// Results are matched by id, not by editor. A result for a closed editor finds no Doc and is
// dropped, and any result arriving while live checking is off is ignored.
void LiveHookup::applyResult(const LiveCheckResult& result)
{
    if (!liveOn())
        return;
    for (auto it = m_docs.begin(); it != m_docs.end(); ++it) {
        if (it->id != result.document)
            continue;
        if (it->generation != result.generation)
            return; // made from a text that has changed since
        auto* editor = const_cast<ExforEditor*>(it.key());
        it->findings = result.findings;
        it->entry = result.entry;
        it->checkedGeneration = result.generation;
        livemarks::show(*editor, it->findings);
        if (editor == active()) {
            updateStatus();
            updatePanel(true);
        }
        emit resultApplied();
        return;
    }
}

// Leaves the generations as they are, so the document still counts as checked or unchecked as
// before.
void LiveHookup::clearFindings(ExforEditor* editor, Doc& doc)
{
    doc.findings.clear();
    doc.entry = {};
    livemarks::clear(*editor);
}

void LiveHookup::updateStatus()
{
    ExforEditor* editor = active();
    // The count is hidden when there is no active editor or live checking is off.
    if (!editor || !liveOn()) {
        m_count->hide();
        return;
    }
    const Doc& doc = m_docs.value(editor);
    if (doc.tooLarge) {
        m_count->setText(QStringLiteral("Live check off: document too large"));
    } else {
        const FindingCounts c = CountFindings(doc.findings);
        m_count->setText(QStringLiteral("Errors: %1  Warnings: %2").arg(c.errors).arg(c.warnings));
    }
    m_count->show();
}

void LiveHookup::updatePanel(bool mayShow)
{
    ExforEditor* editor = active();
    if (!m_results || !editor)
        return;
    const std::vector<CheckFinding>& list = m_docs.value(editor).findings;
    // An empty list resets the dismissal, so the next set of findings may open the panel again.
    if (list.empty())
        m_listDismissed = false;
    // A checker result on show keeps its page; the live list waits beneath it.
    const bool showing = m_results->isShown() && m_results->livePageActive();
    // The panel opens only when asked, with findings present, not dismissed and nothing on show.
    // Otherwise only its live list is refreshed.
    if (!showing && mayShow && !list.empty() && !m_listDismissed && !m_results->isShown())
        m_results->showLiveFindings(activePath(), list);
    else
        m_results->setLiveFindings(activePath(), list);
}

QString LiveHookup::hoverText(ExforEditor* editor, int x, int y) const
{
    const std::vector<CheckFinding>& list = findings(editor);
    if (list.empty())
        return {};
    // POSITIONFROMPOINT always returns some position, so the line is found even over the margin.
    // The line is made 1-based to match the findings.
    const long anywhere = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(x), y);
    const int line = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                            static_cast<unsigned long>(anywhere))) + 1;
    // Over the marker margin: every message of the record.
    if (x < editor->textLeft())
        return livemarks::messagesOn(list, line);
    const long close = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(x), y);
    // POSITIONFROMPOINTCLOSE gives -1 away from any text, which means no tooltip.
    if (close < 0)
        return {};
    const long on = editor->SendScintilla(QsciScintillaBase::SCI_INDICATORALLONFOR, static_cast<unsigned long>(close));
    // Messages show only where an error or warning indicator lies under the pointer.
    if (!(on & ((1L << livemarks::kErrorIndicator) | (1L << livemarks::kWarningIndicator))))
        return {};
    return livemarks::messagesOn(list, line);
}

void LiveHookup::goToFinding(bool forward)
{
    ExforEditor* editor = active();
    // No navigation in translation mode or while live checking is off.
    if (!editor || !liveOn() || m_window.transMode())
        return;
    const std::vector<CheckFinding>& list = findings(editor);
    TextDocument& doc = editor->document();
    // A negative index means there is no finding in that direction.
    const int index = NextFinding(list, doc.caretLine(), doc.caretColumn(), forward);
    if (index < 0)
        return;
    const CheckFinding& f = list[static_cast<size_t>(index)];
    doc.setCaret(f.line, FindingColumn(f));
    editor->setFocus();
    if (m_results && m_results->isShown() && m_results->livePageActive())
        m_results->liveGrid()->selectRow(index);
    const long pos = editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const int x = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos));
    const int y = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos));
    // The tooltip is placed one text line below the caret, showing every message on the finding's
    // line.
    QToolTip::showText(editor->viewport()->mapToGlobal(QPoint(x, y + editor->SendScintilla(
                                                                          QsciScintillaBase::SCI_TEXTHEIGHT, 0UL))),
                       livemarks::messagesOn(list, f.line), editor);
}

} // namespace caldera
