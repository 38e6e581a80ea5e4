/*
 * Shows the core's messages and choices as modal Qt dialogs parented to the widget given at
 * construction. Every text from the core passes through MessageText before it reaches a dialog.
 * The buttons pressed and the radio button checked are mapped back to the core's return types.
 */
#include "main/qtprompter.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace caldera {

QString MessageText(const std::string& text)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(QByteArray::fromStdString(text));
    // A single byte sequence that is not valid UTF-8 switches the whole text to Latin-1, where
    // each byte maps to one character. Mixed decoding within one message never happens.
    if (utf8.hasError())
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return s;
}

void QtPrompter::error(const std::string& text)
{
    QMessageBox::warning(m_parent, QStringLiteral("ERROR"), MessageText(text), QMessageBox::Ok);
}

void QtPrompter::information(const std::string& text)
{
    QMessageBox::information(m_parent, QStringLiteral("INFORMATION"), MessageText(text), QMessageBox::Ok);
}

bool QtPrompter::confirm(const std::string& text)
{
    return QMessageBox::question(m_parent, QStringLiteral("CONFIRMATION"), MessageText(text),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

Answer QtPrompter::confirmCancel(const std::string& text)
{
    const auto b = QMessageBox::question(m_parent, QStringLiteral("CONFIRMATION"), MessageText(text),
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (b == QMessageBox::Yes)
        return Answer::Yes;
    if (b == QMessageBox::No)
        return Answer::No;
    // Any result other than Yes or No, such as closing the box, counts as Cancel.
    return Answer::Cancel;
}

int QtPrompter::choose(const std::string& caption, const std::string& label, const std::vector<std::string>& items,
                       int preset)
{
    // Forwards to the request form, leaving the field between label and items default-constructed.
    return choose(ChoiceRequest{caption, label, {}, items, preset});
}

int QtPrompter::choose(const ChoiceRequest& request)
{
    QDialog dlg(m_parent);
    dlg.setObjectName(QStringLiteral("ChooseDlg"));
    dlg.setWindowTitle(MessageText(request.caption));
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(new QLabel(MessageText(request.label), &dlg));
    auto* box = new QGroupBox(MessageText(request.group), &dlg);
    auto* boxLayout = new QVBoxLayout(box);
    // Each button's id is its item index, so the checked id is the chosen item's position. The
    // group only has to outlive exec(); the buttons themselves belong to the box.
    QButtonGroup group;
    for (int k = 0; k < static_cast<int>(request.items.size()); ++k) {
        auto* b = new QRadioButton(MessageText(request.items[k]), box);
        // A preset outside the item range checks no button.
        b->setChecked(k == request.preset);
        group.addButton(b, k);
        boxLayout->addWidget(b);
    }
    layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(buttons);
    if (dlg.exec() != QDialog::Accepted)
        return -1;
    // If OK is pressed with no button checked, the group reports -1, the same value as Cancel.
    return group.checkedId();
}

} // namespace caldera
