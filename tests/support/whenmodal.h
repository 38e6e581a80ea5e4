#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace caldera::test {

// Runs `act` on the next modal dialog of type D once it is shown (tests that
// open a modal dialog arm this first, then click the button that opens it).
template <typename D>
void WhenModal(std::function<void(D*)> act)
{
    QTimer::singleShot(0, [act] {
        for (int i = 0; i < 500; ++i) {
            if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
                act(d);
                return;
            }
            QTest::qWait(10);
        }
        QFAIL("no modal dialog appeared");
    });
}

} // namespace caldera::test
