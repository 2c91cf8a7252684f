<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Pickora icon</source>
        <translation>Значок Pickora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>PickoraDialog</name>
    <message>
        <source>Your Ballpicks:</source>
        <translation>Ваши числа:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>Ваши числа</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Старт!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Сведения</translation>
    </message>
    <message>
        <source>Number Options</source>
        <translation>Параметры чисел</translation>
    </message>
    <message>
        <source> Number Options </source>
        <translation> Параметры чисел </translation>
    </message>
    <message>
        <source>Numbers Required:</source>
        <translation>Чисел в наборе:</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>Наборов:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>Чисел в наборе</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>Счётчик чисел в наборе</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Число наборов</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Счётчик наборов</translation>
    </message>
    <message>
        <source>Sort Options</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source> Sort Options </source>
        <translation> Сортировка </translation>
    </message>
    <message>
        <source>Display Sorted</source>
        <translation>Сортировать</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source> Display Options </source>
        <translation> Отображение </translation>
    </message>
    <message>
        <source>Display Horizontally</source>
        <translation>В строку</translation>
    </message>
    <message>
        <source>Display Vertically</source>
        <translation>В столбец</translation>
    </message>
</context>
<context>
    <name>pickora::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>«%1» — не число от %2 до %3</translation>
    </message>
</context>
<context>
    <name>pickora::HeaderLines</name>
    <message>
        <source>Printed: %1 at %2</source>
        <translation>Напечатано: %1 в %2</translation>
    </message>
    <message>
        <source>Your Ballpicks Are:</source>
        <translation>Ваши числа:</translation>
    </message>
</context>
<context>
    <name>pickora::PasswordBox</name>
    <message>
        <source>The print server %1 asks for the password of the user %2.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Сервер печати %1 запрашивает пароль пользователя %2.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
</context>
<context>
    <name>pickora::PrintFailures</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Принтер по умолчанию не выбран</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Выбранный принтер недействителен</translation>
    </message>
    <message>
        <source>The print-out was abandoned</source>
        <translation>Печать прервана</translation>
    </message>
    <message>
        <source>no reason given</source>
        <extracomment>Stands for the reason after a colon when the system gave none.</extracomment>
        <translation>причина не указана</translation>
    </message>
    <message>
        <source>The printer %1 is no longer there: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>Принтера %1 больше нет: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>Принтер %1 не принял задание: %2</translation>
    </message>
</context>
<context>
    <name>pickora::PrintSystem</name>
    <message>
        <source>The print system does not answer</source>
        <translation>Система печати не отвечает</translation>
    </message>
    <message>
        <source>Cannot read the print file %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Не удаётся прочитать файл печати %1: %2</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Система печати по адресу %1 недоступна: %2</translation>
    </message>
    <message>
        <source>The print system at %1 closed the connection without answering</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Система печати по адресу %1 закрыла соединение, не ответив</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 failed: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Не удалось соединиться с системой печати по адресу %1: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the password of the user %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Система печати по адресу %1 не приняла пароль пользователя %2</translation>
    </message>
    <message>
        <source>The print system at %1 asked for the password of the user %2, and none was given</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Система печати по адресу %1 запросила пароль пользователя %2, но пароль не был введён</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the user %2 as the one printing</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Система печати по адресу %1 не допустила пользователя %2 к печати</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the request</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Соединение с системой печати по адресу %1 прервалось до того, как она подтвердила запрос</translation>
    </message>
    <message>
        <source>The print system at %1 broke off its answer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Система печати по адресу %1 оборвала свой ответ: %2</translation>
    </message>
    <message>
        <source>The print system at %1 refused the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Система печати по адресу %1 отклонила запрос: %2</translation>
    </message>
    <message>
        <source>The print system at %1 kept refusing the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Система печати по адресу %1 раз за разом отклоняла запрос: %2</translation>
    </message>
    <message>
        <source>The default printer %1 set in %2 is not there</source>
        <extracomment>%1 is the printer&apos;s name, %2 where the user set it: an environment variable&apos;s name (LPDEST, PRINTER) or a settings file&apos;s path.</extracomment>
        <translation>Принтер по умолчанию %1, заданный в %2, не найден</translation>
    </message>
    <message>
        <source>The print system at %1 did not name the default printer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Система печати по адресу %1 не сообщила принтер по умолчанию: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not give the settings of the printer %2: %3</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name, %3 the system&apos;s own reason.</extracomment>
        <translation>Система печати по адресу %1 не передала настройки принтера %2: %3</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the job: the printer %2 may have taken it</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name.</extracomment>
        <translation>Соединение с системой печати по адресу %1 прервалось до того, как она подтвердила задание: возможно, принтер %2 его уже принял</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: no such host is known</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Система печати по адресу %1 недоступна: узел с таким именем не найден</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: the print system&apos;s answer gives it no number</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Принтер %1 не принял задание: в ответе системы печати нет номера задания</translation>
    </message>
