/*
 * Sets up and tears down the shared driver for page tests, and lets a running page be closed from
 * inside its own event processing. The constructor frees any earlier driver, points the settings
 * at a temporary file and installs a control maker; the destructor undoes each of these steps.
 */
#include "tests/support/PageFixture.h"

#include "driver/ZelfaFactory.h"
#include "driver/untDriver.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

void CloseWindowOnceReached(QWidget &window, std::function<bool()> reached)
{
    // Parented to the window, the timer polls reached on every pass of the event loop; once
    // reached holds, it stops, deletes itself later and closes the window.
    auto *timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, &window, [timer, &window, reached = std::move(reached)] {
        if (!reached())
            return;
        timer->stop();
        timer->deleteLater();
        window.close();
    });
    timer->start(0);
}

bool WaitUntilClosed(const QWidget &window)
{
    const QDeadlineTimer deadline(5000);
    while (window.isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !window.isVisible();
}

DriverPageTest::DriverPageTest(TestRegister kind)
{
    FreeDriver();
    SettingsStore::setFileName(settingsFileName());
    if (kind == TestRegister::Recording) {
        ZelfaFactory::setBuiltInControlMaker([this] { return control; });
    } else {
        device = emulator.createRegister();
        ZelfaFactory::setBuiltInControlMaker([this] { return device; });
    }
}

DriverPageTest::~DriverPageTest()
{
    FreeDriver();
    ZelfaFactory::setBuiltInControlMaker({});
    SettingsStore::setFileName({});
}

QString DriverPageTest::settingsFileName() const
{
    return FSettingsFolder.filePath(QStringLiteral("settings.ini"));
}

QStringList DriverPageTest::tape() const
{
    QStringList lines;
    for (const TapeEntry &entry : emulator.createRegister()->tapeEntries())
        lines.append(entry.display());
    return lines;
}
