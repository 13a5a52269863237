#include <QCoreApplication>

#include <gmock/gmock.h>

// Widget-free tests still need an event loop and an application object for Qt Core's services.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
