/*
 * Builds a result panel that embeds itself in a host frame and shows checker output on one of
 * three stacked pages: a plain-text report, a table of XML findings with error and warning
 * counters, and a live list of findings. Each show method fills its page, turns the stack to it
 * and then calls showHost, which shows the host and, under a two-pane splitter, keeps the panel
 * short. Clicks on a report line, table row or live row become a line (and, for live rows, a
 * column) in the document returned by the document callback, which may be null. The XML result
 * file path is held until released, which deletes the file; closing on the table page and
 * destruction both release it.
 */
#include "tools/checkresultframe.h"

#include "entry/prompter.h"
#include "entry/textdocument.h"
#include "entry/textfile.h"
#include "main/exforeditor.h"
#include "tools/checkreport.h"
#include "tools/checkresult.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace caldera {

namespace {

// Column order of the table page; kColumnCount sizes the grid and caps how many cells of each
// finding are placed, so cells beyond it are dropped.
enum Column { kKindColumn, kSubentColumn, kMsg1Column, kMsg2Column, kLineColumn, kColumnCount };

// Scoped wait cursor: the destructor restores it on every exit from the guarded scope, and copying
// is deleted so one guard never restores twice.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Converts the checker's byte strings one byte per character, passing the size explicitly so
// embedded NUL bytes do not cut the text short.
QString latin1(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// Creates a label owned by parent and gives it an object name, as every widget of the panel gets
// one.
QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

// Inserts this panel into host's layout, creating a vertical layout if host has none, then builds
// the close-button column and the group box whose stack holds the table, text and live pages in
// that order. The host is hidden at the end, so nothing shows until a show method calls showHost.
CheckResultFrame::CheckResultFrame(QWidget* host, std::function<Prompter&()> prompter, std::function<TextDocument*()> document)
    : QWidget(host), m_host(host), m_prompter(std::move(prompter)), m_document(std::move(document))
{
    setObjectName(host->objectName() + QStringLiteral("Body"));
    if (!host->layout())
        new QVBoxLayout(host);
    host->layout()->setContentsMargins(0, 0, 0, 0);
    host->layout()->addWidget(this);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("ClsBtn"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setToolTip(QStringLiteral("Close CHEX Results"));
    m_close->setAutoRaise(true);
    auto* left = new QVBoxLayout;
    left->addWidget(m_close);
    left->addStretch(1);
    outer->addLayout(left);

    m_box = new QGroupBox(this);
    m_box->setObjectName(QStringLiteral("ErrGrpBx"));
    auto* bv = new QVBoxLayout(m_box);
    bv->setContentsMargins(2, 2, 2, 2);
    m_pages = new QStackedWidget(m_box);
    m_pages->setObjectName(QStringLiteral("ErrPgCntrl"));
    bv->addWidget(m_pages);
    outer->addWidget(m_box, 1);

    // Table page: the findings beside their counters.
    m_tablePage = new QWidget(m_pages);
    m_tablePage->setObjectName(QStringLiteral("TblSht"));
    auto* th = new QHBoxLayout(m_tablePage);
    th->setContentsMargins(0, 0, 0, 0);
    // The grid starts with no rows; showXmlResult sets the row count from the findings on every
    // call.
    m_grid = new QTableWidget(0, kColumnCount, m_tablePage);
    m_grid->setObjectName(QStringLiteral("ErrGrd"));
    m_grid->setHorizontalHeaderLabels(
        {QStringLiteral("Kind"), QStringLiteral("Subentry"), QStringLiteral("Message"), QStringLiteral("Details"),
         QStringLiteral("Line")});
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(kMsg1Column, QHeaderView::Stretch);
    th->addWidget(m_grid, 1);
    auto* stats = new QGroupBox(QStringLiteral("Statistics"), m_tablePage);
    stats->setObjectName(QStringLiteral("StatBx"));
    auto* sg = new QVBoxLayout(stats);
    auto* er = new QHBoxLayout;
    er->addWidget(label(stats, QStringLiteral("ErrLbl"), QStringLiteral("ERRORS: ")));
    m_errors = label(stats, QStringLiteral("ErrCntLbl"), QStringLiteral("0"));
    er->addWidget(m_errors);
    er->addStretch(1);
    sg->addLayout(er);
    auto* wr = new QHBoxLayout;
    wr->addWidget(label(stats, QStringLiteral("WrnLbl"), QStringLiteral("WARNINGS:")));
    m_warnings = label(stats, QStringLiteral("WrnCntLbl"), QStringLiteral("0"));
    wr->addWidget(m_warnings);
    wr->addStretch(1);
    sg->addLayout(wr);
    // Made visible only by showXmlResult, when both totals are zero.
    m_ok = label(stats, QStringLiteral("OkLbl"), QStringLiteral("It's OK!"));
    m_ok->hide();
    sg->addWidget(m_ok);
    sg->addStretch(1);
    th->addWidget(stats);
    m_pages->addWidget(m_tablePage);

    // Text page: the checker's report as it wrote it.
    m_textPage = new QWidget(m_pages);
    m_textPage->setObjectName(QStringLiteral("TxtSht"));
    auto* tv = new QVBoxLayout(m_textPage);
    tv->setContentsMargins(0, 0, 0, 0);
    m_text = new QPlainTextEdit(m_textPage);
    m_text->setObjectName(QStringLiteral("ErrMemo"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFont(EditorFontFamily(QStringLiteral("Courier New")), 9));
    // The filter goes on the viewport rather than the edit because the viewport is what receives
    // the mouse events.
    m_text->viewport()->installEventFilter(this);
    tv->addWidget(m_text);
    m_pages->addWidget(m_textPage);

    // Live page: the findings of the live check, kept up to date while typing.
    m_livePage = new QWidget(m_pages);
    m_livePage->setObjectName(QStringLiteral("LiveSht"));
    auto* lv = new QVBoxLayout(m_livePage);
    lv->setContentsMargins(0, 0, 0, 0);
    // Three columns: kind, line and message; the message column stretches and the first two are
    // sized to their contents after each refresh.
    m_liveGrid = new QTableWidget(0, 3, m_livePage);
    m_liveGrid->setObjectName(QStringLiteral("LiveGrd"));
    m_liveGrid->setHorizontalHeaderLabels({QStringLiteral("Kind"), QStringLiteral("Line"), QStringLiteral("Message")});
    m_liveGrid->verticalHeader()->hide();
    m_liveGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liveGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liveGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liveGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    lv->addWidget(m_liveGrid);
    m_pages->addWidget(m_livePage);

    // Row clicks on either grid pass only the row index on; the clicked column is ignored.
    connect(m_liveGrid, &QTableWidget::cellClicked, this, [this](int row, int) { selectForLiveRow(row); });
    connect(m_close, &QToolButton::clicked, this, &CheckResultFrame::closeResults);
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { selectForTableRow(row); });
    // The panel stays out of sight until a show method brings up the host.
    m_host->hide();
}

CheckResultFrame::~CheckResultFrame()
{
    // The XML result does not outlive the window.
    releaseXmlResult();
}

QSize CheckResultFrame::sizeHint() const
{
    // Height of ten lines of the current font, width as QWidget proposes; with a 15-pixel line
    // height this asks for 150 pixels.
    return {QWidget::sizeHint().width(), 10 * fontMetrics().height()};
}

bool CheckResultFrame::tablePageActive() const
{
    return m_pages->currentWidget() == m_tablePage;
}

QString CheckResultFrame::caption() const
{
    return m_box->title();
}

// Always shows this panel itself; if the host was already visible the splitter sizes are left as
// the user set them.
void CheckResultFrame::showHost()
{
    show();
    if (m_host->isVisible())
        return;
    m_host->show();
    // Coming into view the panel takes a few rows, not half the editor.
    if (auto* splitter = qobject_cast<QSplitter*>(m_host->parentWidget()); splitter && splitter->count() == 2) {
        QList<int> sizes = splitter->sizes();
        const int total = sizes[0] + sizes[1];
        const int mine = splitter->indexOf(m_host);
        // Example: total 600 and hint 150 give this pane min(150, 300) = 150 and the other 450;
        // with total 200 this pane gets 100, half the total.
        sizes[mine] = std::min(sizeHint().height(), total / 2);
        sizes[1 - mine] = total - sizes[mine];
        splitter->setSizes(sizes);
    }
}

// An unreadable result file gives an empty report, with no message. The kept lines are stored in
// m_lines and joined with single newlines and no trailing one, so block k of the edit is line k of
// m_lines, as selectForTextLine relies on.
void CheckResultFrame::showTextResult(const std::string& documentPath, const std::string& resultFile)
{
    m_box->setTitle(QStringLiteral("Errors for ") + QString::fromLocal8Bit(documentPath));
    m_pages->setCurrentWidget(m_textPage);
    std::string content, error;
    if (!ReadTextFile(resultFile, content, error))
        content.clear();
    m_lines = CheckResultLines(content);
    QString text;
    for (size_t k = 0; k < m_lines.size(); ++k) {
        if (k > 0)
            text += QLatin1Char('\n');
        text += latin1(m_lines[k]);
    }
    m_text->setPlainText(text);
    // Puts the caret, and so the view, back at the first line of the new report.
    m_text->moveCursor(QTextCursor::Start);
    showHost();
}

// Resets rows and the OK label first, so a failed read shows no rows from an earlier result. The
// path is stored before parsing, so even an unparsable file is deleted on the next release. On
// failure the counters read 0, the grid is hidden, an error is reported and the host is not shown.
void CheckResultFrame::showXmlResult(const std::string& documentPath, const std::string& resultFile)
{
    m_box->setTitle(QStringLiteral("Errors for ") + QString::fromLocal8Bit(documentPath));
    m_pages->setCurrentWidget(m_tablePage);
    m_grid->setRowCount(0);
    m_ok->hide();
    m_xmlFile = resultFile;
    const XmlCheckResult result = ReadCheckResultXml(resultFile);
    if (!result.ok) {
        m_errors->setText(QStringLiteral("0"));
        m_warnings->setText(QStringLiteral("0"));
        m_grid->hide();
        m_prompter().error("Error in XML-file " + resultFile);
        return;
    }
    // One row per finding. A finding with fewer cells leaves the trailing columns empty; for
    // example, three cells fill Kind, Subentry and Message only.
    m_grid->setRowCount(static_cast<int>(result.findings.size()));
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const XmlFinding& f = result.findings[static_cast<size_t>(row)];
        const std::vector<std::string> cells = XmlFindingCells(f);
        for (int c = 0; c < kColumnCount && c < static_cast<int>(cells.size()); ++c) {
            auto* item = new QTableWidgetItem(latin1(cells[static_cast<size_t>(c)]));
            // Every cell an exception finding fills gets the shaded background.
            if (f.exception)
                item->setBackground(kExceptionRowColor);
            m_grid->setItem(row, c, item);
        }
    }
    m_grid->resizeColumnToContents(kKindColumn);
    m_grid->resizeColumnToContents(kSubentColumn);
    // Counters show the result's own totals rather than a count of the table rows.
    m_errors->setText(QString::number(result.exceptions));
    m_warnings->setText(QString::number(result.warnings));
    m_ok->setVisible(result.exceptions == 0 && result.warnings == 0);
    // With no findings the grid is hidden, leaving the counters and, when both totals are zero,
    // the OK label.
    m_grid->setVisible(!result.findings.empty());
    showHost();
}

// Uses the error_code overload so a missing or locked file does not throw. The path is cleared so
// that a second call does nothing.
void CheckResultFrame::releaseXmlResult()
{
    if (m_xmlFile.empty())
        return;
    std::error_code ec;
    std::filesystem::remove(m_xmlFile, ec);
    m_xmlFile.clear();
}

// The XML file is released only while the table page is current; a text or live result leaves any
// held file alone. Liveness is sampled before hiding, so liveListClosed fires only when a visible
// live list was closed.
void CheckResultFrame::closeResults()
{
    if (tablePageActive())
        releaseXmlResult();
    const bool live = livePageActive() && isShown();
    m_host->hide();
    if (live)
        emit liveListClosed();
}

bool CheckResultFrame::livePageActive() const
{
    return m_pages->currentWidget() == m_livePage;
}

bool CheckResultFrame::isShown() const
{
    return m_host->isVisible();
}

// Refreshes the live grid even while another page is current, but sets the caption only when the
// live page is current, so a text or table title is not overwritten. m_livePlaces is rebuilt in
// row order alongside the rows, giving selectForLiveRow the place of each row.
void CheckResultFrame::setLiveFindings(const std::string& documentPath, const std::vector<CheckFinding>& findings)
{
    if (livePageActive())
        m_box->setTitle(QStringLiteral("Errors for ") + QString::fromLocal8Bit(documentPath));
    m_liveGrid->setRowCount(static_cast<int>(findings.size()));
    m_livePlaces.clear();
    for (int row = 0; row < m_liveGrid->rowCount(); ++row) {
        const CheckFinding& f = findings[static_cast<size_t>(row)];
        const bool error = f.severity == Severity::Error;
        const QString cells[] = {error ? QStringLiteral("ERROR") : QStringLiteral("WARNING"), QString::number(f.line),
                                 latin1(f.message)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (error) {
                item->setBackground(kExceptionRowColor);
                // Black text keeps error rows readable on the light red background whatever the
                // palette's text colour.
                item->setForeground(Qt::black);
            }
            m_liveGrid->setItem(row, c, item);
        }
        // A non-positive first column falls back to 1; a finding with firstColumn 0 puts the caret
        // at column 1 of its line.
        m_livePlaces.emplace_back(f.line, f.firstColumn > 0 ? f.firstColumn : 1);
    }
    m_liveGrid->resizeColumnToContents(0);
    m_liveGrid->resizeColumnToContents(1);
}

// Turns to the live page before refreshing, so setLiveFindings sees it current and sets the
// caption.
void CheckResultFrame::showLiveFindings(const std::string& documentPath, const std::vector<CheckFinding>& findings)
{
    m_pages->setCurrentWidget(m_livePage);
    setLiveFindings(documentPath, findings);
    showHost();
}

// Rows without a recorded place and lines outside 1..lineCount are ignored, so a finding past the
// end of a shortened document moves nothing.
void CheckResultFrame::selectForLiveRow(int row)
{
    if (row < 0 || row >= static_cast<int>(m_livePlaces.size()))
        return;
    TextDocument* doc = m_document();
    if (!doc)
        return;
    const auto [line, column] = m_livePlaces[static_cast<size_t>(row)];
    if (line >= 1 && line <= doc->lineCount())
        doc->setCaret(line, column);
}

// Lines are 1-based; no document or an out-of-range line does nothing. Selection runs from column
// 1 to the line length plus one, so a 5-character line selects columns 1 to 6.
void CheckResultFrame::selectWholeLine(int line)
{
    TextDocument* doc = m_document();
    if (!doc || line < 1 || line > doc->lineCount())
        return;
    doc->setSelection(line, 1, line, static_cast<int>(doc->line(line).size()) + 1);
}

// ResultClick maps the report line to a target, and an empty key means the line names nothing. The
// document search runs under a busy cursor that its scope ends before the selection is made; a
// line of 0 or less means nothing was found.
void CheckResultFrame::selectForTextLine(int index)
{
    const ResultClickTarget target = ResultClick(m_lines, index);
    if (target.key.empty())
        return;
    TextDocument* doc = m_document();
    if (!doc)
        return;
    int line = 0;
    {
        BusyCursor busy;
        line = FindTargetLine(*doc, target);
    }
    if (line > 0)
        selectWholeLine(line);
}

// Only the Line column of the clicked row is used, and a missing or empty cell is ignored. When
// XmlClickLine gives no positive line, the document's selection is collapsed instead.
void CheckResultFrame::selectForTableRow(int row)
{
    const QTableWidgetItem* cell = m_grid->item(row, kLineColumn);
    if (!cell || cell->text().isEmpty())
        return;
    TextDocument* doc = m_document();
    if (!doc)
        return;
    const int line = XmlClickLine(cell->text().toStdString());
    if (line > 0)
        selectWholeLine(line);
    else
        doc->collapseSelection();
}

// Reacts only to left-button releases on the report viewport, and passes every event on to the
// base filter rather than consuming it.
bool CheckResultFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The viewport has moved the caret by now: its line is the clicked one.
        selectForTextLine(m_text->textCursor().blockNumber());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace caldera
