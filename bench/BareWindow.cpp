// The yardstick for whole-program start-up: a Qt program that shows one window with a label and does
// nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Qt"));
    window.resize(745, 510);
    window.show();
    return app.exec();
}
