// The keyword text frame on its own: buttons and their enabling, the regime
// choice, the pop-up menu with its enabling, Substitute, Case Format and
// Paste within the line, and the undo history after code operations.
#include "keywords/keywordtextframe.h"
#include "main/caseformatdialog.h"
#include "scriptedprompter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>

using namespace caldera;
using Lines = std::vector<std::string>;

namespace {

// Polls every 5 ms for the active modal QDialog and runs act on it once; the timer lives on the
// heap and deletes itself, so the caller can return and then trigger whatever opens the dialog.
void whenDialog(std::function<void(QDialog*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        timer->stop();
        timer->deleteLater();
        act(dlg);
    });
    timer->start();
}

// Finds a menu action whose text matches exactly; returns nullptr when no action matches.
QAction* item(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Opens the pop-up as a right click does (its items are enabled then) and
// closes it again.
void popUp(KeywordTextFrame& f)
{
    emit f.editor()->customContextMenuRequested(QPoint(5, 5));
    f.popupMenu()->close();
}

// Line and column are 1-based; with selectTo the selection runs from column up to, but not
// including, selectTo, so (1, 3, 8) on "abgammacd" selects "gamma".
void putCursor(KeywordTextFrame& f, int line, int column, int selectTo = -1)
{
    QTextCursor c(f.editor()->document()->findBlockByNumber(line - 1));
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column - 1);
    if (selectTo > 0)
        c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, selectTo - column);
    f.editor()->setTextCursor(c);
}

} // namespace

class TestTtlFr : public QObject {
    Q_OBJECT
private slots:
    void buttonsHintsAndRegime()
    {
        KeywordTextFrame f;
        f.setLabel(QStringLiteral("COMMENT :"));
        f.setUp(true);
        f.show();
        QCOMPARE(f.clearButton()->toolTip(), QStringLiteral("Clear edit field"));
        QCOMPARE(f.compressButton()->toolTip(), QStringLiteral("Compress information according to EXFOR rules"));
        bool spellShown = false;
        for (auto* b : f.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Spell Check")) {
                QCOMPARE(b->toolTip(), QStringLiteral("Checking of input information"));
                spellShown = b->isVisible();
            }
        // The Spell Check button exists and carries its tooltip, but it must stay hidden.
        QVERIFY(!spellShown);

        // Regime: hidden by set-up, "Compress" chosen.
        auto* regime = f.findChild<QGroupBox*>();
        QCOMPARE(regime->title(), QStringLiteral("Text Input Regime"));
        QVERIFY(regime->isHidden());
        const auto choices = regime->findChildren<QRadioButton*>();
        QCOMPARE(choices.size(), 2);
        QCOMPARE(choices[0]->text(), QStringLiteral("Compress"));
        QCOMPARE(choices[1]->text(), QStringLiteral("User's Format"));
        QVERIFY(!f.isUserFormat());
        f.setRegimeVisible(true);
        choices[1]->click();
        QVERIFY(f.isUserFormat());

        // "Clear" and "Compress" follow the text, and the frame's enabled state.
        QVERIFY(!f.clearButton()->isEnabled());
        QVERIFY(!f.compressButton()->isEnabled());
        // The three lines "(A) x", "(B) y" and "z" are compressed into the single space-joined
        // line checked after the click.
        f.setLines({"(A) x", "(B) y", "z"});
        QVERIFY(f.clearButton()->isEnabled());
        // Disabling the frame disables the compress button and the editor even though there is
        // text to compress.
        f.setFrameEnabled(false);
        QVERIFY(!f.compressButton()->isEnabled());
        QVERIFY(!f.editor()->isEnabled());
        f.setFrameEnabled(true);
        QVERIFY(f.compressButton()->isEnabled());

        f.compressButton()->click();
        QCOMPARE(f.lines(), Lines{"(A) x (B) y z"});
        f.clearButton()->click();
        QCOMPARE(f.lines(), Lines{});
        QVERIFY(!f.clearButton()->isEnabled());
        // "Clear" is an edit of the text: Undo brings it back.
        f.editor()->undo();
        QCOMPARE(f.lines(), Lines{"(A) x (B) y z"});
    }

