#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "QtToolkit.h"
#include "QtTranslations.h"
#include "TempFolder.h"

namespace {

// Looks at the modal box the toolkit opens, copies it with Ctrl+C, and
// presses the button with the given text.
struct SeenBox {
    QString title, text, clipboard;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

SeenBox WhenBoxOpens(const QString& press, const std::function<void()>& open)
{
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        seen.clipboard = QApplication::clipboard()->text();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text().remove(QLatin1Char('&'));
            if (button->text().remove(QLatin1Char('&')) == press)
                button->click();
        }
    });
    open();
    return seen;
}

TEST(QtToolkit, MessageBoxHasTheApplicationTitleAndCopiesOnCtrlC)
{
    QtToolkit toolkit;
    const SeenBox seen = WhenBoxOpens("OK", [&] { toolkit.ShowMessage(nullptr, "Saved"); });
    EXPECT_EQ(seen.title, "VL 1.6");
    EXPECT_EQ(seen.text, "Saved");
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    EXPECT_TRUE(seen.clipboard.contains("VL 1.6"));
    EXPECT_TRUE(seen.clipboard.contains("Saved"));
}

TEST(QtToolkit, QuestionHasItsOwnTitleNoIconAndReturnsTheAnswer)
{
    QtToolkit toolkit;
    bool answer = false;
    const SeenBox yes = WhenBoxOpens("Yes", [&] { answer = toolkit.AskYesNo(nullptr, "Save?", "!!!"); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(yes.title, "!!!");
    EXPECT_EQ(yes.icon, QMessageBox::NoIcon);
    WhenBoxOpens("No", [&] { answer = toolkit.AskYesNo(nullptr, "Save?", "!!!"); });
    EXPECT_FALSE(answer);
}

// A style that puts No before Yes, as GNOME's does, where the first button
// would otherwise take the focus and with it the Enter key.
class NoFirstStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::GnomeLayout;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

TEST(QtToolkit, EnterAnswersYesWhateverTheButtonOrder)
{
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new NoFirstStyle(QStyleFactory::create(style)));
    QtToolkit toolkit;
    bool answer = false;
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    answer = toolkit.AskYesNo(nullptr, "Save?", "!!!");
    QApplication::setStyle(style);
    EXPECT_TRUE(answer);
}

TEST(QtToolkit, ErrorBoxAddsTheFullStopOnce)
{
    QtToolkit toolkit;
    const SeenBox seen = WhenBoxOpens("OK", [&] { toolkit.ShowError(nullptr, "' clRed' is not a valid integer value"); });
    EXPECT_EQ(seen.text, "' clRed' is not a valid integer value.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.title, "VL 1.6");
    EXPECT_EQ(WithFullStop("Done."), "Done.");
}

// Yes and No, and the colour dialog's buttons, come from Debian's Qt translations.
TEST(QtTranslations, GiveQtsOwnTextsInTheUsersLanguage)
{
    struct Case {
        const char* locale;
        QString yes, no;
    };
    for (const Case& c : {Case{"de_DE", "Ja", "Nein"}, Case{"uk_UA", "Так", "Ні"}}) {
        QTranslator* translator = LoadQtTranslations(*qApp, QLocale(QString::fromLatin1(c.locale)));
        ASSERT_NE(translator, nullptr) << c.locale;
        QtToolkit toolkit;
        bool answer = false;
        const SeenBox seen = WhenBoxOpens(c.yes, [&] { answer = toolkit.AskYesNo(nullptr, "?", "!!!"); });
        EXPECT_TRUE(answer) << c.locale;
        EXPECT_TRUE(seen.buttons.contains(c.no)) << c.locale;
        EXPECT_NE(QCoreApplication::translate("QColorDialog", "&Add to Custom Colors"), "&Add to Custom Colors");
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    EXPECT_EQ(LoadQtTranslations(*qApp, QLocale(QLocale::Yoruba)), nullptr);  // Qt has none: its texts stay English
    EXPECT_EQ(LoadQtTranslations(*qApp, QLocale(QLocale::English, QLocale::UnitedStates)), nullptr);  // nothing to load
    EXPECT_EQ(LoadQtTranslations(*qApp, QLocale::c()), nullptr);
}

bool Offered(QColor colour)
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        if (QColorDialog::customColor(i) == colour)
            return true;
    return false;
}

// Runs the toolkit's colour dialog as a user would: looks at it, adds a custom
// colour, and accepts or cancels.
void AddCustomColour(QtToolkit& toolkit, QColor added, bool accept, const std::function<void()>& look)
{
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        look();
        box->setCurrentColor(added);
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral("Custom")))
                button->click();
        accept ? box->accept() : box->reject();
    });
    QColor colour = Qt::black;
    EXPECT_EQ(toolkit.RunColourDialog(nullptr, colour), accept);
}

