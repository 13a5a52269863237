<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>CompName</name>
    <message>
        <source>&amp;Help</source>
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
</context>
<context>
    <name>FNArchiveFileName</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-я часовая зона (МСК+1, UTC+4)</source>
        <translation>3rd time zone (MSK+1, UTC+4)</translation>
    </message>
    <message>
        <source>3-я часовая зона (МСК+1, московское время плюс 1 час, UTC+4):<byte value="xd"/>
Удмуртская Республика, Астраханская область, Самарская область, Саратовская область и Ульяновская область</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9-я часовая зона (МСК+7, UTC+10)</source>
        <translation>9th time zone (MSK+7, UTC+10)</translation>
    </message>
    <message>
        <source>9-я часовая зона (МСК+7, московское время плюс 7 часов, UTC+10):<byte value="xd"/>
Республика Саха (Якутия) (Верхоянский, Оймяконский и Усть-Янский улусы (районы),<byte value="xd"/>
Приморский край, Хабаровский край и Еврейская автономная область</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11-я часовая зона (МСК+9, UTC+12)</source>
        <translation>11th time zone (MSK+9, UTC+12)</translation>
    </message>
    <message>
        <source>11-я часовая зона (МСК+9, московское время плюс 9 часов, UTC+12): Камчатский край и Чукотский автономный округ</source>
        <translation>11th time zone (MSK+9, Moscow time plus 9 hours, UTC+12): Kamchatka Krai and Chukotka Autonomous Okrug</translation>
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
</context>
<context>
    <name>Guarded</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>MemoReport</name>
    <message>
        <source>&apos;%1&apos; не является целым числом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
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
    <name>PrintPages</name>
    <message>
        <source>Текстовые файлы (*.txt);;Все файлы (*.*)</source>
        <translation>Text files (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>Не удается открыть файл &quot;%1&quot;: %2</source>
        <translation>Cannot open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удается записать файл &quot;%1&quot;: %2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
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
    <name>ReceiptFields</name>
    <message>
        <source>Индекс списка вне границ (-1)</source>
        <translation>List index out of bounds (-1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; не является допустимым числом с плавающей точкой</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оптический датчик чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оптический датчик журнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЭКЛЗ есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 знака после запятой в цене</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижний датчик ПД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхний датчик ПД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рулон чековой ленты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рулон контрольной ленты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 часа в ФП кончились</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смена в ФП открыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последняя запись в ФП повреждена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Батарея ФП заряжена более 80 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переполнение ФП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ФП2 есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ФП1 есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Занят</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СКЗИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Соединение с сервером</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрет обслуживания по окончанию сертификата СКЗИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрет обслуживания по не переданным суточным (сменным) отчетам (Z-отчетам)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрет обслуживания по переполнению памяти СКНО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идентификация прошла успешно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не завершена процедура по переданному документу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наличие в памяти СКНО не переданных документов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Превышен максимальный размер электронного кассового документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СКНО исправно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Прервано пользователем&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Прервано в результате ошибки: %1 %2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestReceipt</name>
    <message>
        <source>1. Товар</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Подакцизный товар</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Работа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Услуга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Ставка азартной игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Выигрыш азартной игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Лотерейный билет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Выигрыш лотереи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Предоставление РИД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Платеж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. Агентское вознаграждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Выплата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. Иной предмет расчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14. Имущественное право</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15. Внереализационный доход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16. Страховые взносы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17. Торговый сбор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18. Курортный сбор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19. Залог</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20. Расход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21. Взносы на ОПС ИП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22. Взносы на ОПС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23. Взносы на ОМС ИП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24. Взносы на ОМС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25. Взносы на ОСС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26. Платеж казино</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>27. Выдача ДС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30. АТНМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>31. АТМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32. ТНМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>33. ТМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение &quot;Перебирать до&quot; должно быть не меньше 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tfm2DBarcode</name>
    <message>
        <source>2D штрихкод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип штрихкода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина данных:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальный блок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выравнивание:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по центру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнять отрезку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отложенная печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать штрихкода из файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не открыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Распечатать ШК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать штрихкода из строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Штрихкод:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать ключ авторизации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перезаписать ключ авторизации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбросить ключ авторизации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ авторизации (HEX, 16 байт):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmCashTotalizer</name>
    <message>
        <source>Денежные регистры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать денежные регистры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать расширенные регистры (К)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синхронизировать регистры с счетчиками ФН</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmDateTime</name>
    <message>
        <source>Дата и время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Текущая дата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подтвердить дату</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить дату</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Текущее время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущие дата и время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить текущие дату и время</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmDeviceStatus</name>
    <message>
        <source>Запросы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длинный запрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Краткий запрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры устройства</source>
        <translation type="unfinished">Device parameters</translation>
    </message>
    <message>
        <source>Параметры модели</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описания ошибок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия драйвера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбросить состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблицы...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заводской номер</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmEmulatorProperties</name>
    <message>
        <source>Локально (COM-порт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Через сервер ККТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP сокет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свойства эмулятора ККТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароли</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип подключения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM-порт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя компьютера:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP адрес:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP порт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таймаут, мс:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль оператора:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль администратора:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модель:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщать старую версию драйвера (4.13.0.593)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОФД: подтвердить документы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОФД присылает квитанции на самые старые неотправленные документы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получено квитанций: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбросить в заводское состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбросить ККТ в заводское состояние? Регистрация, смены, документы ФН, счетчики, таблицы и лента будут удалены.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmEmulatorTables</name>
    <message>
        <source>Ряд %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расширенное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - Выключено </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - COM порт </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 - По сети </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 - На SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перейти в режим DFU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отформатировать карту SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить дату последнего ФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Требуется прошивка 23.04.21 и новее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить обход бага ФН 996044050x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключить обход бага ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить 100 Мбит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Требуется прошивка 04.10.22 и новее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключить 100 Мбит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить узкую ленту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить широкую ленту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить таймаут ФН 2 сек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для быстрой работы аппарата без ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить таймаут ФН 30 сек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать настроойку логирования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Понизить чувств. датчика чековой ленты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вернуть значение чувств. датчика чеков. ленты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос версии прошивки платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только для аппаратов с Устройством Модернизации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поддержка ФН-ом ОСУ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить классическую форму печати</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить компактную форму печати</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmFN</name>
    <message>
        <source>Запрос статуса ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос номера ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос срока действ. ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос версии ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос исполнения ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос размера док-та в ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос статуса поддержки ОСУ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запр. ресурса своб. памяти ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синхр регистры со счетч. ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать откр. смены в ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть смену в ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать закр. смены в ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть смену в ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать отчет о сост. расчетов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сформ. отчет о сост. расчетов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбросить состояние ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить документ в ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры текущей смены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать закр. фиск. режима</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть фиск. режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти фиск. документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать QR чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновление ключей ОКП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Требуется прошивка 13.02.23 и новее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код запроса:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ документа:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер ФН</source>
        <translation>FN number</translation>
    </message>
    <message>
        <source>Срок действия ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во оставшихся отчетов о перерегистрации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнено отчетов о перерегистрации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия ПО ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип ПО ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исполнение ФН:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер текущего документа для ОФД, байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер текущего уведомления о реализации маркированных товаров для ОИСМ, байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статус поддержки ОСУ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние обновления ключей:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрытие фискального режима?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы уверены, что хотите произвести закрытие фискального режима?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данное действие необратимо.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmFNAgent</name>
    <message>
        <source>Тел. оператора перевода*:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опер. плат. агента:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тел. плат. агента*:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тел. опер. по приему плат.*:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наим. операт. перевода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адр. операт. перевода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИНН операт. перевода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Банк. пл. агент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Банк. пл. субагент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пл. агент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пл. субагент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поверенный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Комиссионер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Агент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Передавать теги в составе позиции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Передавать теги в составе документа</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наим. поставщика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИНН поставщика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Передать признак агента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Передать данные агента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Передать данные поставщика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Передать ИНН поставщика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Можно указать несколько телефонных номеров, разделив их запятой</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выгрузка архива ФН (для ЦРПТ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать номер последнего ФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включать только чеки с тегом 1162</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать и сохранить архив ФН в файл...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер первого ФД:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер последнего ФД:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет о реализации маркированного товара (ФФД 1.2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выгрузить все уведомления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запросить кол-во уведомлений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выгрузить уведомления в файл...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер первого увед.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во уведомлений:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Файл успешно сохранен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет о считывании ФД (*.crpt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет о считывании ФД (*.txt)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ККТ в обществ. питании*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опт. торговля с организациями и ИП*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продажа подакцизн. товара</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проведение азартных игр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проведение лотереи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Призн. устан. принтера в автомате</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Торговля маркиров. товарами (1.2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ломбардная деятельность (1.2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страховая деятельность (1.2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ККТ с торговым автоматом (1.2) *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать отчет о регистрации ККТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сформировать отчет о регистрации ККТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сформ. отчет о перерегистрации ККТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос итогов фискализации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер фискализации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос итогов фискализ. по номеру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос документа о регистрации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер тега:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос тега документа о регистрации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фискализация ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет о регистрации ККТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет об изменении параметров регистрации ККТ в связи с заменой ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет об изменении параметров регистрации ККТ без замены ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИП (12 цифр)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЮР. лицо (10 цифр)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Часовая зона места (адреса) расчетов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Замена ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Замена ОФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Изменение реквизитов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Изменение настроек ККТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Требуется ФФД 1.2 и ФН с поддержкой ОСУ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип отчета:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИНН:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип ИНН:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>РНМ ККТ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Час. зона расчета:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код налогообложения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим работы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер автомата:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расш. режим работы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Требуется ФФД 1.2 и ФН с поддержкой ОСУ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код причины перерегистрации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коды причин изм. сведений о ККТ (ФФД 1.2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation type="unfinished">Warning</translation>
    </message>
    <message>
        <source>Запрос итогов фискализации ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос итогов фискализации ФН по номеру</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmFNOFD</name>
    <message>
        <source>Получить статус инф. обмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос кол-ва неподтвержденных ФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить сост. передачи уведомлений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить квитанцию ОФД по номеру ФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить статус инф. обмена (расш.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Распечатать подтв. оператора по номеру ФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ФД:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во неподтвержденных документов</source>
        <translation>Unconfirmed documents count</translation>
    </message>
    <message>
        <source>Квитанция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фискальный признак ОФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер ФД</source>
        <translation>FD number</translation>
    </message>
    <message>
        <source>Транспортное соединение установлено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Есть сообщение для передачи в ОФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидание ответного сообщения от ОФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Есть команда от ОФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменились настройки соединения с ОФД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидание ответа на команду от ОФД</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmFNOperation</name>
    <message>
        <source>Операции ФН</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возврат прихода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возврат расхода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. НДС 20%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. НДС 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. НДС 0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. БЕЗ НДС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. НДС 20/120</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. НДС 10/110</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. НДС 5%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. НДС 7%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. НДС 5/105</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10.НДС 7/107</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Предоплата 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Частичная предоплата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Аванс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Полный расчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Частичный расчет и кредит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Передача в кредит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Оплата кредита</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 отдел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Товар</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Налог:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сумма:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дробное кол-во (ФФД 1.2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип чека:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименов.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Числитель:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Знаменатель:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Признак способа расчета:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Признак предмета расчета:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Присв. статус товара:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мера кол-ва:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наличн.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Безнал.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аванс:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кредит:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ВП:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Округление до рубля, коп.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Передавать НДС: 5%, 7%, 5/105, 7/107  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система налогообложения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка для печати</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*Данные агента указываются на закладке &quot;Агент&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть чек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть чек коррекции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить позицию v2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить позицию v2 + Агент*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подытог чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрытие чека расширенное v2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расширен. типы оплат...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адм. отмена чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внесение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выплата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать копии последнего документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос необнуляемых сумм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Сдача: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ ФД : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ФП   : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сумма %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сумма 1</source>
        <translation>Sum 1</translation>
    </message>
    <message>
        <source>Подытог чека: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmFont</name>
    <message>
        <source>Шрифты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер шрифта:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Пользовательский шрифт имеет номер 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры шрифта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры шрифтов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пробная печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить шрифт...*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить мелкий шрифт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать хэш шрифта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбросить шрифт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифты (*.spf);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка шрифта...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт загружен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка загрузки шрифта</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmFullStatus</name>
    <message>
        <source>Полное состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>TfmMinimizeEF</name>
    <message>
        <source>Значение Т17 П28:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимизация ЭФ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmNonClearableSumm</name>
    <message>
        <source>Необнуляемые суммы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возврат прихода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возврат расхода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коррекция</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Запрос необнуляемых сумм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос необнуляемых сумм (расш.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос всех необн. сумм (расш.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прихода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>возврата прихода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>расхода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>возврата расхода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>коррекции</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPDF417</name>
    <message>
        <source>PDF417</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0, autoselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество колонок, 0..30:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество рядов, 0, 3..90:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина модуля, 2..8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота символа, 2..8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень коррекции ошибок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выравнивание:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по центру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнять отрезку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напечатать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнить отрезку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не открыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать штрих-кода PDF417 на принтере VKP80</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrintAttribute</name>
    <message>
        <source>Реквизиты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер реквизита, 0..255:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение реквизита:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать реквизита</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать реквизитов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrintBarcode</name>
    <message>
        <source>Штрихкод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные штрихкода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип штрихкода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0. Code128A (только линии)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Code128B (только линии)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Code128C (только линии)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. QR Code (только графика)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Code128 auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Code39</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Code93</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. ITF14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. UPCA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. UPCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. PDF417 (только графика)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. AZTEC (только графика)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. ITF 2 of 5 Interleaved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выравнивание:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать текста:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не печатать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>под штрихкодом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>над штрихкодом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>под и над штрихкодом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина штриха, точек:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота штрихкода, точек:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер первой линии:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнять отрезку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печатать максимальную ширину</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переворачивать байты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать штрихкода графикой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать штрихкода линией</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать штрихкода (EAN13)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrintBarcodePrinter</name>
    <message>
        <source>Штрихкод 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные штрихкода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип штрихкода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина штриха, точек:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота штрихкода, точек:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт HRI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Позиция HRI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнять отрезку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печатать максимальную ширину</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать штрихкода средствами принтера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печатать все штрих-коды</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrintBuffer</name>
    <message>
        <source>Буфер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер строки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без изменений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все символы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формат строки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить количество строк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить строку по номеру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить весь буфер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить буфер печати</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать реквизитов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrintHeader</name>
    <message>
        <source>Клише</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заголовок документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заголовок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер документа:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сквозной номер:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать заголовка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать заголовка 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клише и рекламный текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать клише</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать рекламного текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С рекламным текстом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец документа</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrintImage</name>
    <message>
        <source>Изображение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Буфер расшир. графики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Буфер графики 512</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Монохромизировать1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Монохромизировать2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка изображения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расширенная загрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка одной командой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка графики 512</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер изображения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графический буфер:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ первой строки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ посл. строки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэф. верт. масшт.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэф. гориз. масшт.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать изображения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расширенная печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать с масштабир.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать графики 512</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrintImage2</name>
    <message>
        <source>Изображение из файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Центрировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прогресс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер первой строки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер последней строки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить из файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расширенная печать</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrintLine</name>
    <message>
        <source>Линия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать произвольной линии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные, Hex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество, 0..65535:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переворачивать байты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать линии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать черной линии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество линий:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина линии, байт:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrintOperations</name>
    <message>
        <source>Операции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продвижение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чековая лента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контрольная лента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подкладной документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продвинуть документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тестовый прогон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Период прогона в минутах:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>полная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неполная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип отрезки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип операции:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отрезать чек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Операция с контрольной лентой</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrintTest</name>
    <message>
        <source>Тесты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать с блокировкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Остановка при ошибке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество повторов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество ошибок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость, команд/c:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Процент ошибок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время теста, секунд:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время команды, мс.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость печати</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест скорости печати</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость печати, строк/сек:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тест печати шрифтов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrintText</name>
    <message>
        <source>Текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать строк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка для печати</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чековая лента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контрольная лента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПД</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переносить строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отложенная печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слип-чек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жирная строка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка шрифтом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать строки c переносом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать текста</source>
        <translation type="unfinished">Text printing</translation>
    </message>
    <message>
        <source>Я помню чудное мгновенье:
Передо мной явилась ты,
Как мимолетное виденье,
Как гений чистой красоты.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нефискальный документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть нефискальный документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть нефискальный документ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmRNM</name>
    <message>
        <source>РНМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сгенерировать РНМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запросить зав. номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИНН (макс. 12 симв.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зав. Номер ККТ (макс 20 симв.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер ККТ (макс. 10 симв.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>РНМ:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmReasonCodes</name>
    <message>
        <source>Коды причин изменения сведений о ККТ</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перезагрузить ККТ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmReceipt</name>
    <message>
        <source>Цена:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Булка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка для печати</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Штрихкод:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сумма1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сумма2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сумма3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сумма4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скидка на чек,%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Абс. скидка (Бел.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Абс. надбавка (Бел.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подытог:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдача</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КПК:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Акциз:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код товара:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регистрация (устаревш.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исп. код товара</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Операция:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Налог%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сумма5 – Сумма16...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Суммы типов оплаты 5 – 16 для расширенного закрытия чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без номера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ ТРК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ счета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исп. номер:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Надбавка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скидка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подытог чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внесение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выплата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть чек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть чек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть чек расш.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закр. чека c КПК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть чек Бел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подакцизн. операция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адм. отмена чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать копии чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гудок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить печать</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmReports</name>
    <message>
        <source>Снять отчёт по отделам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть смену</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять отчет по налогам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать операционных регистров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять отчёт без гашения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять отчёт с гашением в буфер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Распечатать отчёт с гашением из буфера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять отчёт по кассирам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять отчёт почасовой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять отчёт по товарам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчеты</source>
        <translation type="unfinished">Reports</translation>
    </message>
    <message>
        <source>Открыть смену</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет о состоянии расчетов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние обновления ключей:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmResetSettings</name>
    <message>
        <source>Обнуление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Общее гашение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Технологическое обнуление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Инициализировать EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(для Белорусского ФР)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmTable</name>
    <message>
        <source>Инициализировать таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы уверены?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер таблицы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер ряда:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер поля:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить структуру таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить структуру поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать таблицу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать таблицу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактирование таблиц...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицы в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить таблицы из файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmTestEncoding</name>
    <message>
        <source>Кодировки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодовая страница</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодовая страница ФР</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Армянский текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт (Font)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmTestMultiReceipt</name>
    <message>
        <source>Тестовые чеки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точное значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Случайное значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перебирать до</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>приход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>возврат прихода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>расход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>возврат расхода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип чека:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Случайное количество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Случайная цена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Случайное количество операций</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Операций в чеке:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Случайное количество чеков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество чеков:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрывать смену</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бесконечное количество смен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество смен:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - наличные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 - безналичные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - иной тип оплаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14 - аванс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 - кредит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 - встречн. предост.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип оплаты:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Товар</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименов. позиции:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС 20%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС 0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>БЕЗ НДС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС 20/120</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС 10/110</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Предоплата 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Частичная предоплата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Аванс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Полный расчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Частичный расчет и кредит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Передача в кредит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Оплата кредита</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Способ. расч.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предм. расч.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрашивать док. и статус обмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Прошло:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmTestReceipt</name>
    <message>
        <source>Тестовый чек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество продаж:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmTotalizers</name>
    <message>
        <source>Регистры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название регистра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Содержимое регистра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер регистра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название регистра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Содержимое регистра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Операционный регистр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Денежный регистр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Денежный регистр (K)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmWares</name>
    <message>
        <source>Товары</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код товара:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Налог %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Считать товар из базы товаров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить товар в базе товаров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить товар</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать регистры</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmWorkTotalizer</name>
    <message>
        <source>Операционные регистры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать все</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelfaFactory</name>
    <message>
        <source>не удалось загрузить библиотеку драйвера «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>библиотека «%1» не является драйвером: нет точки входа %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>библиотека «%1» не поддерживает версию интерфейса %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>класс драйвера не зарегистрирован</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>untDriver</name>
    <message>
        <source>Ошибка создания объекта драйвера: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; не является целым числом</source>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
</context>
<context>
    <name>untTypes</name>
    <message>
        <source>[да]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[нет]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>untUtil</name>
    <message>
        <source>Некорректное значение в поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодовая страница %1 недоступна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не задан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не введен</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
