#pragma once

#include "main/filechooser.h"

#include <QQueue>

namespace caldera::test {

// File dialogs for tests: answers from a queue (an empty answer cancels) and
// remembers what was asked.
class ScriptedFileChooser : public FileChooser {
public:
    QQueue<QStringList> openAnswers;
    QQueue<QString> saveAnswers;
    QQueue<QString> folderAnswers;
    QStringList titles;

    QStringList openFiles(const QString& title, const QString&, const QString&, bool) override
    {
        titles << title;
        return openAnswers.isEmpty() ? QStringList() : openAnswers.dequeue();
    }
    QString saveFile(const QString& title, const QString&, const QString&) override
    {
        titles << title;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
    }
    QString chooseFolder(const QString& title, const QString&) override
    {
        titles << title;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
    }
};

} // namespace caldera::test