    void popupMenuItemsAndEnabling()
    {
        KeywordTextFrame f;
        f.show();
        QMenu* menu = f.popupMenu();
        QStringList texts;
        // Separators are written as "-" so the whole menu layout can be compared as one list.
        for (QAction* a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(texts, (QStringList{"Compress", "Case Format...", "Substitute", "-", "Copy", "Cut", "Paste", "-",
                                     "Clear", "Undo"}));
        QMenu* substitute = item(menu, QStringLiteral("Substitute"))->menu();
        QVERIFY(substitute);
        QCOMPARE(substitute->actions().size(), 12);
        QStringList words;
        // Each of the 12 substitute entries must have an icon; its word is read from the tooltip,
        // not from the action text.
        for (QAction* a : substitute->actions()) {
            QVERIFY(!a->icon().isNull());
            words << a->toolTip();
        }
        QCOMPARE(words, (QStringList{"degree", "alpha", "beta", "gamma", "micro", "theta", "omega", "nu-bar",
                                     "h-bar", "<=", ">=", "~"}));

        // With an empty editor and an empty clipboard, every listed item is disabled, Paste
        // included.
        QApplication::clipboard()->clear();
        popUp(f);
        for (const char* name : {"Compress", "Case Format...", "Copy", "Cut", "Paste", "Clear", "Undo"})
            QVERIFY2(!item(menu, QString::fromLatin1(name))->isEnabled(), name);

        f.setLines({"Some text"});
        QApplication::clipboard()->setText(QStringLiteral("more"));
        // Selecting columns 1 to 4 of "Some text" and filling the clipboard enables the copy, cut
        // and paste items; Undo is not part of this check.
        putCursor(f, 1, 1, 5);
        popUp(f);
        for (const char* name : {"Compress", "Case Format...", "Copy", "Cut", "Paste", "Clear"})
            QVERIFY2(item(menu, QString::fromLatin1(name))->isEnabled(), name);
    }

    void substituteCaseFormatAndPasteStayInTheLine()
    {
        KeywordTextFrame f;
        f.show();
        f.setLines({"abcd", "(X)"});
        // Column 3 of "abcd" puts the caret after "ab"; the fourth substitute entry inserts its
        // word there, giving "abgammacd".
        putCursor(f, 1, 3);
        QMenu* substitute = item(f.popupMenu(), QStringLiteral("Substitute"))->menu();
        substitute->actions().at(3)->trigger(); // "gamma"
        QCOMPARE(f.lines(), (Lines{"abgammacd", "(X)"}));
        // Position 2 means the caret stays before the inserted word and does not move past it.
        QCOMPARE(f.editor()->textCursor().positionInBlock(), 2); // the cursor stays

        // Case Format on the selection "gamma".
        putCursor(f, 1, 3, 8);
        popUp(f);
        // The handler is armed before the Case Format item is triggered, because triggering opens
        // the modal dialog.
        whenDialog([](QDialog* d) {
            auto* dlg = qobject_cast<CaseFormatDialog*>(d);
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Case Format"));
            dlg->setFormat(CaseFormat::Upper);
            dlg->accept();
        });
        item(f.popupMenu(), QStringLiteral("Case Format..."))->trigger();
        QCOMPARE(f.lines(), (Lines{"abGAMMAcd", "(X)"}));

        // Paste: several clipboard lines go into the current line.
        QApplication::clipboard()->setText(QStringLiteral("1\n2"));
        // Column 2 of "(X)" puts the caret after "("; the clipboard lines "1" and "2" are joined
        // with a space and inserted there, giving "(1 2X)" with no new line.
        putCursor(f, 2, 2);
        popUp(f);
        item(f.popupMenu(), QStringLiteral("Paste"))->trigger();
        QCOMPARE(f.lines(), (Lines{"abGAMMAcd", "(1 2X)"}));
    }

    void codesClearTheUndoHistoryAndAskAboutDuplicates()
    {
        KeywordTextFrame f;
        f.show();
        test::ScriptedPrompter prompter;
        f.addLine("typed");
        QVERIFY(f.editor()->document()->isUndoAvailable());
        // Adding a code line wraps the code in parentheses and clears the undo history, so the
        // typed line can no longer be undone.
        QVERIFY(f.addCodeLine("ABC", prompter));
        QCOMPARE(f.lines(), (Lines{"typed", "(ABC)"}));
        QVERIFY(!f.editor()->document()->isUndoAvailable());

        // Answering No to the duplicate question makes the call return false and leaves the lines
        // unchanged.
        prompter.answer(Answer::No);
        QVERIFY(!f.addCodeLine("AB", prompter)); // "AB" is found inside "(ABC)"
        QCOMPARE(prompter.texts(), Lines{"This code is already entered. Continue to add?"});
        QCOMPARE(f.lines(), (Lines{"typed", "(ABC)"}));

        // With the caret inside "(ABC)", addCodeToString appends the code to that parenthesised
        // list after a comma.
        putCursor(f, 2, 2);
        QVERIFY(f.addCodeToString("B2", prompter));
        QCOMPARE(f.lines(), (Lines{"typed", "(ABC,B2)"}));
    }
};

QTEST_MAIN(TestTtlFr)
#include "tst_keywordtextframe.moc"
