<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>CompName</name>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>Emulator</name>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Адрес оператора перевода</source>
        <translation>Money transfer operator address</translation>
    </message>
    <message>
        <source>Телефон или электронный адрес покупателя</source>
        <translation>Customer phone or e-mail</translation>
    </message>
    <message>
        <source>ИНН оператора перевода</source>
        <translation>Money transfer operator INN</translation>
    </message>
    <message>
        <source>Сумма расчета, указанного в чеке (БСО)</source>
        <translation>Settlement amount in the receipt (SRF)</translation>
    </message>
    <message>
        <source>Наименование оператора перевода</source>
        <translation>Money transfer operator name</translation>
    </message>
    <message>
        <source>Наименование предмета расчета</source>
        <translation>Item name</translation>
    </message>
    <message>
        <source>Операция платежного агента</source>
        <translation>Payment agent operation</translation>
    </message>
    <message>
        <source>Признак агента</source>
        <translation>Agent flag</translation>
    </message>
    <message>
        <source>Телефон платежного агента</source>
        <translation>Payment agent phone</translation>
    </message>
    <message>
        <source>Телефон оператора по приему платежей</source>
        <translation>Payment acceptance operator phone</translation>
    </message>
    <message>
        <source>Телефон оператора перевода</source>
        <translation>Money transfer operator phone</translation>
    </message>
    <message>
        <source>Сумма оплаты безналичными</source>
        <translation>Cashless payment amount</translation>
    </message>
    <message>
        <source>Адрес электронной почты отправителя чека</source>
        <translation>Receipt sender e-mail</translation>
    </message>
    <message>
        <source>Телефон поставщика</source>
        <translation>Supplier phone</translation>
    </message>
    <message>
        <source>Дата совершения корректируемого расчета</source>
        <translation>Date of the corrected settlement</translation>
    </message>
    <message>
        <source>Номер предписания налогового органа</source>
        <translation>Tax authority order number</translation>
    </message>
    <message>
        <source>Дополнительный реквизит предмета расчета</source>
        <translation>Additional item attribute</translation>
    </message>
    <message>
        <source>Дополнительный реквизит чека (БСО)</source>
        <translation>Additional receipt (SRF) attribute</translation>
    </message>
    <message>
        <source>Признак агента по предмету расчета</source>
        <translation>Item agent flag</translation>
    </message>
    <message>
        <source>Данные агента</source>
        <translation>Agent data</translation>
    </message>
    <message>
        <source>Данные поставщика</source>
        <translation>Supplier data</translation>
    </message>
    <message>
        <source>Наименование поставщика</source>
        <translation>Supplier name</translation>
    </message>
    <message>
        <source>ИНН поставщика</source>
        <translation>Supplier INN</translation>
    </message>
    <message>
        <source>Покупатель (клиент)</source>
        <translation>Customer (client)</translation>
    </message>
    <message>
        <source>ИНН покупателя (клиента)</source>
        <translation>Customer (client) INN</translation>
    </message>
    <message>
        <source>Сведения о покупателе (клиенте)</source>
        <translation>Customer (client) details</translation>
    </message>
    <message>
        <source>Идентификатор ФОИВ</source>
        <translation>FOIV identifier</translation>
    </message>
    <message>
        <source>Операционный реквизит чека</source>
        <translation>Receipt operational attribute</translation>
    </message>
    <message>
        <source>Мера количества предмета расчета</source>
        <translation>Item quantity measure</translation>
    </message>
    <message>
        <source>ОТЧЕТ ОБ ОТКРЫТИИ СМЕНЫ</source>
        <translation>SHIFT OPENING REPORT</translation>
    </message>
    <message>
        <source>Смена</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>ФД:</source>
        <translation>FD:</translation>
    </message>
    <message>
        <source>ФП:</source>
        <translation>FP:</translation>
    </message>
    <message>
        <source>линии %1-%2</source>
        <translation>lines %1-%2</translation>
    </message>
    <message>
        <source>СТОРНО </source>
        <translation>STORNO </translation>
    </message>
    <message>
        <source>ИТОГ</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>НАЛИЧНЫМИ</source>
        <translation>CASH</translation>
    </message>
    <message>
        <source>ОПЛАТА %1</source>
        <translation>PAYMENT %1</translation>
    </message>
    <message>
        <source>СДАЧА</source>
        <translation>CHANGE</translation>
    </message>
    <message>
        <source>ПРИХОД</source>
        <translation>SALE</translation>
    </message>
    <message>
        <source>РАСХОД</source>
        <translation>PURCHASE</translation>
    </message>
    <message>
        <source>ВОЗВРАТ ПРИХОДА</source>
        <translation>SALE RETURN</translation>
    </message>
    <message>
        <source>ВОЗВРАТ РАСХОДА</source>
        <translation>PURCHASE RETURN</translation>
    </message>
    <message>
        <source>Открытая смена, 24 часа не кончились</source>
        <translation>Shift open, 24 hours not expired</translation>
    </message>
    <message>
        <source>Открытая смена, 24 часа кончились</source>
        <translation>Shift open, 24 hours expired</translation>
    </message>
    <message>
        <source>Закрытая смена</source>
        <translation>Shift closed</translation>
    </message>
    <message>
        <source>Открытый документ</source>
        <translation>Document open</translation>
    </message>
    <message>
        <source>Бумага есть</source>
        <translation>Paper present</translation>
    </message>
    <message>
        <source>Документ №%1, тип %2</source>
        <translation>Document No. %1, type %2</translation>
    </message>
    <message>
        <source>Количество предмета расчета</source>
        <translation>Item quantity</translation>
    </message>
    <message>
        <source>Дополнительный реквизит пользователя</source>
        <translation>User additional attribute</translation>
    </message>
    <message>
        <source>Наименование дополнительного реквизита пользователя</source>
        <translation>User additional attribute name</translation>
    </message>
    <message>
        <source>Значение дополнительного реквизита пользователя</source>
        <translation>User additional attribute value</translation>
    </message>
    <message>
        <source>Тип коррекции</source>
        <translation>Correction type</translation>
    </message>
    <message>
        <source>Сведения об оплате безналичными</source>
        <translation>Cashless payment data</translation>
    </message>
    <message>
        <source>Признак способа оплаты безналичными</source>
        <translation>Cashless payment method sign</translation>
    </message>
    <message>
        <source>Идентификаторы безналичной оплаты</source>
        <translation>Cashless payment identifiers</translation>
    </message>
    <message>
        <source>Дополнительные сведения о безналичной оплате</source>
        <translation>Additional cashless payment data</translation>
    </message>
    <message>
        <source>Дата рождения покупателя (клиента)</source>
        <translation>Customer birth date</translation>
    </message>
    <message>
        <source>Гражданство</source>
        <translation>Citizenship</translation>
    </message>
    <message>
        <source>Код вида документа, удостоверяющего личность</source>
        <translation>Identity document kind code</translation>
    </message>
    <message>
        <source>Данные документа, удостоверяющего личность</source>
        <translation>Identity document data</translation>
    </message>
    <message>
        <source>Адрес покупателя (клиента)</source>
        <translation>Customer address</translation>
    </message>
    <message>
        <source>Отраслевой реквизит предмета расчета</source>
        <translation>Item industry attribute</translation>
    </message>
    <message>
        <source>Отраслевой реквизит чека</source>
        <translation>Receipt industry attribute</translation>
    </message>
    <message>
        <source>Дата документа основания</source>
        <translation>Basis document date</translation>
    </message>
    <message>
        <source>Номер документа основания</source>
        <translation>Basis document number</translation>
    </message>
    <message>
        <source>Значение отраслевого реквизита</source>
        <translation>Industry attribute value</translation>
    </message>
    <message>
        <source>Идентификатор операции</source>
        <translation>Operation ID</translation>
    </message>
    <message>
        <source>Данные операции</source>
        <translation>Operation data</translation>
    </message>
    <message>
        <source>Дата, время операции</source>
        <translation>Operation date and time</translation>
    </message>
    <message>
        <source>Обновление не запускалось</source>
        <translation>No update was started</translation>
    </message>
    <message>
        <source>Прошивка обновлена</source>
        <translation>Firmware updated</translation>
    </message>
    <message>
        <source>Обновление прервано</source>
        <translation>Update aborted</translation>
    </message>
    <message>
        <source>Устройство DFU не найдено</source>
        <translation>DFU device not found</translation>
    </message>
    <message>
        <source>Нет ответа по XMODEM</source>
        <translation>No XMODEM answer</translation>
    </message>
    <message>
        <source>Поиск устройства</source>
        <translation>Searching for the device</translation>
    </message>
    <message>
        <source>Запись прошивки: %1%</source>
        <translation>Writing firmware: %1%</translation>
    </message>
    <message>
        <source>Перезагрузка ККТ</source>
        <translation>Restarting the register</translation>
    </message>
    <message>
        <source>ФИСКАЛИЗАЦИЯ</source>
        <translation>FISCALIZATION</translation>
    </message>
    <message>
        <source>РНМ</source>
        <translation>RNM</translation>
    </message>
    <message>
        <source>ИНН</source>
        <translation>INN</translation>
    </message>
    <message>
        <source>ФИСКАЛИЗАЦИЯ №</source>
        <translation>FISCALIZATION NO.</translation>
    </message>
    <message>
        <source>ОСТАЛОСЬ</source>
        <translation>REMAINING</translation>
    </message>
    <message>
        <source>ЭКЛЗ</source>
        <translation>EKLZ</translation>
    </message>
    <message>
        <source>ПОЛНЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ</source>
        <translation>FULL FISCAL REPORT</translation>
    </message>
    <message>
        <source>КРАТКИЙ ФИСКАЛЬНЫЙ ОТЧЕТ</source>
        <translation>SHORT FISCAL REPORT</translation>
    </message>
    <message>
        <source>СМЕНЫ</source>
        <translation>SHIFTS</translation>
    </message>
    <message>
        <source>ДАТЫ</source>
        <translation>DATES</translation>
    </message>
    <message>
        <source>СМЕНА </source>
        <translation>SHIFT </translation>
    </message>
    <message>
        <source>ВСЕГО</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>ОТЧЕТ ПРЕРВАН</source>
        <translation>REPORT INTERRUPTED</translation>
    </message>
    <message>
        <source>ОПЕРАТИВНЫЙ ОТЧЕТ НИ</source>
        <translation>TAX INSPECTOR OPERATIONAL REPORT</translation>
    </message>
    <message>
        <source>НАРАСТАЮЩИЙ ИТОГ</source>
        <translation>GRAND TOTAL</translation>
    </message>
    <message>
        <source>ФИСКАЛИЗАЦИЙ</source>
        <translation>FISCALIZATIONS</translation>
    </message>
    <message>
        <source>КАССОВЫЙ ЧЕК КОРРЕКЦИИ</source>
        <translation>CORRECTION RECEIPT</translation>
    </message>
    <message>
        <source>ОТЧЕТ О ТЕКУЩЕМ СОСТОЯНИИ РАСЧЕТОВ</source>
        <translation>SETTLEMENTS STATE REPORT</translation>
    </message>
    <message>
        <source>НЕПЕРЕДАННЫХ ФД:</source>
        <translation>UNSENT FD:</translation>
    </message>
    <message>
        <source>ОТЧЕТ ОБ ИЗМЕНЕНИИ ПАРАМЕТРОВ РЕГИСТРАЦИИ</source>
        <translation>REGISTRATION CHANGE REPORT</translation>
    </message>
    <message>
        <source>ОТЧЕТ О РЕГИСТРАЦИИ</source>
        <translation>REGISTRATION REPORT</translation>
    </message>
    <message>
        <source>РН ККТ</source>
        <translation>KKT REG. NO.</translation>
    </message>
    <message>
        <source>ОТЧЕТ О ЗАКРЫТИИ ФН</source>
        <translation>FN CLOSING REPORT</translation>
    </message>
    <message>
        <source>КАССИР</source>
        <translation>CASHIER</translation>
    </message>
    <message>
        <source>линии %1-%2, загружено %3</source>
        <translation>lines %1-%2, loaded %3</translation>
    </message>
    <message>
        <source>, масштаб %1x%2</source>
        <translation>, scale %1x%2</translation>
    </message>
    <message>
        <source>линия %1 x %2 байт: %3</source>
        <translation>line %1 x %2 bytes: %3</translation>
    </message>
    <message>
        <source>тип %1: %2</source>
        <translation>type %1: %2</translation>
    </message>
    <message>
        <source>ЕГАИС</source>
        <translation>EGAIS</translation>
    </message>
    <message>
        <source>%1, %2 байт: %3</source>
        <translation>%1, %2 bytes: %3</translation>
    </message>
    <message>
        <source>СТОРНО СКИДКИ</source>
        <translation>DISCOUNT STORNO</translation>
    </message>
    <message>
        <source>СТОРНО НАДБАВКИ</source>
        <translation>CHARGE STORNO</translation>
    </message>
    <message>
        <source>АКЦИЗ</source>
        <translation>EXCISE</translation>
    </message>
    <message>
        <source>ШК</source>
        <translation>BARCODE</translation>
    </message>
    <message>
        <source>КОПИЯ</source>
        <translation>COPY</translation>
    </message>
    <message>
        <source>ПОДТВЕРЖДЕНИЕ ОПЕРАТОРА</source>
        <translation>OPERATOR CONFIRMATION</translation>
    </message>
    <message>
        <source>ДАТА:</source>
        <translation>DATE:</translation>
    </message>
    <message>
        <source>ФПО:</source>
        <translation>FPO:</translation>
    </message>
    <message>
        <source>КАССОВЫЙ ЧЕК ПРИХОД</source>
        <translation>RECEIPT: SALE</translation>
    </message>
    <message>
        <source>КАССОВЫЙ ЧЕК РАСХОД</source>
        <translation>RECEIPT: PURCHASE</translation>
    </message>
    <message>
        <source>КАССОВЫЙ ЧЕК ВОЗВРАТ ПРИХОДА</source>
        <translation>RECEIPT: SALE RETURN</translation>
    </message>
    <message>
        <source>КАССОВЫЙ ЧЕК ВОЗВРАТ РАСХОДА</source>
        <translation>RECEIPT: PURCHASE RETURN</translation>
    </message>
    <message>
        <source>СКИДКА</source>
        <translation>DISCOUNT</translation>
    </message>
    <message>
        <source>НАДБАВКА</source>
        <translation>CHARGE</translation>
    </message>
    <message>
        <source>ЧЕК АННУЛИРОВАН</source>
        <translation>RECEIPT CANCELLED</translation>
    </message>
    <message>
        <source>ВНЕСЕНИЕ</source>
        <translation>CASH IN</translation>
    </message>
    <message>
        <source>ВЫПЛАТА</source>
        <translation>CASH OUT</translation>
    </message>
    <message>
        <source>ВНЕСЕНИЯ</source>
        <translation>CASH-INS</translation>
    </message>
    <message>
        <source>ВЫПЛАТЫ</source>
        <translation>CASH-OUTS</translation>
    </message>
    <message>
        <source>НАЛИЧНОСТЬ</source>
        <translation>CASH</translation>
    </message>
    <message>
        <source>ОТЧЕТ БЕЗ ГАШЕНИЯ</source>
        <translation>X REPORT</translation>
    </message>
    <message>
        <source>ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ</source>
        <translation>SHIFT CLOSING REPORT</translation>
    </message>
    <message>
        <source>ОТЧЕТ ПО ОТДЕЛАМ</source>
        <translation>DEPARTMENT REPORT</translation>
    </message>
    <message>
        <source>ОТДЕЛ %1</source>
        <translation>DEPARTMENT %1</translation>
    </message>
    <message>
        <source>ОТЧЕТ ПО НАЛОГАМ</source>
        <translation>TAX REPORT</translation>
    </message>
    <message>
        <source>ОПЕРАЦИОННЫЕ РЕГИСТРЫ</source>
        <translation>OPERATION REGISTERS</translation>
    </message>
    <message>
        <source>ОТЧЕТ ПО КАССИРАМ</source>
        <translation>CASHIER REPORT</translation>
    </message>
    <message>
        <source>ОТЧЕТ ПОЧАСОВОЙ</source>
        <translation>HOURLY REPORT</translation>
    </message>
    <message>
        <source>СМЕНА ОТКРЫТА</source>
        <translation>SHIFT OPENED</translation>
    </message>
    <message>
        <source>ОТЧЕТ ПО ТОВАРАМ</source>
        <translation>WARES REPORT</translation>
    </message>
    <message>
        <source>ООО &quot;ЭМУЛЯТОР&quot;</source>
        <translation>EMULATOR LLC</translation>
    </message>
    <message>
        <source>г. Москва, ул. Тестовая, 1</source>
        <translation>1 Testovaya St., Moscow</translation>
    </message>
    <message>
        <source>ДОБРО ПОЖАЛОВАТЬ!</source>
        <translation>WELCOME!</translation>
    </message>
    <message>
        <source>СПАСИБО ЗА ПОКУПКУ!</source>
        <translation>THANK YOU FOR YOUR PURCHASE!</translation>
    </message>
    <message>
        <source>№%1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>Реквизит %1:</source>
        <translation>Attribute %1:</translation>
    </message>
    <message>
        <source>ТЕСТОВЫЙ ПРОГОН</source>
        <translation>TEST RUN</translation>
    </message>
    <message>
        <source>Период, мин</source>
        <translation>Period, min</translation>
    </message>
    <message>
        <source>ТЕСТОВЫЙ ПРОГОН ЗАВЕРШЕН</source>
        <translation>TEST RUN FINISHED</translation>
    </message>
    <message>
        <source>ТЕСТОВЫЙ ПРОГОН ПРЕРВАН</source>
        <translation>TEST RUN INTERRUPTED</translation>
    </message>
    <message>
        <source>КОНТРОЛЬНАЯ ЛЕНТА</source>
        <translation>JOURNAL TAPE</translation>
    </message>
    <message>
        <source>Нет кодировки IBM866</source>
        <translation>The IBM866 code page is missing</translation>
    </message>
    <message>
        <source>Символ %1%2 в позиции %3 не печатается ККТ: управляющие символы и символы вне кодовой страницы 866 не допускаются</source>
        <translation>Character %1%2 at position %3 cannot be printed by the register: control characters and characters outside code page 866 are not allowed</translation>
    </message>
    <message>
        <source>Открыт чек: чтобы закрыть смену, сначала аннулируйте его.</source>
        <translation>A receipt is open: to close the shift, cancel it first.</translation>
    </message>
    <message>
        <source>%1: номер фискального документа %2, предел %3; последний номер остаётся для отчёта о закрытии смены.</source>
        <translation>%1: fiscal document number %2, limit %3; the last number is kept for the shift closing report.</translation>
    </message>
    <message>
        <source>Теги документа, сохранённые в базе данных эмулятора, не могут войти в документ (%1). Документ можно отменить, чек — аннулировать.</source>
        <translation>The document tags stored in the emulator&apos;s database cannot go into a document (%1). The document can be cancelled, the receipt voided.</translation>
    </message>
    <message>
        <source>Составной тег %1 из %2 байт, сохранённый в базе данных эмулятора, длиннее %3 байт, которые вмещает тег. Его можно начать заново (FNBeginSTLVTag).</source>
        <translation>Composite tag %1 of %2 bytes stored in the emulator&apos;s database is longer than the %3 bytes a tag holds. It can be started again (FNBeginSTLVTag).</translation>
    </message>
    <message>
        <source>цена %1 при количестве %2 не принимается ККТ</source>
        <translation>price %1 with quantity %2 is not accepted by the register</translation>
    </message>
    <message>
        <source>налог %1 или признаки расчёта %2 и %3 не умещаются в байт</source>
        <translation>tax %1 or the calculation signs %2 and %3 do not fit in a byte</translation>
    </message>
    <message>
        <source>количество %1 точнее, чем хранит ККТ</source>
        <translation>quantity %1 is finer than the register keeps</translation>
    </message>
    <message>
        <source>цена %1 или сумма %2 не в целых копейках</source>
        <translation>price %1 or amount %2 is not in whole kopecks</translation>
    </message>
    <message>
        <source>название: %1</source>
        <translation>name: %1</translation>
    </message>
    <message>
        <source>Чек, сохранённый в базе данных эмулятора, нельзя дополнить или закрыть: %1. Чек можно аннулировать.</source>
        <translation>The receipt stored in the emulator&apos;s database can be neither added to nor closed: %1. The receipt can be voided.</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>итог строк чека или его отдела вне диапазона %1</source>
        <translation>the total of the receipt&apos;s lines or of its department is outside the range %1</translation>
    </message>
    <message>
        <source>промежуточный итог чека %1 ниже нуля</source>
        <translation>the receipt subtotal %1 is below zero</translation>
    </message>
    <message>
        <source>промежуточный итог чека %1 вне диапазона %2</source>
        <translation>the receipt subtotal %1 is outside the range %2</translation>
    </message>
    <message>
        <source>скидки %1 или надбавки %2 не в целых копейках</source>
        <translation>discounts %1 or charges %2 are not in whole kopecks</translation>
    </message>
    <message>
        <source>тег %1: %2</source>
        <translation>tag %1: %2</translation>
    </message>
    <message>
        <source>Начат документ ФН: чтобы закрыть смену, сначала отмените его (FNCancelDocument).</source>
        <translation>A fiscal storage document is begun: to close the shift, cancel it first (FNCancelDocument).</translation>
    </message>
    <message>
        <source>%1: номер фискального документа %2, предел %3.</source>
        <translation>%1: fiscal document number %2, limit %3.</translation>
    </message>
</context>
<context>
    <name>EmulatorDialogs</name>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Сбросить ККТ в заводское состояние? Регистрация, смены, документы ФН, счетчики, таблицы и лента начнутся заново.</source>
        <translation>Reset the cash register to factory state? Registration, shifts, FN documents, counters, tables and the tape will start anew.</translation>
    </message>