</context>
<context>
    <name>pickora::PrinterSurface</name>
    <message>
        <source>The printer did not start a new page</source>
        <translation>Принтер не начал новую страницу</translation>
    </message>
</context>
<context>
    <name>pickora::Printing</name>
    <message>
        <source>Cannot make the print file: the temporary folder %1 cannot be written to</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Не удаётся создать файл печати: нет доступа на запись во временную папку %1</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Не удаётся записать файл печати в %1: %2</translation>
    </message>
    <message>
        <source>Cannot make the print file: %1</source>
        <extracomment>%1 is the system&apos;s own reason.</extracomment>
        <translation>Не удаётся создать файл печати: %1</translation>
    </message>
    <message>
        <source>The printer did not finish the print-out</source>
        <translation>Принтер не завершил печать</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Идёт печать</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: the file on disk is not what was written</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Не удаётся записать файл печати в %1: файл на диске не совпадает с записанным</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>Техподдержка: звоните по номеру %1 или пишите на %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>pickora::TPickoraDialog</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The text was not added: its runs of characters without a space are too long for the list to show (the longest has %1).</source>
        <translation>Текст не добавлен: в нём есть последовательности символов без пробелов, слишком длинные для списка (самая длинная — %1).</translation>
    </message>
    <message>
        <source>Maximum Number is 48.</source>
        <translation>Наибольшее число — 48.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>You must generate some Numbers before Printing!</source>
        <translation>Перед печатью нужно получить числа!</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>Числа отправлены на принтер</translation>
    </message>
</context>
<context>
    <name>pickora::UpDown</name>
    <message>
        <source>Up</source>
        <extracomment>The arrow that steps the number up, as a screen reader names it.</extracomment>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The arrow that steps the number down, as a screen reader names it.</extracomment>
        <translation>Вниз</translation>
    </message>
</context>
<context>
    <name>pickora::WinPageSurface</name>
    <message>
        <source>The font for the printer %1 could not be made: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Не удалось создать шрифт для принтера %1: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be drawn: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Не удалось вывести текст для принтера %1: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be measured: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Не удалось измерить текст для принтера %1: %2</translation>
    </message>
</context>
<context>
    <name>pickora::WinPrintJob</name>
    <message>
        <source>The printer %1 did not start a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Принтер %1 не начал страницу: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Принтер %1 не принял страницу: %2</translation>
    </message>
    <message>
        <source>The printer %1 could not draw a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Принтеру %1 не удалось отрисовать страницу: %2</translation>
    </message>
    <message>
        <source>The job could not be released to the printer %1: %2</source>
        <extracomment>The job was held in the print queue until the printer had all of it, and the queue would not let it go to the printer; it is deleted. %1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Не удалось передать задание на принтер %1: %2</translation>
    </message>
    <message>
        <source>The printer %1 cannot be prepared for printing: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Не удаётся подготовить принтер %1 к печати: %2</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason (the print spooler has stopped, access is denied, ...).</extracomment>
        <translation>Принтер %1 недоступен: %2</translation>
    </message>
    <message>
        <source>system error %1</source>
        <extracomment>%1 is the system&apos;s number for the error.</extracomment>
        <translation>системная ошибка %1</translation>
    </message>
    <message>
        <source>The job for the printer %1 was deleted in the print queue</source>
        <extracomment>Someone deleted the job in Windows&apos; print queue. %1 is the printer&apos;s name.</extracomment>
        <translation>Задание для принтера %1 удалено из очереди печати</translation>
    </message>
    <message>
        <source>There is no room left on the disk to spool the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>На диске не осталось места, чтобы поставить в очередь задание для принтера %1</translation>
    </message>
    <message>
        <source>The system ran out of memory while spooling the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Системе не хватило памяти при постановке в очередь задания для принтера %1</translation>
    </message>
    <message>
        <source>The job for the printer %1 was abandoned while it was spooled</source>
        <extracomment>The job was given up while it was being spooled. %1 is the printer&apos;s name.</extracomment>
        <translation>Задание для принтера %1 прервано при постановке в очередь</translation>
    </message>
    <message>
        <source>The print spooler refused the job for the printer %1: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Диспетчер печати отклонил задание для принтера %1: %2</translation>
    </message>
</context>
</TS>
