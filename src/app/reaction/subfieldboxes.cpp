/*
 * Helpers shared by the REACTION forms. SubfieldModels builds one string-list model per subfield
 * from the lists. MakeSubfieldBox wraps a model in an editable, completing combo box.
 * SearchSubfield opens the lookup dialog for a subfield, and BoxCode extracts a code from a box's
 * text. A form builds the models once, then one box per subfield over them.
 */
#include "reaction/subfieldboxes.h"

#include "keywords/latin1text.h"
#include "reaction/codelists.h"
#include "reaction/elementdialog.h"
#include "reaction/particledialogs.h"
#include "reaction/quantitysearchdialogs.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>

namespace caldera {

namespace {

// Each string's bytes are read as Latin-1 with its explicit size, so embedded null bytes are kept.
QStringList toStrings(const std::vector<std::string>& v)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(v.size()));
    for (const auto& s : v)
        out.push_back(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
    return out;
}

} // namespace

SubfieldModels::SubfieldModels(const ReactionLists& lists, QObject* parent) : QObject(parent)
{
    for (int i = 0; i < kSubfieldCount; ++i) {
        const auto s = static_cast<Subfield>(i + 1);
        // Reads SF1's slot, so SF1 must already have been filled earlier in this loop; otherwise
        // the null from m_models{} would be copied. Boxes over these two subfields share one list.
        if (s == Subfield::SF4) {
            m_models[static_cast<size_t>(i)] = model(Subfield::SF1);
            continue;
        }
        m_models[static_cast<size_t>(i)] = new QStringListModel(toStrings(lists[s]), this);
    }
}

QComboBox* MakeSubfieldBox(QStringListModel* model, const QString& objectName, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Typed text is never inserted into the model, so other boxes over a shared model do not pick
    // it up.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setModel(model);
    box->setMaxVisibleItems(12);
    // Starts with no selection, so an empty box gives an empty code.
    box->setCurrentIndex(-1);
    box->setObjectName(objectName);
    box->setMinimumContentsLength(18);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // Completion fills in the rest of a matching entry inline, ignoring case.
    box->completer()->setCompletionMode(QCompleter::InlineCompletion);
    return box;
}

std::optional<QString> SearchSubfield(Subfield s, SearchStyle style, const ReactionServices& services,
                                      QWidget* parent)
{
    // The style changes only the SF1 and SF4 titles and SF4's mode; Single and MultiRow behave the
    // same.
    const bool panel = style == SearchStyle::Panel;
    switch (s) {
    case Subfield::SF1:
        return ElementDialog::Ask(panel ? QStringLiteral("Target") : QStringLiteral("Target Nucleus (SF1)"), services,
                            ElementMode::Target, parent);
    case Subfield::SF4:
        // SF4 uses Product mode only in the panel; the other styles look it up as a target.
        return ElementDialog::Ask(panel ? QStringLiteral("Reaction Product") : QStringLiteral("Reaction Product (SF4)"),
                            services, panel ? ElementMode::Product : ElementMode::Target, parent);
    case Subfield::SF2:
        return AskParticle<ProjectileDialog>(services, parent);
    case Subfield::SF3:
        return AskParticle<ProcessDialog>(services, parent);
    case Subfield::SF7:
        return AskParticle<ParticleConsideredDialog>(services, parent);
    case Subfield::SF5:
        return CodeListSearchDialog::Ask(QStringLiteral("Find SF5 Branch"), services.codeListPath(kSf5ListFile),
                                *services.prompter, parent);
    case Subfield::SF6:
        return CodeListSearchDialog::Ask(QStringLiteral("Find SF6 Parameter"), services.codeListPath(kSf6ListFile),
                                *services.prompter, parent);
    case Subfield::SF8:
        return CodeListSearchDialog::Ask(QStringLiteral("Find SF8 Modifier"), services.codeListPath(kSf8ListFile),
                                *services.prompter, parent);
    case Subfield::Quantity:
        return FindQuantitiesDialog::Ask(services, parent);
    // SF9 has no lookup and falls through to return nothing.
    case Subfield::SF9:
        break;
    }
    return std::nullopt;
}

std::string BoxCode(const QComboBox* box, Subfield s, const ReactionServices& services)
{
    // Without loaded codes, an empty static table is used, so ExtractCode always receives a valid
    // reference.
    static const NuclideCodes none;
    return ExtractCode(Latin1(box->currentText()), s, services.codes ? *services.codes : none);
}

} // namespace caldera