TEST(QtToolkit, ColourDialogKeepsCustomColoursForTheRunAndOnlyWhenAccepted)
{
    QStandardPaths::setTestModeEnabled(true);  // Qt saves its custom colours in the user's settings
    QColorDialog::setCustomColor(0, QColor(1, 2, 3));  // as another Qt program left them
    QtToolkit toolkit;
    AddCustomColour(toolkit, QColor(10, 20, 30), false, [] { EXPECT_FALSE(Offered(QColor(1, 2, 3))); });
    AddCustomColour(toolkit, QColor(40, 50, 60), true, [] { EXPECT_FALSE(Offered(QColor(10, 20, 30))); });
    AddCustomColour(toolkit, QColor(70, 80, 90), false, [] { EXPECT_TRUE(Offered(QColor(40, 50, 60))); });
    AddCustomColour(toolkit, QColor(70, 80, 90), false, [] { EXPECT_FALSE(Offered(QColor(70, 80, 90))); });
    EXPECT_EQ(QColorDialog::customColor(0), QColor(1, 2, 3));  // the shared store as it was
}

// Presses the button of the modal dialog's button box that has the role.
void Press(QDialog* dialog, QDialogButtonBox::ButtonRole role)
{
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == role)
            return QTest::mouseClick(button, Qt::LeftButton);
    FAIL() << "no button of role " << role;
}

// Runs the toolkit's file dialog as a user would: looks at the name it offers,
// types another, then opens it or cancels.
struct FileDialogRun {
    bool result = false;
    QString offered;
};

FileDialogRun ChooseFile(QtToolkit& toolkit, FileDialogRequest& request, const QString& typed, bool open)
{
    FileDialogRun run;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        run.offered = name->text();
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, typed);
        Press(dialog, open ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
        if (dialog->isVisible())  // Open stays disabled for a file that does not exist
            dialog->reject();
    });
    run.result = toolkit.RunFileDialog(nullptr, request);
    return run;
}

TEST(QtToolkit, FileDialogGivesTheChosenFileAndACancelKeepsTheNameItHad)
{
    TempFolder folder;
    folder.Write("Languages/German.lng", "");
    folder.Write("Languages/English.lng", "");
    const QString languages = QString::fromStdString(folder.Base() + "/Languages");
    const QString english = QDir::toNativeSeparators(languages + "/English.lng");
    QtToolkit toolkit;
    FileDialogRequest request{"Choose language", "Language Files|*.lng", languages, english, true, true};

    const FileDialogRun opened = ChooseFile(toolkit, request, "German.lng", true);
    EXPECT_TRUE(opened.result);
    EXPECT_EQ(opened.offered.toStdString(), "English.lng");
    EXPECT_EQ(request.fileName.toStdString(), QDir::toNativeSeparators(languages + "/German.lng").toStdString());

    const FileDialogRun cancelled = ChooseFile(toolkit, request, "English.lng", false);
    EXPECT_FALSE(cancelled.result);
    EXPECT_EQ(cancelled.offered.toStdString(), "German.lng");
    EXPECT_EQ(request.fileName.toStdString(), QDir::toNativeSeparators(languages + "/German.lng").toStdString());

    const FileDialogRun missing = ChooseFile(toolkit, request, "Missing.lng", true);
    EXPECT_FALSE(missing.result);
    EXPECT_EQ(request.fileName.toStdString(), QDir::toNativeSeparators(languages + "/German.lng").toStdString());
}

// Runs the toolkit's colour dialog as a user would: looks at the colour it
// offers, picks another, then takes it or cancels.
struct ColourDialogRun {
    bool result = false;
    QColor offered;
};

