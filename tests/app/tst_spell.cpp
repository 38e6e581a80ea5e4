// The spell check in the main window and in the keyword text frame, with the
// real Hunspell dictionary and the "Spell Checker" dialog driven by clicks.
#include "entry/record.h"
#include "entry/textdocument.h"
#include "entry/textfile.h"
#include "keywords/keywordtextframe.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "spell/spellcheck.h"
#include "spell/spellhookup.h"
#include "spell/spellcheckdialog.h"
#include "testwindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace caldera;
using test::ScriptedPrompter;

namespace {

// Answers every "Spell Checker" dialog that opens: `decide` gets the dialog
// and clicks one of its buttons.
class DialogDriver : public QObject {
public:
    // Polls every 10 ms. On each tick where the active modal widget is a SpellCheckDialog, it
    // records that dialog's word and calls decide. decide has to close the dialog, otherwise the
    // next tick sees it again and records the word a second time.
    explicit DialogDriver(std::function<void(SpellCheckDialog&)> decide) : m_decide(std::move(decide))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* d = qobject_cast<SpellCheckDialog*>(QApplication::activeModalWidget())) {
                words << d->wordEdit()->text();
                m_decide(*d);
            }
        });
        m_timer.start(10);
    }
    // The words in the order the dialogs asked them.
    QStringList words;

private:
    // A member, so the polling stops when the driver is destroyed at the end of the test slot.
    QTimer m_timer;
    std::function<void(SpellCheckDialog&)> m_decide;
};

} // namespace

