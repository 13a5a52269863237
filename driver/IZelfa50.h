#pragma once

#include "driver/ZelfaCatalogue.h"

#include <QString>
#include <QVariant>

#include <cstdint>

// The driver control's interface. A property value travels as a QVariant holding the C++ form of its
// catalogue type: qint32 (Integer, TOleEnum), QString, bool (WordBool), Currency, TDateTime, double, or any
// QVariant (OleVariant). A rejected get or put, an unknown id or a failed call throws EDispatchError.
// Implementations serialise every call, so a control may be used from several threads.
class IZelfa50
{
public:
    virtual ~IZelfa50() = default;

    // The dispatch id of a property or operation name.
    virtual DispId GetIDOfName(const QString &name) = 0;
    virtual QVariant GetProperty(DispId id) = 0;
    virtual void PutProperty(DispId id, const QVariant &value) = 0;
    // An operation without arguments; returns the driver's result code.
    virtual int32_t Invoke(DispId operation) = 0;
    // The operations that take one argument (the result is invalid) or return a text (no argument).
    virtual QVariant InvokeWithArgument(DispId operation, const QVariant &argument) = 0;

protected:
    IZelfa50() = default;
    IZelfa50(const IZelfa50 &) = default;
    IZelfa50 &operator=(const IZelfa50 &) = default;
};

// A driver built as a shared library exports this C entry point. It returns a new control that the
// caller owns, or null when it does not speak the requested interface version.
inline constexpr int ZelfaInterfaceVersion = 1;
extern "C" {
using ZelfaCreateControlFunction = IZelfa50 *(*)(int interfaceVersion);
}
inline constexpr const char *ZelfaCreateControlSymbol = "zelfaCreateControl";
