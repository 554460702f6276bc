#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "QtToolkit.h"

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

TEST(QtToolkit, ErrorBoxAddsTheFullStopOnce)
{
    QtToolkit toolkit;
    const SeenBox seen = WhenBoxOpens("OK", [&] { toolkit.ShowError(nullptr, "' clRed' is not a valid integer value"); });
    EXPECT_EQ(seen.text, "' clRed' is not a valid integer value.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.title, "VL 1.6");
    EXPECT_EQ(WithFullStop("Done."), "Done.");
}

}  // namespace
