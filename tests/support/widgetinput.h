#pragma once

// Input as a user gives it, shared by the window tests that drive dialogs.
#include "entry/textfile.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <string>

namespace caldera::test {

// Check and radio boxes react on their indicator and caption, at the left;
// other buttons are clicked in their middle.
inline void clickButton(QAbstractButton* b)
{
    const bool box = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, box ? QPoint(6, b->height() / 2) : b->rect().center());
}

// Replaces a line edit's text by typing.
inline void retype(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

// A file's bytes as written; a read failure warns and gives "".
inline std::string readBytes(const std::string& path)
{
    std::string text, error;
    if (!ReadTextFile(path, text, error))
        qWarning("%s", error.c_str());
    return text;
}

} // namespace caldera::test
