/*
 * Turns "Text|patterns|..." filter strings into Qt's name-filter form and opens the standard Qt
 * file and folder dialogs with them on behalf of the window.
 */
#include "main/filechooser.h"

#include <QFileDialog>

namespace caldera {

QString QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are read in pairs of text and patterns, and a trailing unpaired part is dropped; e.g.
    // "Files EXFOR (*.EXF)|*.EXF|All files (*.*)|*.*" becomes "Files EXFOR (*.EXF *.exf);;All
    // files (*)".
    for (int k = 0; k + 1 < parts.size(); k += 2) {
        QString patterns = parts[k + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Linux names are case-sensitive: offer both cases of an extension.
        QStringList list = patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Iterates over a copy because list grows inside the loop; the contains() test keeps an
        // already lower-case pattern from being doubled.
        for (const QString& p : QStringList(list))
            if (p != QLatin1String("*.*") && !list.contains(p.toLower()))
                list << p.toLower();
        patterns = list.join(QLatin1Char(' '));
        // Only a lone "*.*" becomes "*"; in Qt, "*" also matches names without a dot.
        if (patterns == QLatin1String("*.*"))
            patterns = QStringLiteral("*");
        QString text = parts[k];
        // A parenthesised pattern list already in the text is replaced by the computed one.
        if (!text.contains(QLatin1Char('(')))
            text += QStringLiteral(" (") + patterns + QLatin1Char(')');
        else
            text = text.left(text.indexOf(QLatin1Char('('))) + QLatin1Char('(') + patterns + QLatin1Char(')');
        out << text;
    }
    return out.join(QStringLiteral(";;"));
}

QStringList QtFileChooser::openFiles(const QString& title, const QString& filter, const QString& folder,
                                     bool several)
{
    if (several)
        return QFileDialog::getOpenFileNames(m_parent, title, folder, QtNameFilters(filter));
    const QString f = QFileDialog::getOpenFileName(m_parent, title, folder, QtNameFilters(filter));
    // A cancelled single choice comes back as an empty string and is turned into an empty list.
    return f.isEmpty() ? QStringList() : QStringList{f};
}

QString QtFileChooser::saveFile(const QString& title, const QString& filter, const QString& proposed)
{
    // The window asks its own "exists" questions.
    return QFileDialog::getSaveFileName(m_parent, title, proposed, QtNameFilters(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtFileChooser::chooseFolder(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(m_parent, title, folder);
}

} // namespace caldera
