/*
 * Creates driver controls either from a shared library or from a registered built-in maker. The
 * library path comes first from the environment variable named by LibraryVariable, and otherwise
 * from setLibraryPath. When neither gives a path, the built-in maker is used. One process-wide
 * state under a mutex holds the maker, the path and every loaded QLibrary.
 */
#include "ZelfaFactory.h"

#include "driver/Exceptions.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMutex>

#include <memory>
#include <vector>

namespace {

struct FactoryState
{
    QMutex mutex;
    ZelfaFactory::ControlMaker builtInMaker;
    QString libraryPath;
    // Loaded drivers stay loaded for the life of the process, as an in-process server does; the handles
    // are kept here so that they stay owned (QLibrary never unloads on destruction).
    std::vector<std::unique_ptr<QLibrary>> libraries;
};

FactoryState &state()
{
    // A function-local static, so the state is built on first use and is there for any caller,
    // however early.
    static FactoryState instance;
    return instance;
}

class FactoryTexts final
{
    Q_DECLARE_TR_FUNCTIONS(ZelfaFactory)
};

} // namespace

namespace ZelfaFactory {

void setBuiltInControlMaker(ControlMaker maker)
{
    QMutexLocker lock(&state().mutex);
    state().builtInMaker = std::move(maker);
}

void setLibraryPath(const QString &path)
{
    QMutexLocker lock(&state().mutex);
    state().libraryPath = path;
}

QString configuredLibraryPath()
{
    // The environment wins over setLibraryPath and is read without taking the lock.
    const QString fromEnvironment = qEnvironmentVariable(LibraryVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QMutexLocker lock(&state().mutex);
    return state().libraryPath;
}

std::shared_ptr<IZelfa50> createLibraryControl(const QString &path)
{
    auto library = std::make_unique<QLibrary>(path);
    // A failed load is reported as EDriverNotInstalled; the later failures throw a plain
    // Exception.
    if (!library->load())
        throw EDriverNotInstalled(
            FactoryTexts::tr("не удалось загрузить библиотеку драйвера «%1»: %2").arg(path, library->errorString()));
    auto create = reinterpret_cast<ZelfaCreateControlFunction>(library->resolve(ZelfaCreateControlSymbol));
    if (!create)
        throw Exception(FactoryTexts::tr("библиотека «%1» не является драйвером: нет точки входа %2")
                            .arg(path, QLatin1String(ZelfaCreateControlSymbol)));
    {
        // The library is kept even when create fails below, so a loaded library is never dropped.
        QMutexLocker lock(&state().mutex);
        state().libraries.push_back(std::move(library));
    }
    IZelfa50 *control = create(ZelfaInterfaceVersion);
    if (!control)
        throw Exception(FactoryTexts::tr("библиотека «%1» не поддерживает версию интерфейса %2").arg(path).arg(ZelfaInterfaceVersion));
    // The control is freed by the shared_ptr's default delete when its last owner goes, while its
    // library stays loaded.
    return std::shared_ptr<IZelfa50>(control);
}

std::shared_ptr<IZelfa50> createControl()
{
    const QString libraryPath = configuredLibraryPath();
    if (!libraryPath.isEmpty())
        return createLibraryControl(libraryPath);

    ControlMaker maker;
    {
        QMutexLocker lock(&state().mutex);
        // The maker is copied under the lock and called outside it, so a maker may itself call
        // into the factory without deadlocking on the non-recursive mutex.
        maker = state().builtInMaker;
    }
    if (!maker)
        throw EDriverNotInstalled(FactoryTexts::tr("класс драйвера не зарегистрирован"));
    return maker();
}

} // namespace ZelfaFactory
