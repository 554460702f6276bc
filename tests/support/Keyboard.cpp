#include "Keyboard.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

std::vector<QWidget*> TabRound(std::size_t presses)
{
    std::vector<QWidget*> order{QApplication::focusWidget()};
    for (std::size_t press = 0; press < presses && order.back(); ++press) {
        QTest::keyClick(order.back(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    return order;
}
