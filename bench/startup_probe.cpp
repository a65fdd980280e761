// SPDX-License-Identifier: MIT
// The yardstick for start-up time: the least a Qt Widgets program of the same shape does before
// its window shows (an application, a main window, a rich-text view). It prints the milliseconds
// from the time given with --since (nanoseconds of the real-time clock, taken by whoever
// launched it) to its window's first expose, then quits.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTextEdit>
#include <QTimer>

namespace {

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class ProbeWindow : public QMainWindow {
  public:
    explicit ProbeWindow(long long sinceNs, bool stay) : sinceNs_(sinceNs), stay_(stay) {
        setWindowTitle("Olvar Startup Probe");
        auto* view = new QTextEdit(this);
        view->setReadOnly(true);
        view->setPlainText("No encounters generated.");
        setCentralWidget(view);
        resize(321, 340);
    }

  protected:
    bool event(QEvent* e) override {
        if (!reported_ && (e->type() == QEvent::Expose || e->type() == QEvent::Paint)) {
            reported_ = true;
            std::printf("%.1f\n", static_cast<double>(nowNs() - sinceNs_) / 1e6);
            std::fflush(stdout);
            if (!stay_) QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return QMainWindow::event(e);
    }

  private:
    long long sinceNs_;
    bool stay_;
    bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    long long since = nowNs();
    bool stay = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--since") == 0 && i + 1 < argc) since = std::stoll(argv[++i]);
        if (std::strcmp(argv[i], "--stay") == 0) stay = true;
    }
    QApplication application(argc, argv);
    ProbeWindow window(since, stay);
    window.show();
    return application.exec();
}
