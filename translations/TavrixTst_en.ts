<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Guarded</name>
    <message>
        <location filename="../shell/Guarded.cpp" line="64"/>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TavrixRes</name>
    <message>
        <location filename="../shell/fmuMain.cpp" line="457"/>
        <source>Внимание</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="458"/>
        <source>Для измения языка необходимо перезапустить приложение</source>
        <translation>Restart the application to change the language</translation>
    </message>
    <message>
        <location filename="../shell/MainWindowLogic.cpp" line="86"/>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <location filename="../shell/MainWindowLogic.cpp" line="111"/>
        <source>&quot;%1&quot; не является допустимым целым числом</source>
        <translation>&quot;%1&quot; is not a valid integer value</translation>
    </message>
    <message>
        <location filename="../shell/MainWindowLogic.cpp" line="117"/>
        <source>Некорректное значение в поле &quot;Password&quot;</source>
        <translation>Invalid value in the field &quot;Password&quot;</translation>
    </message>
    <message>
        <location filename="../shell/TavrixPages.cpp" line="10"/>
        <source>Состояние</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../shell/TavrixPages.cpp" line="11"/>
        <source>ФН сервис</source>
        <translation>FN service</translation>
    </message>
    <message>
        <location filename="../shell/TavrixPages.cpp" line="12"/>
        <source>ФН чеки (ФФД 1.05-1.2)</source>
        <translation>FN receipts (FFD 1.05-1.2)</translation>
    </message>
    <message>
        <location filename="../shell/TavrixPages.cpp" line="13"/>
        <source>Чеки (ФФД 1.0)</source>
        <translation>Receipts (FFD 1.0)</translation>
    </message>
    <message>
        <location filename="../shell/TavrixPages.cpp" line="14"/>
        <source>Отчеты</source>
        <translation>Reports</translation>
    </message>
    <message>
        <location filename="../shell/TavrixPages.cpp" line="15"/>
        <source>Печать текста</source>
        <translation>Text printing</translation>
    </message>
    <message>
        <location filename="../shell/TavrixPages.cpp" line="16"/>
        <source>Печать графики</source>
        <translation>Graphics printing</translation>
    </message>
    <message>
        <location filename="../shell/TavrixPages.cpp" line="17"/>
        <source>Параметры устройства</source>
        <translation>Device parameters</translation>
    </message>
    <message>
        <location filename="../shell/TavrixPages.cpp" line="18"/>
        <source>Сервис</source>
        <translation>Service</translation>
    </message>
    <message>
        <location filename="../shell/TavrixPages.cpp" line="19"/>
        <source>БД чеков</source>
        <translation>Receipt database</translation>
    </message>
    <message>
        <location filename="../shell/TavrixPages.cpp" line="20"/>
        <source>Прочее</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../shell/LangUtils.cpp" line="51"/>
        <source>Не удалось записать файл &quot;%1&quot;</source>
        <translation>Cannot write the file &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <location filename="../shell/fmuAbout.cpp" line="41"/>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../shell/fmuAbout.cpp" line="44"/>
        <source>Драйвер кассовой техники</source>
        <translation>Cash register driver</translation>
    </message>
    <message>
        <location filename="../shell/fmuAbout.cpp" line="66"/>
        <source>Версия драйвера:</source>
        <translation>Driver version:</translation>
    </message>
    <message>
        <location filename="../shell/fmuAbout.cpp" line="67"/>
        <source>Версия теста драйвера:</source>
        <translation>Driver test version:</translation>
    </message>
    <message>
        <location filename="../shell/fmuAbout.cpp" line="72"/>
        <source>Web-сайт: </source>
        <translation>Web site: </translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <location filename="../shell/fmuMain.cpp" line="68"/>
        <source>Тест драйвера</source>
        <translation>Driver test</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="95"/>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="96"/>
        <source>Свойства драйвера...</source>
        <translation>Driver properties...</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="99"/>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="101"/>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="109"/>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="110"/>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="163"/>
        <source>Передано</source>
        <translation>Sent</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="164"/>
        <source>Принято</source>
        <translation>Received</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="170"/>
        <source>Настройка свойств</source>
        <translation>Properties</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="172"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="174"/>
        <source>Результат:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="176"/>
        <source>Передано:</source>
        <translation>Sent:</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="178"/>
        <source>Принято:</source>
        <translation>Received:</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="180"/>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="182"/>
        <source>Время:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="184"/>
        <source>Оператор:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="213"/>
        <source>Версия теста: </source>
        <translation>Test version: </translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="235"/>
        <source>кассовой техники</source>
        <translation>for cash registers</translation>
    </message>
    <message>
        <location filename="../shell/MainWindowLogic.cpp" line="47"/>
        <source>Тест драйвера кассовой техники </source>
        <translation>Cash register driver test </translation>
    </message>
</context>
</TS>
