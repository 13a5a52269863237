#include <QApplication>
#include <QMainWindow>

// The wizard's window; its pages are added as they are built.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("fmMain"));
    window.setWindowTitle(QStringLiteral("Orvena"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
