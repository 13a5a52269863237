/*
 * Turns whatever a handler body throws into a TFailure: EAbort becomes a silent abort, the
 * program's Exception and std::exception give their message, and anything else gives a translated
 * general text.
 */
#include "Guard.h"

#include "driver/Exceptions.h"

#include <QCoreApplication>

#include <exception>

std::optional<TFailure> RunCatching(const std::function<void()> &body) noexcept
{
    try {
        body();
        return std::nullopt;
    } catch (const EAbort &) {
        return TFailure{true, {}};
    } catch (const Exception &e) {
        return TFailure{false, e.message()};
    } catch (const std::exception &e) {
        return TFailure{false, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return TFailure{false, QCoreApplication::translate("Guarded", "Неизвестная ошибка")};
    }
}
