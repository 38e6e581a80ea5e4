/*
 * Builds four bookkeeping composers on OwnComposerDialog for HISTORY, FLAG, EXP-YEAR and
 * ERR-ANALYS. Each puts a keyword text frame above a group of inputs, registers that frame with
 * setTextFrame and writes to it through edit or addLine. HistoryInput, FlagInput and the EXP-YEAR
 * and ERR-ANALYS helpers decide what is valid and what text is written. The dialogs convert widget
 * values to Latin-1, call those helpers, enable buttons and clear inputs afterwards. ERR-ANALYS
 * writes into its code picker's own text frame and narrows the code source to error codes while
 * open.
 */
#include "keywords/bookkeepingdialogs.h"

#include "keywords/composerkit.h"
#include "keywords/codepickerframe.h"
#include "keywords/erranalysis.h"
#include "keywords/expyear.h"
#include "keywords/latin1text.h"
#include "keywords/owncomposertable.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace caldera {

namespace {

// Used by HISTORY, FLAG and EXP-YEAR for their target text frame, labelled with the keyword.
KeywordTextFrame* KeywordFrame(std::string_view keyword)
{
    auto* f = new KeywordTextFrame;
    f->setLabel(ViewText(keyword));
    f->setUp(false);
    return f;
}

// The text frame above one group of fields.
QWidget* Content(const char* name, KeywordTextFrame* frame, QWidget* group)
{
    auto* content = new QWidget;
    content->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the text frame all the extra height, while the input group keeps its natural
    // size.
    layout->addWidget(frame, 1);
    layout->addWidget(group);
    return content;
}

QPushButton* Button(const char* caption, const char* hint)
{
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setToolTip(QString::fromLatin1(hint));
    // Auto-default off keeps Enter in the dialog from pressing this button.
    b->setAutoDefault(false);
    return b;
}

Date FromQDate(const QDate& d)
{
    return {d.year(), d.month(), d.day()};
}

} // namespace

// ---- HISTORY

HistoryDialog::HistoryDialog(CodeSource* codes, Prompter& prompter, QWidget* parent)
    : OwnComposerDialog("HISTORY", prompter, parent), m_input(codes), m_frame(KeywordFrame("HISTORY")), m_date(new QDateEdit),
      m_code(new QComboBox), m_newCode(Button("New code", "Add a new History record"))
{
    setObjectName(QStringLiteral("HistoryDialog"));
    // The date edit starts at the date HistoryInput supplies and shows it in the locale's long
    // format.
    const Date today = m_input.date();
    m_date->setDate(QDate(today.year, today.month, today.day));
    m_date->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    m_date->setCalendarPopup(true);
    m_code->setObjectName(QStringLiteral("HistCodeCmbBx"));
    SetUpCodeList(m_code);
    {
        // Signals are blocked while the list is filled and left with no selection and empty text,
        // so no receiver reacts to this setup.
        const QSignalBlocker block(m_code);
        m_code->addItems(FromLatin1Lines(m_input.codeList()));
        m_code->setCurrentIndex(-1);
        m_code->setEditText({});
    }

    auto* group = new QGroupBox;
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(QStringLiteral("Date :")));
    row->addWidget(m_date);
    row->addWidget(new QLabel(QStringLiteral("Code:")));
    row->addWidget(m_code, 1);
    row->addWidget(m_newCode);
    setContent(Content("HistoryFrame", m_frame, group));
    setTextFrame(m_frame);

    // Stays disabled until editTextChanged reports text that HistoryInput accepts as a new code.
    m_newCode->setEnabled(false);
    connect(m_code, &QComboBox::editTextChanged, this,
            [this](const QString& t) { m_newCode->setEnabled(m_input.newCodeEnabled(Latin1(t))); });
    connect(m_newCode, &QPushButton::clicked, this, &HistoryDialog::newCode);
}

