#pragma once

#include "reaction/reactionlists.h"
#include "reaction/reactionservices.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QComboBox;
class QStringListModel;
class QWidget;

namespace caldera {

// The list models of one REACTION form, filled once from the store; the
// target and product boxes share theirs.
class SubfieldModels : public QObject {
    Q_OBJECT
public:
    SubfieldModels(const ReactionLists& lists, QObject* parent);
    [[nodiscard]] QStringListModel* model(Subfield s) const { return m_models[SubfieldIndex(s)]; }

private:
    std::array<QStringListModel*, kSubfieldCount> m_models{};
};

// An editable list box over a model: typed text completes from the list, at
// most 12 entries drop down.
[[nodiscard]] QComboBox* MakeSubfieldBox(QStringListModel* model, const QString& objectName, QWidget* parent);

// How a form's "Search" of a box is looked up.
enum class SearchStyle { Single, Panel, MultiRow };
// Opens the lookup dialog of a subfield; the text for the box, or nothing.
[[nodiscard]] std::optional<QString> SearchSubfield(Subfield s, SearchStyle style, const ReactionServices& services,
                                                    QWidget* parent);

// The code a box holds.
[[nodiscard]] std::string BoxCode(const QComboBox* box, Subfield s, const ReactionServices& services);

} // namespace caldera
