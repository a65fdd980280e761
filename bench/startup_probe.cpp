// SPDX-License-Identifier: MIT
// The yardstick for start-up time: the least a Qt Widgets program of the same shape does before
// its window shows: an application and a window of twenty buttons and a rich-text view.
// bench/startup_timer times it from outside, to the map of its window.
#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Olvar Startup Probe"));
    auto* layout = new QGridLayout(&window);
    constexpr int kButtons = 20;
    for (int i = 0; i < kButtons; ++i)
        layout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window), i / 4,
                          i % 4);
    auto* view = new QTextEdit(&window);
    view->setReadOnly(true);
    view->setPlainText(QStringLiteral("No encounters generated."));
    layout->addWidget(view, kButtons / 4, 0, 1, 4);
    window.resize(480, 540);
    window.show();
    return QApplication::exec();
}
