// The yardstick of the start-up benchmark: a bare Qt window program of the main window's size
// (a menu and a 594 x 310 client area) that quits right after its first show.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Actions"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    auto* client = new QWidget;
    client->setFixedSize(594, 310);
    window.setCentralWidget(client);
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