class TestSpell : public QObject {
    Q_OBJECT
private slots:
    void documentReplaceWithTheFirstChoice()
    {
        QTemporaryDir dir;
        std::string text, error;
        QVERIFY(ReadTextFile(CALDERA_EXFOR_DIR "/reference/22399.x4.ord", text, error));
        std::vector<std::string> lines = splitLines(text);
        // lines[4] is the fifth line; it is compared later as doc->line(5), so line() counts from
        // 1.
        const std::string original = lines[4];
        QCOMPARE(QString::fromStdString(original.substr(0, 24)), QStringLiteral("TITLE      Determination"));
        // "TITLE      Determination" is 24 characters and its misspelling is 23. Characters 24 to
        // 65 of the original follow (42 characters, 65 in all), PadRight brings the text back to
        // 66, and everything from column 66 on is appended unchanged.
        lines[4] = PadRight("TITLE      Determinaton" + original.substr(24, 66 - 24), 66) + original.substr(66);
        const std::string planted = lines[4];
        const QString path = dir.filePath(QStringLiteral("22399.x4"));
        QVERIFY(WriteFileAtomic(path.toStdString(), joinLines(lines, LineEnding::Lf), error));

        ScriptedPrompter prompter;
        test::ScriptedFileChooser chooser;
        auto w = test::newTestWindow(prompter, chooser);
        new SpellHookup(*w);
        w->show();
        w->openFiles({path});
        QCOMPARE(w->documentCount(), 1);
        // The spell action is visible once SpellHookup is attached to the window.
        QVERIFY(w->action(QStringLiteral("srvChOrf"))->isVisible());
        TextDocument* doc = w->activeDocument();
        // The caret is put far from the planted word so the test can check that the check leaves
        // it where it was.
        doc->setCaret(40, 3);

        // Only the planted word is replaced, after confirming that its first choice was offered;
        // every other flagged word is ignored.
        DialogDriver driver([](SpellCheckDialog& d) {
            if (d.wordEdit()->text() == QLatin1String("Determinaton")) {
                QCOMPARE(d.replacementEdit()->text(), QStringLiteral("Determination"));
                d.replaceButton()->click();
            } else {
                d.ignoreButton()->click();
            }
        });
        w->action(QStringLiteral("srvChOrf"))->trigger();
        QVERIFY(driver.words.contains(QStringLiteral("Determinaton")));
        QCOMPARE(std::string(doc->line(5)), original);
        // The prompter must receive exactly one message, kSpellFinished.
        QCOMPARE(prompter.texts(), std::vector<std::string>{kSpellFinished});
        QCOMPARE(doc->caretLine(), 40);
        QCOMPARE(doc->caretColumn(), 3);
        // One undo step takes the whole check back.
        w->action(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(std::string(doc->line(5)), planted);
        doc->setModified(false);
        w->closeActive();
    }

    void keywordFrameKeepsThePunctuation()
    {
        ScriptedPrompter prompter;
        test::ScriptedFileChooser chooser;
        auto w = test::newTestWindow(prompter, chooser);
        new SpellHookup(*w);
        KeywordTextFrame frame;
        frame.setUp(false);
        frame.setLabel(QStringLiteral("COMMENT"));
        // Two lines go in, and the check gives back one line joined by a space, with the comma
        // after "production" kept.
        frame.setLines({"Neutron produktion, measured at", "the linac"});
        frame.show();
        QVERIFY(frame.spellButton()->isVisible());
        QVERIFY(frame.spellButton()->isEnabled());
        // Replace is clicked on every dialog, taking whatever the replacement edit holds.
        DialogDriver driver([](SpellCheckDialog& d) { d.replaceButton()->click(); });
        frame.spellButton()->click();
        QCOMPARE(driver.words.join(QLatin1Char(',')), QStringLiteral("produktion"));
        QCOMPARE(frame.lines(), (std::vector<std::string>{"Neutron production, measured at the linac"}));
        // Afterwards the cursor is at the start of the text with nothing selected.
        QCOMPARE(frame.editor()->textCursor().position(), 0);
        QVERIFY(!frame.editor()->textCursor().hasSelection());
        QCOMPARE(prompter.texts(), std::vector<std::string>{kSpellFinished});

        // The wizards' frames hide the button.
        KeywordTextFrame wizard;
        wizard.setUp(true);
        wizard.show();
        QVERIFY(!wizard.spellButton()->isVisible());
    }

    void dialogChoicesAndEmptyReplacement()
    {
        SpellCheckDialog dlg;
        // With no suggestions, the list is empty and the replacement edit stays empty.
        dlg.fill("Wagemans", {});
        QCOMPARE(dlg.choiceList()->count(), 0);
        QVERIFY(dlg.replacementEdit()->text().isEmpty());

        dlg.fill("teh", {"the", "tea", "ten"});
        QCOMPARE(dlg.wordEdit()->text(), QStringLiteral("teh"));
        QCOMPARE(dlg.replacementEdit()->text(), QStringLiteral("the"));
        // Selecting row 2 copies "ten" into the replacement edit.
        dlg.choiceList()->setCurrentRow(2);
        QCOMPARE(dlg.replacementEdit()->text(), QStringLiteral("ten"));

        // "Replace" with an emptied "Replace with" reports an empty replacement.
        QTimer::singleShot(0, &dlg, [&dlg] {
            dlg.replacementEdit()->clear();
            dlg.replaceButton()->click();
        });
        const SpellReply r = dlg.ask("teh", {"the"});
        QCOMPARE(r.action, SpellAction::Replace);
        QVERIFY(r.replacement.empty());
        QTimer::singleShot(0, &dlg, [&dlg] { dlg.ignoreButton()->click(); });
        QCOMPARE(dlg.ask("teh", {"the"}).action, SpellAction::Ignore);
        QTimer::singleShot(0, &dlg, [&dlg] { dlg.cancelButton()->click(); });
        QCOMPARE(dlg.ask("teh", {"the"}).action, SpellAction::Cancel);
    }

    void missingDictionaryIsReported()
    {
        // Set before the window and SpellHookup are built, and removed only after the click, so
        // the check runs with the dictionary folder pointing nowhere. Removing it afterwards keeps
        // it from leaking into other slots.
        qputenv("CALDERA_HUNSPELL_DIR", "/nonexistent");
        ScriptedPrompter prompter;
        test::ScriptedFileChooser chooser;
        auto w = test::newTestWindow(prompter, chooser);
        new SpellHookup(*w);
        KeywordTextFrame frame;
        frame.setUp(false);
        frame.setLines({"produktion"});
        frame.spellButton()->click();
        qunsetenv("CALDERA_HUNSPELL_DIR");
        QCOMPARE(prompter.texts(), std::vector<std::string>{"The spelling dictionary (hunspell-en-us) is not installed"});
        // With no dictionary, the frame's text is left as it was.
        QCOMPARE(frame.lines(), std::vector<std::string>{"produktion"});
    }
};

QTEST_MAIN(TestSpell)
#include "tst_spell.moc"
