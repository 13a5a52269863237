// Precompiled for every target: the standard and Qt headers that most sources include. Only system
// headers live here, so touching a project header never rebuilds a precompiled header. Each Qt module's
// part is guarded by the define Qt sets on targets that link that module.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>

#ifdef QT_GUI_LIB
#include <QFont>
#include <QImage>
#endif

#ifdef QT_WIDGETS_LIB
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#endif

#ifdef TAVRIX_TEST_PROGRAM
#include <gtest/gtest.h>
#endif
