/*
 * Provides widget helpers and the base frame and dialog shared by the piece composers.
 * MakeCodeBox, MakeButton and RowGroup build widgets; BoxText and CodeFromBox read a list;
 * SearchNuclide and SearchRadiation open lookup dialogs. PieceComposerFrame owns a keyword text
 * frame and the pointer mode, and routes code-adding changes through edit(). PieceComposerDialog
 * wraps a frame: start loads existing lines when editing, and result builds the answer from the
 * frame's lines, user format, pointer mode and the close-open flag.
 */
#include "keywords/piececomposerkit.h"

#include "config/settings.h"
#include "dict/datasetcodesource.h"
#include "dict/findtextdialog.h"
#include "dict/displayrule.h"
#include "dict/dictionarydata.h"
#include "entry/prompter.h"
#include "keywords/headingcheck.h"
#include "keywords/editframe.h"
#include "keywords/keywordtext.h"
#include "keywords/latin1text.h"
#include "keywords/pieceinsert.h"
#include "keywords/pieceresult.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "reaction/elementdialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

QComboBox* MakeCodeBox(const CodeList& list, const QString& objectName, bool sorted)
{
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    box->setEditable(true);
    // NoInsert keeps typed text out of the list, while the box stays editable so any code can be
    // typed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(12);
    QStringList items;
    items.reserve(static_cast<qsizetype>(list.texts.size()));
    for (const auto& t : list.texts)
        items << FromLatin1(t);
    // The sort compares QStrings case-sensitively and runs after the Latin-1 conversion.
    if (sorted)
        items.sort();
    box->addItems(items);
    // Index -1 together with empty edit text makes the box start blank rather than on its first
    // item.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    // Case-insensitive popup completion: typing "u-2" offers the items that begin with "U-2".
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    box->setMinimumContentsLength(18);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

QPushButton* MakeButton(const QString& text, const QString& hint, const QString& objectName)
{
    auto* b = new QPushButton(text);
    b->setToolTip(hint);
    b->setObjectName(objectName);
    return b;
}

std::string BoxText(const QComboBox* box)
{
    return std::string(TrimBlanks(Latin1(box->currentText())));
}

std::string CodeFromBox(const QComboBox* box)
{
    return CodeFromText(BoxText(box));
}

QGroupBox* RowGroup(const QString& title, std::initializer_list<QWidget*> widgets)
{
    auto* g = new QGroupBox(title);
    auto* l = new QHBoxLayout(g);
    for (QWidget* w : widgets)
        l->addWidget(w, qobject_cast<QComboBox*>(w) ? 1 : 0);
    return g;
}

std::optional<QString> SearchNuclide(const ReactionServices& s, const QString& caption, bool target,
                                     QWidget* parent)
{
    return ElementDialog::Ask(caption, s, target ? ElementMode::Target : ElementMode::Nuclide, parent);
}

std::optional<QString> SearchRadiation(const ReactionServices& s, const QString& text, const CodeList& kept,
                                       QWidget* parent)
{
    // With no dictionary there is nothing to search, and no value is returned.
    if (!s.dict)
        return std::nullopt;
    DictionaryData& dict = *s.dict;
    DictDataset& inc = dict.IncTbl();
    // The particle filter reads AllowedSubfield "D" only while this search runs.
    struct Restore {
        DictionaryData& dict;
        DictDataset& ds;
        bool filtered = ds.filtered();
        std::string subfield = dict.AllowedSubfield();
        ~Restore()
        {
            ds.setFiltered(filtered);
            dict.SetAllowedSubfield(subfield);
            dict.SetNameFilter({});
        }
    } restore{dict, inc};
    const std::string typed(TrimBlanks(Latin1(text)));
    // If kept accepts the typed text's code, the name filter is left empty and the whole list
    // shows; otherwise the typed text narrows the list.
    dict.SetNameFilter(kept.keeps(CodeFromText(typed)) ? std::string() : typed);
    dict.SetAllowedSubfield("D");
    inc.setFiltered(true);
    DatasetCodeSource source(dict, inc);
    // With no settings the status column is shown; otherwise StatusColumnVisible decides from the
    // extinct and obsolete use settings.
    const bool statusColumn = !s.settings || StatusColumnVisible(s.settings->extinctUse, s.settings->obsoleteUse);
    if (const auto picked = FindTextDialog::Pick(source, dict.NameFilter(), statusColumn, *s.prompter, parent))
        return FromLatin1(*picked);
    return std::nullopt;
}

PieceComposerFrame::PieceComposerFrame(const ReactionServices& services, const QString& keyword, QWidget* parent)
    : QWidget(parent), m_services(services), m_frame(new KeywordTextFrame)
{
    m_frame->setLabel(keyword);
    m_frame->setUp(false);
}

bool PieceComposerFrame::edit(const std::function<bool(KeywordText&)>& op)
{
    return m_frame->edit(op, true);
}

std::string PieceComposerFrame::nuclideCode(const QComboBox* box, bool compounds) const
{
    const std::string text = BoxText(box);
    // compounds is passed to codeOf only; the CodeFromText fallback ignores it.
    return m_services.codes ? m_services.codes->codeOf(text, compounds) : CodeFromText(text);
}

CodeList PieceComposerFrame::nuclideList(bool all) const
{
    // Both the code service and the settings are needed; otherwise the list is empty.
    return m_services.codes && m_services.settings ? NuclideList(m_services.codes->isotopes, *m_services.settings, all)
                                                   : CodeList{};
}

void PieceComposerFrame::addPointerLine(QLineEdit* value)
{
    std::string next;
    const std::string pointer = Latin1(value->text().trimmed());
    edit([&](KeywordText& t) {
        next = AddPointerLine(t, pointer);
        return true;
    });
    // The edit then shows the value AddPointerLine returned for the next line.
    value->setText(FromLatin1(next));
    m_pointerMode = true;
}

QGroupBox* PieceComposerFrame::nuclideField(const QString& title, const QString& searchHint, bool all)
{
    // Creates the three public members, so a subclass must call this before connecting to nuclide
    // or nuclideAdd.
    nuclide = MakeCodeBox(nuclideList(all), QStringLiteral("NuclideCmbBx"));
    nuclideSearch = MakeButton(tr("Search"), searchHint, QStringLiteral("NuclideSearchBtn"));
    nuclideAdd = MakeButton(tr("Add"), tr("Add Nuclide data at cursor position"), QStringLiteral("NuclideAddBtn"));
    connect(nuclideSearch, &QPushButton::clicked, this, [this] {
        if (const auto t = SearchNuclide(m_services, tr("Nuclide Field"), false, this))
            nuclide->setEditText(*t);
    });
    return RowGroup(title, {nuclide, nuclideSearch, nuclideAdd});
}

PieceComposerDialog::PieceComposerDialog(PieceComposerFrame* content, Prompter& prompter, QWidget* parent, std::string_view keyword, bool checks)
    : ComposerDialog(prompter, parent), m_content(content),
      m_closeOpen(FindPieceComposerRules(keyword).value_or(PieceComposerRules{}).closeOpen), m_checks(checks)
{
    setContent(content);
    resize(980, 620);
}

void PieceComposerDialog::start(const ComposerRequest& request, const QString& caption, const QString& positionText)
{
    // For a new piece only the caption and placement apply, and the text frame keeps its empty
    // start.
    applyRequest(request, caption, positionText);
    if (!request.editing)
        return;
    const EditFrameStart start = StartEditFrame(request);
    // Editing loads the lines StartEditFrame derived from the request. User format is switched on
    // only when asked and is never switched off here.
    m_content->frame()->setLines(start.lines);
    if (start.userFormat)
        m_content->frame()->setUserFormat(true);
}

ComposerResult PieceComposerDialog::result() const
{
    const KeywordTextFrame* f = m_content->frame();
    return PieceComposerResult(f->lines(), f->isUserFormat(), m_content->pointerMode(), placement(), m_closeOpen);
}

bool PieceComposerDialog::okAllowed()
{
    // With checks off, OK is always allowed and hasText reports false, even when the frame holds
    // text.
    if (m_checks && !m_content->frame()->hasText()) {
        m_prompter.error(kCodeIsntDefined);
        return false;
    }
    return true;
}

bool PieceComposerDialog::hasText() const
{
    return m_checks && m_content->frame()->hasText();
}

} // namespace caldera
