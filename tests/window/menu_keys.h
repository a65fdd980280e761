// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QString>
#include <QTest>

namespace olvar::testing {

// The key of the letter a mnemonic marks in a text ("&Charts": Qt::Key_C), 0 for none.
inline int keyOf(const QString& text) {
    const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&(?!&)")));
    return at < 0 ? 0 : text.at(at + 1).toUpper().unicode();
}

// The menu open after a key pressed in the widget (the window, or the menu open before).
inline QMenu* openedBy(QWidget* receiver, int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(receiver, static_cast<Qt::Key>(key), modifiers);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace olvar::testing