ColourDialogRun ChooseColour(QtToolkit& toolkit, QColor& colour, QColor picked, bool take)
{
    ColourDialogRun run;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        run.offered = dialog->currentColor();
        auto* html = dialog->findChild<QLineEdit*>();  // the colour's "#RRGGBB" field
        ASSERT_NE(html, nullptr);
        html->selectAll();
        QTest::keyClicks(html, picked.name());
        Press(dialog, take ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
    });
    run.result = toolkit.RunColourDialog(nullptr, colour);
    return run;
}

TEST(QtToolkit, ColourDialogGivesTheTakenColourAndACancelKeepsTheColourItHad)
{
    QStandardPaths::setTestModeEnabled(true);
    QtToolkit toolkit;
    QColor colour(Qt::black);
    const ColourDialogRun taken = ChooseColour(toolkit, colour, QColor(0, 0, 255), true);
    EXPECT_TRUE(taken.result);
    EXPECT_EQ(taken.offered, QColor(Qt::black));
    EXPECT_EQ(colour, QColor(0, 0, 255));

    const ColourDialogRun cancelled = ChooseColour(toolkit, colour, QColor(255, 0, 0), false);
    EXPECT_FALSE(cancelled.result);
    EXPECT_EQ(cancelled.offered, QColor(0, 0, 255));
    EXPECT_EQ(colour, QColor(0, 0, 255));
}

// Runs the toolkit's save dialog as a user would: types a name and presses
// Save; a question about replacing a file is answered by pressing the button
// with the text answer. Each question seen is kept in asked; the dialog
// still open after the answer is cancelled.
struct SaveDialogRun {
    bool result = false;
    QStringList asked;
    bool keptOpen = false;  // open after the question was answered
};

SaveDialogRun SaveAs(QtToolkit& toolkit, FileDialogRequest& request, const QString& typed, const QString& answer)
{
    SaveDialogRun run;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, typed);
        // The question is modal in its turn: it is answered from the event loop
        // it runs. A timer of this scope, so none is left when no question came.
        QTimer answering;
        answering.setSingleShot(true);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            run.asked << box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove(QLatin1Char('&')) == answer)
                    button->click();
        });
        answering.start(0);
        Press(dialog, QDialogButtonBox::AcceptRole);
        run.keptOpen = dialog->isVisible();
        if (run.keptOpen)
            dialog->reject();
    });
    run.result = toolkit.RunFileDialog(nullptr, request);
    return run;
}

// Only opening dialogs ask nothing: a dialog for a file to write asks before
// it replaces one, and No keeps the file and the dialog.
TEST(QtToolkit, ASaveDialogAsksBeforeReplacingAFile)
{
    TempFolder folder;
    folder.Write("out/disc.iso", "old image");
    const QString out = QString::fromStdString(folder.Base() + "/out");
    QtToolkit toolkit;
    FileDialogRequest request{"Disc image...", "Disc images|*.iso", out, {}, false, false, true};

    const SaveDialogRun no = SaveAs(toolkit, request, "disc.iso", "No");
    EXPECT_FALSE(no.result);
    ASSERT_EQ(no.asked.size(), 1);
    EXPECT_TRUE(no.asked[0].contains("disc.iso")) << no.asked[0].toStdString();
    EXPECT_TRUE(no.keptOpen);
    EXPECT_TRUE(request.fileName.isEmpty());

    const SaveDialogRun yes = SaveAs(toolkit, request, "disc.iso", "Yes");
    EXPECT_TRUE(yes.result);
    EXPECT_EQ(yes.asked.size(), 1);
    EXPECT_EQ(request.fileName.toStdString(), QDir::toNativeSeparators(out + "/disc.iso").toStdString());

    const SaveDialogRun fresh = SaveAs(toolkit, request, "new.iso", "No");
    EXPECT_TRUE(fresh.result);
    EXPECT_TRUE(fresh.asked.isEmpty());
    EXPECT_EQ(request.fileName.toStdString(), QDir::toNativeSeparators(out + "/new.iso").toStdString());
    EXPECT_EQ(folder.Read("out/disc.iso"), "old image");  // the dialog only chooses
}

}  // namespace
