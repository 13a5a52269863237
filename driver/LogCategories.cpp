/*
 * Defines the logging categories declared in the header, each under the dotted name that logging
 * rules filter on.
 */
#include "driver/LogCategories.h"

Q_LOGGING_CATEGORY(lcStore, "tavrix.store")
Q_LOGGING_CATEGORY(lcSettings, "tavrix.settings")
Q_LOGGING_CATEGORY(lcDriver, "tavrix.driver")
Q_LOGGING_CATEGORY(lcNetwork, "tavrix.network")
Q_LOGGING_CATEGORY(lcUi, "tavrix.ui")