void HistoryDialog::newCode()
{
    // The date is read at click time, so a change to the date edit after typing the code still
    // counts.
    m_input.setDate(FromQDate(m_date->date()));
    const std::string text = Latin1(m_code->currentText());
    // The inputs are reset only when newCode reports success, so a rejected code stays in the box.
    if (!m_frame->edit([&](KeywordText& t) { return m_input.newCode(text, t, m_prompter); }, true))
        return;
    // With signals blocked, clearing the box does not fire editTextChanged, so the button must be
    // disabled by hand.
    const QSignalBlocker block(m_code);
    m_code->setCurrentIndex(-1);
    m_code->setEditText({});
    m_newCode->setEnabled(false);
}

// ---- FLAG

FlagsDialog::FlagsDialog(Prompter& prompter, QWidget* parent)
    : OwnComposerDialog("FLAG", prompter, parent), m_frame(KeywordFrame("FLAG")), m_value(new QSpinBox),
      m_comment(new QLineEdit), m_add(Button("Add", "Add a new Flag record"))
{
    setObjectName(QStringLiteral("FlagsDialog"));
    // The spin box range and starting value come from FlagInput.
    m_value->setRange(FlagInput::kFirst, FlagInput::kLast);
    m_value->setValue(m_input.value());
    m_comment->setObjectName(QStringLiteral("CommentEdt"));

    auto* group = new QGroupBox(QStringLiteral("Flag"));
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(QStringLiteral("Flag Value:")));
    row->addWidget(m_value);
    row->addWidget(new QLabel(QStringLiteral("Comment:")));
    row->addWidget(m_comment, 1);
    row->addWidget(m_add);
    setContent(Content("FlagsFrame", m_frame, group));
    setTextFrame(m_frame);
    connect(m_add, &QPushButton::clicked, this, &FlagsDialog::add);
}

void FlagsDialog::add()
{
    // The value and comment are copied into the input before add, because add builds the record
    // from that state.
    m_input.setValue(m_value->value());
    m_input.comment() = Latin1(m_comment->text());
    // The lambda always reports success, so the comment is cleared after every click.
    m_frame->edit([this](KeywordText& t) {
        m_input.add(t);
        return true;
    });
    // Reloads the value from the input, so whatever value add leaves there becomes the next
    // default.
    m_value->setValue(m_input.value());
    m_comment->clear();
}

// ---- EXP-YEAR

ExpYearDialog::ExpYearDialog(Prompter& prompter, QWidget* parent)
    : OwnComposerDialog("EXP-YEAR", prompter, parent), m_frame(KeywordFrame("EXP-YEAR")), m_year(new QLineEdit),
      m_newRecord(new QPushButton(QStringLiteral("New Record")))
{
    setObjectName(QStringLiteral("ExpYearDialog"));
    m_year->setObjectName(QStringLiteral("YearEdt"));
    m_newRecord->setAutoDefault(false);

    auto* group = new QGroupBox(QStringLiteral("Year of Experiment"));
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(QStringLiteral("Code in Format YYYY:")));
    row->addWidget(m_year, 1);
    row->addWidget(m_newRecord);
    setContent(Content("ExpYearFrame", m_frame, group));
    setTextFrame(m_frame);

    m_newRecord->setEnabled(false);
    // Checked on every keystroke, so New Record is enabled only while the text passes
    // ExpYearEnabled.
    connect(m_year, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_newRecord->setEnabled(ExpYearEnabled(Latin1(t))); });
    connect(m_newRecord, &QPushButton::clicked, this, [this] {
        // An empty optional writes nothing and keeps the text; otherwise the line is appended with
        // addLine rather than edit, and the field is cleared.
        const auto line = ExpYearLine(Latin1(m_year->text()));
        if (!line)
            return;
        m_frame->addLine(*line);
        m_year->clear();
    });
}

// ---- ERR-ANALYS

