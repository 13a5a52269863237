/*
 * Supplies a full registration parameters file as lines: a title line, then "key: value" lines in
 * the order the parser reads them. The parser tests use it whole, edit single keys of it through
 * withLine, or join and re-encode it for the decoding and loading tests.
 */
#pragma once

#include <QStringList>

// A complete registration parameters file as the chain writes it, key order of the reader.
inline QStringList X5ChainFile()
{
    // Key case varies from line to line, so the parser must match keys without regard to case. The
    // flag values mix 0 and 1, so each bit the parser sets can be told apart. The port comes last,
    // and the error tests rely on that when they check that it is never reached.
    return {QStringLiteral("Параметры регистрации"),
            QStringLiteral("наименование пользователя: ООО \"Ромашка\""),
            QStringLiteral("Адрес: г. Москва, ул. Ленина, 1"),
            QStringLiteral("ИНН пользователя: 7701234567"),
            QStringLiteral("рег. номер ККТ: 0000000001012345"),
            QStringLiteral("системы налогообложения: 1"),
            QStringLiteral("Признак банковского агента: 0"),
            QStringLiteral("Признак банковского субагента: 1"),
            QStringLiteral("признак платежного агента: 0"),
            QStringLiteral("Признак платежного субагента: 1"),
            QStringLiteral("автономный режим: 0"),
            QStringLiteral("признак АС БСО: 1"),
            QStringLiteral("признак шифрования: 1"),
            QStringLiteral("автоматический режим: 0"),
            QStringLiteral("признак услуги: 0"),
            QStringLiteral("признак расчетов в интернете: 1"),
            QStringLiteral("признак лотереи: 1"),
            QStringLiteral("признак развозной торговли: 0"),
            QStringLiteral("признак продажи подакцизных товаров: 1"),
            QStringLiteral("признак проведения игр: 0"),
            QStringLiteral("признак платежный терминал: 0"),
            QStringLiteral("признак установки принтера в автомате: 1"),
            QStringLiteral("место расчетов: Магазин 5"),
            QStringLiteral("наименование ОФД: ОФД-Тест"),
            QStringLiteral("ИНН ОФД: 7704211201"),
            QStringLiteral("Сервер ОФД: ofd.example"),
            QStringLiteral("Порт: 21101")};
}

