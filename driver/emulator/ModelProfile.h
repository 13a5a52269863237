#pragma once

#include "driver/DeviceLimits.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>

// What the emulated register answers about its model: identity and model parameters.
struct ModelParameter
{
    QVariant value;
    QString description;
};

struct FontMetrics
{
    int32_t printWidth = 576; // dots
    int32_t charWidth = 12;   // dots; 0 for a font without a fixed width
    int32_t charHeight = 24;
};

struct ModelProfile
{
    QString key;          // stored in the settings
    QString title;        // shown in the settings dialog
    int32_t uModel = 0;   // UModel
    int32_t modelIndex = 0; // ModelIndex: the driver's number of a model it knows (0: none)
    QString uDescription; // UDescription
    QMap<int32_t, ModelParameter> parameters;
    QList<FontMetrics> fonts; // font 1 is fonts[0]
    qsizetype fontMemoryBytes = DeviceLimits::FontMemoryBytes; // what a loaded user font may take
    bool increasedQuantityPrecision = false;                   // quantities with 6 decimals instead of 3

    bool hasFiscalStorage() const { return parameters.value(71).value.toBool(); }

    // A current register with a fiscal storage (the default), and a legacy one with fiscal memory and EKLZ.
    static const ModelProfile &current();
    static const ModelProfile &legacy();
    // A register with a fiscal storage on the new table layout, with the key update and correction captions.
    static const ModelProfile &newLayout();
    static const ModelProfile &byKey(const QString &key);
    static QList<const ModelProfile *> all();
};