ErrorAnalysisDialog::ErrorAnalysisDialog(CodeSource* codes, bool statusColumn, Prompter& prompter, QWidget* parent)
    : OwnComposerDialog("ERR-ANALYS", prompter, parent), m_picker(new CodePickerFrame(prompter)), m_minimum(new QLineEdit),
      m_maximum(new QLineEdit), m_correlation(new QComboBox),
      m_addMinimum(Button("Add", "Add uncertainty minimum value")),
      m_addMaximum(Button("Add", "Add uncertainty maximum value")),
      m_addCorrelation(Button("Add", "Add uncertainty maximum value")),
      m_newRecord(Button("New Record", "Create Err-Analys record on input data"))
{
    setObjectName(QStringLiteral("ErrorAnalysisDialog"));
    // Without a source no filter is made and the picker gets null. The filter is put in place
    // before fillList, so the list is built from the narrowed codes.
    if (codes)
        m_errorCodes.emplace(*codes, true);
    m_picker->setUp(QStringLiteral("ERR-ANALYS"), false);
    m_picker->setSource(codes);
    m_picker->setStatusColumn(statusColumn);
    m_picker->fillList();
    m_minimum->setObjectName(QStringLiteral("MinEdt"));
    m_maximum->setObjectName(QStringLiteral("MaxEdt"));
    for (const auto item : kCorrelationItems)
        m_correlation->addItem(ViewText(item));

    auto* minimum = new QGroupBox(QStringLiteral("Minimum Value, %"));
    auto* minRow = new QHBoxLayout(minimum);
    minRow->addWidget(m_minimum, 1);
    minRow->addWidget(m_addMinimum);
    auto* maximum = new QGroupBox(QStringLiteral("Maximum Value, %"));
    auto* maxRow = new QHBoxLayout(maximum);
    maxRow->addWidget(m_maximum, 1);
    maxRow->addWidget(m_addMaximum);
    // New Record sits in the maximum group, beside that group's Add button.
    maxRow->addWidget(m_newRecord);
    auto* correlation = new QGroupBox(QStringLiteral("Correlation Property"));
    auto* corRow = new QHBoxLayout(correlation);
    corRow->addWidget(m_correlation, 1);
    corRow->addWidget(m_addCorrelation);
    auto* groups = new QWidget;
    auto* row = new QHBoxLayout(groups);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(minimum);
    row->addWidget(maximum);
    row->addWidget(correlation);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ErrorAnalysisFrame"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picker, 1);
    layout->addWidget(groups);
    setContent(content);
    setTextFrame(m_picker->frame());

    // All four buttons write to the picker's text frame, the same one registered with
    // setTextFrame.
    KeywordTextFrame* frame = m_picker->frame();
    connect(m_addMinimum, &QPushButton::clicked, this, [this, frame] {
        // The value is read at click time, and addValue decides whether it is valid; the fields
        // are never cleared here.
        const std::string v = Latin1(m_minimum->text());
        frame->edit([&](KeywordText& t) { return ErrAnalysInput::addValue(v, t, m_prompter); });
    });
    connect(m_addMaximum, &QPushButton::clicked, this, [this, frame] {
        const std::string v = Latin1(m_maximum->text());
        frame->edit([&](KeywordText& t) { return ErrAnalysInput::addValue(v, t, m_prompter); });
    });
    connect(m_addCorrelation, &QPushButton::clicked, this, [this, frame] {
        const std::string item = Latin1(m_correlation->currentText());
        frame->edit([&](KeywordText& t) { return ErrAnalysInput::addCorrelation(item, t, m_prompter); });
    });
    connect(m_newRecord, &QPushButton::clicked, this, [this, frame] {
        // Pushes the text now in the picker's list box into the picker, so newRecord builds from
        // what the list shows.
        m_picker->picker().setListText(Latin1(m_picker->list()->currentText()));
        const std::string min = Latin1(m_minimum->text()), max = Latin1(m_maximum->text());
        const std::string item = Latin1(m_correlation->currentText());
        frame->edit([&](KeywordText& t) {
            return ErrAnalysInput::newRecord(m_picker->picker(), min, max, item, t, m_prompter);
        });
    });
}

} // namespace caldera
