/*
 * Builds the bundle shared by the REACTION dialogs. It keeps pointers to the dictionary, settings
 * and prompter, loads the nuclide codes and periodic table from the dictionary, and resolves
 * code-list file paths under a program folder.
 */
#include "reaction/reactionservices.h"

#include "dict/dictionarydata.h"

#include <QCoreApplication>

namespace caldera {

ReactionServices ReactionServices::Make(DictionaryData& dict, const Settings& settings, Prompter& prompter,
                                        QString programDir)
{
    ReactionServices s;
    s.dict = &dict;
    s.settings = &settings;
    s.prompter = &prompter;
    // An empty folder falls back to the application's own directory.
    s.programDir = programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;
    s.codes = std::make_shared<const NuclideCodes>(LoadNuclideCodes(dict));
    s.elements = PeriodicTable(*dict.Table(8));
    return s;
}

QString ReactionServices::codeListPath(const char* name) const
{
    // Plain joining: folder "/opt/x" and name "a.txt" give "/opt/x/a.txt".
    return programDir + QLatin1Char('/') + QString::fromLatin1(name);
}

} // namespace caldera
