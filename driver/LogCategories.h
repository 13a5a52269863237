#pragma once

#include <QLoggingCategory>

// The programs' log categories, one per area, so that QT_LOGGING_RULES selects them
// (for example "tavrix.settings.warning=false").
Q_DECLARE_LOGGING_CATEGORY(lcStore)    // tavrix.store: the emulated register's database
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // tavrix.settings: the settings file
Q_DECLARE_LOGGING_CATEGORY(lcDriver)   // tavrix.driver: the driver control, its library and its calls
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)  // tavrix.network: sockets
Q_DECLARE_LOGGING_CATEGORY(lcUi)       // tavrix.ui: windows and message boxes