</context>
<context>
    <name>EmulatorStore</name>
    <message>
        <source>версия %1 вне диапазона 0..%2</source>
        <translation>version %1 outside the range 0..%2</translation>
    </message>
    <message>
        <source>Не удалось открыть базу данных эмулятора ККТ «%1»: %2</source>
        <translation>Cannot open the emulated register&apos;s database “%1”: %2</translation>
    </message>
    <message>
        <source>Не удалось открыть базу данных эмулятора ККТ «%1»: нет соединения SQLite</source>
        <translation>Cannot open the emulated register&apos;s database “%1”: no SQLite connection</translation>
    </message>
    <message>
        <source>База данных эмулятора ККТ: соединение «%1» открыто не этим потоком</source>
        <translation>Emulated register database: the connection “%1” was opened by another thread</translation>
    </message>
    <message>
        <source>Нельзя записать базу данных эмулятора ККТ «%1»: %2</source>
        <translation>Cannot write the emulated register&apos;s database “%1”: %2</translation>
    </message>
    <message>
        <source>Архив ФН эмулятора ККТ: %1</source>
        <translation>Emulated register FN archive: %1</translation>
    </message>
    <message>
        <source>документов чтения архива %1 вместо %2</source>
        <translation>%1 archive-read documents instead of %2</translation>
    </message>
    <message>
        <source>уведомлений %1 вместо %2</source>
        <translation>%1 notifications instead of %2</translation>
    </message>
    <message>
        <source>Лента эмулятора ККТ: %1</source>
        <translation>Emulated register tape: %1</translation>
    </message>
    <message>
        <source>строки чека идут не по порядку</source>
        <translation>the receipt lines are out of order</translation>
    </message>
    <message>
        <source>в чеке %1 строк вместо %2</source>
        <translation>the receipt has %1 lines instead of %2</translation>
    </message>
    <message>
        <source>%1 регистров вместо %2</source>
        <translation>%1 registers instead of %2</translation>
    </message>
    <message>
        <source>прочитано %1 регистров вместо %2</source>
        <translation>%1 registers read instead of %2</translation>
    </message>
    <message>
        <source>База данных эмулятора ККТ: %1</source>
        <translation>Emulated register database: %1</translation>
    </message>
    <message>
        <source>нет поля «%1»</source>
        <translation>no field “%1”</translation>
    </message>
    <message>
        <source>неверный JSON (%1, позиция %2)</source>
        <translation>invalid JSON (%1, position %2)</translation>
    </message>
    <message>
        <source>запись не является объектом JSON</source>
        <translation>the record is not a JSON object</translation>
    </message>
    <message>
        <source>«%1» не является объектом</source>
        <translation>“%1” is not an object</translation>
    </message>
    <message>
        <source>поле «%1» не является массивом</source>
        <translation>field “%1” is not an array</translation>
    </message>
    <message>
        <source>в поле «%1» %2 элементов вместо %3</source>
        <translation>field “%1” has %2 elements instead of %3</translation>
    </message>
    <message>
        <source>поле «%1» не является логическим</source>
        <translation>field “%1” is not a boolean</translation>
    </message>
    <message>
        <source>поле «%1» не является числом</source>
        <translation>field “%1” is not a number</translation>
    </message>
    <message>
        <source>поле «%1» не является шестнадцатеричной строкой</source>
        <translation>field “%1” is not a hexadecimal string</translation>
    </message>
    <message>
        <source>поле «%1» не является датой и временем</source>
        <translation>field “%1” is not a date and time</translation>
    </message>
    <message>
        <source>поле «%1» не является датой</source>
        <translation>field “%1” is not a date</translation>
    </message>
    <message>
        <source>запись ленты не является массивом из 5 элементов</source>
        <translation>a tape entry is not an array of 5 elements</translation>
    </message>
    <message>
        <source>в чеке %1 строк, а в записи их %2</source>
        <translation>the receipt has %1 lines, but its record holds %2</translation>
    </message>
    <message>
        <source>значение регистра в записи не является массивом из 3 элементов</source>
        <translation>a register value in the record is not an array of 3 elements</translation>
    </message>
    <message>
        <source>версия %1 не является неотрицательным целым числом</source>
        <translation>version %1 is not a non-negative integer</translation>
    </message>
    <message>
        <source>записи нет, а запись «%1» записана в версии %2</source>
        <translation>the record is missing, while record «%1» was written in version %2</translation>
    </message>
    <message>
        <source>файл доступен только для чтения</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>неизвестный тип документа %1</source>
        <translation>unknown document type %1</translation>
    </message>
    <message>
        <source>теги документа обрываются на байте %1 из %2</source>
        <translation>the document&apos;s tags break off at byte %1 of %2</translation>
    </message>
    <message>
        <source>регистр %1 записан в записи дважды</source>
        <translation>register %1 appears twice in the record</translation>
    </message>
    <message>
        <source>ККТ использует другая программа: база данных эмулятора ККТ «%1» занята. Повторите операцию позже.</source>
        <translation>Another program is using the cash register: the emulated register&apos;s database “%1” is busy. Try again later.</translation>
    </message>
    <message>
        <source>Эмулятор ККТ не может передать его в ОФД и не выполняет команды; сбросить эмулятор к заводскому состоянию можно в его настройках.</source>
        <translation>The emulated register cannot send it to the OFD and carries out no commands; the emulator can be reset to factory state in its settings.</translation>
    </message>
    <message>
        <source>номер формата файла %1 меньше нуля</source>
        <translation>the file&apos;s layout number %1 is below zero</translation>
    </message>
    <message>
        <source>База данных эмулятора ККТ «%1» записана более новой версией программы (формат %2, эта версия читает форматы до %3). Файл не изменён; откройте его более новой версией программы или укажите другой файл.</source>
        <translation>The emulated register&apos;s database “%1” was written by a newer version of the program (layout %2; this version reads layouts up to %3). The file is unchanged; open it with a newer version of the program or choose another file.</translation>
    </message>
    <message>
        <source>Документ %1 архива ФН в базе данных эмулятора ККТ «%2» не читается (%3). Файл не изменён.</source>
        <translation>Document %1 of the FN archive in the emulated register&apos;s database “%2” cannot be read (%3). The file is unchanged.</translation>
    </message>
    <message>
        <source>строка чека с ценой %1 и количеством %2 недопустима</source>
        <translation>a receipt line with price %1 and quantity %2 is not allowed</translation>
    </message>
    <message>
        <source>тип документа</source>
        <translation>document type</translation>
    </message>
    <message>
        <source>фискальный признак</source>
        <translation>fiscal sign</translation>
    </message>
    <message>
        <source>номер смены</source>
        <translation>shift number</translation>
    </message>
    <message>
        <source>признак расчета</source>
        <translation>calculation sign</translation>
    </message>
    <message>
        <source>сумма документа</source>
        <translation>document amount</translation>
    </message>
    <message>
        <source>в архиве ФН документы %1..%2, а последний документ %3</source>
        <translation>the FN archive holds documents %1..%2, but the last document is %3</translation>
    </message>
    <message>
        <source>квитанция ОФД на документ %1, а не отправлен документ %2</source>
        <translation>an OFD ticket for document %1, yet document %2 is not sent</translation>
    </message>
    <message>
        <source>регистрация в документе %1 после последнего документа %2</source>
        <translation>a registration in document %1 is past the last document %2</translation>
    </message>
    <message>
        <source>составной тег %1 из %2 байт недопустим</source>
        <translation>composite tag %1 of %2 bytes is not allowed</translation>
    </message>
    <message>
        <source>«%1» = %2 после последнего документа %3</source>
        <translation>“%1” = %2 is past the last document %3</translation>
    </message>
    <message>
        <source>номер документа</source>
        <translation>document number</translation>
    </message>
    <message>
        <source>номер уведомления</source>
        <translation>notification number</translation>
    </message>
    <message>
        <source>уведомление %1 после последнего номера %2</source>
        <translation>notification %1 is past the last number %2</translation>
    </message>
    <message>
        <source>вид записи ленты</source>
        <translation>tape entry kind</translation>
    </message>
    <message>
        <source>шрифт</source>
        <translation>font</translation>
    </message>
    <message>
        <source>число строк подачи или вид отрезки</source>
        <translation>lines fed or cut kind</translation>
    </message>
    <message>
        <source>станция печати</source>
        <translation>print station</translation>
    </message>
    <message>
        <source>чек не открыт, а в его записи есть строки, скидки или надбавки</source>
        <translation>no receipt is open, yet its record holds lines, discounts or charges</translation>
    </message>
    <message>
        <source>Файл «%1» — база данных другой программы, а не эмулятора ККТ: %2. Файл не изменён; укажите файл эмулятора или новый файл.</source>
        <translation>“%1” is another program&apos;s database, not the emulated cash register&apos;s: %2. The file has not been changed; choose the register&apos;s file or a new one.</translation>
    </message>
    <message>
        <source>у таблицы «%1» не те столбцы, что хранит эмулятор</source>
        <translation>table “%1” does not have the columns the register keeps</translation>
    </message>
    <message>
        <source>На месте файла базы данных эмулятора ККТ «%1» находится папка; укажите путь к файлу.</source>
        <translation>There is a folder where the emulated cash register&apos;s database file “%1” should be; give the path of a file.</translation>
    </message>
    <message>
        <source>На месте файла базы данных эмулятора ККТ «%1» находится не обычный файл; укажите путь к файлу.</source>
        <translation>Something other than a regular file is where the emulated cash register&apos;s database file “%1” should be; give the path of a file.</translation>
    </message>
    <message>
        <source>Файл базы данных эмулятора ККТ «%1» известен под %2 именами (жёсткие ссылки): у каждого имени был бы свой журнал, и программы выдали бы одни и те же номера документов. Файл не изменён; оставьте у файла одно имя.</source>
        <translation>The emulated cash register&apos;s database file “%1” has %2 names (hard links): each name would get a journal of its own, and programs would give out the same document numbers. The file has not been changed; leave the file only one name.</translation>
    </message>
    <message>
        <source>файл помечен другой программой (application_id %1)</source>
        <translation>the file is stamped by another program (application_id %1)</translation>
    </message>
    <message>
        <source>эмулятор не хранит «%1»</source>
        <translation>the register keeps no “%1”</translation>
    </message>
    <message>
        <source>Файл базы данных эмулятора ККТ «%1» заменён файлом без его отметки после того, как эмулятор его открыл. Файл не изменён; перезапустите программу.</source>
        <translation>The emulated cash register&apos;s database file “%1” was replaced by a file without the register&apos;s stamp after the register opened it. The file has not been changed; restart the program.</translation>
    </message>
    <message>
        <source>%1 не является целым числом</source>
        <translation>%1 is not an integer</translation>
    </message>
    <message>
        <source>%1 = %2 вне диапазона %3..%4</source>
        <translation>%1 = %2 is outside %3..%4</translation>
    </message>
    <message>
        <source>%1 не является строкой</source>
        <translation>%1 is not a string</translation>
    </message>
    <message>
        <source>%1 не является суммой</source>
        <translation>%1 is not an amount</translation>
    </message>
    <message>
        <source>теги поля «%1» обрываются на байте %2 из %3</source>
        <translation>the tags of field “%1” break off at byte %2 of %3</translation>
    </message>
    <message>
        <source>в базе данных «%1» нет записи «%2». Файл не изменён; сбросить эмулятор к заводскому состоянию можно в его настройках.</source>
        <translation>the database “%1” has no record “%2”. The file is unchanged; the emulator can be reset to factory state in its settings.</translation>
    </message>
    <message>
        <source>Эмулятор ККТ не запущен: </source>
        <translation>The emulated register has not started: </translation>
    </message>
    <message>
        <source>Эмулятор ККТ не выполнил команду: </source>
        <translation>The emulated register did not carry out the command: </translation>
    </message>
    <message>
        <source>Эмулятор ККТ не выполняет команды: </source>
        <translation>The emulated register carries out no commands: </translation>
    </message>
    <message>
        <source>в базе данных «%1» не читается запись «%2» (%3). Файл не изменён; сбросить эмулятор к заводскому состоянию можно в его настройках.</source>
        <translation>in the database “%1” the record “%2” cannot be read (%3). The file is unchanged; the emulator can be reset to factory state in its settings.</translation>
    </message>
    <message>
        <source>база данных «%1» не читается (%2). Файл не изменён; сбросить эмулятор к заводскому состоянию можно в его настройках.</source>
        <translation>the database “%1” cannot be read (%2). The file is unchanged; the emulator can be reset to factory state in its settings.</translation>
    </message>
    <message>
        <source>Не удалось создать файл базы данных эмулятора ККТ «%1» в папке «%2»: %3.</source>
        <translation>Cannot create the emulated register&apos;s database file “%1” in the folder “%2”: %3.</translation>
    </message>
    <message>
        <source>Нельзя записать базу данных эмулятора ККТ «%1»: в папку «%2» нельзя записывать (%3), а SQLite создаёт в ней журналы файла. Файл не изменён; разрешите запись в папку или укажите файл в другой папке.</source>
        <translation>Cannot write the emulated register&apos;s database “%1”: the folder “%2” cannot be written (%3), and SQLite makes the file&apos;s journals there. The file is unchanged; allow writing to the folder or choose a file in another folder.</translation>
    </message>
    <message>
        <source>Файл базы данных эмулятора ККТ «%1» заменён другим, пока эмулятор его читал. Файл не изменён; перезапустите программу.</source>
        <translation>The emulated register&apos;s database file “%1” was replaced by another while the register read it. The file is unchanged; restart the program.</translation>
    </message>
    <message>
        <source>Путь к базе данных эмулятора ККТ «%1» ведёт по кругу символических ссылок; укажите путь к файлу.</source>
        <translation>The path of the emulated register&apos;s database “%1” leads round a loop of symbolic links; give the path of a file.</translation>
    </message>
    <message>
        <source>Файла базы данных эмулятора ККТ «%1» нет, а журнал «%2» на его месте хранит данные: это журнал базы данных другой программы. Журнал не изменён; укажите файл эмулятора или новый файл.</source>
        <translation>The emulated register&apos;s database file “%1” is missing, while the journal “%2” in its place holds data: it is another program&apos;s database journal. The journal is unchanged; choose the register&apos;s file or a new one.</translation>
    </message>
    <message>
        <source>файл пуст, а журнал «%1» рядом с ним хранит данные; журнал тоже не изменён</source>
        <translation>the file is empty, while the journal “%1” beside it holds data; the journal is unchanged too</translation>
    </message>
    <message>
        <source>Файл «%1» — файл другой программы, а не эмулятора ККТ: это не база данных SQLite. Файл не изменён; укажите файл эмулятора или новый файл.</source>
        <translation>“%1” is another program&apos;s file, not the emulated cash register&apos;s: it is not an SQLite database. The file is unchanged; choose the register&apos;s file or a new one.</translation>
    </message>
    <message>
        <source>в журнале «%1» рядом с ним незавершённая запись программы, а отметки эмулятора в файле нет; журнал тоже не изменён</source>
        <translation>the journal “%1” beside it holds a program&apos;s unfinished write, and the file has no stamp of the register; the journal is unchanged too</translation>
    </message>
    <message>
        <source>в нём нет таблицы «%1», которую пишет эмулятор</source>
        <translation>it has no table “%1”, which the register writes</translation>
    </message>
    <message>
        <source>Файл «%1» не известен как файл эмулятора ККТ: отметки эмулятора в нём нет, а SQLite не читает его (%2). Файл не изменён; укажите файл эмулятора или новый файл.</source>
        <translation>“%1” is not known as the emulated cash register&apos;s file: it has no stamp of the register, and SQLite cannot read it (%2). The file is unchanged; choose the register&apos;s file or a new one.</translation>
    </message>
    <message>
        <source>Повреждение записано в файл «%1»: пока он есть, эмулятор проверяет базу данных при каждом запуске.</source>
        <translation>The damage is noted in the file “%1”: while it is there, the emulator checks the database at every start.</translation>
    </message>
    <message>
        <source>Копия повреждённой базы данных эмулятора ККТ не сохранена в папке «%1» (%2): %3. Файл базы данных не изменён, эмулятор работает с ним, как до сброса.</source>
        <translation>The copy of the damaged emulated register database was not kept in the folder “%1” (%2): %3. The database file is unchanged; the emulator works with it as before the reset.</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>файл не открыт</source>
        <translation>the file is not open</translation>
    </message>
    <message>
        <source>При сбросе копия файла сохранится рядом под именем «%1», а в самом файле эмулятор начнёт заново, с теми настройками драйвера, которые удастся из него прочитать; программы, которые с ним работают, продолжат уже с новым состоянием.</source>
        <translation>On a reset a copy of the file is kept beside it as “%1”, and the emulator starts anew in the file itself, with whatever driver settings can still be read from it; the programs that work with it go on with the new state.</translation>
    </message>
    <message>
        <source>Файл базы данных эмулятора ККТ «%1» перемещён или заменён другим файлом после того, как эмулятор его открыл. Эмулятор ничего в него не записал и не сбрасывает файл, который теперь лежит на этом месте; перезапустите программу.</source>
        <translation>The emulated register&apos;s database file “%1” was moved or replaced by another file after the emulator opened it. The emulator wrote nothing to it and does not reset the file now in its place; restart the program.</translation>
    </message>
    <message>
        <source>Не удалось сбросить эмулятор ККТ в файле «%1»: %2. Сброс отменён, данные в файле остались прежними.</source>
        <translation>Could not reset the emulated register in the file “%1”: %2. The reset was cancelled; the data in the file is as it was.</translation>
    </message>
    <message>
        <source>Файл базы данных эмулятора ККТ «%1» перемещён или заменён другим файлом после того, как в нём нашлось повреждение. Эмулятор не сбросил файл, который теперь лежит на этом месте, и ничего в него не записал; перезапустите программу.</source>
        <translation>The emulated register&apos;s database file “%1” was moved or replaced by another file after damage was found in it. The emulator did not reset the file now in its place and wrote nothing to it; restart the program.</translation>
    </message>
    <message>
        <source>Файл базы данных эмулятора ККТ «%1» известен под %2 именами (жёсткие ссылки), и эмулятор его не сбросил: файл не изменён, копия не сохранена. Оставьте у файла одно имя.</source>
        <translation>The emulated register&apos;s database file “%1” is known under %2 names (hard links), and the emulator did not reset it: the file is unchanged and no copy was kept. Leave the file one name.</translation>
    </message>
    <message>
        <source>Эмулятор ККТ в файле «%1» сброшен в заводское состояние, копия повреждённого файла сохранена как «%2». Заводское состояние пока записано только в журнал «%1-wal»: другая программа читает файл, и начало файла осталось повреждённым. Закройте программы, работающие с файлом, и запустите эмулятор снова.</source>
        <translation>The emulated register in the file “%1” was reset to factory state, and a copy of the damaged file was kept as “%2”. The factory state is so far written only to the journal “%1-wal”: another program is reading the file, and the beginning of the file is still damaged. Close the programs that use the file and start the emulator again.</translation>
    </message>
    <message>
        <source>Другая программа сбросила эмулятор ККТ в файле «%1» в заводское состояние; команда не выполнена.</source>
        <translation>Another program reset the emulated register in the file “%1” to factory state; the command was not executed.</translation>
    </message>
    <message>
        <source>Эмулятор ККТ не может передать его в ОФД и не выполняет команды.</source>
        <translation>The emulated register cannot send it to the OFD and executes no commands.</translation>
    </message>
    <message>
        <source>Файл не изменён; сбросить эмулятор к заводскому состоянию можно в его настройках.</source>
        <translation>The file is unchanged; the emulator can be reset to factory state in its settings.</translation>
    </message>
    <message>
        <source>Файл не изменён.</source>
        <translation>The file is unchanged.</translation>
    </message>
    <message>
        <source>Другая программа уже сбросила эмулятор ККТ в файле «%1» в заводское состояние; файл не изменён.</source>
        <translation>Another program has already reset the emulated register in the file “%1” to factory state; the file is unchanged.</translation>
    </message>
    <message>
        <source>Файл эмулятора ККТ «%1» больше не повреждён: другая программа сбросила или заменила его. Команда не выполнена.</source>
        <translation>The emulated register&apos;s file “%1” is no longer damaged: another program reset or replaced it. The command was not executed.</translation>
    </message>
    <message>
        <source>заголовок файла повреждён: это не база данных SQLite</source>
        <translation>the file&apos;s header is damaged: it is not an SQLite database</translation>
    </message>
    <message>
        <source>«%1» не обычный файл</source>
        <translation>“%1” is not a regular file</translation>
    </message>
    <message>
        <source>База данных эмулятора ККТ «%1»: %2</source>
        <translation>The emulated register&apos;s database “%1”: %2</translation>
    </message>
    <message>
        <source>в нём есть триггер «%1», а эмулятор триггеров не создаёт</source>
        <translation>it holds a trigger “%1”, and the emulator creates no triggers</translation>
    </message>
    <message>
        <source>в нём есть представление «%1», а эмулятор представлений не создаёт</source>
        <translation>it holds a view “%1”, and the emulator creates no views</translation>
    </message>
    <message>
        <source>в нём есть индекс «%1», а эмулятор таких не создаёт</source>
        <translation>it holds an index “%1”, which the emulator does not create</translation>
    </message>
    <message>
        <source>файловая система, на которой он лежит, смонтирована только для чтения</source>
        <translation>the file system it is on is mounted read-only</translation>
    </message>
    <message>
        <source>у пользователя, от имени которого работает программа, нет права читать и записывать его</source>
        <translation>the user the program runs as may not read and write it</translation>
    </message>
    <message>
        <source>файл защищён от изменений</source>
        <translation>the file is protected against changes</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>символическая ссылка</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <source>именованный канал (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>файл устройства</source>
        <translation>a device file</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Эмулятор ККТ не открывает базу данных «%1»: журнал «%2» рядом с ней не читается (%3).</source>
        <translation>The emulated register does not open the database “%1”: the journal “%2” beside it cannot be read (%3).</translation>
    </message>
    <message>
        <source>Эмулятор ККТ не открывает базу данных «%1»: на месте её журнала «%2» находится %3, а не обычный файл, и SQLite открыл бы его как журнал. Уберите «%2» или укажите другой файл.</source>
        <translation>The emulated register does not open the database “%1”: in the place of its journal “%2” there is %3, not a regular file, and SQLite would open it as the journal. Remove “%2” or choose another file.</translation>
    </message>
    <message>
        <source>Эмулятор ККТ не открывает базу данных «%1»: журнал «%2» рядом с ней нельзя записать: %3.</source>
        <translation>The emulated register does not open the database “%1”: the journal “%2” beside it cannot be written: %3.</translation>
    </message>
    <message>
        <source>состояние смены</source>
        <translation>shift state</translation>
    </message>
    <message>
        <source>открытый документ</source>
        <translation>open document</translation>
    </message>
    <message>
        <source>регистры</source>
        <translation>registers</translation>
    </message>
    <message>
        <source>таблицы ККТ</source>
        <translation>register tables</translation>
    </message>
    <message>
        <source>фискальный накопитель</source>
        <translation>fiscal storage</translation>
    </message>
    <message>
        <source>уведомления о реализации</source>
        <translation>sale notifications</translation>
    </message>
    <message>
        <source>сервисные настройки</source>
        <translation>service settings</translation>
    </message>
    <message>
        <source>база товаров</source>
        <translation>ware base</translation>
    </message>
    <message>
        <source>буфер Z-отчётов</source>
        <translation>Z-report buffer</translation>
    </message>
    <message>
        <source>платежи Norbix</source>
        <translation>Norbix payments</translation>
    </message>
    <message>
        <source>фискальная память и ЭКЛЗ</source>
        <translation>fiscal memory and EKLZ</translation>
    </message>
    <message>
        <source>выгрузка дампа</source>
        <translation>dump upload</translation>
    </message>
    <message>
        <source>обновление прошивки</source>
        <translation>firmware update</translation>
    </message>
    <message>
        <source>лента</source>
        <translation>tape</translation>
    </message>
    <message>
        <source>буфер печати</source>
        <translation>print buffer</translation>
    </message>
    <message>
        <source>версия состояния</source>
        <translation>state revision</translation>
    </message>
</context>
<context>
    <name>FNArchiveFileName</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>FNDocumentList</name>
    <message>
        <source>регистрация ФН</source>
        <translation>FN registration</translation>
    </message>
    <message>
        <source>откр. смены</source>
        <translation>shift opening</translation>
    </message>
    <message>
        <source>чек</source>
        <translation>receipt</translation>
    </message>
    <message>
        <source>БСО</source>
        <translation>SRF</translation>
    </message>
    <message>
        <source>закр. смены</source>
        <translation>shift closing</translation>
    </message>
    <message>
        <source>закр. фн</source>
        <translation>FN closing</translation>
    </message>
    <message>
        <source>подтв. оператора</source>
        <translation>operator confirmation</translation>
    </message>
    <message>
        <source>изм. парам. регистрации</source>
        <translation>registration change</translation>
    </message>
    <message>
        <source>отч. о тек. сост. расч.</source>
        <translation>settlements state report</translation>
    </message>
    <message>
        <source>чек корр.</source>
        <translation>correction receipt</translation>
    </message>
    <message>
        <source>БСО корр.</source>
        <translation>correction SRF</translation>
    </message>
    <message>
        <source>неизв.</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source> прихода</source>
        <translation> sale</translation>
    </message>
    <message>
        <source> возвр. прихода</source>
        <translation> sale return</translation>
    </message>
    <message>
        <source> расхода</source>
        <translation> purchase</translation>
    </message>
    <message>
        <source> возвр. расхода</source>
        <translation> purchase return</translation>
    </message>
    <message>
        <source> №</source>
        <translation> No.</translation>
    </message>
</context>
<context>
    <name>FNRegistration</name>
    <message>
        <source>1-я часовая зона (МСК-1, UTC+2)</source>
        <translation>1st time zone (MSK-1, UTC+2)</translation>
    </message>
    <message>
        <source>1-я часовая зона (МСК-1, московское время минус 1 час, UTC+2):<byte value="xd"/>
Калининградская область</source>
        <translation>1st time zone (MSK-1, Moscow time minus 1 hour, UTC+2):<byte value="xd"/>
Kaliningrad Oblast</translation>
    </message>
    <message>
        <source>2-я часовая зона (МСК, UTC+3)</source>
        <translation>2nd time zone (MSK, UTC+3)</translation>
    </message>
    <message>
        <source>2-я часовая зона (МСК, московское время, UTC+3):<byte value="xd"/>
Республика Адыгея (Адыгея), Республика Дагестан, Донецкая Народная Республика, Республика Ингушетия,<byte value="xd"/>
Кабардино-Балкарская Республика, Республика Калмыкия, Карачаево-Черкесская Республика<byte value="xd"/>
Республика Карелия, Республика Коми, Республика Крым, Луганская Народная Республика,<byte value="xd"/>
Республика Марий Эл, Республика Мордовия, Республика Северная Осетия - Алания,<byte value="xd"/>
Республика Татарстан (Татарстан), Чеченская Республика, Чувашская Республика - Чувашия,<byte value="xd"/>
Краснодарский край, Ставропольский край, Архангельская область, Белгородская область,<byte value="xd"/>
Брянская область, Владимирская область, Волгоградская область, Вологодская область,<byte value="xd"/>
Воронежская область, Запорожская область, Ивановская область, Калужская область,<byte value="xd"/>
Кировская область, Костромская область, Курская область, Ленинградская область,<byte value="xd"/>
Липецкая область, Московская область, Мурманская область, Нижегородская область,<byte value="xd"/>
Новгородская область, Орловская область, Пензенская область, Псковская область,<byte value="xd"/>
Ростовская область, Рязанская область, Смоленская область, Тамбовская область,<byte value="xd"/>
Тверская область, Тульская область, Херсонская область, Ярославская область,<byte value="xd"/>
города федерального значения Москва, Санкт-Петербург, Севастополь и Ненецкий автономный округ</source>
        <translation>2nd time zone (MSK, Moscow time, UTC+3):<byte value="xd"/>
Republic of Adygea (Adygea), Republic of Dagestan, Donetsk People&apos;s Republic, Republic of Ingushetia,<byte value="xd"/>
Kabardino-Balkarian Republic, Republic of Kalmykia, Karachay-Cherkess Republic<byte value="xd"/>
Republic of Karelia, Komi Republic, Republic of Crimea, Luhansk People&apos;s Republic,<byte value="xd"/>
Mari El Republic, Republic of Mordovia, Republic of North Ossetia - Alania,<byte value="xd"/>
Republic of Tatarstan (Tatarstan), Chechen Republic, Chuvash Republic - Chuvashia,<byte value="xd"/>
Krasnodar Krai, Stavropol Krai, Arkhangelsk Oblast, Belgorod Oblast,<byte value="xd"/>
Bryansk Oblast, Vladimir Oblast, Volgograd Oblast, Vologda Oblast,<byte value="xd"/>
Voronezh Oblast, Zaporozhye Oblast, Ivanovo Oblast, Kaluga Oblast,<byte value="xd"/>
Kirov Oblast, Kostroma Oblast, Kursk Oblast, Leningrad Oblast,<byte value="xd"/>
Lipetsk Oblast, Moscow Oblast, Murmansk Oblast, Nizhny Novgorod Oblast,<byte value="xd"/>
Novgorod Oblast, Oryol Oblast, Penza Oblast, Pskov Oblast,<byte value="xd"/>
Rostov Oblast, Ryazan Oblast, Smolensk Oblast, Tambov Oblast,<byte value="xd"/>
Tver Oblast, Tula Oblast, Kherson Oblast, Yaroslavl Oblast,<byte value="xd"/>
federal cities of Moscow, Saint Petersburg, Sevastopol and Nenets Autonomous Okrug</translation>
    </message>
    <message>
        <source>3-я часовая зона (МСК+1, UTC+4)</source>
        <translation>3rd time zone (MSK+1, UTC+4)</translation>
    </message>
    <message>
        <source>3-я часовая зона (МСК+1, московское время плюс 1 час, UTC+4):<byte value="xd"/>
Удмуртская Республика, Астраханская область, Самарская область, Саратовская область и Ульяновская область</source>
        <translation>3rd time zone (MSK+1, Moscow time plus 1 hour, UTC+4):<byte value="xd"/>
Udmurt Republic, Astrakhan Oblast, Samara Oblast, Saratov Oblast and Ulyanovsk Oblast</translation>
    </message>
    <message>
        <source>4-я часовая зона (МСК+2, UTC+5)</source>
        <translation>4th time zone (MSK+2, UTC+5)</translation>
    </message>
    <message>
        <source>4-я часовая зона (МСК+2, московское время плюс 2 часа, UTC+5):<byte value="xd"/>
Республика Башкортостан, Пермский край, Курганская область,<byte value="xd"/>
Оренбургская область, Свердловская область, Тюменская область,<byte value="xd"/>
Челябинская область, Ханты-Мансийский автономный округ - Югра и Ямало-Ненецкий автономный округ</source>
        <translation>4th time zone (MSK+2, Moscow time plus 2 hours, UTC+5):<byte value="xd"/>
Republic of Bashkortostan, Perm Krai, Kurgan Oblast,<byte value="xd"/>
Orenburg Oblast, Sverdlovsk Oblast, Tyumen Oblast,<byte value="xd"/>
Chelyabinsk Oblast, Khanty-Mansi Autonomous Okrug - Yugra and Yamalo-Nenets Autonomous Okrug</translation>
    </message>
    <message>
        <source>5-я часовая зона (МСК+3, UTC+6)</source>
        <translation>5th time zone (MSK+3, UTC+6)</translation>
    </message>
    <message>
        <source>5-я часовая зона (МСК+3, московское время плюс 3 часа, UTC+6): Омская область</source>
        <translation>5th time zone (MSK+3, Moscow time plus 3 hours, UTC+6): Omsk Oblast</translation>
    </message>
    <message>
        <source>6-я часовая зона (МСК+4, UTC+7)</source>
        <translation>6th time zone (MSK+4, UTC+7)</translation>
    </message>
    <message>
        <source>6-я часовая зона (МСК+4, московское время плюс 4 часа, UTC+7):<byte value="xd"/>
Республика Алтай, Республика Тыва, Республика Хакасия, Алтайский край,<byte value="xd"/>
Красноярский край, Кемеровская область, Новосибирская область и Томская область</source>
        <translation>6th time zone (MSK+4, Moscow time plus 4 hours, UTC+7):<byte value="xd"/>
Altai Republic, Tuva Republic, Republic of Khakassia, Altai Krai,<byte value="xd"/>
Krasnoyarsk Krai, Kemerovo Oblast, Novosibirsk Oblast and Tomsk Oblast</translation>
    </message>
    <message>
        <source>7-я часовая зона (МСК+5, UTC+8)</source>
        <translation>7th time zone (MSK+5, UTC+8)</translation>
    </message>
    <message>
        <source>7-я часовая зона (МСК+5, московское время плюс 5 часов, UTC+8): Республика Бурятия и Иркутская область</source>
        <translation>7th time zone (MSK+5, Moscow time plus 5 hours, UTC+8): Republic of Buryatia and Irkutsk Oblast</translation>
    </message>
    <message>
        <source>8-я часовая зона (МСК+6, UTC+9)</source>
        <translation>8th time zone (MSK+6, UTC+9)</translation>
    </message>
    <message>
        <source>8-я часовая зона (МСК+6, московское время плюс 6 часов, UTC+9):<byte value="xd"/>
Республика Саха (Якутия) (Алданский, Амгинский, Анабарский,<byte value="xd"/>
Булунский, Верхневилюйский, Вилюйский, Горный, Жиганский национальный эвенкийский,<byte value="xd"/>
Кобяйский, Ленский, Мегино-Кангаласский, Мирнинский, Намский, Нерюнгринский,<byte value="xd"/>
Нюрбинский, Олекминский, Оленекский эвенкийский национальный, Сунтарский,<byte value="xd"/>
Таттинский, Томпонский, Усть-Алданский, Усть-Майский, Хангаласский,<byte value="xd"/>
Чурапчинский и Эвено-Бытантайский улусы (районы), город республиканского значения Якутск), Забайкальский край и Амурская область</source>
        <translation>8th time zone (MSK+6, Moscow time plus 6 hours, UTC+9):<byte value="xd"/>
Sakha (Yakutia) Republic (Aldansky, Amginsky, Anabarsky,<byte value="xd"/>
Bulunsky, Verkhnevilyuysky, Vilyuysky, Gorny, Zhigansky National Evenki,<byte value="xd"/>
Kobyaysky, Lensky, Megino-Kangalassky, Mirninsky, Namsky, Neryungrinsky,<byte value="xd"/>
Nyurbinsky, Olyokminsky, Olenyoksky Evenki National, Suntarsky,<byte value="xd"/>
Tattinsky, Tomponsky, Ust-Aldansky, Ust-Maysky, Khangalassky,<byte value="xd"/>
Churapchinsky and Eveno-Bytantaysky uluses (districts), city of republican significance Yakutsk), Zabaykalsky Krai and Amur Oblast</translation>
    </message>
    <message>
        <source>9-я часовая зона (МСК+7, UTC+10)</source>
        <translation>9th time zone (MSK+7, UTC+10)</translation>
    </message>
    <message>
        <source>9-я часовая зона (МСК+7, московское время плюс 7 часов, UTC+10):<byte value="xd"/>
Республика Саха (Якутия) (Верхоянский, Оймяконский и Усть-Янский улусы (районы),<byte value="xd"/>
Приморский край, Хабаровский край и Еврейская автономная область</source>
        <translation>9th time zone (MSK+7, Moscow time plus 7 hours, UTC+10):<byte value="xd"/>
Sakha (Yakutia) Republic (Verkhoyansky, Oymyakonsky and Ust-Yansky uluses (districts),<byte value="xd"/>
Primorsky Krai, Khabarovsk Krai and Jewish Autonomous Oblast</translation>
    </message>
    <message>
        <source>10-я часовая зона (МСК+8, UTC+11)</source>
        <translation>10th time zone (MSK+8, UTC+11)</translation>
    </message>
    <message>
        <source>10-я часовая зона (МСК+8, московское время плюс 8 часов, UTC+11):<byte value="xd"/>
Республика Саха (Якутия) (Абыйский, Аллаиховский, Верхнеколымский,<byte value="xd"/>
Момский, Нижнеколымский и Среднеколымский улусы (районы),<byte value="xd"/>
Магаданская область, Сахалинская область</source>
        <translation>10th time zone (MSK+8, Moscow time plus 8 hours, UTC+11):<byte value="xd"/>
Sakha (Yakutia) Republic (Abyysky, Allaikhovsky, Verkhnekolymsky,<byte value="xd"/>
Momsky, Nizhnekolymsky and Srednekolymsky uluses (districts),<byte value="xd"/>
Magadan Oblast, Sakhalin Oblast</translation>
    </message>
    <message>
        <source>11-я часовая зона (МСК+9, UTC+12)</source>
        <translation>11th time zone (MSK+9, UTC+12)</translation>
    </message>
    <message>
        <source>11-я часовая зона (МСК+9, московское время плюс 9 часов, UTC+12): Камчатский край и Чукотский автономный округ</source>
        <translation>11th time zone (MSK+9, Moscow time plus 9 hours, UTC+12): Kamchatka Krai and Chukotka Autonomous Okrug</translation>
    </message>
    <message>
        <source>Длина ИНН должна быть 12 символов</source>
        <translation>The INN must be 12 characters long</translation>
    </message>
    <message>
        <source>Длина ИНН должна быть 10 символов</source>
        <translation>The INN must be 10 characters long</translation>
    </message>
    <message>
        <source>Сформировать отчет о регистрации ККТ</source>
        <translation>Make cash register registration report</translation>
    </message>
    <message>
        <source>Сформировать отчет о перерегистрации</source>
        <translation>Make re-registration report</translation>
    </message>
    <message>
        <source>Текущая прошивка ККТ <byte value="xd"/>
не поддерживает следующие параметры: <byte value="xd"/>
 ККТ в обществ. питании,<byte value="xd"/>
 Опт. торговля с организациями и ИП,<byte value="xd"/>
 ККТ с торговым автоматом.<byte value="xd"/>
Продолжить в любом случае?</source>
        <translation>The current KKT firmware <byte value="xd"/>
does not support the following parameters: <byte value="xd"/>
 KKT in catering,<byte value="xd"/>
 Wholesale trade with organisations and sole proprietors,<byte value="xd"/>
 KKT with a vending machine.<byte value="xd"/>
Continue anyway?</translation>
    </message>
    <message>
        <source>ФН не поддерживает ОСУ.<byte value="xd"/>
Следующие параметры не поддерживаются:<byte value="xd"/>
 ККТ в обществ. питании,<byte value="xd"/>
 Опт. торговля с организациями и ИП,<byte value="xd"/>
 ККТ с торговым автоматом.<byte value="xd"/>
Продолжить в любом случае?</source>
        <translation>The FN does not support OSU.<byte value="xd"/>
The following parameters are not supported:<byte value="xd"/>
 KKT in catering,<byte value="xd"/>
 Wholesale trade with organisations and sole proprietors,<byte value="xd"/>
 KKT with a vending machine.<byte value="xd"/>
Continue anyway?</translation>
    </message>
    <message>
        <source>Выберите часовой пояс, если необходимо</source>
        <translation>Choose a time zone if needed</translation>
    </message>
</context>
<context>
    <name>FNReports</name>
    <message>
        <source>ФН поддерживает ОСУ, функция не активна</source>
        <translation>FN supports OSU, function inactive</translation>
    </message>
    <message>
        <source>ФН поддерживает ОСУ, функция активна</source>
        <translation>FN supports OSU, function active</translation>
    </message>
    <message>
        <source>ФН не поддерживает ОСУ</source>
        <translation>FN does not support OSU</translation>
    </message>
    <message>
        <source>Неизвестный код ответа</source>
        <translation>Unknown response code</translation>
    </message>
    <message>
        <source>Расширенные признаки работы ККТ</source>
        <translation>Extended cash register operating flags</translation>
    </message>
    <message>
        <source>Продажа подакцизного товара</source>
        <translation>Sale of excise goods</translation>
    </message>
    <message>
        <source>Признак проведения азартных игр</source>
        <translation>Gambling flag</translation>
    </message>
    <message>
        <source>Признак проведения лотереи</source>
        <translation>Lottery flag</translation>
    </message>
    <message>
        <source>Признак установки принтера в автомате</source>
        <translation>Printer installed in vending machine flag</translation>
    </message>
    <message>
        <source>Признак торговли маркиров. товарами (1.2)</source>
        <translation>Marked goods trading flag (1.2)</translation>
    </message>
    <message>
        <source>Признак ломбардной деятельности (1.2)</source>
        <translation>Pawnshop activity flag (1.2)</translation>
    </message>
    <message>
        <source>Признак страховой деятельности (1.2)</source>
        <translation>Insurance activity flag (1.2)</translation>
    </message>
    <message>
        <source>ККТ с торговым автоматом (1.2)</source>
        <translation>Cash register with vending machine (1.2)</translation>
    </message>
    <message>
        <source>Ресурс данных 5 летнего хранения</source>
        <translation>5-year storage data resource</translation>
    </message>
    <message>
        <source>документов</source>
        <translation>documents</translation>
    </message>
    <message>
        <source>Ресурс данных 30 дневного хранения</source>
        <translation>30-day storage data resource</translation>
    </message>
    <message>
        <source>Кб</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Процент заполнения оласти хранения увед. о реализации маркир. товара</source>
        <translation>Fill percentage of the marked goods sale notification storage area</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>Не удается открыть файл &quot;%1&quot;. %2</source>
        <translation>Cannot open the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Не удается записать файл &quot;%1&quot;: %2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; является папкой, а не файлом</source>
        <translation>&quot;%1&quot; is a folder, not a file</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; больше допустимого размера: %2 байт</source>
        <translation>The file &quot;%1&quot; is larger than allowed: %2 bytes</translation>
    </message>
    <message>
        <source>Не удается прочитать файл &quot;%1&quot;. %2</source>
        <translation>Cannot read the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не является обычным файлом</source>
        <translation>&quot;%1&quot; is not a regular file</translation>
    </message>
</context>
<context>
    <name>Guarded</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Тест драйвера кассовой техники</source>
        <translation>Cash register driver test</translation>
    </message>
</context>
<context>
    <name>MarkingCodeTexts</name>
    <message>
        <source>КМ проверен в ФН</source>
        <translation>MC checked in the FN</translation>
    </message>
    <message>
        <source>КМ данного типа не подлежит проверке в ФН</source>
        <translation>MC of this type is not subject to checking in the FN</translation>
    </message>
    <message>
        <source>ФН не содержит ключ проверки кода проверки этого КМ</source>
        <translation>The FN has no verification key for this MC</translation>
    </message>
    <message>
        <source>Проверка невозможна, так как отсутствуют теги 91 и / или 92 или их формат неверный</source>
        <translation>Checking is impossible: tags 91 and/or 92 are missing or malformed</translation>
    </message>
    <message>
        <source>Внутренняя ошибка в ФН при проверке этого КМ</source>
        <translation>Internal FN error while checking this MC</translation>
    </message>
    <message>
        <source>Тип КМ не идентифицирован</source>
        <translation>MC type not identified</translation>
    </message>
    <message>
        <source>Короткий КМ</source>
        <translation>Short MC</translation>
    </message>
    <message>
        <source>КМ со значением кода проверки длиной 88 символов, подлежащим проверке в ФН</source>
        <translation>MC with an 88-character check code, subject to checking in the FN</translation>
    </message>
    <message>
        <source>КМ со значением кода проверки длиной 44 символа, не подлежащим проверке в ФН</source>
        <translation>MC with a 44-character check code, not subject to checking in the FN</translation>
    </message>
    <message>
        <source>КМ со значением кода проверки длиной 44 символа, подлежащим проверке в ФН</source>
        <translation>MC with a 44-character check code, subject to checking in the FN</translation>
    </message>
    <message>
        <source>КМ со значением кода проверки длиной 4 символа, не подлежащим проверке в ФН</source>
        <translation>MC with a 4-character check code, not subject to checking in the FN</translation>
    </message>
    <message>
        <source>Неверный фискальный признак</source>
        <translation>Invalid fiscal sign</translation>
    </message>
    <message>
        <source>Неверный формат ответа</source>
        <translation>Invalid reply format</translation>
    </message>
    <message>
        <source>Неверный номер запроса в ответе</source>
        <translation>Invalid request number in the reply</translation>
    </message>
    <message>
        <source>Неверный номер ФН</source>
        <translation>Invalid FN number</translation>
    </message>
    <message>
        <source>Неверный CRC блока данных</source>
        <translation>Invalid data block CRC</translation>
    </message>
    <message>
        <source>Неверная длина ответа</source>
        <translation>Invalid reply length</translation>
    </message>
    <message>
        <source>КМ-88</source>
        <translation>MC-88</translation>
    </message>
    <message>
        <source>Симметричный</source>
        <translation>Symmetric</translation>
    </message>
    <message>
        <source>Табачный</source>
        <translation>Tobacco</translation>
    </message>
    <message>
        <source>КМ-44</source>
        <translation>MC-44</translation>
    </message>
    <message>
        <source>нет активного обмена</source>
        <translation>no active exchange</translation>
    </message>
    <message>
        <source>начато чтение уведомления</source>
        <translation>notification reading started</translation>
    </message>
    <message>
        <source>ожидание квитанции на уведомление</source>
        <translation>waiting for the notification receipt</translation>
    </message>
    <message>
        <source>работа с КМ временно заблокирована</source>
        <translation>work with MCs temporarily blocked</translation>
    </message>
    <message>
        <source>нет КМ на проверке</source>
        <translation>no MC being checked</translation>
    </message>
    <message>
        <source>передан КМ в команде B1h</source>
        <translation>MC sent in command B1h</translation>
    </message>
    <message>
        <source>сформирован запрос о статусе КМ в команде B5h</source>
        <translation>MC status request made in command B5h</translation>
    </message>
    <message>
        <source>получен ответ на запрос о статусе КМ в команде B6h</source>
        <translation>MC status reply received in command B6h</translation>
    </message>
    <message>
        <source>уведомление о реализации не формируется</source>
        <translation>sale notification not being made</translation>
    </message>
    <message>
        <source>начато формирование уведомления о реализации</source>
        <translation>sale notification making started</translation>
    </message>
    <message>
        <source>менее чем 50%</source>
        <translation>less than 50%</translation>
    </message>
    <message>
        <source>от 50 до 80%</source>
        <translation>50 to 80%</translation>
    </message>
    <message>
        <source>от 80 до 90%</source>
        <translation>80 to 90%</translation>
    </message>
    <message>
        <source>более чем 90%</source>
        <translation>more than 90%</translation>
    </message>
    <message>
        <source>код маркировки проверен фискальным накопителем с использованием ключа проверки КП</source>
        <translation>marking code checked by the fiscal storage with the check code key</translation>
    </message>
    <message>
        <source>код маркировки не может быть проверен фискальным накопителем с использованием ключа проверки КП</source>
        <translation>marking code cannot be checked by the fiscal storage with the check code key</translation>
    </message>
    <message>
        <source>код маркировки проверен</source>
        <translation>marking code checked</translation>
    </message>
    <message>
        <source>код маркировки не был проверен ФН и (или) ОИСМ</source>
        <translation>marking code not checked by the FN and/or OISM</translation>
    </message>
    <message>
        <source>результат проверки КП КМ положительный</source>
        <translation>check code check result positive</translation>
    </message>
    <message>
        <source>результат проверки КП КМ отрицательный или код маркировки не был проверен</source>
        <translation>check code check result negative, or the marking code was not checked</translation>
    </message>
    <message>
        <source>проверка статуса ОИСМ выполнена</source>
        <translation>OISM status check done</translation>
    </message>
    <message>
        <source>сведения о статусе товара от ОИСМ не получены</source>
        <translation>no goods status received from OISM</translation>
    </message>
    <message>
        <source>от ОИСМ получены сведения, что планируемый статус товара корректен</source>
        <translation>OISM reports the planned goods status is correct</translation>
    </message>
    <message>
        <source>от ОИСМ получены сведения, что планируемый статус товара некорректен или сведения о статусе товара от ОИСМ не получены</source>
        <translation>OISM reports the planned goods status is incorrect, or no goods status was received from OISM</translation>
    </message>
    <message>
        <source>результат проверки КП КМ сформирован ККТ, работающей в автономном режиме</source>
        <translation>check code check result made by a cash register working offline</translation>
    </message>
    <message>
        <source>результат проверки КП КМ и статуса товара сформирован ККТ, работающей в режиме передачи данных</source>
        <translation>check code and goods status check result made by a cash register working online</translation>
    </message>
    <message>
        <source>неизвестное значение</source>
        <translation>unknown value</translation>
    </message>
    <message>
        <source>Нераспознанный код</source>
        <translation>Unrecognised code</translation>
    </message>
    <message>
        <source>Код GS1 Data Matrix</source>
        <translation>GS1 Data Matrix code</translation>
    </message>
    <message>
        <source>Код EAN-8, UPC-E</source>
        <translation>EAN-8, UPC-E code</translation>
    </message>
    <message>
        <source>Код EAN-13, UPC-A</source>
        <translation>EAN-13, UPC-A code</translation>
    </message>
    <message>
        <source>Код ITF-14</source>
        <translation>ITF-14 code</translation>
    </message>
    <message>
        <source>ОСУ EAN-8</source>
        <translation>OSU EAN-8</translation>
    </message>
    <message>
        <source>ОСУ EAN-13</source>
        <translation>OSU EAN-13</translation>
    </message>
    <message>
        <source>ОСУ GTIN ITF14</source>
        <translation>OSU GTIN ITF14</translation>
    </message>
    <message>
        <source>Код мехового изделия</source>
        <translation>Fur product code</translation>
    </message>
    <message>
        <source>Код EGAIS 2.0 PDF14</source>
        <translation>EGAIS 2.0 PDF14 code</translation>
    </message>
    <message>
        <source>Код EGAIS 3.0 Data Matrix</source>
        <translation>EGAIS 3.0 Data Matrix code</translation>
    </message>
    <message>
        <source>Неизвестный тип</source>
        <translation>Unknown type</translation>
    </message>
    <message>
        <source>КМ не подлежит проверке</source>
        <translation>The marking code is not subject to checking</translation>
    </message>
    <message>
        <source>Ошибок нет</source>
        <translation>No errors</translation>
    </message>
    <message>
        <source>Сервер не ответил в течение таймаута или онлайн-проверка не выполнялась</source>
        <translation>The server did not answer within the timeout, or no online check was made</translation>
    </message>
    <message>
        <source>GS-1 без маркировки</source>
        <translation>GS-1 without marking</translation>
    </message>
    <message>
        <source>результат проверки КП КМ фискальным накопителем с использованием ключа проверки КП положительный</source>
        <translation>the FN&apos;s check of the marking code&apos;s verification code with the verification key is positive</translation>
    </message>
    <message>
        <source>результат проверки КП КМ фискальным накопителем с использованием ключа проверки КП отрицательный</source>
        <translation>the FN&apos;s check of the marking code&apos;s verification code with the verification key is negative</translation>
    </message>
    <message>
        <source>Статус локальной проверки    : </source>
        <translation>Local check status          : </translation>
    </message>
    <message>
        <source>Результат локальной проверки : </source>
        <translation>Local check result          : </translation>
    </message>
    <message>
        <source>Распознанный тип КМ          : </source>
        <translation>Recognised marking code type: </translation>
    </message>
    <message>
        <source>Код ответа ФН на команду онлайн-проверки: </source>
        <translation>FN answer code to the online check command: </translation>
    </message>
    <message>
        <source>Результат проверки КМ        : </source>
        <translation>Marking code check result   : </translation>
    </message>
    <message>
        <source>Реквизиты ответа сервера     : </source>
        <translation>Server answer attributes    : </translation>
    </message>
    <message>
        <source>Причина ошибки               : </source>
        <translation>Error reason                : </translation>
    </message>
    <message>
        <source>Причина ошибки             : </source>
        <translation>Error reason              : </translation>
    </message>
</context>
<context>
    <name>NotifyThread</name>
    <message>
        <source>Неизвестная ошибка в рабочем потоке</source>
        <translation>Unknown error in the worker thread</translation>
    </message>
</context>
<context>
    <name>PaperTape</name>
    <message>
        <source>КЛ </source>
        <translation>JR </translation>
    </message>
    <message>
        <source>ПД </source>
        <translation>SL </translation>
    </message>
    <message>
        <source>&lt;подача %1&gt;</source>
        <translation>&lt;feed %1&gt;</translation>
    </message>
    <message>
        <source>&lt;неполная отрезка&gt;</source>
        <translation>&lt;partial cut&gt;</translation>
    </message>
    <message>
        <source>&lt;отрезка&gt;</source>
        <translation>&lt;cut&gt;</translation>
    </message>
    <message>
        <source>&lt;графика: %1&gt;</source>
        <translation>&lt;graphics: %1&gt;</translation>
    </message>
    <message>
        <source>&lt;штрих-код: %1&gt;</source>
        <translation>&lt;barcode: %1&gt;</translation>
    </message>
</context>
<context>
    <name>PrintPageWidgets</name>
    <message>
        <source>Текст файла &quot;%1&quot; длиннее %2 символов: загружены первые %2.</source>
        <translation>The text of the file &quot;%1&quot; is longer than %2 characters: the first %2 were loaded.</translation>
    </message>
</context>
<context>
    <name>PrintPages</name>
    <message>
        <source>Текстовые файлы (*.txt);;Все файлы (*.*)</source>
        <translation>Text files (*.txt);;All files (*.*)</translation>
    </message>
</context>
<context>
    <name>PrinterTypes</name>
    <message>
        <source>Неизвестный тип документа</source>
        <translation>Unknown document type</translation>
    </message>
    <message>
        <source>Нет открытого документа</source>
        <translation>No open document</translation>
    </message>
    <message>
        <source>Отчет о регистрации</source>
        <translation>Registration report</translation>
    </message>
    <message>
        <source>Отчет об открытии смены</source>
        <translation>Shift opening report</translation>
    </message>
    <message>
        <source>Кассовый чек</source>
        <translation>Cash receipt</translation>
    </message>
    <message>
        <source>Бланк строгой отчетности</source>
        <translation>Strict reporting form</translation>
    </message>
    <message>
        <source>Отчет о закрытии смены</source>
        <translation>Shift closing report</translation>
    </message>
    <message>
        <source>Отчет о закрытии фискального накопителя</source>
        <translation>Fiscal storage closing report</translation>
    </message>
    <message>
        <source>Подтверждение оператора</source>
        <translation>Operator confirmation</translation>
    </message>
    <message>
        <source>Отчет об изменении параметров регистрации</source>
        <translation>Registration parameters change report</translation>
    </message>
    <message>
        <source>Отчет о текущем состоянии расчетов</source>
        <translation>Settlement status report</translation>
    </message>
    <message>
        <source>Кассовый чек коррекции</source>
        <translation>Correction cash receipt</translation>
    </message>
    <message>
        <source>Отчет об изменении параметров регистрации в связи с заменой ФН</source>
        <translation>Registration parameters change report due to FN replacement</translation>
    </message>
    <message>
        <source>Бланк строгой отчетности коррекции</source>
        <translation>Correction strict reporting form</translation>
    </message>
</context>
<context>
    <name>ReceiptDBFields</name>
    <message>
        <source>ЗН ФН*:</source>
        <translation>FN serial No.*:</translation>
    </message>
    <message>
        <source>Путь к файлам БД*:</source>
        <translation>Database files path*:</translation>
    </message>
    <message>
        <source>*Поле можно оставить пустым: заводской номер ФН тогда читается из подключенной ККТ, а путь к файлам БД берется из настройки драйвера &quot;Доп. параметры - БД чеков&quot;.</source>
        <translation>*The field may be left empty: the FN serial number is then read from the connected register, and the database files path is taken from the driver setting &quot;Extra parameters - Receipt database&quot;.</translation>
    </message>
</context>
<context>
    <name>ReceiptDBListing</name>
    <message>
        <source>ПРИХОД</source>
        <translation>SALE</translation>
    </message>
    <message>
        <source>РАСХОД</source>
        <translation>PURCHASE</translation>
    </message>
    <message>
        <source>ВОЗВРАТ ПРИХОДА</source>
        <translation>SALE RETURN</translation>
    </message>
    <message>
        <source>ВОЗВРАТ РАСХОДА</source>
        <translation>PURCHASE RETURN</translation>
    </message>
    <message>
        <source>СМЕНА %1/ФД %2</source>
        <translation>SHIFT %1/FD %2</translation>
    </message>
    <message>
        <source>  КАССОВЫЙ ЧЕК/</source>
        <translation>  CASH RECEIPT/</translation>
    </message>
    <message>
        <source>ИТОГ =%1</source>
        <translation>TOTAL =%1</translation>
    </message>
</context>
<context>
    <name>ReceiptFields</name>
    <message>
        <source>Индекс списка вне границ (-1)</source>
        <translation>List index out of bounds (-1)</translation>
    </message>
</context>
<context>
    <name>Registers</name>
    <message>
        <source>приходов</source>
        <translation>sales</translation>
    </message>
    <message>
        <source>расходов</source>
        <translation>purchases</translation>
    </message>
    <message>
        <source>возвратов прихода</source>
        <translation>sale returns</translation>
    </message>
    <message>
        <source>возвратов расхода</source>
        <translation>purchase returns</translation>
    </message>
    <message>
        <source>Расширенный регистр %1</source>
        <translation>Extended register %1</translation>
    </message>
    <message>
        <source>Накопление %1 в %2 отдел за смену</source>
        <translation>Accumulation of %1 in department %2 per shift</translation>
    </message>
    <message>
        <source>Накопление скидок с %1 за смену</source>
        <translation>Accumulation of discounts on %1 per shift</translation>
    </message>
    <message>
        <source>Накопление надбавок на %1 за смену</source>
        <translation>Accumulation of surcharges on %1 per shift</translation>
    </message>
    <message>
        <source>Накопление оплат типом %1 в приходах за смену</source>
        <translation>Accumulation of payments of type %1 in sales per shift</translation>
    </message>
    <message>
        <source>Итог %1 за смену</source>
        <translation>Total of %1 per shift</translation>
    </message>
    <message>
        <source>Необнуляемый итог %1</source>
        <translation>Non-resettable total of %1</translation>
    </message>
    <message>
        <source>Накопление внесений за смену</source>
        <translation>Accumulation of cash-ins per shift</translation>
    </message>
    <message>
        <source>Накопление выплат за смену</source>
        <translation>Accumulation of cash-outs per shift</translation>
    </message>
    <message>
        <source>Наличность в кассе</source>
        <translation>Cash in drawer</translation>
    </message>
    <message>
        <source>Количество чеков %1 за смену</source>
        <translation>Number of %1 receipts per shift</translation>
    </message>
    <message>
        <source>Количество внесений за смену</source>
        <translation>Number of cash-ins per shift</translation>
    </message>
    <message>
        <source>Количество выплат за смену</source>
        <translation>Number of cash-outs per shift</translation>
    </message>
    <message>
        <source>Количество аннулированных чеков за смену</source>
        <translation>Number of cancelled receipts per shift</translation>
    </message>
    <message>
        <source>Количество отчетов о закрытии смены</source>
        <translation>Number of shift closing reports</translation>
    </message>
    <message>
        <source>приходах</source>
        <translation>sales</translation>
    </message>
    <message>
        <source>расходах</source>
        <translation>purchases</translation>
    </message>
    <message>
        <source>возвратах прихода</source>
        <translation>sale returns</translation>
    </message>
    <message>
        <source>возвратах расхода</source>
        <translation>purchase returns</translation>
    </message>
    <message>
        <source>прихода</source>
        <translation>sale</translation>
    </message>
    <message>
        <source>возврата прихода</source>
        <translation>sale return</translation>
    </message>
    <message>
        <source>расхода</source>
        <translation>purchase</translation>
    </message>
    <message>
        <source>возврата расхода</source>
        <translation>purchase return</translation>
    </message>
    <message>
        <source>Накопление оплат типом %2 в %1 за смену</source>
        <translation>Accumulation of payments of type %2 in %1 per shift</translation>
    </message>
    <message>
        <source>Накопление сдачи в %1 за смену</source>
        <translation>Accumulation of change in %1 per shift</translation>
    </message>
    <message>
        <source>Накопление коррекций %1 за смену</source>
        <translation>Accumulation of %1 corrections per shift</translation>
    </message>
    <message>
        <source>Необнуляемый итог коррекций %1</source>
        <translation>Non-resettable total of %1 corrections</translation>
    </message>
    <message>
        <source>Необнуляемое накопление оплат типом %2 в %1</source>
        <translation>Non-resettable accumulation of payments of type %2 in %1</translation>
    </message>
    <message>
        <source>Количество чеков коррекции %1 за смену</source>
        <translation>Number of %1 correction receipts per shift</translation>
    </message>
    <message>
        <source>Количество чеков %1 со скидкой за смену</source>
        <translation>Number of %1 receipts with a discount per shift</translation>
    </message>
    <message>
        <source>Количество чеков %1 с надбавкой за смену</source>
        <translation>Number of %1 receipts with a surcharge per shift</translation>
    </message>
    <message>
        <source>Количество чеков всего</source>
        <translation>Number of receipts in all</translation>
    </message>
    <message>
        <source>Количество внесений всего</source>
        <translation>Number of cash-ins in all</translation>
    </message>
    <message>
        <source>Количество выплат всего</source>
        <translation>Number of cash-outs in all</translation>
    </message>
    <message>
        <source>Резерв</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>%1, младшие 16 бит</source>
        <translation>%1, low 16 bits</translation>
    </message>
    <message>
        <source>%1, старшие 16 бит</source>
        <translation>%1, high 16 bits</translation>
    </message>
    <message>
        <source>денежный регистр %1 «%2»</source>
        <translation>cash register %1 “%2”</translation>
    </message>
    <message>
        <source>операционный регистр %1 «%2»</source>
        <translation>operation register %1 “%2”</translation>
    </message>
    <message>
        <source>номер регистра</source>
        <translation>register number</translation>
    </message>
    <message>
        <source>%1: %2 = %3, предел %4.</source>
        <translation>%1: %2 = %3, limit %4.</translation>
    </message>
    <message>
        <source>Закрытие смены обнуляет сменные регистры.</source>
        <translation>Closing the shift clears the shift registers.</translation>
    </message>
</context>
<context>
    <name>RegistrationReasonCodes</name>
    <message>
        <source>Замена фискального накопителя</source>
        <translation>Replacement of the fiscal storage</translation>
    </message>
    <message>
        <source>Замена оператора фискальных данных</source>
        <translation>Replacement of the fiscal data operator</translation>
    </message>
    <message>
        <source>Изменение наименования пользователя контрольно-кассовой техники</source>
        <translation>Change of the cash register user name</translation>
    </message>
    <message>
        <source>Изменение адреса и (или) места установки (применения) контрольно-кассовой техники</source>
        <translation>Change of the cash register address and (or) place of installation (use)</translation>
    </message>
    <message>
        <source>Перевод ККТ из автономного режима в режим передачи данных</source>
        <translation>Switching the cash register from offline mode to data transfer mode</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима передачи данных в автономный режим</source>
        <translation>Switching the cash register from data transfer mode to offline mode</translation>
    </message>
    <message>
        <source>Изменение версии модели ККТ</source>
        <translation>Change of the cash register model version</translation>
    </message>
    <message>
        <source>Изменение перечня систем налогообложения, применяемых при осуществлении расчетов</source>
        <translation>Change of the list of tax systems used for settlements</translation>
    </message>
    <message>
        <source>Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ</source>
        <translation>Change of the number of the automatic settlement device in which the cash register is used</translation>
    </message>
    <message>
        <source>Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)</source>
        <translation>Switching the cash register from automatic mode to non-automatic mode (settlements by a cashier)</translation>
    </message>
    <message>
        <source>Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим</source>
        <translation>Switching the cash register from non-automatic mode (settlements by a cashier) to automatic mode</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО</source>
        <translation>Switching the cash register from a mode not allowing SRFs to a mode allowing SRFs</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО</source>
        <translation>Switching the cash register from a mode allowing SRFs to a mode not allowing SRFs</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, позволяющий печатать кассовый чек и БСО</source>
        <translation>Switching the cash register from Internet settlement mode (allowing not to print the cash receipt and SRF) to a mode allowing to print the cash receipt and SRF</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО)</source>
        <translation>Switching the cash register from a mode allowing to print the cash receipt and SRF to Internet settlement mode (allowing not to print the cash receipt and SRF)</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>Switching the cash register from a mode allowing payment agent (subagent) or bank payment agent services to a mode not allowing payment agent (subagent) or bank payment agent services</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>Switching the cash register from a mode not allowing payment agent (subagent) or bank payment agent services to a mode allowing payment agent (subagent) or bank payment agent services</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>Switching the cash register from a mode allowing its use for accepting bets and paying out winnings in gambling to a mode not allowing its use for accepting bets and paying out winnings in gambling</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>Switching the cash register from a mode not allowing its use for accepting bets and paying out winnings in gambling to a mode allowing its use for accepting bets and paying out winnings in gambling</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>Switching the cash register from a mode allowing its use for accepting money for lottery tickets, electronic lottery tickets, lottery bets and paying out winnings in lotteries to a mode not allowing its use for accepting money for lottery tickets, electronic lottery tickets, lottery bets and paying out winnings in lotteries</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>Switching the cash register from a mode not allowing its use for accepting money for lottery tickets, electronic lottery tickets, lottery bets and paying out winnings in lotteries to a mode allowing its use for accepting money for lottery tickets, electronic lottery tickets, lottery bets and paying out winnings in lotteries</translation>
    </message>
    <message>
        <source>Изменение версии ФФД</source>
        <translation>Change of the FFD version</translation>
    </message>
    <message>
        <source>Иные причины</source>
        <translation>Other reasons</translation>
    </message>
    <message>
        <source>Замена ФН</source>
        <translation>FN replacement</translation>
    </message>
    <message>
        <source>Замена ОФД</source>
        <translation>OFD replacement</translation>
    </message>
    <message>
        <source>Изменение реквизитов</source>
        <translation>Change of details</translation>
    </message>
    <message>
        <source>Изменение настроек ККТ</source>
        <translation>Change of cash register settings</translation>
    </message>
    <message>
        <source>Неизвестный код</source>
        <translation>Unknown code</translation>
    </message>
</context>
<context>
    <name>ResultCodes</name>
    <message>
        <source>Документ не найден</source>
        <translation>Document not found</translation>
    </message>
    <message>
        <source>Порт занят</source>
        <translation>Port busy</translation>
    </message>
    <message>
        <source>Нет связи</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>Ошибок нет</source>
        <translation>No errors</translation>
    </message>
    <message>
        <source>Другое состояние ФН</source>
        <translation>Other FN state</translation>
    </message>
    <message>
        <source>Нет запрошенных данных</source>
        <translation>No requested data</translation>
    </message>
    <message>
        <source>Смена открыта – операция невозможна</source>
        <translation>Shift open – operation impossible</translation>
    </message>
    <message>
        <source>Некорректные параметры в команде</source>
        <translation>Invalid parameters in command</translation>
    </message>
    <message>
        <source>Команда не поддерживается в данной реализации ККТ</source>
        <translation>Command not supported by this KKT implementation</translation>
    </message>
    <message>
        <source>Сумма всех типов оплаты меньше итога чека</source>
        <translation>Sum of all payment types less than receipt total</translation>
    </message>
    <message>
        <source>Не хватает наличности в кассе</source>
        <translation>Not enough cash in the drawer</translation>
    </message>
    <message>
        <source>Сумма безналичной оплаты больше итога чека</source>
        <translation>Non-cash payment sum greater than receipt total</translation>
    </message>
    <message>
        <source>Открыт чек – операция невозможна</source>
        <translation>Receipt open – operation impossible</translation>
    </message>
    <message>
        <source>Буфер команд переполнен, повторите команду</source>
        <translation>Command buffer overflow, repeat the command</translation>
    </message>
    <message>
        <source>Смена превысила 24 часа</source>
        <translation>Shift exceeded 24 hours</translation>
    </message>
    <message>
        <source>Неверный пароль</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Идет печать предыдущей команды</source>
        <translation>Printing previous command</translation>
    </message>
    <message>
        <source>Таблица не определена</source>
        <translation>Table not defined</translation>
    </message>
    <message>
        <source>Некорректная операция</source>
        <translation>Invalid operation</translation>
    </message>
    <message>
        <source>Смена закрыта – операция невозможна</source>
        <translation>Shift closed – operation impossible</translation>
    </message>
    <message>
        <source>Команда не поддерживается в данном подрежиме</source>
        <translation>Command not supported in this submode</translation>
    </message>
    <message>
        <source>Команда не поддерживается в данном режиме</source>
        <translation>Command not supported in this mode</translation>
    </message>
    <message>
        <source>Нулевой итог чека</source>
        <translation>Zero receipt total</translation>
    </message>
    <message>
        <source>Неизвестная ошибка %1</source>
        <translation>Unknown error %1</translation>
    </message>
    <message>
        <source>База данных чеков не найдена</source>
        <translation>Receipt database not found</translation>
    </message>
    <message>
        <source>Неверная длина команды</source>
        <translation>Wrong command length</translation>
    </message>
    <message>
        <source>Переполнение накопления</source>
        <translation>Accumulation overflow</translation>
    </message>
    <message>
        <source>Эмулятор ККТ сброшен в заводское состояние, команда не выполнена</source>
        <translation>The emulated register was reset to factory state; the command was not carried out</translation>
    </message>
</context>
<context>
    <name>SbpTypes</name>
    <message>
        <source>строка</source>
        <translation>string</translation>
    </message>
    <message>
        <source>целое число</source>
        <translation>integer</translation>
    </message>
    <message>
        <source>дробное число</source>
        <translation>decimal number</translation>
    </message>
    <message>
        <source>выбор</source>
        <translation>choice</translation>
    </message>
    <message>
        <source>булево</source>
        <translation>Boolean</translation>
    </message>
    <message>
        <source>Неизвестный тип</source>
        <translation>Unknown type</translation>
    </message>
    <message>
        <source>новый</source>
        <translation>new</translation>
    </message>
    <message>
        <source>создан в процессинге</source>
        <translation>created in processing</translation>
    </message>
    <message>
        <source>в процессе выполнения в процессинге</source>
        <translation>being processed</translation>
    </message>
    <message>
        <source>успешно выполнен</source>
        <translation>completed successfully</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>отменен</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>частично возвращен</source>
        <translation>partly refunded</translation>
    </message>
    <message>
        <source>возвращен полностью</source>
        <translation>fully refunded</translation>
    </message>
    <message>
        <source>в процессе возврата</source>
        <translation>being refunded</translation>
    </message>
    <message>
        <source>Неизвестный</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Некорректный формат кассовой ссылки</source>
        <translation>Invalid cash link format</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Параметры Qt (-platform, -style и другие) тоже принимаются.</source>
        <translation>Qt&apos;s own options (-platform, -style and others) are accepted too.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию программы и выйти.</source>
        <translation>Show the program&apos;s version and exit.</translation>
    </message>
    <message>
        <source>Лишний аргумент: &quot;%1&quot;.</source>
        <translation>Unexpected argument: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Тест драйвера кассовой техники.</source>
        <translation>Cash register driver test.</translation>
    </message>
</context>
<context>
    <name>TExPaymentsForm</name>
    <message>
        <source>Доп. типы оплаты</source>
        <translation>Extra payment types</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Сумма 3:</source>
        <translation>Sum 3:</translation>
    </message>
    <message>
        <source>Сумма 4:</source>
        <translation>Sum 4:</translation>
    </message>
    <message>
        <source>Сумма 5:</source>
        <translation>Sum 5:</translation>
    </message>
    <message>
        <source>Сумма 6:</source>
        <translation>Sum 6:</translation>
    </message>
    <message>
        <source>Сумма 7:</source>
        <translation>Sum 7:</translation>
    </message>
    <message>
        <source>Сумма 8:</source>
        <translation>Sum 8:</translation>
    </message>
    <message>
        <source>Сумма 9:</source>
        <translation>Sum 9:</translation>
    </message>
    <message>
        <source>Сумма 10:</source>
        <translation>Sum 10:</translation>
    </message>
    <message>
        <source>Сумма 11:</source>
        <translation>Sum 11:</translation>
    </message>
    <message>
        <source>Сумма 12:</source>
        <translation>Sum 12:</translation>
    </message>
    <message>
        <source>Сумма 13:</source>
        <translation>Sum 13:</translation>
    </message>
    <message>
        <source>Сумма 14:</source>
        <translation>Sum 14:</translation>
    </message>
    <message>
        <source>Сумма 15:</source>
        <translation>Sum 15:</translation>
    </message>
    <message>
        <source>Сумма 16:</source>
        <translation>Sum 16:</translation>
    </message>
</context>
<context>
    <name>TFNNotificationArchive</name>
    <message>
        <source>Кодировка IBM866 недоступна: файл не может быть записан</source>
        <translation>The IBM866 encoding is not available: the file cannot be written</translation>
    </message>
    <message>
        <source>Нет ни одного уведомления</source>
        <translation>There are no notifications</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TNotification</name>
    <message>
        <source>Notification %1: Invalid data, %2 bytes is shorter than the header</source>
        <translation>Notification %1: Invalid data, %2 bytes is shorter than the header</translation>
    </message>
    <message>
        <source>Notification %1: Invalid data, %2 bytes do not fit the record</source>
        <translation>Notification %1: Invalid data, %2 bytes do not fit the record</translation>
    </message>
    <message>
        <source>Notification %1: Invalid CRC</source>
        <translation>Notification %1: Invalid CRC</translation>
    </message>
</context>
<context>
    <name>TPrintModeBoxes</name>
    <message>
        <source>Чековая лента</source>
        <translation>Receipt tape</translation>
    </message>
    <message>
        <source>Контрольная лента</source>
        <translation>Journal tape</translation>
    </message>
    <message>
        <source>ПД</source>
        <translation>Slip</translation>
    </message>
    <message>
        <source>Слип-чек</source>
        <translation>Slip receipt</translation>
    </message>
    <message>
        <source>Отложенная печать</source>
        <translation>Delayed printing</translation>
    </message>
</context>
<context>
    <name>TRegisterListPage</name>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
</context>
<context>
    <name>TTableBitsPage</name>
    <message>
        <source>Прочитать</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Write</translation>
    </message>
</context>
<context>
    <name>TavrixRes</name>
    <message>
        <source>Внимание</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Для измения языка необходимо перезапустить приложение</source>
        <translation>Restart the application to change the language</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не является допустимым целым числом</source>
        <translation>&quot;%1&quot; is not a valid integer value</translation>
    </message>
    <message>
        <source>Некорректное значение в поле &quot;Password&quot;</source>
        <translation>Invalid value in the field &quot;Password&quot;</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ФН сервис</source>
        <translation>FN service</translation>
    </message>
    <message>
        <source>ФН чеки (ФФД 1.05-1.2)</source>
        <translation>FN receipts (FFD 1.05-1.2)</translation>
    </message>
    <message>
        <source>Чеки (ФФД 1.0)</source>
        <translation>Receipts (FFD 1.0)</translation>
    </message>
    <message>
        <source>Отчеты</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Печать текста</source>
        <translation>Text printing</translation>
    </message>
    <message>
        <source>Печать графики</source>
        <translation>Graphics printing</translation>
    </message>
    <message>
        <source>Параметры устройства</source>
        <translation>Device parameters</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>БД чеков</source>
        <translation>Receipt database</translation>
    </message>
    <message>
        <source>Прочее</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;</source>
        <translation>Cannot write the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Номер ФД</source>
        <translation>FD number</translation>
    </message>
    <message>
        <source>Фискальный признак</source>
        <translation>Fiscal sign</translation>
    </message>
    <message>
        <source>ИНН</source>
        <translation>INN</translation>
    </message>
    <message>
        <source>ИНН ОФД</source>
        <translation>OFD INN</translation>
    </message>
    <message>
        <source>Рег. номер ККТ</source>
        <translation>Cash register reg. number</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Код причины перерегистрации</source>
        <translation>Re-registration reason code</translation>
    </message>
    <message>
        <source>Неизвестное значение</source>
        <translation>Unknown value</translation>
    </message>
    <message>
        <source>Нет данных документа</source>
        <translation>No document data</translation>
    </message>
    <message>
        <source>Получены данные документа</source>
        <translation>Document data received</translation>
    </message>
    <message>
        <source>Смена закрыта</source>
        <translation>Shift closed</translation>
    </message>
    <message>
        <source>Смена открыта</source>
        <translation>Shift open</translation>
    </message>
    <message>
        <source>Отладочная версия</source>
        <translation>Debug version</translation>
    </message>
    <message>
        <source>Серийная версия</source>
        <translation>Production version</translation>
    </message>
    <message>
        <source>ОБНОВЛЕНО КЛЮЧЕЙ: %1, ОШИБОК НЕТ</source>
        <translation>KEYS UPDATED: %1, NO ERRORS</translation>
    </message>
    <message>
        <source>Обновление не требуется</source>
        <translation>No update required</translation>
    </message>
    <message>
        <source>НЕТ СВЯЗИ</source>
        <translation>NO CONNECTION</translation>
    </message>
    <message>
        <source>Обновление ключей проверки не выполнено. Обратитесь в службу технической поддержки</source>
        <translation>Verification key update failed. Contact technical support</translation>
    </message>
    <message>
        <source>Обновление ключей проверки не выполнено.</source>
        <translation>Verification key update failed.</translation>
    </message>
    <message>
        <source>Успешно. 0 ключей обновлено</source>
        <translation>Success. 0 keys updated</translation>
    </message>
    <message>
        <source>Успешно. 1 ключ обновлен</source>
        <translation>Success. 1 key updated</translation>
    </message>
    <message>
        <source>Успешно. 2 ключа обновлено</source>
        <translation>Success. 2 keys updated</translation>
    </message>
    <message>
        <source>Ошибка. См. напечатанное.</source>
        <translation>Error. See the printout.</translation>
    </message>
    <message>
        <source> Либо не поддерживается данной прошивкой,</source>
        <translation> Either not supported by this firmware,</translation>
    </message>
    <message>
        <source> либо ключи уже обновлены</source>
        <translation> or the keys are already updated</translation>
    </message>
    <message>
        <source>Нет связи с сервером ОКП</source>
        <translation>No connection to the OKP server</translation>
    </message>
    <message>
        <source>Неизвестный ответ</source>
        <translation>Unknown response</translation>
    </message>
    <message>
        <source>Результат обновления ключей ОКП: </source>
        <translation>OKP key update result: </translation>
    </message>
    <message>
        <source>Состояние фазы жизни</source>
        <translation>Life phase state</translation>
    </message>
    <message>
        <source>Проведена настройка ФН</source>
        <translation>FN set up</translation>
    </message>
    <message>
        <source>Открыт фискальный режим</source>
        <translation>Fiscal mode opened</translation>
    </message>
    <message>
        <source>Закрыт фискальный режим</source>
        <translation>Fiscal mode closed</translation>
    </message>
    <message>
        <source>Закончена передача фискальных данных в ОФД</source>
        <translation>Fiscal data transfer to OFD finished</translation>
    </message>
    <message>
        <source>Текущий документ</source>
        <translation>Current document</translation>
    </message>
    <message>
        <source>Данные документа</source>
        <translation>Document data</translation>
    </message>
    <message>
        <source>Состояние смены</source>
        <translation>Shift state</translation>
    </message>
    <message>
        <source>Флаги предупреждения</source>
        <translation>Warning flags</translation>
    </message>
    <message>
        <source>Дата и время ФН</source>
        <translation>FN date and time</translation>
    </message>
    <message>
        <source>Номер ФН</source>
        <translation>FN number</translation>
    </message>
    <message>
        <source>Номер последнего ФД</source>
        <translation>Last FD number</translation>
    </message>
    <message>
        <source>Код сист. налогообложения</source>
        <translation>Tax system code</translation>
    </message>
    <message>
        <source>ОСН</source>
        <translation>OSN</translation>
    </message>
    <message>
        <source>УСН доход</source>
        <translation>USN income</translation>
    </message>
    <message>
        <source>УСН доход минус расход</source>
        <translation>USN income minus expense</translation>
    </message>
    <message>
        <source>ЕНВД</source>
        <translation>ENVD</translation>
    </message>
    <message>
        <source>ЕСХН</source>
        <translation>ESHN</translation>
    </message>
    <message>
        <source>Патент</source>
        <translation>Patent</translation>
    </message>
    <message>
        <source>Режим работы</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Шифрование</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>Автономный режим</source>
        <translation>Offline mode</translation>
    </message>
    <message>
        <source>Автоматический режим</source>
        <translation>Automatic mode</translation>
    </message>
    <message>
        <source>Применение в сфере услуг</source>
        <translation>Use in services</translation>
    </message>
    <message>
        <source>Режим БСО</source>
        <translation>SRF mode</translation>
    </message>
    <message>
        <source>Применение в Интернет</source>
        <translation>Use on the Internet</translation>
    </message>
    <message>
        <source>ККТ в общественном питании</source>
        <translation>Cash register in catering</translation>
    </message>
    <message>
        <source>Оптовая торговля с организациями и ИП</source>
        <translation>Wholesale trade with companies and IEs</translation>
    </message>
    <message>
        <source>Код причины изменения сведений о ККТ</source>
        <translation>Cash register details change reason code</translation>
    </message>
    <message>
        <source>Тип фиск. документа</source>
        <translation>Fiscal document type</translation>
    </message>
    <message>
        <source>Получена ли квитанция из ОФД</source>
        <translation>OFD receipt received</translation>
    </message>
    <message>
        <source>Номер смены</source>
        <translation>Shift number</translation>
    </message>
    <message>
        <source>Тип операции</source>
        <translation>Operation type</translation>
    </message>
    <message>
        <source>Сумма операции</source>
        <translation>Operation amount</translation>
    </message>
    <message>
        <source>Кол-во неподтвержд. документов</source>
        <translation>Unconfirmed documents count</translation>
    </message>
    <message>
        <source>Дата 1-го неподтвержд. документа</source>
        <translation>Date of 1st unconfirmed document</translation>
    </message>
    <message>
        <source>ЕГАИС</source>
        <translation>EGAIS</translation>
    </message>
    <message>
        <source>Не используется</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Количество столбцов:</source>
        <translation>Number of columns:</translation>
    </message>
    <message>
        <source>Количество рядов:</source>
        <translation>Number of rows:</translation>
    </message>
    <message>
        <source>Ширина:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Ур. коррекц. ошибок:</source>
        <translation>Error correction level:</translation>
    </message>
    <message>
        <source>Схема кодирования:</source>
        <translation>Encoding scheme:</translation>
    </message>
    <message>
        <source>Поворот:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>Размер точки:</source>
        <translation>Dot size:</translation>
    </message>
    <message>
        <source>Размер символа:</source>
        <translation>Symbol size:</translation>
    </message>
    <message>
        <source>Версия, 0=авто:</source>
        <translation>Version, 0=auto:</translation>
    </message>
    <message>
        <source>Маска, 0=авто:</source>
        <translation>Mask, 0=auto:</translation>
    </message>
    <message>
        <source>Размер точки, 3-8:</source>
        <translation>Dot size, 3-8:</translation>
    </message>
    <message>
        <source>Ур. коррекц. ошибок, 0-3:</source>
        <translation>Error correction level, 0-3:</translation>
    </message>
    <message>
        <source>Файл открыт, длина %1 байт</source>
        <translation>File opened, length %1 bytes</translation>
    </message>
    <message>
        <source>По центру</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Влево</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Количество строк в буфере печати</source>
        <translation>Lines in the print buffer</translation>
    </message>
    <message>
        <source>Количество напечатаных строк</source>
        <translation>Printed lines</translation>
    </message>
    <message>
        <source>Продажа</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Покупка</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Возврат продажи</source>
        <translation>Sale return</translation>
    </message>
    <message>
        <source>Возврат покупки</source>
        <translation>Purchase return</translation>
    </message>
    <message>
        <source>Сторно продажи</source>
        <translation>Sale storno</translation>
    </message>
    <message>
        <source>Сторно покупки</source>
        <translation>Purchase storno</translation>
    </message>
    <message>
        <source>Сторно возврата продажи</source>
        <translation>Sale return storno</translation>
    </message>
    <message>
        <source>Сторно возврата покупки</source>
        <translation>Purchase return storno</translation>
    </message>
    <message>
        <source>Ширина печати в точках</source>
        <translation>Print width in dots</translation>
    </message>
    <message>
        <source>Ширина символа в точках</source>
        <translation>Character width in dots</translation>
    </message>
    <message>
        <source>Высота символа в точках</source>
        <translation>Character height in dots</translation>
    </message>
    <message>
        <source>Количество шрифтов</source>
        <translation>Number of fonts</translation>
    </message>
    <message>
        <source>Символов в строке</source>
        <translation>Characters per line</translation>
    </message>
    <message>
        <source>Номер шрифта</source>
        <translation>Font number</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>(1048) Наименование пользователя</source>
        <translation>(1048) User name</translation>
    </message>
    <message>
        <source>(1009) Адрес расчетов</source>
        <translation>(1009) Settlement address</translation>
    </message>
    <message>
        <source>(1178) Место расчетов</source>
        <translation>(1178) Settlement place</translation>
    </message>
    <message>
        <source>(1117) Эл. почта отправителя</source>
        <translation>(1117) Sender e-mail</translation>
    </message>
    <message>
        <source>(1008) Тел. или адр. покупателя</source>
        <translation>(1008) Customer phone or address</translation>
    </message>
    <message>
        <source>(1212) Признак предмета расчета</source>
        <translation>(1212) Item type</translation>
    </message>
    <message>
        <source>(1060) Не печатать сайт ФНС</source>
        <translation>(1060) Do not print the FTS website</translation>
    </message>
    <message>
        <source> (1102, 1103, 1104, 1105, 1106, 1107) Не печатать налог на весь чек целиком</source>
        <translation> (1102, 1103, 1104, 1105, 1106, 1107) Do not print the tax for the whole receipt</translation>
    </message>
    <message>
        <source> (1199, 1200) Не печатать ставку и сумму НДС за предмет расчета</source>
        <translation> (1199, 1200) Do not print the VAT rate and amount per item</translation>
    </message>
    <message>
        <source>(1227) Не печатать наименование покупателя</source>
        <translation>(1227) Do not print the customer name</translation>
    </message>
    <message>
        <source> (1222, 1223, 1005, 1016, 1026, 1044, 1073, 1074, 1075) Не печатать признак и данные агента по предмету расчета</source>
        <translation> (1222, 1223, 1005, 1016, 1026, 1044, 1073, 1074, 1075) Do not print the item agent flag and agent data</translation>
    </message>
    <message>
        <source> (1224, 1171, 1225, 1226) Не печатать данные и ИНН поставщика</source>
        <translation> (1224, 1171, 1225, 1226) Do not print the supplier data and INN</translation>
    </message>
    <message>
        <source>(1229) Не печатать акциз</source>
        <translation>(1229) Do not print the excise</translation>
    </message>
    <message>
        <source>(1230) Не печатать код страны происхождения</source>
        <translation>(1230) Do not print the country of origin code</translation>
    </message>
    <message>
        <source>(1038, 1042) Печатать номер смены и номер чека в смене</source>
        <translation>(1038, 1042) Print the shift number and the receipt number in the shift</translation>
    </message>
    <message>
        <source> (2106) Не печатать результат проверки КТ</source>
        <translation> (2106) Do not print the marking code check result</translation>
    </message>
    <message>
        <source>(1055) Печатать СНО на 6, 7 и 9 форматах чека</source>
        <translation>(1055) Print the tax system on receipt formats 6, 7 and 9</translation>
    </message>
    <message>
        <source>(1208) (ФФД 1.2) Не печатать меру количества предмета расчета</source>
        <translation>(1208) (FFD 1.2) Do not print the item quantity measure</translation>
    </message>
    <message>
        <source>(1228) (ФФД 1.2) Печатать ИНН покупателя</source>
        <translation>(1228) (FFD 1.2) Print the customer INN</translation>
    </message>
    <message>
        <source>Не формировать тег 1048  &quot;Наименование пользователя&quot;</source>
        <translation>Do not generate tag 1048  &quot;User name&quot;</translation>
    </message>
    <message>
        <source>Не формировать тег 1018 &quot;ИНН пользователя&quot;</source>
        <translation>Do not generate tag 1018 &quot;User INN&quot;</translation>
    </message>
    <message>
        <source>Не формировать тег 1009 &quot;Адрес расчетов&quot;</source>
        <translation>Do not generate tag 1009 &quot;Settlement address&quot;</translation>
    </message>
    <message>
        <source>Не формировать тег 1187 &quot;Место расчетов&quot;</source>
        <translation>Do not generate tag 1187 &quot;Settlement place&quot;</translation>
    </message>
    <message>
        <source>Не формировать тег 1200 &quot;Сумма НДС за предмет расчета&quot;</source>
        <translation>Do not generate tag 1200 &quot;VAT amount per item&quot;</translation>
    </message>
    <message>
        <source>Не формировать автоматически тег 1212 &quot;Признак предмета расчета&quot; (только для ФФД 1.05)</source>
        <translation>Do not generate tag 1212 &quot;Item type&quot; automatically (FFD 1.05 only)</translation>
    </message>
    <message>
        <source>Не формировать тег 1199 &quot;Ставка НДС&quot;</source>
        <translation>Do not generate tag 1199 &quot;VAT rate&quot;</translation>
    </message>
    <message>
        <source>Не формировать тег 1060 &quot;Адрес сайта ФНС&quot;</source>
        <translation>Do not generate tag 1060 &quot;FTS website address&quot;</translation>
    </message>
    <message>
        <source>Формировать тег 1200 &quot;Сумма НДС за предмет расчета&quot;</source>
        <translation>Generate tag 1200 &quot;VAT amount per item&quot;</translation>
    </message>
    <message>
        <source>Не удалось открыть изображение &quot;%1&quot;: %2</source>
        <translation>Could not open the image &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1: Строка для печати(ID:%2)</source>
        <translation>%1: Line to print (ID:%2)</translation>
    </message>
    <message>
        <source>Строка </source>
        <translation>Line </translation>
    </message>
    <message>
        <source>Error %1: %2
<byte value="xd"/>Continue?</source>
        <translation>Error %1: %2
<byte value="xd"/>Continue?</translation>
    </message>
    <message>
        <source>Команда ККТ слишком коротка для строки графики</source>
        <translation>Cash register command too short for a graphics line</translation>
    </message>
    <message>
        <source>Неверная длина линии</source>
        <translation>Invalid line length</translation>
    </message>
    <message>
        <source>Сумма 1</source>
        <translation>Sum 1</translation>
    </message>
    <message>
        <source>Сумма 2</source>
        <translation>Sum 2</translation>
    </message>
    <message>
        <source>Сумма 3</source>
        <translation>Sum 3</translation>
    </message>
    <message>
        <source>Сумма 4</source>
        <translation>Sum 4</translation>
    </message>
    <message>
        <source>Скидка на чек</source>
        <translation>Receipt discount</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Коррекция</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Коррекция надбавки</source>
        <translation>Surcharge correction</translation>
    </message>
    <message>
        <source>Коррекция скидки</source>
        <translation>Discount correction</translation>
    </message>
    <message>
        <source>Отменить чек</source>
        <translation>Cancel receipt</translation>
    </message>
    <message>
        <source>Сторно</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Сторно надбавки</source>
        <translation>Surcharge storno</translation>
    </message>
    <message>
        <source>Сторно скидки</source>
        <translation>Discount storno</translation>
    </message>
    <message>
        <source>Аннулировать</source>
        <translation>Void</translation>
    </message>
    <message>
        <source>Кол-во неподтвержденных документов</source>
        <translation>Unconfirmed documents count</translation>
    </message>
    <message>
        <source>Дата первого неподтвержденного документа</source>
        <translation>Date of the first unconfirmed document</translation>
    </message>
    <message>
        <source>Регистр продаж по данному товару в чеке</source>
        <translation>Sales register for this item in the receipt</translation>
    </message>
    <message>
        <source>Регистр покупок по данному товару в чеке</source>
        <translation>Purchases register for this item in the receipt</translation>
    </message>
    <message>
        <source>Регистр возврата продаж по данному товару в чеке</source>
        <translation>Sale returns register for this item in the receipt</translation>
    </message>
    <message>
        <source>Регистр возврата покупок по данному товару в чеке</source>
        <translation>Purchase returns register for this item in the receipt</translation>
    </message>
    <message>
        <source>Регистр продаж по данному товару за смену</source>
        <translation>Sales register for this item per shift</translation>
    </message>
    <message>
        <source>Регистр покупок по данному товару за смену</source>
        <translation>Purchases register for this item per shift</translation>
    </message>
    <message>
        <source>Регистр возврата продаж по данному товару за смену</source>
        <translation>Sale returns register for this item per shift</translation>
    </message>
    <message>
        <source>Регистр возврата покупок по данному товару за смену</source>
        <translation>Purchase returns register for this item per shift</translation>
    </message>
    <message>
        <source>Запрос денежных регистров по коду товара</source>
        <translation>Cash registers query by item code</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>line</translation>
    </message>
    <message>
        <source>Чек</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Увеличенная точность количества</source>
        <translation>Increased quantity precision</translation>
    </message>
    <message>
        <source>Бумага на выходе из накопителя</source>
        <translation>Paper at the stacker output</translation>
    </message>
    <message>
        <source>Бумага на входе в накопитель</source>
        <translation>Paper at the stacker input</translation>
    </message>
    <message>
        <source>ЭКЛЗ почти заполнена</source>
        <translation>EKLZ almost full</translation>
    </message>
    <message>
        <source>Денежный ящик открыт</source>
        <translation>Cash drawer open</translation>
    </message>
    <message>
        <source>Крышка корпуса поднята</source>
        <translation>Case cover raised</translation>
    </message>
    <message>
        <source>Рычаг термоголовки чека опущен</source>
        <translation>Receipt thermal head lever lowered</translation>
    </message>
    <message>
        <source>Рычаг термоголовки журнала опущен</source>
        <translation>Journal thermal head lever lowered</translation>
    </message>
    <message>
        <source>Оптический датчик чека</source>
        <translation>Receipt optical sensor</translation>
    </message>
    <message>
        <source>Оптический датчик журнала</source>
        <translation>Journal optical sensor</translation>
    </message>
    <message>
        <source>ЭКЛЗ есть</source>
        <translation>EKLZ present</translation>
    </message>
    <message>
        <source>2 знака после запятой в цене</source>
        <translation>2 decimal places in price</translation>
    </message>
    <message>
        <source>Нижний датчик ПД</source>
        <translation>Slip lower sensor</translation>
    </message>
    <message>
        <source>Верхний датчик ПД</source>
        <translation>Slip upper sensor</translation>
    </message>
    <message>
        <source>Рулон чековой ленты</source>
        <translation>Receipt tape roll</translation>
    </message>
    <message>
        <source>Рулон контрольной ленты</source>
        <translation>Journal tape roll</translation>
    </message>
    <message>
        <source>24 часа в ФП кончились</source>
        <translation>24 hours in FM expired</translation>
    </message>
    <message>
        <source>Смена в ФП открыта</source>
        <translation>Shift in FM open</translation>
    </message>
    <message>
        <source>Последняя запись в ФП повреждена</source>
        <translation>Last FM record corrupted</translation>
    </message>
    <message>
        <source>Батарея ФП заряжена более 80 %</source>
        <translation>FM battery charged above 80 %</translation>
    </message>
    <message>
        <source>Переполнение ФП</source>
        <translation>FM overflow</translation>
    </message>
    <message>
        <source>ФП2 есть</source>
        <translation>FM2 present</translation>
    </message>
    <message>
        <source>ФП1 есть</source>
        <translation>FM1 present</translation>
    </message>
    <message>
        <source>Занят</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>СКЗИ</source>
        <translation>SKZI</translation>
    </message>
    <message>
        <source>Соединение с сервером</source>
        <translation>Connection to the server</translation>
    </message>
    <message>
        <source>Запрет обслуживания по окончанию сертификата СКЗИ</source>
        <translation>Service blocked: SKZI certificate expired</translation>
    </message>
    <message>
        <source>Запрет обслуживания по не переданным суточным (сменным) отчетам (Z-отчетам)</source>
        <translation>Service blocked: daily (shift) reports (Z reports) not sent</translation>
    </message>
    <message>
        <source>Запрет обслуживания по переполнению памяти СКНО</source>
        <translation>Service blocked: SKNO memory overflow</translation>
    </message>
    <message>
        <source>Идентификация прошла успешно</source>
        <translation>Identification successful</translation>
    </message>
    <message>
        <source>Не завершена процедура по переданному документу</source>
        <translation>Procedure for the sent document not completed</translation>
    </message>
    <message>
        <source>Наличие в памяти СКНО не переданных документов</source>
        <translation>SKNO memory holds unsent documents</translation>
    </message>
    <message>
        <source>Превышен максимальный размер электронного кассового документа</source>
        <translation>Maximum electronic cash document size exceeded</translation>
    </message>
    <message>
        <source>СКНО исправно</source>
        <translation>SKNO OK</translation>
    </message>
    <message>
        <source>&lt;Прервано пользователем&gt;</source>
        <translation>&lt;Aborted by the user&gt;</translation>
    </message>
    <message>
        <source>&lt;Прервано в результате ошибки: %1 %2&gt;</source>
        <translation>&lt;Aborted by an error: %1 %2&gt;</translation>
    </message>
    <message>
        <source>Номер чека</source>
        <translation>Receipt number</translation>
    </message>
    <message>
        <source> Режим: </source>
        <translation> Mode: </translation>
    </message>
    <message>
        <source>RS-232</source>
        <translation>RS-232</translation>
    </message>
    <message>
        <source>USB vCOM</source>
        <translation>USB vCOM</translation>
    </message>
    <message>
        <source>TCP сокет (RNDIS, Ethernet, WI-FI, ppp)</source>
        <translation>TCP socket (RNDIS, Ethernet, WI-FI, ppp)</translation>
    </message>
    <message>
        <source>I2C (Основная плата)</source>
        <translation>I2C (main board)</translation>
    </message>
    <message>
        <source>неизвестный тип</source>
        <translation>unknown type</translation>
    </message>
    <message>
        <source>Фиск./активиз. ЭКЛЗ</source>
        <translation>Fisc./EKLZ activations</translation>
    </message>
    <message>
        <source>Сменный итог</source>
        <translation>Shift total</translation>
    </message>
    <message>
        <source>Обновление не производилось, потому что не требуется</source>
        <translation>No update was made because none is needed</translation>
    </message>
    <message>
        <source>Нет связи с сервером АС ОКП</source>
        <translation>No connection to the OKP server</translation>
    </message>
    <message>
        <source>Требуется срочное обновление</source>
        <translation>Urgent update required</translation>
    </message>
    <message>
        <source>Требуется обновление</source>
        <translation>Update required</translation>
    </message>
    <message>
        <source>Флаги</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>кассовой техники</source>
        <translation>for cash registers</translation>
    </message>
    <message>
        <source>Статус СКНО:</source>
        <translation>SKNO status:</translation>
    </message>
    <message>
        <source> Запрос состояния:</source>
        <translation> Status query:</translation>
    </message>
    <message>
        <source>Версия ПО</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Сборка ПО</source>
        <translation>Firmware build</translation>
    </message>
    <message>
        <source>Дата ПО</source>
        <translation>Firmware date</translation>
    </message>
    <message>
        <source>Версия ПО ФП</source>
        <translation>FM firmware version</translation>
    </message>
    <message>
        <source>Сборка ПО ФП</source>
        <translation>FM firmware build</translation>
    </message>
    <message>
        <source>Дата ПО ФП</source>
        <translation>FM firmware date</translation>
    </message>
    <message>
        <source>Подрежим</source>
        <translation>Submode</translation>
    </message>
    <message>
        <source>Статус режима</source>
        <translation>Mode status</translation>
    </message>
    <message>
        <source>Номер ККМ в зале</source>
        <translation>Register number in the hall</translation>
    </message>
    <message>
        <source>Номер документа</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Интерфейс подключения</source>
        <translation>Connection interface</translation>
    </message>
    <message>
        <source>Количество фискализаций</source>
        <translation>Number of fiscalizations</translation>
    </message>
    <message>
        <source>Осталось фискализаций</source>
        <translation>Fiscalizations left</translation>
    </message>
    <message>
        <source>Последняя закрытая смена</source>
        <translation>Last closed shift</translation>
    </message>
    <message>
        <source>Свободных записей в ФП</source>
        <translation>Free records in FM</translation>
    </message>
    <message>
        <source>Заводской номер</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Флаги ФП</source>
        <translation>FM flags</translation>
    </message>
    <message>
        <source>Режим АСПД</source>
        <translation>ASPD mode</translation>
    </message>
    <message>
        <source>Блокировка ККТ по неверному паролю НИ</source>
        <translation>KKT locked by a wrong tax inspector password</translation>
    </message>
    <message>
        <source>Повреждены 3 или более записей</source>
        <translation>3 or more records damaged</translation>
    </message>
    <message>
        <source>Повреждена запись фискализации</source>
        <translation>Fiscalization record damaged</translation>
    </message>
    <message>
        <source>Тип последней записи ФП</source>
        <translation>Type of the last FM record</translation>
    </message>
    <message>
        <source> Краткий запрос состояния:</source>
        <translation> Short status query:</translation>
    </message>
    <message>
        <source>Количество операций в чеке</source>
        <translation>Operations in the receipt</translation>
    </message>
    <message>
        <source>Напряжение батареи, В</source>
        <translation>Battery voltage, V</translation>
    </message>
    <message>
        <source>Напряжение источника, В</source>
        <translation>Supply voltage, V</translation>
    </message>
    <message>
        <source>Предыдущий режим ККТ</source>
        <translation>Previous KKT mode</translation>
    </message>
    <message>
        <source>Температура ТПГ</source>
        <translation>Print head temperature</translation>
    </message>
    <message>
        <source>Код ошибки при обновлении ключей</source>
        <translation>Key update error code</translation>
    </message>
    <message>
        <source>Статус обновления ключей</source>
        <translation>Key update status</translation>
    </message>
    <message>
        <source>Кол-во обновленных ключей</source>
        <translation>Keys updated</translation>
    </message>
    <message>
        <source>Результат последней печати</source>
        <translation>Last print result</translation>
    </message>
    <message>
        <source> Параметры принтера:</source>
        <translation> Printer parameters:</translation>
    </message>
    <message>
        <source> Кодовая страница    : </source>
        <translation> Code page           : </translation>
    </message>
    <message>
        <source> Описание устройства : </source>
        <translation> Device description  : </translation>
    </message>
    <message>
        <source> Версия протокола    : </source>
        <translation> Protocol version    : </translation>
    </message>
    <message>
        <source> Подверсия протокола : </source>
        <translation> Protocol subversion : </translation>
    </message>
    <message>
        <source> Тип устройства      : </source>
        <translation> Device type         : </translation>
    </message>
    <message>
        <source> Подтип устройства   : </source>
        <translation> Device subtype      : </translation>
    </message>
    <message>
        <source> Модель устройства   : </source>
        <translation> Device model        : </translation>
    </message>
    <message>
        <source> Версия драйвера:</source>
        <translation> Driver version:</translation>
    </message>
    <message>
        <source>Версия</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Подверсия</source>
        <translation>Subversion</translation>
    </message>
    <message>
        <source>Релиз</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Сборка</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Полная версия</source>
        <translation>Full version</translation>
    </message>
    <message>
        <source> Параметры Модели:</source>
        <translation> Model parameters:</translation>
    </message>
    <message>
        <source>Описания ошибок</source>
        <translation>Error descriptions</translation>
    </message>
    <message>
        <source> Полное состояние</source>
        <translation> Full status</translation>
    </message>
    <message>
        <source>Доп. Флаги ФП</source>
        <translation>Extra FM flags</translation>
    </message>
    <message>
        <source>Ошибка ФП</source>
        <translation>FM error</translation>
    </message>
    <message>
        <source>Ошибка ЭКЛЗ</source>
        <translation>EKLZ error</translation>
    </message>
    <message>
        <source> ТАБЛИЦЫ:</source>
        <translation> TABLES:</translation>
    </message>
    <message>
        <source> ТАБЛИЦА %1. %2. Рядов:%3 Полей:%4</source>
        <translation> TABLE %1. %2. Rows:%3 Fields:%4</translation>
    </message>
    <message>
        <source> Ряд.Поле. Наименование:Значение</source>
        <translation> Row.Field. Name:Value</translation>
    </message>
    <message>
        <source> ДЕНЕЖНЫЕ РЕГИСТРЫ:</source>
        <translation> CASH REGISTERS:</translation>
    </message>
    <message>
        <source> ОПЕРАЦИОННЫЕ РЕГИСТРЫ:</source>
        <translation> OPERATION REGISTERS:</translation>
    </message>
    <message>
        <source> ДЕНЕЖНЫЕ РЕГИСТРЫ (К):</source>
        <translation> CASH REGISTERS (K):</translation>
    </message>
    <message>
        <source>Мин. значение</source>
        <translation>Min. value</translation>
    </message>
    <message>
        <source>Макс. значение</source>
        <translation>Max. value</translation>
    </message>
    <message>
        <source>Тип поля: строка</source>
        <translation>Field type: string</translation>
    </message>
    <message>
        <source>Тип поля: число</source>
        <translation>Field type: number</translation>
    </message>
    <message>
        <source>Название таблицы</source>
        <translation>Table name</translation>
    </message>
    <message>
        <source>Количество рядов: </source>
        <translation>Number of rows: </translation>
    </message>
    <message>
        <source>Количество полей</source>
        <translation>Number of fields</translation>
    </message>
    <message>
        <source>Название поля</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Размер поля</source>
        <translation>Field size</translation>
    </message>
    <message>
        <source>Структура поля</source>
        <translation>Field structure</translation>
    </message>
    <message>
        <source>0x00, ФН поддерживает ОСУ, режим ОСУ не активен</source>
        <translation>0x00, FN supports OSU, OSU mode inactive</translation>
    </message>
    <message>
        <source>0x01, ФН поддерживает ОСУ и ОСУ активна</source>
        <translation>0x01, FN supports OSU and OSU is active</translation>
    </message>
    <message>
        <source>0xFF, ФН не поддерживает ОСУ</source>
        <translation>0xFF, FN does not support OSU</translation>
    </message>
    <message>
        <source>, Неизвестное значение</source>
        <translation>, Unknown value</translation>
    </message>
    <message>
        <source>Ошибка: </source>
        <translation>Error: </translation>
    </message>
</context>
<context>
    <name>TaxPasswordConfirmation</name>
    <message>
        <source>Будет введен пароль налогового инспектора (%1)</source>
        <translation>The tax inspector password (%1) will be entered</translation>
    </message>
    <message>
        <source>В случае ошибки принтер будет заблокирован до ввода правильного пароля.</source>
        <translation>If it is wrong, the printer will be locked until the right password is entered.</translation>
    </message>
    <message>
        <source>Продолжить?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Warning!</translation>
    </message>
</context>
<context>
    <name>TestReceipt</name>
    <message>
        <source>Значение &quot;Перебирать до&quot; должно быть не меньше 1</source>
        <translation>The &quot;Iterate up to&quot; value must be at least 1</translation>
    </message>
    <message>
        <source>18. Курортный сбор</source>
        <translation>18. Resort fee</translation>
    </message>
</context>
<context>
    <name>Tfm2DBarcode</name>
    <message>
        <source>2D штрихкод</source>
        <translation>2D barcode</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Тип штрихкода:</source>
        <translation>Barcode type:</translation>
    </message>
    <message>
        <source>Длина данных:</source>
        <translation>Data length:</translation>
    </message>
    <message>
        <source>Начальный блок:</source>
        <translation>Start block:</translation>
    </message>
    <message>
        <source>Выравнивание:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>по центру</source>
        <translation>center</translation>
    </message>
    <message>
        <source>влево</source>
        <translation>left</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Выполнять отрезку</source>
        <translation>Cut paper</translation>
    </message>
    <message>
        <source>Отложенная печать</source>
        <translation>Delayed printing</translation>
    </message>
    <message>
        <source>Печать штрихкода из файла</source>
        <translation>Print barcode from file</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Файл не открыт</source>
        <translation>File not opened</translation>
    </message>
    <message>
        <source>Загрузить данные</source>
        <translation>Load data</translation>
    </message>
    <message>
        <source>Распечатать ШК</source>
        <translation>Print barcode</translation>
    </message>
    <message>
        <source>Печать штрихкода из строки</source>
        <translation>Print barcode from string</translation>
    </message>
    <message>
        <source>Штрихкод:</source>
        <translation>Barcode:</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Драйвер кассовой техники</source>
        <translation>Cash register driver</translation>
    </message>
    <message>
        <source>Версия драйвера:</source>
        <translation>Driver version:</translation>
    </message>
    <message>
        <source>Версия теста драйвера:</source>
        <translation>Driver test version:</translation>
    </message>
    <message>
        <source>Web-сайт: </source>
        <translation>Web site: </translation>
    </message>
</context>
<context>
    <name>TfmAuthKey</name>
    <message>
        <source>Авторизация</source>
        <translation>Authorization</translation>
    </message>
    <message>
        <source>Записать ключ авторизации</source>
        <translation>Write authorization key</translation>
    </message>
    <message>
        <source>Перезаписать ключ авторизации</source>
        <translation>Overwrite authorization key</translation>
    </message>
    <message>
        <source>Сбросить ключ авторизации</source>
        <translation>Reset authorization key</translation>
    </message>
    <message>
        <source>Ключ авторизации (HEX, 16 байт):</source>
        <translation>Authorization key (HEX, 16 bytes):</translation>
    </message>
</context>
<context>
    <name>TfmCashControl</name>
    <message>
        <source>Протокол:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Открыть порт</source>
        <translation>Open port</translation>
    </message>
    <message>
        <source>Закрыть порт</source>
        <translation>Close port</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отображать данные</source>
        <translation>Show data</translation>
    </message>
    <message>
        <source>Кодировка CP866</source>
        <translation>CP866 encoding</translation>
    </message>
    <message>
        <source>Количество пакетов: </source>
        <translation>Packet count: </translation>
    </message>
    <message>
        <source>Неверный номер порта: &quot;%1&quot;</source>
        <translation>Invalid port number: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Текстовый файл (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
</context>
<context>
    <name>TfmCashDrawer</name>
    <message>
        <source>Денежный ящик</source>
        <translation>Cash drawer</translation>
    </message>
    <message>
        <source>Номер денежного ящика:</source>
        <translation>Cash drawer number:</translation>
    </message>
    <message>
        <source>Открыть денежный ящик</source>
        <translation>Open cash drawer</translation>
    </message>
</context>
<context>
    <name>TfmCashTotalizer</name>
    <message>
        <source>Денежные регистры</source>
        <translation>Money registers</translation>
    </message>
    <message>
        <source>Прочитать денежные регистры</source>
        <translation>Read money registers</translation>
    </message>
    <message>
        <source>Прочитать расширенные регистры (К)</source>
        <translation>Read extended registers (K)</translation>
    </message>
    <message>
        <source>Синхронизировать регистры с счетчиками ФН</source>
        <translation>Synchronize registers with FN counters</translation>
    </message>
</context>
<context>
    <name>TfmCommand</name>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Команда, HEX:</source>
        <translation>Command, HEX:</translation>
    </message>
    <message>
        <source>Ответ, HEX:</source>
        <translation>Answer, HEX:</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Список неподдерживаемых команд</source>
        <translation>List unsupported commands</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Результат пинга:</source>
        <translation>Ping result:</translation>
    </message>
    <message>
        <source>Время пинга, мс:</source>
        <translation>Ping time, ms:</translation>
    </message>
    <message>
        <source>Пинг</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Неподдерживаемые команды</source>
        <translation>Unsupported commands</translation>
    </message>
</context>
<context>
    <name>TfmConnection</name>
    <message>
        <source>Связь</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Интерфейс:</source>
        <translation>Interface:</translation>
    </message>
    <message>
        <source>RS-232</source>
        <translation>RS-232</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>TCP socket</source>
        <translation>TCP socket</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>Таймаут:</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>TCP порт (код):</source>
        <translation>TCP port (code):</translation>
    </message>
    <message>
        <source>TCP порт:</source>
        <translation>TCP port:</translation>
    </message>
    <message>
        <source>Устройство подключено</source>
        <translation>Device connected</translation>
    </message>
    <message>
        <source>Таймаут ожидания:</source>
        <translation>Wait timeout:</translation>
    </message>
    <message>
        <source>Установить связь</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Разорвать связь</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Получить параметры</source>
        <translation>Get parameters</translation>
    </message>
    <message>
        <source>Установить параметры</source>
        <translation>Set parameters</translation>
    </message>
    <message>
        <source>Ожидать подключения</source>
        <translation>Wait for connection</translation>
    </message>
    <message>
        <source>Ожидать завершения печати</source>
        <translation>Wait for printing to end</translation>
    </message>
    <message>
        <source>Ожидать закрытия чека</source>
        <translation>Wait for receipt to close</translation>
    </message>
</context>
<context>
    <name>TfmConnectionTest</name>
    <message>
        <source>Проверка связи</source>
        <translation>Connection check</translation>
    </message>
    <message>
        <source>Количество повторов:</source>
        <translation>Repetitions:</translation>
    </message>
    <message>
        <source>Количество ошибок:</source>
        <translation>Errors:</translation>
    </message>
    <message>
        <source>Скорость, команд/c:</source>
        <translation>Speed, commands/s:</translation>
    </message>
    <message>
        <source>Процент ошибок:</source>
        <translation>Error rate, %:</translation>
    </message>
    <message>
        <source>Время теста, секунд:</source>
        <translation>Test time, seconds:</translation>
    </message>
    <message>
        <source>Время команды, мс.:</source>
        <translation>Command time, ms:</translation>
    </message>
    <message>
        <source>Остановка при ошибке</source>
        <translation>Stop on error</translation>
    </message>
    <message>
        <source>Проверять:</source>
        <translation>Check:</translation>
    </message>
    <message>
        <source>Связь с ФН</source>
        <translation>Link to FN</translation>
    </message>
    <message>
        <source>Использовать короткий запрос</source>
        <translation>Use short status request</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Тест соединения</source>
        <translation>Connection test</translation>
    </message>
    <message>
        <source>Тест печатает 100 строк и выдает общее время печати.</source>
        <translation>The test prints 100 lines and shows the total printing time.</translation>
    </message>
    <message>
        <source>Время теста, мс:</source>
        <translation>Test time, ms:</translation>
    </message>
    <message>
        <source>Строка для печати</source>
        <translation>Line for printing</translation>
    </message>
</context>
<context>
    <name>TfmDB</name>
    <message>
        <source>БД чеков</source>
        <translation>Receipt DB</translation>
    </message>
    <message>
        <source>Номер ФД:</source>
        <translation>FD number:</translation>
    </message>
    <message>
        <source>Найти документ</source>
        <translation>Find document</translation>
    </message>
    <message>
        <source>Найти и распечатать документ</source>
        <translation>Find and print document</translation>
    </message>
    <message>
        <source>ФП документа:</source>
        <translation>Document fiscal sign:</translation>
    </message>
    <message>
        <source>Дата и время ФД:</source>
        <translation>FD date and time:</translation>
    </message>
    <message>
        <source>Номер смены:</source>
        <translation>Shift number:</translation>
    </message>
    <message>
        <source>Сумма чека:</source>
        <translation>Receipt total:</translation>
    </message>
    <message>
        <source>Текст документа:</source>
        <translation>Document text:</translation>
    </message>
</context>
<context>
    <name>TfmDBSession</name>
    <message>
        <source>Контрольная лента</source>
        <translation>Control tape</translation>
    </message>
    <message>
        <source>Номер смены:</source>
        <translation>Shift number:</translation>
    </message>
    <message>
        <source>Распечатать контрольную ленту</source>
        <translation>Print control tape</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Суммы чеков за смену</source>
        <translation>Shift receipt totals</translation>
    </message>
    <message>
        <source>Нет найденных документов</source>
        <translation>No documents found</translation>
    </message>
</context>
<context>
    <name>TfmDateTime</name>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Текущая дата</source>
        <translation>Current date</translation>
    </message>
    <message>
        <source>Подтвердить дату</source>
        <translation>Confirm date</translation>
    </message>
    <message>
        <source>Установить дату</source>
        <translation>Set date</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Текущее время</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>Установить время</source>
        <translation>Set time</translation>
    </message>
    <message>
        <source>Текущие дата и время</source>
        <translation>Current date and time</translation>
    </message>
    <message>
        <source>Установить текущие дату и время</source>
        <translation>Set current date and time</translation>
    </message>
</context>
<context>
    <name>TfmDeviceStatus</name>
    <message>
        <source>Запросы</source>
        <translation>Queries</translation>
    </message>
    <message>
        <source>Длинный запрос</source>
        <translation>Long query</translation>
    </message>
    <message>
        <source>Краткий запрос</source>
        <translation>Short query</translation>
    </message>
    <message>
        <source>Параметры устройства</source>
        <translation>Device parameters</translation>
    </message>
    <message>
        <source>Параметры модели</source>
        <translation>Model parameters</translation>
    </message>
    <message>
        <source>Описания ошибок</source>
        <translation>Error descriptions</translation>
    </message>
    <message>
        <source>Версия драйвера</source>
        <translation>Driver version</translation>
    </message>
    <message>
        <source>Сбросить состояние</source>
        <translation>Reset state</translation>
    </message>
    <message>
        <source>Таблицы...</source>
        <translation>Tables...</translation>
    </message>
    <message>
        <source>Заводской номер</source>
        <translation>Serial number</translation>
    </message>
</context>
<context>
    <name>TfmDump</name>
    <message>
        <source>Дамп</source>
        <translation>Dump</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сравнить с эталоном</source>
        <translation>Compare with reference</translation>
    </message>
    <message>
        <source>Все файлы(*.*)</source>
        <translation>All files(*.*)</translation>
    </message>
    <message>
        <source>Выбрать эталонный файл</source>
        <translation>Choose reference file</translation>
    </message>
    <message>
        <source>Прошивка совпадает с эталонной.</source>
        <translation>The firmware matches the reference.</translation>
    </message>
    <message>
        <source>Прошивка не совпадает с эталонной.</source>
        <translation>The firmware does not match the reference.</translation>
    </message>
</context>
<context>
    <name>TfmEmulatorProperties</name>
    <message>
        <source>Локально (COM-порт)</source>
        <translation>Local (COM port)</translation>
    </message>
    <message>
        <source>Через сервер ККТ</source>
        <translation>Via cash register server</translation>
    </message>
    <message>
        <source>TCP сокет</source>
        <translation>TCP socket</translation>
    </message>
    <message>
        <source>Свойства эмулятора ККТ</source>
        <translation>Cash register emulator properties</translation>
    </message>
    <message>
        <source>Подключение</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Пароли</source>
        <translation>Passwords</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Лента</source>
        <translation>Tape</translation>
    </message>
    <message>
        <source>Тип подключения:</source>
        <translation>Connection type:</translation>
    </message>
    <message>
        <source>COM-порт:</source>
        <translation>COM port:</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>Имя компьютера:</source>
        <translation>Computer name:</translation>
    </message>
    <message>
        <source>IP адрес:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>TCP порт:</source>
        <translation>TCP port:</translation>
    </message>
    <message>
        <source>Таймаут, мс:</source>
        <translation>Timeout, ms:</translation>
    </message>
    <message>
        <source>Пароль оператора:</source>
        <translation>Operator password:</translation>
    </message>
    <message>
        <source>Пароль администратора:</source>
        <translation>Administrator password:</translation>
    </message>
    <message>
        <source>Модель:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Сообщать старую версию драйвера (4.13.0.593)</source>
        <translation>Report the old driver version (4.13.0.593)</translation>
    </message>
    <message>
        <source>ОФД: подтвердить документы</source>
        <translation>OFD: confirm documents</translation>
    </message>
    <message>
        <source>ОФД присылает квитанции на самые старые неотправленные документы</source>
        <translation>OFD sends receipts for the oldest unsent documents</translation>
    </message>
    <message>
        <source>Документов:</source>
        <translation>Documents:</translation>
    </message>
    <message>
        <source>ОФД</source>
        <translation>OFD</translation>
    </message>
    <message>
        <source>Получено квитанций: %1</source>
        <translation>Receipts received: %1</translation>
    </message>
    <message>
        <source>Установить новый ФН</source>
        <translation>Fit a new FN</translation>
    </message>
    <message>
        <source>Закрытый ФН снимается, его архив остается в базе эмулятора</source>
        <translation>The closed FN is taken out; its archive stays in the emulator&apos;s database</translation>
    </message>
    <message>
        <source>ФН:</source>
        <translation>FN:</translation>
    </message>
    <message>
        <source>ФН</source>
        <translation>FN</translation>
    </message>
    <message>
        <source>Установлен новый ФН: %1</source>
        <translation>New FN fitted: %1</translation>
    </message>
    <message>
        <source>Новый ФН можно установить только после закрытия архива ФН.</source>
        <translation>A new FN can be fitted only after the FN archive is closed.</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Сбросить в заводское состояние</source>
        <translation>Reset to factory state</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Сбросить ККТ в заводское состояние? Регистрация, смены, документы ФН, счетчики, таблицы и лента будут удалены.</source>
        <translation>Reset the cash register to the factory state? Registration, shifts, FN documents, counters, tables and tape will be deleted.</translation>
    </message>
    <message>
        <source>Поддерживается</source>
        <translation>Supported</translation>
    </message>
    <message>
        <source>ФН не поддерживает ОСУ</source>
        <translation>The FN does not support OSU</translation>
    </message>
    <message>
        <source>Прошивка не знает запроса</source>
        <translation>The firmware does not know the query</translation>
    </message>
    <message>
        <source>Поддержка ОСУ:</source>
        <translation>OSU support:</translation>
    </message>
    <message>
        <source>Модель ККТ не изменена: на ККТ открыт чек или документ. Закройте или отмените его, затем смените модель. Остальные настройки сохранены.</source>
        <translation>The register&apos;s model was not changed: a receipt or document is open on the register. Close or cancel it, then change the model. The other settings were saved.</translation>
    </message>
    <message>
        <source>Сбросить ККТ в заводское состояние? Файл эмулятора повреждён: его копия сохранится рядом, а регистрация, смены, документы ФН, счетчики, таблицы и лента начнутся заново.</source>
        <translation>Reset the register to factory state? The emulator&apos;s file is damaged: a copy of it is kept beside it, and registration, shifts, FN documents, counters, tables and the tape start anew.</translation>
    </message>
    <message>
        <source>Копия повреждённого файла эмулятора сохранена под именем «%1».</source>
        <translation>A copy of the emulator&apos;s damaged file was kept as “%1”.</translation>
    </message>
</context>
<context>
    <name>TfmEmulatorTables</name>
    <message>
        <source>Ряд %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Таблицы</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TfmExtendedService</name>
    <message>
        <source>При возникновении плавающей ошибки <byte value="xd"/>
(48) &quot;ФН не отвечает&quot; на ФН с номерами 996044050x. <byte value="xd"/>
Для ФН 7х опция не нужна - достаточно обновить прошивку.<byte value="xd"/>
Требуется прошивка 15.06.22 <byte value="xd"/>
или новее и подписка на 3 квартал 2022 года</source>
        <translation>On an intermittent error <byte value="xd"/>
(48) &quot;FN does not respond&quot; on FNs numbered 996044050x. <byte value="xd"/>
For FN 7x the option is not needed - a firmware update is enough.<byte value="xd"/>
Requires firmware 15.06.22 <byte value="xd"/>
or newer and a subscription for Q3 2022</translation>
    </message>
    <message>
        <source>Расширенное</source>
        <translation>Extended</translation>
    </message>
    <message>
        <source>0 - Выключено </source>
        <translation>0 - Off </translation>
    </message>
    <message>
        <source>1 - COM порт </source>
        <translation>1 - COM port </translation>
    </message>
    <message>
        <source>2 - По сети </source>
        <translation>2 - Network </translation>
    </message>
    <message>
        <source>3 - На SD</source>
        <translation>3 - To SD</translation>
    </message>
    <message>
        <source>Перейти в режим DFU</source>
        <translation>Enter DFU mode</translation>
    </message>
    <message>
        <source>Отформатировать карту SD</source>
        <translation>Format the SD card</translation>
    </message>
    <message>
        <source>Установить дату последнего ФД</source>
        <translation>Set the last FD date</translation>
    </message>
    <message>
        <source>Требуется прошивка 23.04.21 и новее</source>
        <translation>Requires firmware 23.04.21 or newer</translation>
    </message>
    <message>
        <source>Включить обход бага ФН 996044050x</source>
        <translation>Enable the FN 996044050x bug workaround</translation>
    </message>
    <message>
        <source>Выключить обход бага ФН</source>
        <translation>Disable the FN bug workaround</translation>
    </message>
    <message>
        <source>Включить 100 Мбит</source>
        <translation>Enable 100 Mbit</translation>
    </message>
    <message>
        <source>Требуется прошивка 04.10.22 и новее</source>
        <translation>Requires firmware 04.10.22 or newer</translation>
    </message>
    <message>
        <source>Выключить 100 Мбит</source>
        <translation>Disable 100 Mbit</translation>
    </message>
    <message>
        <source>Включить узкую ленту</source>
        <translation>Enable narrow tape</translation>
    </message>
    <message>
        <source>Включить широкую ленту</source>
        <translation>Enable wide tape</translation>
    </message>
    <message>
        <source>Установить таймаут ФН 2 сек</source>
        <translation>Set FN timeout to 2 s</translation>
    </message>
    <message>
        <source>Для быстрой работы аппарата без ФН</source>
        <translation>For fast operation of a device without FN</translation>
    </message>
    <message>
        <source>Установить таймаут ФН 30 сек</source>
        <translation>Set FN timeout to 30 s</translation>
    </message>
    <message>
        <source>Записать настроойку логирования</source>
        <translation>Write logging setting</translation>
    </message>
    <message>
        <source>Понизить чувств. датчика чековой ленты</source>
        <translation>Lower receipt tape sensor sensitivity</translation>
    </message>
    <message>
        <source>Вернуть значение чувств. датчика чеков. ленты</source>
        <translation>Restore receipt tape sensor sensitivity</translation>
    </message>
    <message>
        <source>Запрос версии прошивки платы</source>
        <translation>Query board firmware version</translation>
    </message>
    <message>
        <source>Только для аппаратов с Устройством Модернизации</source>
        <translation>Only for devices with an Upgrade Unit</translation>
    </message>
    <message>
        <source>Поддержка ФН-ом ОСУ:</source>
        <translation>FN OSU support:</translation>
    </message>
    <message>
        <source>Включить классическую форму печати</source>
        <translation>Enable classic print form</translation>
    </message>
    <message>
        <source>Включить компактную форму печати</source>
        <translation>Enable compact print form</translation>
    </message>
</context>
<context>
    <name>TfmFN</name>
    <message>
        <source>Запрос статуса ФН</source>
        <translation>Query FN status</translation>
    </message>
    <message>
        <source>Запрос номера ФН</source>
        <translation>Query FN number</translation>
    </message>
    <message>
        <source>Запрос срока действ. ФН</source>
        <translation>Query FN validity</translation>
    </message>
    <message>
        <source>Запрос версии ФН</source>
        <translation>Query FN version</translation>
    </message>
    <message>
        <source>Запрос исполнения ФН</source>
        <translation>Query FN variant</translation>
    </message>
    <message>
        <source>Запрос размера док-та в ФН</source>
        <translation>Query document size in FN</translation>
    </message>
    <message>
        <source>Запрос статуса поддержки ОСУ</source>
        <translation>Query OSU support status</translation>
    </message>
    <message>
        <source>Запр. ресурса своб. памяти ФН</source>
        <translation>Query FN free memory</translation>
    </message>
    <message>
        <source>Синхр регистры со счетч. ФН</source>
        <translation>Sync registers with FN counters</translation>
    </message>
    <message>
        <source>Начать откр. смены в ФН</source>
        <translation>Begin FN shift opening</translation>
    </message>
    <message>
        <source>Открыть смену в ФН</source>
        <translation>Open shift in FN</translation>
    </message>
    <message>
        <source>Начать закр. смены в ФН</source>
        <translation>Begin FN shift closing</translation>
    </message>
    <message>
        <source>Закрыть смену в ФН</source>
        <translation>Close shift in FN</translation>
    </message>
    <message>
        <source>Начать отчет о сост. расчетов</source>
        <translation>Begin settlement status report</translation>
    </message>
    <message>
        <source>Сформ. отчет о сост. расчетов</source>
        <translation>Make settlement status report</translation>
    </message>
    <message>
        <source>Сбросить состояние ФН</source>
        <translation>Reset FN state</translation>
    </message>
    <message>
        <source>Отменить документ в ФН</source>
        <translation>Cancel document in FN</translation>
    </message>
    <message>
        <source>Параметры текущей смены</source>
        <translation>Current shift parameters</translation>
    </message>
    <message>
        <source>Начать закр. фиск. режима</source>
        <translation>Begin fiscal mode closing</translation>
    </message>
    <message>
        <source>Закрыть фиск. режим</source>
        <translation>Close fiscal mode</translation>
    </message>
    <message>
        <source>Найти фиск. документ</source>
        <translation>Find fiscal document</translation>
    </message>
    <message>
        <source>Прочитать QR чека</source>
        <translation>Read receipt QR</translation>
    </message>
    <message>
        <source>Обновление ключей ОКП</source>
        <translation>OKP key update</translation>
    </message>
    <message>
        <source>Требуется прошивка 13.02.23 и новее</source>
        <translation>Requires firmware 13.02.23 or newer</translation>
    </message>
    <message>
        <source>Состояние ФН</source>
        <translation>FN status</translation>
    </message>
    <message>
        <source>Код запроса:</source>
        <translation>Request code:</translation>
    </message>
    <message>
        <source>№ документа:</source>
        <translation>Document no.:</translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Номер ФН</source>
        <translation>FN number</translation>
    </message>
    <message>
        <source>Срок действия ФН</source>
        <translation>FN validity</translation>
    </message>
    <message>
        <source>Кол-во оставшихся отчетов о перерегистрации</source>
        <translation>Re-registration reports left</translation>
    </message>
    <message>
        <source>Выполнено отчетов о перерегистрации</source>
        <translation>Re-registration reports made</translation>
    </message>
    <message>
        <source>Версия ПО ФН</source>
        <translation>FN software version</translation>
    </message>
    <message>
        <source>Тип ПО ФН</source>
        <translation>FN software type</translation>
    </message>
    <message>
        <source>Исполнение ФН:</source>
        <translation>FN variant:</translation>
    </message>
    <message>
        <source>Размер текущего документа для ОФД, байт</source>
        <translation>Current document size for OFD, bytes</translation>
    </message>
    <message>
        <source>Размер текущего уведомления о реализации маркированных товаров для ОИСМ, байт</source>
        <translation>Current marked goods sale notification size for OISM, bytes</translation>
    </message>
    <message>
        <source>Статус поддержки ОСУ:</source>
        <translation>OSU support status:</translation>
    </message>
    <message>
        <source>Состояние обновления ключей:</source>
        <translation>Key update state:</translation>
    </message>
    <message>
        <source>Номер ФД</source>
        <translation>FD number</translation>
    </message>
    <message>
        <source>Фискальный признак</source>
        <translation>Fiscal sign</translation>
    </message>
    <message>
        <source>Кол-во неподтвержденных документов</source>
        <translation>Unconfirmed documents count</translation>
    </message>
    <message>
        <source>Дата первого неподтвержденного документа</source>
        <translation>Date of the first unconfirmed document</translation>
    </message>
    <message>
        <source>Номер смены</source>
        <translation>Shift number</translation>
    </message>
    <message>
        <source>Состояние смены</source>
        <translation>Shift state</translation>
    </message>
    <message>
        <source>Номер чека</source>
        <translation>Receipt number</translation>
    </message>
    <message>
        <source>Закрытие фискального режима?</source>
        <translation>Close the fiscal mode?</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите произвести закрытие фискального режима?</source>
        <translation>Are you sure you want to close the fiscal mode?</translation>
    </message>
    <message>
        <source>Данное действие необратимо.</source>
        <translation>This action cannot be undone.</translation>
    </message>
</context>
<context>
    <name>TfmFNAgent</name>
    <message>
        <source>Тел. оператора перевода*:</source>
        <translation>Transfer operator phone*:</translation>
    </message>
    <message>
        <source>Опер. плат. агента:</source>
        <translation>Pay. agent operation:</translation>
    </message>
    <message>
        <source>Тел. плат. агента*:</source>
        <translation>Pay. agent phone*:</translation>
    </message>
    <message>
        <source>Тел. опер. по приему плат.*:</source>
        <translation>Pay. accept. operator phone*:</translation>
    </message>
    <message>
        <source>Наим. операт. перевода:</source>
        <translation>Transfer operator name:</translation>
    </message>
    <message>
        <source>Адр. операт. перевода:</source>
        <translation>Transfer operator address:</translation>
    </message>
    <message>
        <source>ИНН операт. перевода:</source>
        <translation>Transfer operator INN:</translation>
    </message>
    <message>
        <source>Банк. пл. агент</source>
        <translation>Bank pay. agent</translation>
    </message>
    <message>
        <source>Банк. пл. субагент</source>
        <translation>Bank pay. subagent</translation>
    </message>
    <message>
        <source>Пл. агент</source>
        <translation>Pay. agent</translation>
    </message>
    <message>
        <source>Пл. субагент</source>
        <translation>Pay. subagent</translation>
    </message>
    <message>
        <source>Поверенный</source>
        <translation>Attorney</translation>
    </message>
    <message>
        <source>Комиссионер</source>
        <translation>Commission agent</translation>
    </message>
    <message>
        <source>Агент</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Передавать теги в составе позиции</source>
        <translation>Send tags within the item</translation>
    </message>
    <message>
        <source>Передавать теги в составе документа</source>
        <translation>Send tags within the document</translation>
    </message>
    <message>
        <source>Данные агента</source>
        <translation>Agent data</translation>
    </message>
    <message>
        <source>Данные поставщика</source>
        <translation>Supplier data</translation>
    </message>
    <message>
        <source>Тел. поставщика*:</source>
        <translation>Supplier phone*:</translation>
    </message>
    <message>
        <source>Наим. поставщика:</source>
        <translation>Supplier name:</translation>
    </message>
    <message>
        <source>ИНН поставщика:</source>
        <translation>Supplier INN:</translation>
    </message>
    <message>
        <source>Передать признак агента</source>
        <translation>Send agent flag</translation>
    </message>
    <message>
        <source>Передать данные агента</source>
        <translation>Send agent data</translation>
    </message>
    <message>
        <source>Передать данные поставщика</source>
        <translation>Send supplier data</translation>
    </message>
    <message>
        <source>Передать ИНН поставщика</source>
        <translation>Send supplier INN</translation>
    </message>
    <message>
        <source>* Можно указать несколько телефонных номеров, разделив их запятой</source>
        <translation>* Several phone numbers can be given, separated by commas</translation>
    </message>
</context>
<context>
    <name>TfmFNArchive</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Архив ФН</source>
        <translation>FN archive</translation>
    </message>
    <message>
        <source>Выгрузка архива ФН (для ЦРПТ)</source>
        <translation>FN archive export (for CRPT)</translation>
    </message>
    <message>
        <source>Прочитать номер последнего ФД</source>
        <translation>Read last FD number</translation>
    </message>
    <message>
        <source>Включать только чеки с тегом 1162</source>
        <translation>Include only receipts with tag 1162</translation>
    </message>
    <message>
        <source>Прочитать и сохранить архив ФН в файл...</source>
        <translation>Read and save the FN archive to a file...</translation>
    </message>
    <message>
        <source>Номер первого ФД:</source>
        <translation>First FD number:</translation>
    </message>
    <message>
        <source>Номер последнего ФД:</source>
        <translation>Last FD number:</translation>
    </message>
    <message>
        <source>Отчет о реализации маркированного товара (ФФД 1.2)</source>
        <translation>Marked goods sale report (FFD 1.2)</translation>
    </message>
    <message>
        <source>Выгрузить все уведомления</source>
        <translation>Export all notifications</translation>
    </message>
    <message>
        <source>Запросить кол-во уведомлений</source>
        <translation>Query notification count</translation>
    </message>
    <message>
        <source>Выгрузить уведомления в файл...</source>
        <translation>Export notifications to a file...</translation>
    </message>
    <message>
        <source>Номер первого увед.:</source>
        <translation>First notification no.:</translation>
    </message>
    <message>
        <source>Кол-во уведомлений:</source>
        <translation>Notification count:</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Файл успешно сохранен</source>
        <translation>File saved successfully</translation>
    </message>
    <message>
        <source>Отчет о считывании ФД (*.crpt)</source>
        <translation>FD read report (*.crpt)</translation>
    </message>
    <message>
        <source>Отчет о считывании ФД (*.txt)</source>
        <translation>FD read report (*.txt)</translation>
    </message>
    <message>
        <source>Номер последнего документа не может быть меньше номера первого документа</source>
        <translation>The last document number cannot be less than the first document number</translation>
    </message>
    <message>
        <source>Прервано пользователем</source>
        <translation>Interrupted by the user</translation>
    </message>
</context>
<context>
    <name>TfmFNCheckAttributes</name>
    <message>
        <source>21. Паспорт гражданина Российской Федерации</source>
        <translation>21. Passport of a citizen of the Russian Federation</translation>
    </message>
    <message>
        <source>22. Паспорт гражданина Российской Федерации, дипломатический паспорт, служебный паспорт, удостоверяющие личность гражданина Российской Федерации за пределами Российской Федерации</source>
        <translation>22. Passport, diplomatic passport or service passport identifying a citizen of the Russian Federation outside the Russian Federation</translation>
    </message>
    <message>
        <source>26. Временное удостоверение личности гражданина Российской Федерации, выдаваемое на период оформления паспорта гражданина Российской Федерации</source>
        <translation>26. Temporary identity card of a citizen of the Russian Federation issued while the passport is being made</translation>
    </message>
    <message>
        <source>27. Свидетельство о рождении гражданина Российской Федерации (для граждан Российской Федерации в возрасте до 14 лет)</source>
        <translation>27. Birth certificate of a citizen of the Russian Federation (for citizens under 14)</translation>
    </message>
    <message>
        <source>28. Иные документы, признаваемые документами, удостоверяющими личность гражданина Российской Федерации в соответствии с законодательством Российской Федерации</source>
        <translation>28. Other documents recognised by Russian law as identifying a citizen of the Russian Federation</translation>
    </message>
    <message>
        <source>31. Паспорт иностранного гражданина</source>
        <translation>31. Passport of a foreign citizen</translation>
    </message>
    <message>
        <source>32. Иные документы, признаваемые документами, удостоверяющими личность иностранного гражданина в соответствии с законодательством Российской Федерации и международным договором Российской Федерации</source>
        <translation>32. Other documents recognised by Russian law and international treaties as identifying a foreign citizen</translation>
    </message>
    <message>
        <source>33. Документ, выданный иностранным государством и признаваемый в соответствии с международным договором Российской Федерации в качестве документа, удостоверяющего личность лица без гражданства.</source>
        <translation>33. Document issued by a foreign state and recognised by an international treaty as identifying a stateless person.</translation>
    </message>
    <message>
        <source>34. Вид на жительство (для лиц без гражданства)</source>
        <translation>34. Residence permit (for stateless persons)</translation>
    </message>
    <message>
        <source>35. Разрешение на временное проживание (для лиц без гражданства)</source>
        <translation>35. Temporary residence permit (for stateless persons)</translation>
    </message>
    <message>
        <source>36. Свидетельство о рассмотрении ходатайства о признании лица без гражданства беженцем на территории Российской Федерации по существу</source>
        <translation>36. Certificate that an application for refugee status of a stateless person is being considered on its merits</translation>
    </message>
    <message>
        <source>37. Удостоверение беженца</source>
        <translation>37. Refugee certificate</translation>
    </message>
    <message>
        <source>38. Иные документы, признаваемые документами, удостоверяющими личность лиц без гражданства в соответствии с законодательством Российской Федерации и международным договором Российской Федерации</source>
        <translation>38. Other documents recognised by Russian law and international treaties as identifying stateless persons</translation>
    </message>
    <message>
        <source>40. Документ, удостоверяющий личность лица, не имеющего действительного документа, удостоверяющего личность, на период рассмотрения заявления о признании гражданином Российской Федерации или о приеме в гражданство Российской Федерации</source>
        <translation>40. Identity document of a person without a valid identity document while an application for Russian citizenship is being considered</translation>
    </message>
    <message>
        <source>Атрибуты чека</source>
        <translation>Receipt attributes</translation>
    </message>
    <message>
        <source>E-mail или Тел. покупателя:</source>
        <translation>Customer e-mail or phone:</translation>
    </message>
    <message>
        <source>Передать e-mail (тел.) покупателя</source>
        <translation>Send customer e-mail (phone)</translation>
    </message>
    <message>
        <source>E-mail отправителя:</source>
        <translation>Sender e-mail:</translation>
    </message>
    <message>
        <source>Передать e-mail отправителя</source>
        <translation>Send sender e-mail</translation>
    </message>
    <message>
        <source>Наим. доп. реквизита:</source>
        <translation>Additional attribute name:</translation>
    </message>
    <message>
        <source>Значение доп. реквизита:</source>
        <translation>Additional attribute value:</translation>
    </message>
    <message>
        <source>Передать доп. реквизит пользователя</source>
        <translation>Send user additional attribute</translation>
    </message>
    <message>
        <source>Тип коррекции:</source>
        <translation>Correction type:</translation>
    </message>
    <message>
        <source>0. Cамостоятельно </source>
        <translation>0. On own initiative </translation>
    </message>
    <message>
        <source>1. По предписанию</source>
        <translation>1. By order</translation>
    </message>
    <message>
        <source>Номер предписания налог. органа:</source>
        <translation>Tax authority order number:</translation>
    </message>
    <message>
        <source>Дата док-та основания корр.:</source>
        <translation>Correction basis document date:</translation>
    </message>
    <message>
        <source>Передать данные коррекции</source>
        <translation>Send correction data</translation>
    </message>
    <message>
        <source>Вид док-та, удост. личность:</source>
        <translation>Identity document kind:</translation>
    </message>
    <message>
        <source>Покупатель:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>ИНН покупателя:</source>
        <translation>Customer INN:</translation>
    </message>
    <message>
        <source>Д.р.. покупателя:</source>
        <translation>Customer birth date:</translation>
    </message>
    <message>
        <source>Гражданство:</source>
        <translation>Citizenship:</translation>
    </message>
    <message>
        <source>Данные док-та, удост. личность:</source>
        <translation>Identity document data:</translation>
    </message>
    <message>
        <source>Адрес покупателя:</source>
        <translation>Customer address:</translation>
    </message>
    <message>
        <source>Передать сведения о покупателе</source>
        <translation>Send customer data</translation>
    </message>
    <message>
        <source>Ид. операции:</source>
        <translation>Operation ID:</translation>
    </message>
    <message>
        <source>Данные операции:</source>
        <translation>Operation data:</translation>
    </message>
    <message>
        <source>Дата, время операции:</source>
        <translation>Operation date, time:</translation>
    </message>
    <message>
        <source>Передать операционный реквизит</source>
        <translation>Send operational attribute</translation>
    </message>
    <message>
        <source>Ид. ФОИВ:</source>
        <translation>Federal authority ID:</translation>
    </message>
    <message>
        <source>Дата док-та основан.:</source>
        <translation>Basis document date:</translation>
    </message>
    <message>
        <source>№ док-та основания:</source>
        <translation>Basis document No.:</translation>
    </message>
    <message>
        <source>Значение отрасл. рекв:</source>
        <translation>Industry attribute value:</translation>
    </message>
    <message>
        <source>Передать рекв. чека</source>
        <translation>Send receipt attribute</translation>
    </message>
    <message>
        <source>Передать рекв. предмета расчета</source>
        <translation>Send item attribute</translation>
    </message>
    <message>
        <source>Сумма оплаты безнал.:</source>
        <translation>Cashless amount:</translation>
    </message>
    <message>
        <source>Признак способа оплаты безнал.:</source>
        <translation>Cashless payment method sign:</translation>
    </message>
    <message>
        <source>Индентификаторы безнал. оплаты:</source>
        <translation>Cashless payment identifiers:</translation>
    </message>
    <message>
        <source>Доп. сведения о безнал. оплате:</source>
        <translation>Additional cashless payment data:</translation>
    </message>
    <message>
        <source>Передать сведения безнал. оплаты</source>
        <translation>Send cashless payment data</translation>
    </message>
    <message>
        <source>Значение %1 вне диапазона 0..255</source>
        <translation>Value %1 is outside the range 0..255</translation>
    </message>
</context>
<context>
    <name>TfmFNData</name>
    <message>
        <source>Данные</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Документы ФН:</source>
        <translation>FN documents:</translation>
    </message>
    <message>
        <source>Обновить список</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>ФП</source>
        <translation>FS</translation>
    </message>
    <message>
        <source>Данные TLV (HEX):</source>
        <translation>TLV data (HEX):</translation>
    </message>
    <message>
        <source>Сохранить в файл...</source>
        <translation>Save to file...</translation>
    </message>
    <message>
        <source>Передать данные TLV</source>
        <translation>Send TLV data</translation>
    </message>
    <message>
        <source>ПередатьTLV прив. к операции</source>
        <translation>Send TLV bound to operation</translation>
    </message>
    <message>
        <source>№Док.</source>
        <translation>Doc. no.</translation>
    </message>
    <message>
        <source>Запросить фиск. документ в TLV </source>
        <translation>Request fiscal document in TLV </translation>
    </message>
    <message>
        <source>Прочитать весь фиск. док. в TLV</source>
        <translation>Read whole fiscal doc. in TLV</translation>
    </message>
    <message>
        <source>Показ. номера тегов</source>
        <translation>Show tag numbers</translation>
    </message>
    <message>
        <source>Прочитать фиск. документ</source>
        <translation>Read fiscal document</translation>
    </message>
    <message>
        <source>Прочитать и распечатать ФД</source>
        <translation>Read and print FD</translation>
    </message>
    <message>
        <source>Прочитать последний документ</source>
        <translation>Read last document</translation>
    </message>
    <message>
        <source>Распечатать последний документ</source>
        <translation>Print last document</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Чтение </source>
        <translation>Reading </translation>
    </message>
    <message>
        <source>Тип документа</source>
        <translation>Document type</translation>
    </message>
    <message>
        <source>Длина док-та</source>
        <translation>Doc. length</translation>
    </message>
    <message>
        <source>Hex files (*.hex)</source>
        <translation>Hex files (*.hex)</translation>
    </message>
    <message>
        <source>Все файлы (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>TfmFNFiscalization</name>
    <message>
        <source>ОСН</source>
        <translation>OSN</translation>
    </message>
    <message>
        <source>УСН доход</source>
        <translation>USN income</translation>
    </message>
    <message>
        <source>УСН доход минус расход</source>
        <translation>USN income minus expense</translation>
    </message>
    <message>
        <source>ЕСХН</source>
        <translation>ESHN</translation>
    </message>
    <message>
        <source>ПСН</source>
        <translation>PSN</translation>
    </message>
    <message>
        <source>Шифрование</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>Автономный режим</source>
        <translation>Offline mode</translation>
    </message>
    <message>
        <source>Автоматический режим</source>
        <translation>Automatic mode</translation>
    </message>
    <message>
        <source>Применение в сфере услуг</source>
        <translation>Use in services</translation>
    </message>
    <message>
        <source>Режим БСО</source>
        <translation>SRF mode</translation>
    </message>
    <message>
        <source>Применение в Интернет </source>
        <translation>Use on the Internet </translation>
    </message>
    <message>
        <source>ККТ в обществ. питании*</source>
        <translation>Cash register in catering*</translation>
    </message>
    <message>
        <source>Опт. торговля с организациями и ИП*</source>
        <translation>Wholesale to companies and IEs*</translation>
    </message>
    <message>
        <source>Продажа подакцизн. товара</source>
        <translation>Sale of excise goods</translation>
    </message>
    <message>
        <source>Проведение азартных игр</source>
        <translation>Gambling</translation>
    </message>
    <message>
        <source>Проведение лотереи</source>
        <translation>Lottery</translation>
    </message>
    <message>
        <source>Призн. устан. принтера в автомате</source>
        <translation>Printer installed in vending machine</translation>
    </message>
    <message>
        <source>Торговля маркиров. товарами (1.2)</source>
        <translation>Marked goods trading (1.2)</translation>
    </message>
    <message>
        <source>Ломбардная деятельность (1.2)</source>
        <translation>Pawnshop activity (1.2)</translation>
    </message>
    <message>
        <source>Страховая деятельность (1.2)</source>
        <translation>Insurance activity (1.2)</translation>
    </message>
    <message>
        <source>ККТ с торговым автоматом (1.2) *</source>
        <translation>Cash register with vending machine (1.2) *</translation>
    </message>
    <message>
        <source>Начать отчет о регистрации ККТ</source>
        <translation>Begin cash register registration report</translation>
    </message>
    <message>
        <source>Сформировать отчет о регистрации ККТ</source>
        <translation>Make cash register registration report</translation>
    </message>
    <message>
        <source>Сформ. отчет о перерегистрации ККТ</source>
        <translation>Make cash register re-registration report</translation>
    </message>
    <message>
        <source>Запрос итогов фискализации</source>
        <translation>Query fiscalization totals</translation>
    </message>
    <message>
        <source>Номер фискализации:</source>
        <translation>Fiscalization number:</translation>
    </message>
    <message>
        <source>Запрос итогов фискализ. по номеру</source>
        <translation>Query fiscalization totals by number</translation>
    </message>
    <message>
        <source>Запрос документа о регистрации</source>
        <translation>Query registration document</translation>
    </message>
    <message>
        <source>Номер тега:</source>
        <translation>Tag number:</translation>
    </message>
    <message>
        <source>Запрос тега документа о регистрации</source>
        <translation>Query registration document tag</translation>
    </message>
    <message>
        <source>Фискализация ФН</source>
        <translation>FN fiscalization</translation>
    </message>
    <message>
        <source>Отчет о регистрации ККТ</source>
        <translation>Cash register registration report</translation>
    </message>
    <message>
        <source>Отчет об изменении параметров регистрации ККТ в связи с заменой ФН</source>
        <translation>Cash register registration parameters change report due to FN replacement</translation>
    </message>
    <message>
        <source>Отчет об изменении параметров регистрации ККТ без замены ФН</source>
        <translation>Cash register registration parameters change report without FN replacement</translation>
    </message>
    <message>
        <source>ИП (12 цифр)</source>
        <translation>IE (12 digits)</translation>
    </message>
    <message>
        <source>ЮР. лицо (10 цифр)</source>
        <translation>Legal entity (10 digits)</translation>
    </message>
    <message>
        <source>Часовая зона места (адреса) расчетов</source>
        <translation>Time zone of the settlement place (address)</translation>
    </message>
    <message>
        <source>1. Замена ФН</source>
        <translation>1. FN replacement</translation>
    </message>
    <message>
        <source>2. Замена ОФД</source>
        <translation>2. OFD replacement</translation>
    </message>
    <message>
        <source>3. Изменение реквизитов</source>
        <translation>3. Change of details</translation>
    </message>
    <message>
        <source>4. Изменение настроек ККТ</source>
        <translation>4. Change of cash register settings</translation>
    </message>
    <message>
        <source>Требуется ФФД 1.2 и ФН с поддержкой ОСУ</source>
        <translation>Requires FFD 1.2 and an FN with OSU support</translation>
    </message>
    <message>
        <source>Тип отчета:</source>
        <translation>Report type:</translation>
    </message>
    <message>
        <source>ИНН:</source>
        <translation>INN:</translation>
    </message>
    <message>
        <source>Тип ИНН:</source>
        <translation>INN type:</translation>
    </message>
    <message>
        <source>РНМ ККТ:</source>
        <translation>Cash register RNM:</translation>
    </message>
    <message>
        <source>Час. зона расчета:</source>
        <translation>Settlement time zone:</translation>
    </message>
    <message>
        <source>Код налогообложения:</source>
        <translation>Tax code:</translation>
    </message>
    <message>
        <source>Режим работы:</source>
        <translation>Operating mode:</translation>
    </message>
    <message>
        <source>Номер автомата:</source>
        <translation>Vending machine number:</translation>
    </message>
    <message>
        <source>Расш. режим работы:</source>
        <translation>Ext. operating mode:</translation>
    </message>
    <message>
        <source>* Требуется ФФД 1.2 и ФН с поддержкой ОСУ</source>
        <translation>* Requires FFD 1.2 and an FN with OSU support</translation>
    </message>
    <message>
        <source>Код причины перерегистрации:</source>
        <translation>Re-registration reason code:</translation>
    </message>
    <message>
        <source>Коды причин изм. сведений о ККТ (ФФД 1.2):</source>
        <translation>Cash register details change reason codes (FFD 1.2):</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Запрос итогов фискализации ФН</source>
        <translation>Query FN fiscalization totals</translation>
    </message>
    <message>
        <source>Запрос итогов фискализации ФН по номеру</source>
        <translation>Query FN fiscalization totals by number</translation>
    </message>
</context>
<context>
    <name>TfmFNKTN</name>
    <message>
        <source>Нераспознанный код (0)</source>
        <translation>Unrecognised code (0)</translation>
    </message>
    <message>
        <source>Массив информации шк товара. Длина до 30 байт</source>
        <translation>Goods barcode data array. Up to 30 bytes</translation>
    </message>
    <message>
        <source>Код EAN-8, UPC-E (17672)</source>
        <translation>EAN-8, UPC-E code (17672)</translation>
    </message>
    <message>
        <source>Код товара в кодировке EAN-8 в формате ASCII. 8 цифр</source>
        <translation>Goods code in EAN-8 as ASCII. 8 digits</translation>
    </message>
    <message>
        <source>Код EAN-13, UPC-A (17677)</source>
        <translation>EAN-13, UPC-A code (17677)</translation>
    </message>
    <message>
        <source>Код товара в кодировке EAN-13 в формате ASCII. 13 цифр</source>
        <translation>Goods code in EAN-13 as ASCII. 13 digits</translation>
    </message>
    <message>
        <source>Код ITF-14 (18702)</source>
        <translation>ITF-14 code (18702)</translation>
    </message>
    <message>
        <source>Код товара в кодировке ITF-14 в формате ASCII. 14 цифр</source>
        <translation>Goods code in ITF-14 as ASCII. 14 digits</translation>
    </message>
    <message>
        <source>Код GS1 Data Matrix (17485)</source>
        <translation>GS1 Data Matrix code (17485)</translation>
    </message>
    <message>
        <source>Серийный номер (и GTIN)</source>
        <translation>Serial number (and GTIN)</translation>
    </message>
    <message>
        <source>Код мехового изделия (21062)</source>
        <translation>Fur product code (21062)</translation>
    </message>
    <message>
        <source>Код мехового изделия. 20 символов (СС-ЦЦЦЦЦЦ-СССССССССС)</source>
        <translation>Fur product code. 20 characters (LL-DDDDDD-LLLLLLLLLL)</translation>
    </message>
    <message>
        <source>Код EGAIS 2.0 PDF14 (50452)</source>
        <translation>EGAIS 2.0 PDF14 code (50452)</translation>
    </message>
    <message>
        <source>Код EGAIS 2.0 в кодировке ASCII. 23 символа (с 9 по 31 из 68)</source>
        <translation>EGAIS 2.0 code as ASCII. 23 characters (9 to 31 of 68)</translation>
    </message>
    <message>
        <source>Код EGAIS 3.0 Data Matrix (50462)</source>
        <translation>EGAIS 3.0 Data Matrix code (50462)</translation>
    </message>
    <message>
        <source>Код EGAIS 3.0 в кодировке ASCII. Первые 14 символов из 150</source>
        <translation>EGAIS 3.0 code as ASCII. First 14 characters of 150</translation>
    </message>
    <message>
        <source>КТ</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Тип КТ:</source>
        <translation>PC type:</translation>
    </message>
    <message>
        <source>GTIN:</source>
        <translation>GTIN:</translation>
    </message>
    <message>
        <source>Интерпретировать как ASCII</source>
        <translation>Interpret as ASCII</translation>
    </message>
    <message>
        <source>Интерпретировать как HEX</source>
        <translation>Interpret as HEX</translation>
    </message>
    <message>
        <source>Передать КТ</source>
        <translation>Send PC</translation>
    </message>
</context>
<context>
    <name>TfmFNKTN2</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>КТ 2</source>
        <translation>PC 2</translation>
    </message>
    <message>
        <source>Код маркировки:</source>
        <translation>Marking code:</translation>
    </message>
    <message>
        <source>Статус товара:</source>
        <translation>Goods status:</translation>
    </message>
    <message>
        <source>1. Штучный товар, реализован</source>
        <translation>1. Piece goods, sold</translation>
    </message>
    <message>
        <source>2. Мерный товар, в стадии реализации</source>
        <translation>2. Measured goods, being sold</translation>
    </message>
    <message>
        <source>3. Штучный товар, возвращен</source>
        <translation>3. Piece goods, returned</translation>
    </message>
    <message>
        <source>4. Часть товара, возвращена</source>
        <translation>4. Part of goods, returned</translation>
    </message>
    <message>
        <source>5. Штучный товар, в стадии реализации</source>
        <translation>5. Piece goods, being sold</translation>
    </message>
    <message>
        <source>6. Мерный товар, реализован</source>
        <translation>6. Measured goods, sold</translation>
    </message>
    <message>
        <source>Мера количества:</source>
        <translation>Quantity measure:</translation>
    </message>
    <message>
        <source>Количество:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Дробное кол-во (ФФД 1.2):</source>
        <translation>Fractional quantity (FFD 1.2):</translation>
    </message>
    <message>
        <source>Числитель:</source>
        <translation>Numerator:</translation>
    </message>
    <message>
        <source>Знаменатель:</source>
        <translation>Denominator:</translation>
    </message>
    <message>
        <source>Интерпретировать как ASCII</source>
        <translation>Interpret as ASCII</translation>
    </message>
    <message>
        <source>Интерпретировать как HEX</source>
        <translation>Interpret as HEX</translation>
    </message>
    <message>
        <source>Признак ОСУ</source>
        <translation>OSU flag</translation>
    </message>
    <message>
        <source>Выделять КТ из КМ</source>
        <translation>Extract PC from MC</translation>
    </message>
    <message>
        <source>Передать и распознать КТ</source>
        <translation>Send and recognise PC</translation>
    </message>
    <message>
        <source>Проверить код маркировки</source>
        <translation>Check marking code</translation>
    </message>
    <message>
        <source>Принять КМ</source>
        <translation>Accept MC</translation>
    </message>
    <message>
        <source>Отвергнуть КМ</source>
        <translation>Reject MC</translation>
    </message>
    <message>
        <source>Очистить рез-ты проверок КМ</source>
        <translation>Clear MC check results</translation>
    </message>
    <message>
        <source>Запрос статуса по работе с КМ</source>
        <translation>Query MC work status</translation>
    </message>
    <message>
        <source>Получить сост. передачи увед.</source>
        <translation>Get notif. transfer status</translation>
    </message>
    <message>
        <source>Начать чтение уведомлений</source>
        <translation>Begin reading notifications</translation>
    </message>
    <message>
        <source>Прочитать блок уведомления</source>
        <translation>Read notification block</translation>
    </message>
    <message>
        <source>Прочитать уведомление</source>
        <translation>Read notification</translation>
    </message>
    <message>
        <source>Подтвердить выгрузку</source>
        <translation>Confirm upload</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Выгрузка уведомлений на закладке &quot;Архив ФН&quot;</source>
        <translation>Notifications are uploaded on the &quot;FN archive&quot; tab</translation>
    </message>
    <message>
        <source>Распознанный тип КТ: </source>
        <translation>Recognised PC type: </translation>
    </message>
    <message>
        <source>Сохраненный результат проверки КМ: </source>
        <translation>Saved MC check result: </translation>
    </message>
    <message>
        <source>Состояние проверки КМ               : </source>
        <translation>MC check state                      : </translation>
    </message>
    <message>
        <source>Сост. по форм. уведомления          : </source>
        <translation>Notification making state           : </translation>
    </message>
    <message>
        <source>Флаги разрешения команд работы с КМ : </source>
        <translation>MC command permission flags         : </translation>
    </message>
    <message>
        <source>Кол-во сохр. результатов проверки КМ: </source>
        <translation>Saved MC check results count        : </translation>
    </message>
    <message>
        <source>Кол-во КМ, вкл. в уведомление о реализации: </source>
        <translation>MCs included in the sale notification     : </translation>
    </message>
    <message>
        <source>Заполнение области хранения уведомлений   : </source>
        <translation>Notification storage filled               : </translation>
    </message>
    <message>
        <source>Количество уведомлений в очереди: </source>
        <translation>Notifications in the queue: </translation>
    </message>
    <message>
        <source>на все уведомления получена квитанция</source>
        <translation>a receipt has come for every notification</translation>
    </message>
    <message>
        <source>Состояние передачи уведомлений   : </source>
        <translation>Notification transfer state     : </translation>
    </message>
    <message>
        <source>Количество уведомлений в очереди : </source>
        <translation>Notifications in the queue      : </translation>
    </message>
    <message>
        <source>Номер текущего уведомления       : </source>
        <translation>Current notification number     : </translation>
    </message>
    <message>
        <source>Дата и время текущего уведомления: </source>
        <translation>Current notification date, time : </translation>
    </message>
    <message>
        <source>Заполн. обл. хранения уведомлений  : </source>
        <translation>Notification storage filled       : </translation>
    </message>
    <message>
        <source>Количество уведомлений    : </source>
        <translation>Notifications count       : </translation>
    </message>
    <message>
        <source>Номер первого уведомления : </source>
        <translation>First notification number : </translation>
    </message>
    <message>
        <source>Размер первого уведомления: </source>
        <translation>First notification size   : </translation>
    </message>
    <message>
        <source>Номер текущего уведомления   : </source>
        <translation>Current notification number  : </translation>
    </message>
    <message>
        <source>Смещение текущего уведомления: </source>
        <translation>Current notification offset  : </translation>
    </message>
    <message>
        <source>Размер текущего уведомления  : </source>
        <translation>Current notification size    : </translation>
    </message>
    <message>
        <source>Блок данных                  : </source>
        <translation>Data block                   : </translation>
    </message>
    <message>
        <source>Уведомление: </source>
        <translation>Notification: </translation>
    </message>
    <message>
        <source>CRC: </source>
        <translation>CRC: </translation>
    </message>
    <message>
        <source>Данные:</source>
        <translation>Data:</translation>
    </message>
</context>
<context>
    <name>TfmFNOFD</name>
    <message>
        <source>Получить статус инф. обмена</source>
        <translation>Get exchange status</translation>
    </message>
    <message>
        <source>Запрос кол-ва неподтвержденных ФД</source>
        <translation>Query unconfirmed FD count</translation>
    </message>
    <message>
        <source>Получить сост. передачи уведомлений</source>
        <translation>Get notification transfer state</translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Получить квитанцию ОФД по номеру ФД</source>
        <translation>Get OFD receipt by FD number</translation>
    </message>
    <message>
        <source>Получить статус инф. обмена (расш.)</source>
        <translation>Get exchange status (ext.)</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Распечатать подтв. оператора по номеру ФД</source>
        <translation>Print operator confirmation by FD number</translation>
    </message>
    <message>
        <source>ОФД</source>
        <translation>OFD</translation>
    </message>
    <message>
        <source>№ФД:</source>
        <translation>FD no.:</translation>
    </message>
    <message>
        <source>Кол-во неподтвержденных документов</source>
        <translation>Unconfirmed documents count</translation>
    </message>
    <message>
        <source>Квитанция</source>
        <translation>OFD receipt</translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Фискальный признак ОФД</source>
        <translation>OFD fiscal sign</translation>
    </message>
    <message>
        <source>Номер ФД</source>
        <translation>FD number</translation>
    </message>
    <message>
        <source>Транспортное соединение установлено</source>
        <translation>Transport connection established</translation>
    </message>
    <message>
        <source>Есть сообщение для передачи в ОФД</source>
        <translation>Message for OFD pending</translation>
    </message>
    <message>
        <source>Ожидание ответного сообщения от ОФД</source>
        <translation>Waiting for a response message from OFD</translation>
    </message>
    <message>
        <source>Есть команда от ОФД</source>
        <translation>Command from OFD pending</translation>
    </message>
    <message>
        <source>Изменились настройки соединения с ОФД</source>
        <translation>OFD connection settings changed</translation>
    </message>
    <message>
        <source>Ожидание ответа на команду от ОФД</source>
        <translation>Waiting for a response to an OFD command</translation>
    </message>
    <message>
        <source>Статус инф. обмена</source>
        <translation>Info exchange status</translation>
    </message>
    <message>
        <source>Состояние чтения сообщения</source>
        <translation>Message reading state</translation>
    </message>
    <message>
        <source>Количество сообщений для ОФД</source>
        <translation>Messages for the OFD</translation>
    </message>
    <message>
        <source>Номер документа для ОФД первого в очереди</source>
        <translation>Number of the first document queued for the OFD</translation>
    </message>
    <message>
        <source>Дата и время документа для ОФД первого в очереди</source>
        <translation>Date and time of the first document queued for the OFD</translation>
    </message>
    <message>
        <source> Лог обмена с ОФД</source>
        <translation> OFD exchange log</translation>
    </message>
    <message>
        <source> Параметры обмена с ОФД</source>
        <translation> OFD exchange parameters</translation>
    </message>
</context>
<context>
    <name>TfmFNOperation</name>
    <message>
        <source>Операции ФН</source>
        <translation>FN operations</translation>
    </message>
    <message>
        <source>Приход</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Возврат прихода</source>
        <translation>Sale return</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Возврат расхода</source>
        <translation>Purchase return</translation>
    </message>
    <message>
        <source>1. НДС 20%</source>
        <translation>1. VAT 20%</translation>
    </message>
    <message>
        <source>2. НДС 10%</source>
        <translation>2. VAT 10%</translation>
    </message>
    <message>
        <source>3. НДС 0%</source>
        <translation>3. VAT 0%</translation>
    </message>
    <message>
        <source>4. БЕЗ НДС</source>
        <translation>4. NO VAT</translation>
    </message>
    <message>
        <source>5. НДС 20/120</source>
        <translation>5. VAT 20/120</translation>
    </message>
    <message>
        <source>6. НДС 10/110</source>
        <translation>6. VAT 10/110</translation>
    </message>
    <message>
        <source>7. НДС 5%</source>
        <translation>7. VAT 5%</translation>
    </message>
    <message>
        <source>8. НДС 7%</source>
        <translation>8. VAT 7%</translation>
    </message>
    <message>
        <source>9. НДС 5/105</source>
        <translation>9. VAT 5/105</translation>
    </message>
    <message>
        <source>10.НДС 7/107</source>
        <translation>10.VAT 7/107</translation>
    </message>
    <message>
        <source>1. Предоплата 100%</source>
        <translation>1. Prepayment 100%</translation>
    </message>
    <message>
        <source>2. Частичная предоплата</source>
        <translation>2. Partial prepayment</translation>
    </message>
    <message>
        <source>3. Аванс</source>
        <translation>3. Advance</translation>
    </message>
    <message>
        <source>4. Полный расчет</source>
        <translation>4. Full payment</translation>
    </message>
    <message>
        <source>5. Частичный расчет и кредит</source>
        <translation>5. Partial payment and credit</translation>
    </message>
    <message>
        <source>6. Передача в кредит</source>
        <translation>6. Transfer on credit</translation>
    </message>
    <message>
        <source>7. Оплата кредита</source>
        <translation>7. Credit payment</translation>
    </message>
    <message>
        <source>%1 отдел</source>
        <translation>department %1</translation>
    </message>
    <message>
        <source>Товар</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Налог:</source>
        <translation>Tax:</translation>
    </message>
    <message>
        <source>Сумма:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Дробное кол-во (ФФД 1.2):</source>
        <translation>Fractional qty (FFD 1.2):</translation>
    </message>
    <message>
        <source>Тип чека:</source>
        <translation>Receipt type:</translation>
    </message>
    <message>
        <source>Наименов.:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Цена:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Кол-во:</source>
        <translation>Qty:</translation>
    </message>
    <message>
        <source>Числитель:</source>
        <translation>Numerator:</translation>
    </message>
    <message>
        <source>Знаменатель:</source>
        <translation>Denominator:</translation>
    </message>
    <message>
        <source>Признак способа расчета:</source>
        <translation>Payment method:</translation>
    </message>
    <message>
        <source>Признак предмета расчета:</source>
        <translation>Item type:</translation>
    </message>
    <message>
        <source>Присв. статус товара:</source>
        <translation>Assigned item status:</translation>
    </message>
    <message>
        <source>Мера кол-ва:</source>
        <translation>Qty measure:</translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>Наличн.:</source>
        <translation>Cash:</translation>
    </message>
    <message>
        <source>Безнал.:</source>
        <translation>Cashless:</translation>
    </message>
    <message>
        <source>Аванс:</source>
        <translation>Advance:</translation>
    </message>
    <message>
        <source>Кредит:</source>
        <translation>Credit:</translation>
    </message>
    <message>
        <source>ВП:</source>
        <translation>CP:</translation>
    </message>
    <message>
        <source>Округление до рубля, коп.:</source>
        <translation>Rounding to the rouble, kop.:</translation>
    </message>
    <message>
        <source>Передавать НДС: 5%, 7%, 5/105, 7/107  </source>
        <translation>Send VAT: 5%, 7%, 5/105, 7/107  </translation>
    </message>
    <message>
        <source>Система налогообложения:</source>
        <translation>Tax system:</translation>
    </message>
    <message>
        <source>Строка для печати</source>
        <translation>Line to print</translation>
    </message>
    <message>
        <source>*Данные агента указываются на закладке &quot;Агент&quot;</source>
        <translation>*Agent data are given on the &quot;Agent&quot; tab</translation>
    </message>
    <message>
        <source>Открыть чек</source>
        <translation>Open receipt</translation>
    </message>
    <message>
        <source>Открыть чек коррекции</source>
        <translation>Open correction receipt</translation>
    </message>
    <message>
        <source>Добавить позицию v2</source>
        <translation>Add item v2</translation>
    </message>
    <message>
        <source>Добавить позицию v2 + Агент*</source>
        <translation>Add item v2 + Agent*</translation>
    </message>
    <message>
        <source>Подытог чека</source>
        <translation>Receipt subtotal</translation>
    </message>
    <message>
        <source>Закрытие чека расширенное v2</source>
        <translation>Extended receipt closing v2</translation>
    </message>
    <message>
        <source>Расширен. типы оплат...</source>
        <translation>Extended payment types...</translation>
    </message>
    <message>
        <source>Адм. отмена чека</source>
        <translation>Adm. receipt cancel</translation>
    </message>
    <message>
        <source>Внесение</source>
        <translation>Cash-in</translation>
    </message>
    <message>
        <source>Выплата</source>
        <translation>Cash-out</translation>
    </message>
    <message>
        <source>Продолжить печать</source>
        <translation>Continue printing</translation>
    </message>
    <message>
        <source>Печать копии последнего документа</source>
        <translation>Print a copy of the last document</translation>
    </message>
    <message>
        <source>Запрос необнуляемых сумм</source>
        <translation>Query non-resettable sums</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Сдача: </source>
        <translation>Change: </translation>
    </message>
    <message>
        <source>№ ФД : </source>
        <translation>FD No: </translation>
    </message>
    <message>
        <source>ФП   : </source>
        <translation>FP   : </translation>
    </message>
    <message>
        <source>Сумма %1: </source>
        <translation>Sum %1: </translation>
    </message>
    <message>
        <source>Сумма 1</source>
        <translation>Sum 1</translation>
    </message>
    <message>
        <source>Подытог чека: </source>
        <translation>Receipt subtotal: </translation>
    </message>
    <message>
        <source>НДС 20%, сумма:</source>
        <translation>VAT 20%, amount:</translation>
    </message>
    <message>
        <source>НДС 10%, сумма:</source>
        <translation>VAT 10%, amount:</translation>
    </message>
    <message>
        <source>НДС 0%, сумма:</source>
        <translation>VAT 0%, amount:</translation>
    </message>
    <message>
        <source>БЕЗ НДС, сумма:</source>
        <translation>NO VAT, amount:</translation>
    </message>
    <message>
        <source>НДС 20/120, сумма:</source>
        <translation>VAT 20/120, amount:</translation>
    </message>
    <message>
        <source>НДС 10/110, сумма:</source>
        <translation>VAT 10/110, amount:</translation>
    </message>
    <message>
        <source>НДС 5%, сумма:</source>
        <translation>VAT 5%, amount:</translation>
    </message>
    <message>
        <source>НДС 7%, сумма:</source>
        <translation>VAT 7%, amount:</translation>
    </message>
    <message>
        <source>НДС 5/105, сумма:</source>
        <translation>VAT 5/105, amount:</translation>
    </message>
    <message>
        <source>НДС 7/107, сумма:</source>
        <translation>VAT 7/107, amount:</translation>
    </message>
    <message>
        <source>ОСН</source>
        <translation>OSN</translation>
    </message>
    <message>
        <source>УСНД</source>
        <translation>USN income</translation>
    </message>
    <message>
        <source>УСНДМР</source>
        <translation>USN income minus expense</translation>
    </message>
    <message>
        <source>ЕСХН</source>
        <translation>ESHN</translation>
    </message>
    <message>
        <source>ПСН</source>
        <translation>PSN</translation>
    </message>
    <message>
        <source>1. Товар</source>
        <translation>1. Goods</translation>
    </message>
    <message>
        <source>2. Подакцизный товар</source>
        <translation>2. Excise goods</translation>
    </message>
    <message>
        <source>3. Работа</source>
        <translation>3. Work</translation>
    </message>
    <message>
        <source>4. Услуга</source>
        <translation>4. Service</translation>
    </message>
    <message>
        <source>5. Ставка азартной игры</source>
        <translation>5. Gambling bet</translation>
    </message>
    <message>
        <source>6. Выигрыш азартной игры</source>
        <translation>6. Gambling winnings</translation>
    </message>
    <message>
        <source>7. Лотерейный билет</source>
        <translation>7. Lottery ticket</translation>
    </message>
    <message>
        <source>8. Выигрыш лотереи</source>
        <translation>8. Lottery winnings</translation>
    </message>
    <message>
        <source>9. Предоставление РИД</source>
        <translation>9. Provision of IP rights</translation>
    </message>
    <message>
        <source>10. Платеж</source>
        <translation>10. Payment</translation>
    </message>
    <message>
        <source>11. Агентское вознаграждение</source>
        <translation>11. Agent fee</translation>
    </message>
    <message>
        <source>12. Выплата</source>
        <translation>12. Payout</translation>
    </message>
    <message>
        <source>13. Иной предмет расчета</source>
        <translation>13. Other item</translation>
    </message>
    <message>
        <source>14. Имущественное право</source>
        <translation>14. Property right</translation>
    </message>
    <message>
        <source>15. Внереализационный доход</source>
        <translation>15. Non-operating income</translation>
    </message>
    <message>
        <source>16. Страховые взносы</source>
        <translation>16. Insurance contributions</translation>
    </message>
    <message>
        <source>17. Торговый сбор</source>
        <translation>17. Trade fee</translation>
    </message>
    <message>
        <source>18. Туристический налог</source>
        <translation>18. Tourist tax</translation>
    </message>
    <message>
        <source>19. Залог</source>
        <translation>19. Deposit</translation>
    </message>
    <message>
        <source>20. Расход</source>
        <translation>20. Expense</translation>
    </message>
    <message>
        <source>21. Взносы на ОПС ИП</source>
        <translation>21. OPS contributions (IE)</translation>
    </message>
    <message>
        <source>22. Взносы на ОПС</source>
        <translation>22. OPS contributions</translation>
    </message>
    <message>
        <source>23. Взносы на ОМС ИП</source>
        <translation>23. OMS contributions (IE)</translation>
    </message>
    <message>
        <source>24. Взносы на ОМС</source>
        <translation>24. OMS contributions</translation>
    </message>
    <message>
        <source>25. Взносы на ОСС</source>
        <translation>25. OSS contributions</translation>
    </message>
    <message>
        <source>26. Платеж казино</source>
        <translation>26. Casino payment</translation>
    </message>
    <message>
        <source>27. Выдача ДС</source>
        <translation>27. Cash issue</translation>
    </message>
    <message>
        <source>30. АТНМ</source>
        <translation>30. ATNM</translation>
    </message>
    <message>
        <source>31. АТМ</source>
        <translation>31. ATM</translation>
    </message>
    <message>
        <source>32. ТНМ</source>
        <translation>32. TNM</translation>
    </message>
    <message>
        <source>33. ТМ</source>
        <translation>33. TM</translation>
    </message>
    <message>
        <source>0. шт. или ед.</source>
        <translation>0. pcs. or units</translation>
    </message>
    <message>
        <source>10. Грамм</source>
        <translation>10. Gram</translation>
    </message>
    <message>
        <source>11. Килограмм</source>
        <translation>11. Kilogram</translation>
    </message>
    <message>
        <source>12. Тонна</source>
        <translation>12. Tonne</translation>
    </message>
    <message>
        <source>20. Сантиметр</source>
        <translation>20. Centimetre</translation>
    </message>
    <message>
        <source>21. Дециметр</source>
        <translation>21. Decimetre</translation>
    </message>
    <message>
        <source>22. Метр</source>
        <translation>22. Metre</translation>
    </message>
    <message>
        <source>30. Квадратный сантиметр</source>
        <translation>30. Square centimetre</translation>
    </message>
    <message>
        <source>31. Квадратный дециметр</source>
        <translation>31. Square decimetre</translation>
    </message>
    <message>
        <source>32. Квадратный метр</source>
        <translation>32. Square metre</translation>
    </message>
    <message>
        <source>40. Миллилитр</source>
        <translation>40. Millilitre</translation>
    </message>
    <message>
        <source>41. Литр</source>
        <translation>41. Litre</translation>
    </message>
    <message>
        <source>42. Кубический метр</source>
        <translation>42. Cubic metre</translation>
    </message>
    <message>
        <source>50. Киловатт час</source>
        <translation>50. Kilowatt hour</translation>
    </message>
    <message>
        <source>51. Гигакалория</source>
        <translation>51. Gigacalorie</translation>
    </message>
    <message>
        <source>70. Сутки</source>
        <translation>70. Day</translation>
    </message>
    <message>
        <source>71. Час</source>
        <translation>71. Hour</translation>
    </message>
    <message>
        <source>72. Минута</source>
        <translation>72. Minute</translation>
    </message>
    <message>
        <source>73. Секунда</source>
        <translation>73. Second</translation>
    </message>
    <message>
        <source>80. Килобайт</source>
        <translation>80. Kilobyte</translation>
    </message>
    <message>
        <source>81. Мегабайт</source>
        <translation>81. Megabyte</translation>
    </message>
    <message>
        <source>82. Гигабайт</source>
        <translation>82. Gigabyte</translation>
    </message>
    <message>
        <source>83. Терабайт</source>
        <translation>83. Terabyte</translation>
    </message>
    <message>
        <source>255. Иное</source>
        <translation>255. Other</translation>
    </message>
    <message>
        <source>0. Автоматический выбор</source>
        <translation>0. Automatic choice</translation>
    </message>
    <message>
        <source>1. Штучный товар реализован</source>
        <translation>1. Piece goods sold</translation>
    </message>
    <message>
        <source>2. Мерный товар в стадии реализации</source>
        <translation>2. Measured goods being sold</translation>
    </message>
    <message>
        <source>3. Штучный товар возвращен</source>
        <translation>3. Piece goods returned</translation>
    </message>
    <message>
        <source>4. Часть товара возвращена</source>
        <translation>4. Part of the goods returned</translation>
    </message>
    <message>
        <source>5. Штучный товар, в стадии реализации</source>
        <translation>5. Piece goods, being sold</translation>
    </message>
    <message>
        <source>6. Мерный товар, реализован</source>
        <translation>6. Measured goods, sold</translation>
    </message>
    <message>
        <source>255. Статус товара не изменился</source>
        <translation>255. Goods status unchanged</translation>
    </message>
</context>
<context>
    <name>TfmFNOperation2</name>
    <message>
        <source>Сумма расчета:</source>
        <translation>Calculation amount:</translation>
    </message>
    <message>
        <source>Сумма по чеку нал:</source>
        <translation>Receipt amount, cash:</translation>
    </message>
    <message>
        <source>Сумма по чеку безналичн.:</source>
        <translation>Receipt amount, cashless:</translation>
    </message>
    <message>
        <source>Сумма по чеку предопл:</source>
        <translation>Receipt amount, prepayment:</translation>
    </message>
    <message>
        <source>Сумма по чеку постопл.:</source>
        <translation>Receipt amount, postpayment:</translation>
    </message>
    <message>
        <source>Сумма по чеку встречн. предост.:</source>
        <translation>Receipt amount, counter provision:</translation>
    </message>
    <message>
        <source>Сумма НДС 20%:</source>
        <translation>VAT 20% amount:</translation>
    </message>
    <message>
        <source>Сумма НДС 10%:</source>
        <translation>VAT 10% amount:</translation>
    </message>
    <message>
        <source>Сумма расч. по ставке 0%:</source>
        <translation>Amount at rate 0%:</translation>
    </message>
    <message>
        <source>Сумма расч. по чеку без НДС:</source>
        <translation>Amount without VAT:</translation>
    </message>
    <message>
        <source>Сумма расч. по расч. ст.20/120:</source>
        <translation>Amount at rate 20/120:</translation>
    </message>
    <message>
        <source>Сумма расч. по расч. ст.10/110:</source>
        <translation>Amount at rate 10/110:</translation>
    </message>
    <message>
        <source>Сумма НДС 5%</source>
        <translation>VAT 5% amount</translation>
    </message>
    <message>
        <source>Сумма НДС 7%</source>
        <translation>VAT 7% amount</translation>
    </message>
    <message>
        <source>Сумма  рас. рпл расч. ст. 5/105</source>
        <translation>Amount at rate 5/105</translation>
    </message>
    <message>
        <source>Сумма  рас. рпл расч. ст. 7/107</source>
        <translation>Amount at rate 7/107</translation>
    </message>
    <message>
        <source>Чек коррекции (ФФД 1.05)</source>
        <translation>Correction receipt (FFD 1.05)</translation>
    </message>
    <message>
        <source>Передавать суммы НДС: 5%, 7%, 5/105, 7/107  </source>
        <translation>Send VAT amounts: 5%, 7%, 5/105, 7/107  </translation>
    </message>
    <message>
        <source>Тип коррекции:</source>
        <translation>Correction type:</translation>
    </message>
    <message>
        <source>0. Cамостоятельно </source>
        <translation>0. On own initiative </translation>
    </message>
    <message>
        <source>1. По предписанию</source>
        <translation>1. By order</translation>
    </message>
    <message>
        <source>Признак расчета:</source>
        <translation>Calculation sign:</translation>
    </message>
    <message>
        <source>1. Коррекция прихода</source>
        <translation>1. Sale correction</translation>
    </message>
    <message>
        <source>3. Коррекция расхода</source>
        <translation>3. Purchase correction</translation>
    </message>
    <message>
        <source>Система налогообложения:</source>
        <translation>Tax system:</translation>
    </message>
    <message>
        <source>Общая</source>
        <translation>General</translation>
    </message>
    <message>
        <source>УСН доход</source>
        <translation>Simplified, income</translation>
    </message>
    <message>
        <source>УСН доход - расход</source>
        <translation>Simplified, income minus expense</translation>
    </message>
    <message>
        <source>ЕНВД</source>
        <translation>Imputed income tax</translation>
    </message>
    <message>
        <source>ЕСН</source>
        <translation>Unified agricultural tax</translation>
    </message>
    <message>
        <source>ПСН</source>
        <translation>Patent</translation>
    </message>
    <message>
        <source>Номер док-та основания:</source>
        <translation>Basis document number:</translation>
    </message>
    <message>
        <source>Дата док-та основания корр.:</source>
        <translation>Correction basis document date:</translation>
    </message>
    <message>
        <source>Начать форм. чека коррекции (ФФД 1.05)</source>
        <translation>Begin correction receipt (FFD 1.05)</translation>
    </message>
    <message>
        <source>Сформировать чек коррекции v2 (ФФД 1.05)</source>
        <translation>Build correction receipt v2 (FFD 1.05)</translation>
    </message>
    <message>
        <source>Сформировать чек коррекции с основанием (ФФД 1.05)</source>
        <translation>Build correction receipt with basis (FFD 1.05)</translation>
    </message>
    <message>
        <source>Сформировать чек коррекции v1 (устаревш.)</source>
        <translation>Build correction receipt v1 (obsolete)</translation>
    </message>
</context>
<context>
    <name>TfmFNTag</name>
    <message>
        <source>0. Тип Byte</source>
        <translation>0. Type Byte</translation>
    </message>
    <message>
        <source>1. Тип Uint16</source>
        <translation>1. Type Uint16</translation>
    </message>
    <message>
        <source>2. Тип UInt32</source>
        <translation>2. Type UInt32</translation>
    </message>
    <message>
        <source>3. Тип VLN</source>
        <translation>3. Type VLN</translation>
    </message>
    <message>
        <source>11. Тип FVLN</source>
        <translation>11. Type FVLN</translation>
    </message>
    <message>
        <source>5. Тип &quot;битовое поле&quot;</source>
        <translation>5. Type &quot;bit field&quot;</translation>
    </message>
    <message>
        <source>6. Тип UnixTime&quot;</source>
        <translation>6. Type UnixTime&quot;</translation>
    </message>
    <message>
        <source>7. Тип &quot;строка&quot;&quot;</source>
        <translation>7. Type &quot;string&quot;&quot;</translation>
    </message>
    <message>
        <source>8. Тип STLV</source>
        <translation>8. Type STLV</translation>
    </message>
    <message>
        <source>9. Тип ByteArray</source>
        <translation>9. Type ByteArray</translation>
    </message>
    <message>
        <source>Теги ОФД</source>
        <translation>OFD tags</translation>
    </message>
    <message>
        <source>Тип тега:</source>
        <translation>Tag type:</translation>
    </message>
    <message>
        <source>Номер тега:</source>
        <translation>Tag number:</translation>
    </message>
    <message>
        <source>Значение тега строка:</source>
        <translation>Tag value, string:</translation>
    </message>
    <message>
        <source>Значение тега целое:</source>
        <translation>Tag value, integer:</translation>
    </message>
    <message>
        <source>Значение тега дата и время:</source>
        <translation>Tag value, date and time:</translation>
    </message>
    <message>
        <source>Значение тега FVLN:</source>
        <translation>Tag value, FVLN:</translation>
    </message>
    <message>
        <source>Значение тега BIN:</source>
        <translation>Tag value, BIN:</translation>
    </message>
    <message>
        <source>Длина значеня тега, байт:</source>
        <translation>Tag value length, bytes:</translation>
    </message>
    <message>
        <source>Описание:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Отправить тег</source>
        <translation>Send tag</translation>
    </message>
    <message>
        <source>Отпр. тег привязанный к операции</source>
        <translation>Send tag bound to the operation</translation>
    </message>
    <message>
        <source>Получить описание тега</source>
        <translation>Get tag description</translation>
    </message>
    <message>
        <source>Текущие дата и время</source>
        <translation>Current date and time</translation>
    </message>
    <message>
        <source>Индекс списка вне допустимого диапазона (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
</context>
<context>
    <name>TfmFindDevice</name>
    <message>
        <source>Поиск устройства</source>
        <translation>Device search</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Устройство не найдено.</source>
        <translation>Device not found.</translation>
    </message>
    <message>
        <source>Устройство найдено.</source>
        <translation>Device found.</translation>
    </message>
    <message>
        <source>Порт: COM%1, Скорость: %2</source>
        <translation>Port: COM%1, Baud rate: %2</translation>
    </message>
</context>
<context>
    <name>TfmFirmwareUpdate</name>
    <message>
        <source>Прошивка</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Файл прошивки:</source>
        <translation>Firmware file:</translation>
    </message>
    <message>
        <source>Метод обновления прошивки:</source>
        <translation>Firmware update method:</translation>
    </message>
    <message>
        <source>DFU (подключение по USB)</source>
        <translation>DFU (USB connection)</translation>
    </message>
    <message>
        <source>XMODEM (подключение по RS-232)</source>
        <translation>XMODEM (RS-232 connection)</translation>
    </message>
    <message>
        <source>Состояние обновления:</source>
        <translation>Update status:</translation>
    </message>
    <message>
        <source>Начать обновление прошивки</source>
        <translation>Start firmware update</translation>
    </message>
    <message>
        <source>Прервать обновление прошивки</source>
        <translation>Abort firmware update</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Данный тип подключения не поддерживает прошивку по dfu.</source>
        <translation>This connection type does not support DFU flashing.</translation>
    </message>
    <message>
        <source>Все равно продолжить?</source>
        <translation>Continue anyway?</translation>
    </message>
    <message>
        <source>Выберите xmodem или подключите аппарат по USB.</source>
        <translation>Choose XMODEM or connect the device over USB.</translation>
    </message>
    <message>
        <source>Следует подключиться к УМ напрямую по MicroUSB</source>
        <translation>Connect to the control module directly over MicroUSB</translation>
    </message>
    <message>
        <source>или установите карту памяти</source>
        <translation>or insert a memory card</translation>
    </message>
    <message>
        <source>и прошейте через меню &quot;10. Сервис - SD-Карта&quot;.</source>
        <translation>and flash it through the menu &quot;10. Service - SD card&quot;.</translation>
    </message>
    <message>
        <source>Прошейте через меню &quot;10. Сервис - SD-Карта</source>
        <translation>Flash it through the menu &quot;10. Service - SD card</translation>
    </message>
    <message>
        <source>или подключите напрямую к УМ кабель MicroUSB</source>
        <translation>or connect a MicroUSB cable directly to the control module</translation>
    </message>
    <message>
        <source>Установленная в ККТ версия ФН скорее всего</source>
        <translation>The FN version installed in the register is most likely</translation>
    </message>
    <message>
        <source>несовместима c прошивкой для ФФД 1.2.</source>
        <translation>incompatible with firmware for FFD 1.2.</translation>
    </message>
    <message>
        <source>Если вы пытаетесь установить прошивку </source>
        <translation>If you are trying to install firmware </translation>
    </message>
    <message>
        <source>для ФФД 1.2, то это может привести к </source>
        <translation>for FFD 1.2, this may lead to </translation>
    </message>
    <message>
        <source>блокировке ККТ.</source>
        <translation>the register being locked.</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите продолжить?</source>
        <translation>Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Смена не закрыта. Продолжить?</source>
        <translation>The shift is not closed. Continue?</translation>
    </message>
</context>
<context>
    <name>TfmFont</name>
    <message>
        <source>Шрифты</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Номер шрифта:</source>
        <translation>Font number:</translation>
    </message>
    <message>
        <source>* Пользовательский шрифт имеет номер 9</source>
        <translation>* The user font has number 9</translation>
    </message>
    <message>
        <source>Параметры шрифта</source>
        <translation>Font parameters</translation>
    </message>
    <message>
        <source>Параметры шрифтов</source>
        <translation>Fonts parameters</translation>
    </message>
    <message>
        <source>Пробная печать</source>
        <translation>Test print</translation>
    </message>
    <message>
        <source>Загрузить шрифт...*</source>
        <translation>Load font...*</translation>
    </message>
    <message>
        <source>Загрузить мелкий шрифт</source>
        <translation>Load small font</translation>
    </message>
    <message>
        <source>Прочитать хэш шрифта</source>
        <translation>Read font hash</translation>
    </message>
    <message>
        <source>Сбросить шрифт</source>
        <translation>Reset font</translation>
    </message>
    <message>
        <source>Шрифты (*.spf);;Все файлы (*)</source>
        <translation>Fonts (*.spf);;All files (*)</translation>
    </message>
    <message>
        <source>Загрузка шрифта...</source>
        <translation>Loading font...</translation>
    </message>
    <message>
        <source>Шрифт загружен</source>
        <translation>Font loaded</translation>
    </message>
    <message>
        <source>Ошибка загрузки шрифта</source>
        <translation>Font loading error</translation>
    </message>
</context>
<context>
    <name>TfmFullStatus</name>
    <message>
        <source>Полное состояние</source>
        <translation>Full status</translation>
    </message>
    <message>
        <source>Получить</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TfmIBMPrinter</name>
    <message>
        <source>Принтер IBM</source>
        <translation>IBM printer</translation>
    </message>
    <message>
        <source>Длинный запрос</source>
        <translation>Long query</translation>
    </message>
    <message>
        <source>Краткий запрос</source>
        <translation>Short query</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Номер оператора</source>
        <translation>Operator number</translation>
    </message>
    <message>
        <source>Текущая дата</source>
        <translation>Current date</translation>
    </message>
    <message>
        <source>Текущее время</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>Последняя закрытая смена</source>
        <translation>Last closed shift</translation>
    </message>
    <message>
        <source>Номер документа</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Количество чеков продаж</source>
        <translation>Sale receipt count</translation>
    </message>
    <message>
        <source>Количество чеков покупок</source>
        <translation>Purchase receipt count</translation>
    </message>
    <message>
        <source>Количество чеков возврата продаж</source>
        <translation>Sale return receipt count</translation>
    </message>
    <message>
        <source>Количество чеков возврата покупок</source>
        <translation>Purchase return receipt count</translation>
    </message>
    <message>
        <source>Дата начала открытой смены</source>
        <translation>Open shift start date</translation>
    </message>
    <message>
        <source>Время начала открытой смены</source>
        <translation>Open shift start time</translation>
    </message>
    <message>
        <source>Наличные в кассе</source>
        <translation>Cash in the drawer</translation>
    </message>
    <message>
        <source>Байт состояния</source>
        <translation>Status byte</translation>
    </message>
    <message>
        <source>Флаги</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Сериализована</source>
        <translation>Serialized</translation>
    </message>
    <message>
        <source>Фискализирована</source>
        <translation>Fiscalized</translation>
    </message>
    <message>
        <source>Активизирована</source>
        <translation>Activated</translation>
    </message>
    <message>
        <source>Смена открыта</source>
        <translation>Shift open</translation>
    </message>
    <message>
        <source>24 часа кончились</source>
        <translation>24 hours are over</translation>
    </message>
    <message>
        <source>Буфер печати пуст</source>
        <translation>Print buffer empty</translation>
    </message>
</context>
<context>
    <name>TfmLoader</name>
    <message>
        <source>Загрузчик</source>
        <translation>Loader</translation>
    </message>
    <message>
        <source>Прочитать версию загрузчика</source>
        <translation>Read loader version</translation>
    </message>
</context>
<context>
    <name>TfmLogicDevice</name>
    <message>
        <source>ЛУ</source>
        <translation>LD</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Индекс:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>Номер:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>СOM порт:</source>
        <translation>COM port:</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>Таймаут:</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Обзор</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Количество:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Добавить ЛУ</source>
        <translation>Add LD</translation>
    </message>
    <message>
        <source>Удалить ЛУ</source>
        <translation>Delete LD</translation>
    </message>
    <message>
        <source>Количество ЛУ</source>
        <translation>LD count</translation>
    </message>
    <message>
        <source>Перечислить ЛУ</source>
        <translation>Enumerate LD</translation>
    </message>
    <message>
        <source>Установить параметры ЛУ</source>
        <translation>Set LD parameters</translation>
    </message>
    <message>
        <source>Получить параметры ЛУ</source>
        <translation>Get LD parameters</translation>
    </message>
    <message>
        <source>Установить активное ЛУ</source>
        <translation>Set active LD</translation>
    </message>
    <message>
        <source>Получить активное ЛУ</source>
        <translation>Get active LD</translation>
    </message>
    <message>
        <source>Укажите имя компьютера</source>
        <translation>Enter the computer name</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Тест драйвера</source>
        <translation>Driver test</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Свойства драйвера...</source>
        <translation>Driver properties...</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Передано</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Принято</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Настройка свойств</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Результат:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Передано:</source>
        <translation>Sent:</translation>
    </message>
    <message>
        <source>Принято:</source>
        <translation>Received:</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Время:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Оператор:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Версия теста: </source>
        <translation>Test version: </translation>
    </message>
    <message>
        <source>кассовой техники</source>
        <translation>for cash registers</translation>
    </message>
    <message>
        <source>Тест драйвера кассовой техники </source>
        <translation>Cash register driver test </translation>
    </message>
    <message>
        <source>Настройки не сохранены</source>
        <translation>Settings not saved</translation>
    </message>
    <message>
        <source>Не удалось записать файл настроек &quot;%1&quot;. Настройки этого сеанса не сохранены.</source>
        <translation>The settings file &quot;%1&quot; could not be written. The settings of this session were not saved.</translation>
    </message>
</context>
<context>
    <name>TfmMinimizeEF</name>
    <message>
        <source>Значение Т17 П28:</source>
        <translation>T17 F28 value:</translation>
    </message>
    <message>
        <source>Минимизация ЭФ</source>
        <translation>EF minimization</translation>
    </message>
</context>
<context>
    <name>TfmNonClearableSumm</name>
    <message>
        <source>Необнуляемые суммы</source>
        <translation>Non-resettable sums</translation>
    </message>
    <message>
        <source>Приход</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Возврат прихода</source>
        <translation>Sale return</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Возврат расхода</source>
        <translation>Purchase return</translation>
    </message>
    <message>
        <source>Коррекция</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Запрос необнуляемых сумм</source>
        <translation>Query non-resettable sums</translation>
    </message>
    <message>
        <source>Запрос необнуляемых сумм (расш.)</source>
        <translation>Query non-resettable sums (ext.)</translation>
    </message>
    <message>
        <source>Запрос всех необн. сумм (расш.)</source>
        <translation>Query all non-resett. sums (ext.)</translation>
    </message>
    <message>
        <source>прихода</source>
        <translation>sale</translation>
    </message>
    <message>
        <source>возврата прихода</source>
        <translation>sale return</translation>
    </message>
    <message>
        <source>расхода</source>
        <translation>purchase</translation>
    </message>
    <message>
        <source>возврата расхода</source>
        <translation>purchase return</translation>
    </message>
    <message>
        <source>коррекции</source>
        <translation>correction</translation>
    </message>
    <message>
        <source>Необн. суммы</source>
        <translation>Non-resettable sums</translation>
    </message>
    <message>
        <source>Коррекция прихода</source>
        <translation>Sale correction</translation>
    </message>
    <message>
        <source>Коррекция возврата прихода</source>
        <translation>Sale return correction</translation>
    </message>
    <message>
        <source>Коррекция расхода</source>
        <translation>Purchase correction</translation>
    </message>
    <message>
        <source>Коррекция возврата расхода</source>
        <translation>Purchase return correction</translation>
    </message>
</context>
<context>
    <name>TfmNorbix</name>
    <message>
        <source>Сумма, руб:</source>
        <translation>Amount, RUB:</translation>
    </message>
    <message>
        <source>ID платежа на сервере:</source>
        <translation>Server payment ID:</translation>
    </message>
    <message>
        <source>ID платежа Клиента:</source>
        <translation>Client payment ID:</translation>
    </message>
    <message>
        <source>Кассовая ссылка:</source>
        <translation>Cash link:</translation>
    </message>
    <message>
        <source>Создать оплату</source>
        <translation>Create payment</translation>
    </message>
    <message>
        <source>Создать оплату по ссылке</source>
        <translation>Create payment by link</translation>
    </message>
    <message>
        <source>Проверить статус</source>
        <translation>Check status</translation>
    </message>
    <message>
        <source>Отмена операции</source>
        <translation>Cancel operation</translation>
    </message>
    <message>
        <source>Возврат</source>
        <translation>Refund</translation>
    </message>
    <message>
        <source>Создать кассовую ссылку</source>
        <translation>Create cash link</translation>
    </message>
    <message>
        <source>Показать кассовую ссылку</source>
        <translation>Show cash link</translation>
    </message>
    <message>
        <source>Распечатать QR на ККТ</source>
        <translation>Print QR on the register</translation>
    </message>
</context>
<context>
    <name>TfmPDF417</name>
    <message>
        <source>PDF417</source>
        <translation>PDF417</translation>
    </message>
    <message>
        <source>0, autoselect</source>
        <translation>0, autoselect</translation>
    </message>
    <message>
        <source>Количество колонок, 0..30:</source>
        <translation>Number of columns, 0..30:</translation>
    </message>
    <message>
        <source>Количество рядов, 0, 3..90:</source>
        <translation>Number of rows, 0, 3..90:</translation>
    </message>
    <message>
        <source>Ширина модуля, 2..8:</source>
        <translation>Module width, 2..8:</translation>
    </message>
    <message>
        <source>Высота символа, 2..8:</source>
        <translation>Symbol height, 2..8:</translation>
    </message>
    <message>
        <source>Уровень коррекции ошибок:</source>
        <translation>Error correction level:</translation>
    </message>
    <message>
        <source>Выравнивание:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>по центру</source>
        <translation>center</translation>
    </message>
    <message>
        <source>влево</source>
        <translation>left</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Выполнять отрезку</source>
        <translation>Cut paper</translation>
    </message>
    <message>
        <source>Напечатать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Выполнить отрезку</source>
        <translation>Cut paper</translation>
    </message>
    <message>
        <source>Данные</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Файл не открыт</source>
        <translation>File not opened</translation>
    </message>
    <message>
        <source>Печать штрих-кода PDF417 на принтере VKP80</source>
        <translation>Print PDF417 barcode on the VKP80 printer</translation>
    </message>
</context>
<context>
    <name>TfmPresenter</name>
    <message>
        <source>Презентер</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Выдать чек</source>
        <translation>Eject receipt</translation>
    </message>
    <message>
        <source>Фиксировать чек</source>
        <translation>Hold receipt</translation>
    </message>
    <message>
        <source>Выдать чек с фиксацией</source>
        <translation>Eject receipt and hold</translation>
    </message>
    <message>
        <source>Открыть заслонку</source>
        <translation>Open shutter</translation>
    </message>
    <message>
        <source>Закрыть заслонку</source>
        <translation>Close shutter</translation>
    </message>
    <message>
        <source>Получить состояние</source>
        <translation>Get status</translation>
    </message>
    <message>
        <source>Бумага на входе в накопитель</source>
        <translation>Paper at the presenter entry</translation>
    </message>
    <message>
        <source>Бумага на выходе из накопителя</source>
        <translation>Paper at the presenter exit</translation>
    </message>
</context>
<context>
    <name>TfmPrintAttribute</name>
    <message>
        <source>Реквизиты</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Номер реквизита, 0..255:</source>
        <translation>Attribute number, 0..255:</translation>
    </message>
    <message>
        <source>Значение реквизита:</source>
        <translation>Attribute value:</translation>
    </message>
    <message>
        <source>Печать реквизита</source>
        <translation>Print attribute</translation>
    </message>
    <message>
        <source>Печать реквизитов</source>
        <translation>Print attributes</translation>
    </message>
</context>
<context>
    <name>TfmPrintBarcode</name>
    <message>
        <source>Штрихкод</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Данные штрихкода:</source>
        <translation>Barcode data:</translation>
    </message>
    <message>
        <source>Тип штрихкода:</source>
        <translation>Barcode type:</translation>
    </message>
    <message>
        <source>0. Code128A (только линии)</source>
        <translation>0. Code128A (lines only)</translation>
    </message>
    <message>
        <source>1. Code128B (только линии)</source>
        <translation>1. Code128B (lines only)</translation>
    </message>
    <message>
        <source>2. Code128C (только линии)</source>
        <translation>2. Code128C (lines only)</translation>
    </message>
    <message>
        <source>3. QR Code (только графика)</source>
        <translation>3. QR Code (graphics only)</translation>
    </message>
    <message>
        <source>4. Code128 auto</source>
        <translation>4. Code128 auto</translation>
    </message>
    <message>
        <source>5. Code39</source>
        <translation>5. Code39</translation>
    </message>
    <message>
        <source>6. Code93</source>
        <translation>6. Code93</translation>
    </message>
    <message>
        <source>7. ITF14</source>
        <translation>7. ITF14</translation>
    </message>
    <message>
        <source>8. UPCA</source>
        <translation>8. UPCA</translation>
    </message>
    <message>
        <source>9. UPCE</source>
        <translation>9. UPCE</translation>
    </message>
    <message>
        <source>10. PDF417 (только графика)</source>
        <translation>10. PDF417 (graphics only)</translation>
    </message>
    <message>
        <source>11. AZTEC (только графика)</source>
        <translation>11. AZTEC (graphics only)</translation>
    </message>
    <message>
        <source>12. ITF 2 of 5 Interleaved</source>
        <translation>12. ITF 2 of 5 Interleaved</translation>
    </message>
    <message>
        <source>Выравнивание:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Печать текста:</source>
        <translation>Text printing:</translation>
    </message>
    <message>
        <source>не печатать</source>
        <translation>do not print</translation>
    </message>
    <message>
        <source>под штрихкодом</source>
        <translation>below the barcode</translation>
    </message>
    <message>
        <source>над штрихкодом</source>
        <translation>above the barcode</translation>
    </message>
    <message>
        <source>под и над штрихкодом</source>
        <translation>below and above the barcode</translation>
    </message>
    <message>
        <source>Ширина штриха, точек:</source>
        <translation>Bar width, dots:</translation>
    </message>
    <message>
        <source>Высота штрихкода, точек:</source>
        <translation>Barcode height, dots:</translation>
    </message>
    <message>
        <source>Номер первой линии:</source>
        <translation>First line number:</translation>
    </message>
    <message>
        <source>Выполнять отрезку</source>
        <translation>Cut paper</translation>
    </message>
    <message>
        <source>Печатать максимальную ширину</source>
        <translation>Print maximum width</translation>
    </message>
    <message>
        <source>Переворачивать байты</source>
        <translation>Reverse bytes</translation>
    </message>
    <message>
        <source>Печать штрихкода графикой</source>
        <translation>Print barcode as graphics</translation>
    </message>
    <message>
        <source>Печать штрихкода линией</source>
        <translation>Print barcode as a line</translation>
    </message>
    <message>
        <source>Печать штрихкода (EAN13)</source>
        <translation>Print barcode (EAN13)</translation>
    </message>
</context>
<context>
    <name>TfmPrintBarcodePrinter</name>
    <message>
        <source>Штрихкод 2</source>
        <translation>Barcode 2</translation>
    </message>
    <message>
        <source>Данные штрихкода:</source>
        <translation>Barcode data:</translation>
    </message>
    <message>
        <source>Тип штрихкода:</source>
        <translation>Barcode type:</translation>
    </message>
    <message>
        <source>Ширина штриха, точек:</source>
        <translation>Bar width, dots:</translation>
    </message>
    <message>
        <source>Высота штрихкода, точек:</source>
        <translation>Barcode height, dots:</translation>
    </message>
    <message>
        <source>Шрифт HRI</source>
        <translation>HRI font</translation>
    </message>
    <message>
        <source>Позиция HRI:</source>
        <translation>HRI position:</translation>
    </message>
    <message>
        <source>Выполнять отрезку</source>
        <translation>Cut paper</translation>
    </message>
    <message>
        <source>Печатать максимальную ширину</source>
        <translation>Print maximum width</translation>
    </message>
    <message>
        <source>Печать штрихкода средствами принтера</source>
        <translation>Print barcode by the printer</translation>
    </message>
    <message>
        <source>Печатать все штрих-коды</source>
        <translation>Print all barcodes</translation>
    </message>
</context>
<context>
    <name>TfmPrintBuffer</name>
    <message>
        <source>Буфер</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>Номер строки:</source>
        <translation>Line number:</translation>
    </message>
    <message>
        <source>Без изменений</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>Только текст</source>
        <translation>Text only</translation>
    </message>
    <message>
        <source>Все символы</source>
        <translation>All characters</translation>
    </message>
    <message>
        <source>Формат строки:</source>
        <translation>Line format:</translation>
    </message>
    <message>
        <source>Получить количество строк</source>
        <translation>Get line count</translation>
    </message>
    <message>
        <source>Получить строку по номеру</source>
        <translation>Get line by number</translation>
    </message>
    <message>
        <source>Получить весь буфер</source>
        <translation>Get whole buffer</translation>
    </message>
    <message>
        <source>Очистить буфер печати</source>
        <translation>Clear print buffer</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
</context>
<context>
    <name>TfmPrintCheckAttributeParams</name>
    <message>
        <source>Значение Т17 П12:</source>
        <translation>T17 F12 value:</translation>
    </message>
    <message>
        <source>Печать реквизитов</source>
        <translation>Print attributes</translation>
    </message>
</context>
<context>
    <name>TfmPrintHeader</name>
    <message>
        <source>Клише</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Заголовок документа</source>
        <translation>Document header</translation>
    </message>
    <message>
        <source>Заголовок:</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>Номер документа:</source>
        <translation>Document number:</translation>
    </message>
    <message>
        <source>Сквозной номер:</source>
        <translation>Continuous number:</translation>
    </message>
    <message>
        <source>Печать заголовка</source>
        <translation>Print header</translation>
    </message>
    <message>
        <source>Печать заголовка 2</source>
        <translation>Print header 2</translation>
    </message>
    <message>
        <source>Клише и рекламный текст</source>
        <translation>Header and advertising text</translation>
    </message>
    <message>
        <source>Печать клише</source>
        <translation>Print header</translation>
    </message>
    <message>
        <source>Печать рекламного текста</source>
        <translation>Print advertising text</translation>
    </message>
    <message>
        <source>С рекламным текстом</source>
        <translation>With advertising text</translation>
    </message>
    <message>
        <source>Конец документа</source>
        <translation>End of document</translation>
    </message>
</context>
<context>
    <name>TfmPrintImage</name>
    <message>
        <source>Изображение</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Буфер расшир. графики</source>
        <translation>Extended graphics buffer</translation>
    </message>
    <message>
        <source>Буфер графики 512</source>
        <translation>Graphics buffer 512</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Монохромизировать1</source>
        <translation>Monochromize1</translation>
    </message>
    <message>
        <source>Монохромизировать2</source>
        <translation>Monochromize2</translation>
    </message>
    <message>
        <source>Загрузка изображения</source>
        <translation>Image loading</translation>
    </message>
    <message>
        <source>Расширенная загрузка</source>
        <translation>Extended loading</translation>
    </message>
    <message>
        <source>Загрузка одной командой</source>
        <translation>Load with one command</translation>
    </message>
    <message>
        <source>Загрузка графики 512</source>
        <translation>Load graphics 512</translation>
    </message>
    <message>
        <source>Размер изображения:</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <source>Графический буфер:</source>
        <translation>Graphics buffer:</translation>
    </message>
    <message>
        <source>№ первой строки:</source>
        <translation>First line no.:</translation>
    </message>
    <message>
        <source>№ посл. строки:</source>
        <translation>Last line no.:</translation>
    </message>
    <message>
        <source>Коэф. верт. масшт.:</source>
        <translation>Vert. scale factor:</translation>
    </message>
    <message>
        <source>Коэф. гориз. масшт.:</source>
        <translation>Horiz. scale factor:</translation>
    </message>
    <message>
        <source>Печать изображения</source>
        <translation>Print image</translation>
    </message>
    <message>
        <source>Расширенная печать</source>
        <translation>Extended printing</translation>
    </message>
    <message>
        <source>Печать с масштабир.</source>
        <translation>Print with scaling</translation>
    </message>
    <message>
        <source>Печать графики 512</source>
        <translation>Print graphics 512</translation>
    </message>
</context>
<context>
    <name>TfmPrintImage2</name>
    <message>
        <source>Изображение из файла</source>
        <translation>Image from file</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Файл:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Центрировать</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Прогресс</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Номер первой строки:</source>
        <translation>First line number:</translation>
    </message>
    <message>
        <source>Номер последней строки:</source>
        <translation>Last line number:</translation>
    </message>
    <message>
        <source>Загрузить из файла</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Расширенная печать</source>
        <translation>Extended printing</translation>
    </message>
</context>
<context>
    <name>TfmPrintLine</name>
    <message>
        <source>Линия</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Печать произвольной линии</source>
        <translation>Print arbitrary line</translation>
    </message>
    <message>
        <source>Данные, Hex:</source>
        <translation>Data, Hex:</translation>
    </message>
    <message>
        <source>Количество, 0..65535:</source>
        <translation>Count, 0..65535:</translation>
    </message>
    <message>
        <source>Переворачивать байты</source>
        <translation>Reverse bytes</translation>
    </message>
    <message>
        <source>Печать линии</source>
        <translation>Print line</translation>
    </message>
    <message>
        <source>Печать черной линии</source>
        <translation>Print black line</translation>
    </message>
    <message>
        <source>Количество линий:</source>
        <translation>Number of lines:</translation>
    </message>
    <message>
        <source>Длина линии, байт:</source>
        <translation>Line length, bytes:</translation>
    </message>
</context>
<context>
    <name>TfmPrintOperations</name>
    <message>
        <source>Операции</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>Продвижение</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation>Number of lines:</translation>
    </message>
    <message>
        <source>Чековая лента</source>
        <translation>Receipt tape</translation>
    </message>
    <message>
        <source>Контрольная лента</source>
        <translation>Journal tape</translation>
    </message>
    <message>
        <source>Подкладной документ</source>
        <translation>Slip document</translation>
    </message>
    <message>
        <source>Продвинуть документ</source>
        <translation>Feed document</translation>
    </message>
    <message>
        <source>Тестовый прогон</source>
        <translation>Test run</translation>
    </message>
    <message>
        <source>Период прогона в минутах:</source>
        <translation>Run period in minutes:</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>полная</source>
        <translation>full</translation>
    </message>
    <message>
        <source>неполная</source>
        <translation>partial</translation>
    </message>
    <message>
        <source>Тип отрезки:</source>
        <translation>Cut type:</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Clearing</translation>
    </message>
    <message>
        <source>Тип операции:</source>
        <translation>Operation type:</translation>
    </message>
    <message>
        <source>Отрезать чек</source>
        <translation>Cut receipt</translation>
    </message>
    <message>
        <source>Продолжить печать</source>
        <translation>Continue printing</translation>
    </message>
    <message>
        <source>Операция с контрольной лентой</source>
        <translation>Journal tape operation</translation>
    </message>
</context>
<context>
    <name>TfmPrintServer</name>
    <message>
        <source>Сервер печати</source>
        <translation>Print server</translation>
    </message>
    <message>
        <source>Имя компьютера:</source>
        <translation>Computer name:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Обзор</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>COM порт:</source>
        <translation>COM port:</translation>
    </message>
    <message>
        <source>Подключиться к серверу</source>
        <translation>Connect to server</translation>
    </message>
    <message>
        <source>Отключиться от сервера</source>
        <translation>Disconnect from server</translation>
    </message>
    <message>
        <source>Занять порт</source>
        <translation>Lock port</translation>
    </message>
    <message>
        <source>Освободить порт</source>
        <translation>Unlock port</translation>
    </message>
    <message>
        <source>Освободить порт (администратор)</source>
        <translation>Unlock port (administrator)</translation>
    </message>
    <message>
        <source>Освободить порты (администратор)</source>
        <translation>Unlock ports (administrator)</translation>
    </message>
    <message>
        <source>Создать драйвер</source>
        <translation>Create driver</translation>
    </message>
    <message>
        <source>Удалить драйвер</source>
        <translation>Delete driver</translation>
    </message>
    <message>
        <source>Укажите имя компьютера</source>
        <translation>Enter the computer name</translation>
    </message>
</context>
<context>
    <name>TfmPrintTest</name>
    <message>
        <source>Тесты</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Печать с блокировкой</source>
        <translation>Print with lock</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Остановка при ошибке</source>
        <translation>Stop on error</translation>
    </message>
    <message>
        <source>Количество повторов:</source>
        <translation>Number of repeats:</translation>
    </message>
    <message>
        <source>Количество ошибок:</source>
        <translation>Number of errors:</translation>
    </message>
    <message>
        <source>Скорость, команд/c:</source>
        <translation>Speed, commands/s:</translation>
    </message>
    <message>
        <source>Процент ошибок:</source>
        <translation>Error percentage:</translation>
    </message>
    <message>
        <source>Время теста, секунд:</source>
        <translation>Test time, seconds:</translation>
    </message>
    <message>
        <source>Время команды, мс.:</source>
        <translation>Command time, ms:</translation>
    </message>
    <message>
        <source>Скорость печати</source>
        <translation>Print speed</translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation>Number of lines:</translation>
    </message>
    <message>
        <source>Тест скорости печати</source>
        <translation>Print speed test</translation>
    </message>
    <message>
        <source>Скорость печати, строк/сек:</source>
        <translation>Print speed, lines/s:</translation>
    </message>
    <message>
        <source>Тест печати шрифтов</source>
        <translation>Font print test</translation>
    </message>
</context>
<context>
    <name>TfmPrintText</name>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Печать строк</source>
        <translation>Print lines</translation>
    </message>
    <message>
        <source>Строка для печати</source>
        <translation>Line to print</translation>
    </message>
    <message>
        <source>Строка:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Чековая лента</source>
        <translation>Receipt tape</translation>
    </message>
    <message>
        <source>Контрольная лента</source>
        <translation>Journal tape</translation>
    </message>
    <message>
        <source>ПД</source>
        <translation>Slip</translation>
    </message>
    <message>
        <source>Переносить строки</source>
        <translation>Wrap lines</translation>
    </message>
    <message>
        <source>Отложенная печать</source>
        <translation>Delayed printing</translation>
    </message>
    <message>
        <source>Слип-чек</source>
        <translation>Slip receipt</translation>
    </message>
    <message>
        <source>Печать строки</source>
        <translation>Print line</translation>
    </message>
    <message>
        <source>Жирная строка</source>
        <translation>Bold line</translation>
    </message>
    <message>
        <source>Строка шрифтом</source>
        <translation>Line in font</translation>
    </message>
    <message>
        <source>Печать строки c переносом</source>
        <translation>Print line with wrapping</translation>
    </message>
    <message>
        <source>Печать текста</source>
        <translation>Print text</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Сохранить в файл</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation>Number of lines:</translation>
    </message>
    <message>
        <source>Нефискальный документ</source>
        <translation>Non-fiscal document</translation>
    </message>
    <message>
        <source>Открыть нефискальный документ</source>
        <translation>Open non-fiscal document</translation>
    </message>
    <message>
        <source>Закрыть нефискальный документ</source>
        <translation>Close non-fiscal document</translation>
    </message>
</context>
<context>
    <name>TfmRNM</name>
    <message>
        <source>РНМ</source>
        <translation>RNM</translation>
    </message>
    <message>
        <source>Сгенерировать РНМ</source>
        <translation>Generate RNM</translation>
    </message>
    <message>
        <source>Запросить зав. номер</source>
        <translation>Query serial number</translation>
    </message>
    <message>
        <source>ИНН (макс. 12 симв.):</source>
        <translation>INN (max. 12 chars):</translation>
    </message>
    <message>
        <source>Зав. Номер ККТ (макс 20 симв.):</source>
        <translation>Cash register serial no. (max 20 chars):</translation>
    </message>
    <message>
        <source>Номер ККТ (макс. 10 симв.):</source>
        <translation>Cash register number (max. 10 chars):</translation>
    </message>
    <message>
        <source>РНМ:</source>
        <translation>RNM:</translation>
    </message>
</context>
<context>
    <name>TfmRavelle</name>
    <message>
        <source>Код ошибки:</source>
        <translation>Error code:</translation>
    </message>
    <message>
        <source>Описание:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Получить описание ошибки</source>
        <translation>Get error description</translation>
    </message>
</context>
<context>
    <name>TfmReadDump</name>
    <message>
        <source>Дамп</source>
        <translation>Dump</translation>
    </message>
    <message>
        <source>Устройство:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Поблочный доступ</source>
        <translation>Block access</translation>
    </message>
    <message>
        <source>Запрос дампа</source>
        <translation>Request dump</translation>
    </message>
    <message>
        <source>Количество блоков данных:</source>
        <translation>Data block count:</translation>
    </message>
    <message>
        <source>Номер блока данных:</source>
        <translation>Data block number:</translation>
    </message>
    <message>
        <source>Блок данных:</source>
        <translation>Data block:</translation>
    </message>
    <message>
        <source>Получить данные</source>
        <translation>Get data</translation>
    </message>
    <message>
        <source>Прервать выдачу данных</source>
        <translation>Interrupt data stream</translation>
    </message>
    <message>
        <source>Загрузка всех блоков</source>
        <translation>Download all blocks</translation>
    </message>
    <message>
        <source>Закачать данные</source>
        <translation>Download data</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Посмотреть...</source>
        <translation>View...</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Получено блоков:</source>
        <translation>Blocks received:</translation>
    </message>
    <message>
        <source>Получено блоков: %1</source>
        <translation>Blocks received: %1</translation>
    </message>
    <message>
        <source>Ошибка %1: %2</source>
        <translation>Error %1: %2</translation>
    </message>
    <message>
        <source>Все файлы(*.*)</source>
        <translation>All files(*.*)</translation>
    </message>
    <message>
        <source>00h Стационарная проверка ФП</source>
        <translation>00h Fiscal memory test</translation>
    </message>
    <message>
        <source>01h Накопитель ФП1</source>
        <translation>01h Fiscal memory chip 1</translation>
    </message>
    <message>
        <source>02h Накопитель ФП2</source>
        <translation>02h Fiscal memory chip 2</translation>
    </message>
    <message>
        <source>03h Часы</source>
        <translation>03h Clock</translation>
    </message>
    <message>
        <source>04h Энергонезависимая память</source>
        <translation>04h Non-volatile memory</translation>
    </message>
    <message>
        <source>05h Процессор ФП / Память программ ФП</source>
        <translation>05h Fiscal memory processor / program memory</translation>
    </message>
    <message>
        <source>06h Память программ</source>
        <translation>06h Program memory</translation>
    </message>
    <message>
        <source>07h Оперативная память</source>
        <translation>07h RAM</translation>
    </message>
    <message>
        <source>08h Образ файловой системы</source>
        <translation>08h File system image</translation>
    </message>
    <message>
        <source>09h Образ uLinux</source>
        <translation>09h uLinux image</translation>
    </message>
    <message>
        <source>0Ah Исполняемый файл ПО</source>
        <translation>0Ah Software executable</translation>
    </message>
    <message>
        <source>86h Память программ КЯ</source>
        <translation>86h Cash unit program memory</translation>
    </message>
</context>
<context>
    <name>TfmReasonCodes</name>
    <message>
        <source>Коды причин изменения сведений о ККТ</source>
        <translation>Cash register details change reason codes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfmReboot</name>
    <message>
        <source>Перезагрузка</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Перезагрузить ККТ</source>
        <translation>Reboot the cash register</translation>
    </message>
</context>
<context>
    <name>TfmReceipt</name>
    <message>
        <source>Цена:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Кол-во:</source>
        <translation>Qty:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Булка</source>
        <translation>Bun</translation>
    </message>
    <message>
        <source>Строка:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Строка для печати</source>
        <translation>Line to print</translation>
    </message>
    <message>
        <source>Штрихкод:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>Сумма1:</source>
        <translation>Sum1:</translation>
    </message>
    <message>
        <source>Сумма2:</source>
        <translation>Sum2:</translation>
    </message>
    <message>
        <source>Сумма3:</source>
        <translation>Sum3:</translation>
    </message>
    <message>
        <source>Сумма4:</source>
        <translation>Sum4:</translation>
    </message>
    <message>
        <source>Скидка на чек,%</source>
        <translation>Receipt discount,%</translation>
    </message>
    <message>
        <source>Абс. скидка (Бел.):</source>
        <translation>Abs. discount (Bel.):</translation>
    </message>
    <message>
        <source>Абс. надбавка (Бел.):</source>
        <translation>Abs. surcharge (Bel.):</translation>
    </message>
    <message>
        <source>Подытог:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <source>Сдача</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>КПК:</source>
        <translation>KPK:</translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>Акциз:</source>
        <translation>Excise:</translation>
    </message>
    <message>
        <source>Код товара:</source>
        <translation>Item code:</translation>
    </message>
    <message>
        <source>Регистрация (устаревш.)</source>
        <translation>Registration (obsolete)</translation>
    </message>
    <message>
        <source>Исп. код товара</source>
        <translation>Use item code</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Операция:</source>
        <translation>Operation:</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>1 группа</source>
        <translation>group 1</translation>
    </message>
    <message>
        <source>2 группа</source>
        <translation>group 2</translation>
    </message>
    <message>
        <source>3 группа</source>
        <translation>group 3</translation>
    </message>
    <message>
        <source>4 группа</source>
        <translation>group 4</translation>
    </message>
    <message>
        <source>5 группа</source>
        <translation>group 5</translation>
    </message>
    <message>
        <source>6 группа</source>
        <translation>group 6</translation>
    </message>
    <message>
        <source>Налог%1:</source>
        <translation>Tax%1:</translation>
    </message>
    <message>
        <source>Сумма5 – Сумма16...</source>
        <translation>Sum5 – Sum16...</translation>
    </message>
    <message>
        <source>Суммы типов оплаты 5 – 16 для расширенного закрытия чека</source>
        <translation>Payment type sums 5 – 16 for extended receipt closing</translation>
    </message>
    <message>
        <source>без номера</source>
        <translation>no number</translation>
    </message>
    <message>
        <source>№ ТРК</source>
        <translation>Pump no.</translation>
    </message>
    <message>
        <source>№ счета</source>
        <translation>Account no.</translation>
    </message>
    <message>
        <source>Исп. номер:</source>
        <translation>Use number:</translation>
    </message>
    <message>
        <source>Номер:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Продажа</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Покупка</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Возврат продажи</source>
        <translation>Sale return</translation>
    </message>
    <message>
        <source>Возврат покупки</source>
        <translation>Purchase return</translation>
    </message>
    <message>
        <source>Продажа (Точно)</source>
        <translation>Sale (Exact)</translation>
    </message>
    <message>
        <source>Надбавка</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Скидка</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Подытог чека</source>
        <translation>Receipt subtotal</translation>
    </message>
    <message>
        <source>Внесение</source>
        <translation>Cash-in</translation>
    </message>
    <message>
        <source>Выплата</source>
        <translation>Cash-out</translation>
    </message>
    <message>
        <source>Открыть чек</source>
        <translation>Open receipt</translation>
    </message>
    <message>
        <source>Закрыть чек</source>
        <translation>Close receipt</translation>
    </message>
    <message>
        <source>Закрыть чек расш.</source>
        <translation>Close receipt ext.</translation>
    </message>
    <message>
        <source>Закр. чека c КПК</source>
        <translation>Close receipt with KPK</translation>
    </message>
    <message>
        <source>Закрыть чек Бел.</source>
        <translation>Close receipt Bel.</translation>
    </message>
    <message>
        <source>Подакцизн. операция</source>
        <translation>Excise operation</translation>
    </message>
    <message>
        <source>Адм. отмена чека</source>
        <translation>Adm. receipt cancel</translation>
    </message>
    <message>
        <source>Печать копии чека</source>
        <translation>Print receipt copy</translation>
    </message>
    <message>
        <source>Гудок</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>Продолжить печать</source>
        <translation>Continue printing</translation>
    </message>
</context>
<context>
    <name>TfmReports</name>
    <message>
        <source>Снять отчёт по отделам</source>
        <translation>Department report</translation>
    </message>
    <message>
        <source>Закрыть смену</source>
        <translation>Close shift</translation>
    </message>
    <message>
        <source>Снять отчет по налогам</source>
        <translation>Tax report</translation>
    </message>
    <message>
        <source>Печать операционных регистров</source>
        <translation>Print operational registers</translation>
    </message>
    <message>
        <source>Снять отчёт без гашения</source>
        <translation>X report (without clearing)</translation>
    </message>
    <message>
        <source>Снять отчёт с гашением в буфер</source>
        <translation>Z report to buffer</translation>
    </message>
    <message>
        <source>Распечатать отчёт с гашением из буфера</source>
        <translation>Print Z report from buffer</translation>
    </message>
    <message>
        <source>Снять отчёт по кассирам</source>
        <translation>Cashier report</translation>
    </message>
    <message>
        <source>Снять отчёт почасовой</source>
        <translation>Hourly report</translation>
    </message>
    <message>
        <source>Снять отчёт по товарам</source>
        <translation>Item report</translation>
    </message>
    <message>
        <source>Отчеты</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Открыть смену</source>
        <translation>Open shift</translation>
    </message>
    <message>
        <source>Отчет о состоянии расчетов</source>
        <translation>Settlement status report</translation>
    </message>
    <message>
        <source>Состояние обновления ключей:</source>
        <translation>Key update state:</translation>
    </message>
</context>
<context>
    <name>TfmResetSettings</name>
    <message>
        <source>Обнуление</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Общее гашение</source>
        <translation>General clearing</translation>
    </message>
    <message>
        <source>Технологическое обнуление</source>
        <translation>Technological reset</translation>
    </message>
    <message>
        <source>Инициализировать EEPROM</source>
        <translation>Initialize EEPROM</translation>
    </message>
    <message>
        <source>(для Белорусского ФР)</source>
        <translation>(for the Belarusian FR)</translation>
    </message>
</context>
<context>
    <name>TfmSDCard</name>
    <message>
        <source>SD-карта</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>Загрузить файл загрузчика на SD-карту...</source>
        <translation>Load loader file onto the SD card...</translation>
    </message>
    <message>
        <source>Загрузить файл прошивки на SD-карту...</source>
        <translation>Load firmware file onto the SD card...</translation>
    </message>
    <message>
        <source>Отформатировать SD-карту</source>
        <translation>Format SD card</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Загрузка: 0%</source>
        <translation>Loading: 0%</translation>
    </message>
    <message>
        <source>Запись прошла успешно</source>
        <translation>Written successfully</translation>
    </message>
    <message>
        <source>Загрузка: %1%</source>
        <translation>Loading: %1%</translation>
    </message>
    <message>
        <source>Ошибка: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Операция отменена</source>
        <translation>Operation cancelled</translation>
    </message>
</context>
<context>
    <name>TfmSelectFNDocumentRange</name>
    <message>
        <source>Выберите диапазон документов</source>
        <translation>Choose the document range</translation>
    </message>
    <message>
        <source>Выберите диапазон документов:</source>
        <translation>Choose the document range:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>В ФН доступно </source>
        <translation>The FN holds </translation>
    </message>
    <message>
        <source> документов</source>
        <translation> documents</translation>
    </message>
</context>
<context>
    <name>TfmTable</name>
    <message>
        <source>Инициализировать таблицы</source>
        <translation>Initialize tables</translation>
    </message>
    <message>
        <source>Вы уверены?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Таблицы</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Номер таблицы:</source>
        <translation>Table number:</translation>
    </message>
    <message>
        <source>Номер ряда:</source>
        <translation>Row number:</translation>
    </message>
    <message>
        <source>Номер поля:</source>
        <translation>Field number:</translation>
    </message>
    <message>
        <source>Значение:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Получить структуру таблицы</source>
        <translation>Get table structure</translation>
    </message>
    <message>
        <source>Получить структуру поля</source>
        <translation>Get field structure</translation>
    </message>
    <message>
        <source>Прочитать таблицу</source>
        <translation>Read table</translation>
    </message>
    <message>
        <source>Записать таблицу</source>
        <translation>Write table</translation>
    </message>
    <message>
        <source>Редактирование таблиц...</source>
        <translation>Edit tables...</translation>
    </message>
    <message>
        <source>Сохранить таблицы в файл</source>
        <translation>Save tables to file</translation>
    </message>
    <message>
        <source>Загрузить таблицы из файла</source>
        <translation>Load tables from file</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>ALL (*.*)</source>
        <translation>ALL (*.*)</translation>
    </message>
</context>
<context>
    <name>TfmTaxOfficer</name>
    <message>
        <source>НИ</source>
        <translation>TI</translation>
    </message>
    <message>
        <source>Новый пароль НИ:</source>
        <translation>New TI password:</translation>
    </message>
    <message>
        <source>РНМ:</source>
        <translation>RNM:</translation>
    </message>
    <message>
        <source>ИНН:</source>
        <translation>INN:</translation>
    </message>
    <message>
        <source>Номер фискализации:</source>
        <translation>Fiscalization number:</translation>
    </message>
    <message>
        <source>Количество оставшихся фискализаций:</source>
        <translation>Fiscalizations left:</translation>
    </message>
    <message>
        <source>Номер смены перед фискализацией:</source>
        <translation>Shift number before fiscalization:</translation>
    </message>
    <message>
        <source>Дата фискализации:</source>
        <translation>Fiscalization date:</translation>
    </message>
    <message>
        <source>Начальная дата:</source>
        <translation>First date:</translation>
    </message>
    <message>
        <source>Конечная дата:</source>
        <translation>Last date:</translation>
    </message>
    <message>
        <source>Начальная смена:</source>
        <translation>First shift:</translation>
    </message>
    <message>
        <source>Конечная смена:</source>
        <translation>Last shift:</translation>
    </message>
    <message>
        <source>Тип отчета:</source>
        <translation>Report type:</translation>
    </message>
    <message>
        <source>короткий</source>
        <translation>short</translation>
    </message>
    <message>
        <source>длинный</source>
        <translation>long</translation>
    </message>
    <message>
        <source>Фискализация</source>
        <translation>Fiscalization</translation>
    </message>
    <message>
        <source>Параметры фискализации</source>
        <translation>Fiscalization parameters</translation>
    </message>
    <message>
        <source>Получить диапазон дат и смен</source>
        <translation>Get date and shift range</translation>
    </message>
    <message>
        <source>Отчёт по диапазону дат</source>
        <translation>Report by date range</translation>
    </message>
    <message>
        <source>Отчёт по диапазону смен</source>
        <translation>Report by shift range</translation>
    </message>
    <message>
        <source>Прервать полный отчёт</source>
        <translation>Interrupt full report</translation>
    </message>
    <message>
        <source>Оперативный отчет НИ</source>
        <translation>TI operational report</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Фискализацию аппарата нельзя отменить.</source>
        <translation>The fiscalization of the register cannot be undone.</translation>
    </message>
    <message>
        <source>Вы хотите продолжить?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Новый пароль НИ</source>
        <translation>New TI password</translation>
    </message>
</context>
<context>
    <name>TfmTaxOfficer2</name>
    <message>
        <source>НИ 2</source>
        <translation>TI 2</translation>
    </message>
    <message>
        <source>Начальная дата:</source>
        <translation>First date:</translation>
    </message>
    <message>
        <source>Конечная дата:</source>
        <translation>Last date:</translation>
    </message>
    <message>
        <source>Начальная смена:</source>
        <translation>First shift:</translation>
    </message>
    <message>
        <source>Конечная смена:</source>
        <translation>Last shift:</translation>
    </message>
    <message>
        <source>№ активизации:</source>
        <translation>Activation No.:</translation>
    </message>
    <message>
        <source>Продажа:</source>
        <translation>Sale:</translation>
    </message>
    <message>
        <source>Покупка:</source>
        <translation>Purchase:</translation>
    </message>
    <message>
        <source>Возврат продаж:</source>
        <translation>Sale returns:</translation>
    </message>
    <message>
        <source>Возврат покупок:</source>
        <translation>Purchase returns:</translation>
    </message>
    <message>
        <source>Номер смены:</source>
        <translation>Shift number:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Регистр. номер:</source>
        <translation>Registration No.:</translation>
    </message>
    <message>
        <source>Запрос короткого отчета по диапазону дат</source>
        <translation>Request short report by date range</translation>
    </message>
    <message>
        <source>Запрос короткого отчета по диапазону смен</source>
        <translation>Request short report by shift range</translation>
    </message>
    <message>
        <source>Чтение параметров активизации ЭКЛЗ</source>
        <translation>Read EKLZ activation parameters</translation>
    </message>
</context>
<context>
    <name>TfmTest</name>
    <message>
        <source>Тест</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Открытие/отмена чека</source>
        <translation>Receipt open/cancel</translation>
    </message>
    <message>
        <source>Останавливать при ошибке</source>
        <translation>Stop on error</translation>
    </message>
    <message>
        <source>Количество повторов:</source>
        <translation>Repetitions:</translation>
    </message>
    <message>
        <source>Кол-во ошибок:</source>
        <translation>Errors:</translation>
    </message>
    <message>
        <source>Выполнено:</source>
        <translation>Done:</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Ошибка: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Количество циклов:</source>
        <translation>Number of cycles:</translation>
    </message>
</context>
<context>
    <name>TfmTestEncoding</name>
    <message>
        <source>Кодировки</source>
        <translation>Encodings</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Кодовая страница</source>
        <translation>Code page</translation>
    </message>
    <message>
        <source>Кодовая страница ФР</source>
        <translation>FR code page</translation>
    </message>
    <message>
        <source>Армянский текст</source>
        <translation>Armenian text</translation>
    </message>
    <message>
        <source>Шрифт (Font)</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation>Number of lines:</translation>
    </message>
</context>
<context>
    <name>TfmTestMultiReceipt</name>
    <message>
        <source>Тестовые чеки</source>
        <translation>Test receipts</translation>
    </message>
    <message>
        <source>Точное значение</source>
        <translation>Exact value</translation>
    </message>
    <message>
        <source>Случайное значение</source>
        <translation>Random value</translation>
    </message>
    <message>
        <source>Перебирать до</source>
        <translation>Iterate up to</translation>
    </message>
    <message>
        <source>приход</source>
        <translation>sale</translation>
    </message>
    <message>
        <source>возврат прихода</source>
        <translation>sale return</translation>
    </message>
    <message>
        <source>расход</source>
        <translation>purchase</translation>
    </message>
    <message>
        <source>возврат расхода</source>
        <translation>purchase return</translation>
    </message>
    <message>
        <source>Тип чека:</source>
        <translation>Receipt type:</translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>Случайное количество</source>
        <translation>Random quantity</translation>
    </message>
    <message>
        <source>Количество:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Случайная цена</source>
        <translation>Random price</translation>
    </message>
    <message>
        <source>Цена:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Случайное количество операций</source>
        <translation>Random number of operations</translation>
    </message>
    <message>
        <source>Операций в чеке:</source>
        <translation>Operations per receipt:</translation>
    </message>
    <message>
        <source>Случайное количество чеков</source>
        <translation>Random number of receipts</translation>
    </message>
    <message>
        <source>Количество чеков:</source>
        <translation>Number of receipts:</translation>
    </message>
    <message>
        <source>Закрывать смену</source>
        <translation>Close shift</translation>
    </message>
    <message>
        <source>Бесконечное количество смен</source>
        <translation>Unlimited number of shifts</translation>
    </message>
    <message>
        <source>Количество смен:</source>
        <translation>Number of shifts:</translation>
    </message>
    <message>
        <source>1 - наличные</source>
        <translation>1 - cash</translation>
    </message>
    <message>
        <source>2 - безналичные</source>
        <translation>2 - cashless</translation>
    </message>
    <message>
        <source>%1 - иной тип оплаты</source>
        <translation>%1 - other payment type</translation>
    </message>
    <message>
        <source>14 - аванс</source>
        <translation>14 - advance</translation>
    </message>
    <message>
        <source>15 - кредит</source>
        <translation>15 - credit</translation>
    </message>
    <message>
        <source>16 - встречн. предост.</source>
        <translation>16 - counter provision</translation>
    </message>
    <message>
        <source>Тип оплаты:</source>
        <translation>Payment type:</translation>
    </message>
    <message>
        <source>ОСН</source>
        <translation>OSN</translation>
    </message>
    <message>
        <source>УСН доход</source>
        <translation>USN income</translation>
    </message>
    <message>
        <source>УСН доход - расход</source>
        <translation>USN income - expense</translation>
    </message>
    <message>
        <source>ЕНВД</source>
        <translation>ENVD</translation>
    </message>
    <message>
        <source>ЕСХН</source>
        <translation>ESHN</translation>
    </message>
    <message>
        <source>Патент</source>
        <translation>Patent</translation>
    </message>
    <message>
        <source>СНО:</source>
        <translation>Tax system:</translation>
    </message>
    <message>
        <source>Товар</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Добавить номер</source>
        <translation>Add number</translation>
    </message>
    <message>
        <source>Наименов. позиции:</source>
        <translation>Item name:</translation>
    </message>
    <message>
        <source>НДС 20%</source>
        <translation>VAT 20%</translation>
    </message>
    <message>
        <source>НДС 10%</source>
        <translation>VAT 10%</translation>
    </message>
    <message>
        <source>НДС 0%</source>
        <translation>VAT 0%</translation>
    </message>
    <message>
        <source>БЕЗ НДС</source>
        <translation>NO VAT</translation>
    </message>
    <message>
        <source>НДС 20/120</source>
        <translation>VAT 20/120</translation>
    </message>
    <message>
        <source>НДС 10/110</source>
        <translation>VAT 10/110</translation>
    </message>
    <message>
        <source>НДС:</source>
        <translation>VAT:</translation>
    </message>
    <message>
        <source>Способ. расч.:</source>
        <translation>Payment method:</translation>
    </message>
    <message>
        <source>Предм. расч.:</source>
        <translation>Item type:</translation>
    </message>
    <message>
        <source>Запрашивать док. и статус обмена</source>
        <translation>Query doc. and exchange status</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Прошло:</source>
        <translation>Elapsed:</translation>
    </message>
</context>
<context>
    <name>TfmTestReceipt</name>
    <message>
        <source>Тестовый чек</source>
        <translation>Test receipt</translation>
    </message>
    <message>
        <source>Количество продаж:</source>
        <translation>Number of sales:</translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation>Number of lines:</translation>
    </message>
    <message>
        <source>Продажа %1 из %2</source>
        <translation>Sale %1 of %2</translation>
    </message>
</context>
<context>
    <name>TfmTotalizers</name>
    <message>
        <source>Регистры</source>
        <translation>Registers</translation>
    </message>
    <message>
        <source>Название регистра</source>
        <translation>Register name</translation>
    </message>
    <message>
        <source>Содержимое регистра</source>
        <translation>Register contents</translation>
    </message>
    <message>
        <source>Номер регистра:</source>
        <translation>Register number:</translation>
    </message>
    <message>
        <source>Название регистра:</source>
        <translation>Register name:</translation>
    </message>
    <message>
        <source>Содержимое регистра:</source>
        <translation>Register contents:</translation>
    </message>
    <message>
        <source>Операционный регистр</source>
        <translation>Operational register</translation>
    </message>
    <message>
        <source>Денежный регистр</source>
        <translation>Money register</translation>
    </message>
    <message>
        <source>Денежный регистр (K)</source>
        <translation>Money register (K)</translation>
    </message>
</context>
<context>
    <name>TfmWares</name>
    <message>
        <source>Товары</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Код товара:</source>
        <translation>Item code:</translation>
    </message>
    <message>
        <source>Цена:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>1 группа</source>
        <translation>group 1</translation>
    </message>
    <message>
        <source>2 группа</source>
        <translation>group 2</translation>
    </message>
    <message>
        <source>3 группа</source>
        <translation>group 3</translation>
    </message>
    <message>
        <source>4 группа</source>
        <translation>group 4</translation>
    </message>
    <message>
        <source>Налог %1:</source>
        <translation>Tax %1:</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Считать товар из базы товаров</source>
        <translation>Read item from the item database</translation>
    </message>
    <message>
        <source>Обновить товар в базе товаров</source>
        <translation>Update item in the item database</translation>
    </message>
    <message>
        <source>Удалить товар</source>
        <translation>Delete item</translation>
    </message>
    <message>
        <source>Прочитать регистры</source>
        <translation>Read registers</translation>
    </message>
</context>
<context>
    <name>TfmWorkTotalizer</name>
    <message>
        <source>Операционные регистры</source>
        <translation>Operational registers</translation>
    </message>
    <message>
        <source>Прочитать все</source>
        <translation>Read all</translation>
    </message>
</context>
<context>
    <name>ZelfaFactory</name>
    <message>
        <source>не удалось загрузить библиотеку драйвера «%1»: %2</source>
        <translation>could not load the driver library «%1»: %2</translation>
    </message>
    <message>
        <source>библиотека «%1» не является драйвером: нет точки входа %2</source>
        <translation>library «%1» is not a driver: no entry point %2</translation>
    </message>
    <message>
        <source>библиотека «%1» не поддерживает версию интерфейса %2</source>
        <translation>library «%1» does not support interface version %2</translation>
    </message>
    <message>
        <source>класс драйвера не зарегистрирован</source>
        <translation>driver class not registered</translation>
    </message>
</context>
<context>
    <name>untDriver</name>
    <message>
        <source>&apos;%1&apos; не является целым числом</source>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>Не удалось создать объект драйвера: </source>
        <translation>Could not create the driver object: </translation>
    </message>
</context>
<context>
    <name>untTypes</name>
    <message>
        <source>[да]</source>
        <translation>[yes]</translation>
    </message>
    <message>
        <source>[нет]</source>
        <translation>[no]</translation>
    </message>
</context>
<context>
    <name>untUtil</name>
    <message>
        <source>Некорректное значение в поле</source>
        <translation>Invalid value in the field</translation>
    </message>
    <message>
        <source>Кодовая страница %1 недоступна</source>
        <translation>Code page %1 is not available</translation>
    </message>
    <message>
        <source>не задан</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>не введен</source>
        <translation>not entered</translation>
    </message>
    <message>
        <source>&apos;%1&apos; не является целым числом</source>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; не является допустимым числом с плавающей точкой</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>Ошибка %1, %2</source>
        <translation>Error %1, %2</translation>
    </message>
</context>
</TS>
