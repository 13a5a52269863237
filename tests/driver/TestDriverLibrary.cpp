// A minimal driver in a shared library: it answers every operation with 42 and keeps Password.
#include "driver/IZelfa50.h"

namespace {

class LibraryControl final : public IZelfa50
{
public:
    DispId GetIDOfName(const QString &name) override { return name == QLatin1String("Password") ? 188 : 1; }
    QVariant GetProperty(DispId) override { return QVariant::fromValue(FPassword); }
    void PutProperty(DispId, const QVariant &value) override { FPassword = value.value<int32_t>(); }
    int32_t Invoke(DispId) override { return 42; }
    QVariant InvokeWithArgument(DispId, const QVariant &) override { return {}; }

private:
    int32_t FPassword = 7;
};

} // namespace

extern "C" Q_DECL_EXPORT IZelfa50 *zelfaCreateControl(int interfaceVersion)
{
    return interfaceVersion == ZelfaInterfaceVersion ? new LibraryControl : nullptr;
}
