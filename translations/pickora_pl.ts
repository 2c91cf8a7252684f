<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Pickora icon</source>
        <translation>Ikona Pickora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PickoraDialog</name>
    <message>
        <source>Your Ballpicks:</source>
        <translation>Wylosowane liczby:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>Wylosowane liczby</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Losuj!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Number Options</source>
        <translation>Opcje liczb</translation>
    </message>
    <message>
        <source> Number Options </source>
        <translation> Opcje liczb </translation>
    </message>
    <message>
        <source>Numbers Required:</source>
        <translation>Liczby na zakład:</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>Liczba zakładów:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>Liczby na zakład</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>Pokrętło liczb na zakład</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Liczba zakładów</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Pokrętło liczby zakładów</translation>
    </message>
    <message>
        <source>Sort Options</source>
        <translation>Sortowanie</translation>
    </message>
    <message>
        <source> Sort Options </source>
        <translation> Sortowanie </translation>
    </message>
    <message>
        <source>Display Sorted</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source> Display Options </source>
        <translation> Wyświetlanie </translation>
    </message>
    <message>
        <source>Display Horizontally</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Display Vertically</source>
        <translation>Pionowo</translation>
    </message>
</context>
<context>
    <name>pickora::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>„%1” nie jest liczbą od %2 do %3</translation>
    </message>
</context>
<context>
    <name>pickora::HeaderLines</name>
    <message>
        <source>Printed: %1 at %2</source>
        <translation>Wydrukowano: %1 o %2</translation>
    </message>
    <message>
        <source>Your Ballpicks Are:</source>
        <translation>Wylosowane liczby:</translation>
    </message>
</context>
<context>
    <name>pickora::PasswordBox</name>
    <message>
        <source>The print server %1 asks for the password of the user %2.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Serwer wydruku %1 prosi o hasło użytkownika %2.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
</context>
<context>
    <name>pickora::PrintFailures</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Nie wybrano drukarki domyślnej</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Wybrana drukarka jest nieprawidłowa</translation>
    </message>
    <message>
        <source>The print-out was abandoned</source>
        <translation>Wydruk został przerwany</translation>
    </message>
    <message>
        <source>no reason given</source>
        <extracomment>Stands for the reason after a colon when the system gave none.</extracomment>
        <translation>nie podano przyczyny</translation>
    </message>
    <message>
        <source>The printer %1 is no longer there: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>Drukarka %1 już nie istnieje: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>Drukarka %1 nie przyjęła zadania: %2</translation>
    </message>
</context>
<context>
    <name>pickora::PrintSystem</name>
    <message>
        <source>The print system does not answer</source>
        <translation>System drukowania nie odpowiada</translation>
    </message>
    <message>
        <source>Cannot read the print file %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Nie można odczytać pliku wydruku %1: %2</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>System drukowania pod adresem %1 jest nieosiągalny: %2</translation>
    </message>
    <message>
        <source>The print system at %1 closed the connection without answering</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>System drukowania pod adresem %1 zamknął połączenie bez odpowiedzi</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 failed: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Połączenie z systemem drukowania pod adresem %1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the user %2 as the one printing</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>System drukowania pod adresem %1 nie zezwolił użytkownikowi %2 na drukowanie</translation>
    </message>
    <message>
        <source>The print system at %1 refused the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>System drukowania pod adresem %1 odrzucił żądanie: %2</translation>
    </message>
    <message>
        <source>The print system at %1 kept refusing the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>System drukowania pod adresem %1 wielokrotnie odrzucił żądanie: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not name the default printer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>System drukowania pod adresem %1 nie podał drukarki domyślnej: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not give the settings of the printer %2: %3</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name, %3 the system&apos;s own reason.</extracomment>
        <translation>System drukowania pod adresem %1 nie podał ustawień drukarki %2: %3</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the password of the user %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>System drukowania pod adresem %1 nie przyjął hasła użytkownika %2</translation>
    </message>
    <message>
        <source>The print system at %1 asked for the password of the user %2, and none was given</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>System drukowania pod adresem %1 poprosił o hasło użytkownika %2, ale go nie podano</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the request</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Połączenie z systemem drukowania pod adresem %1 zostało przerwane, zanim potwierdził on żądanie</translation>
    </message>
    <message>
        <source>The print system at %1 broke off its answer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>System drukowania pod adresem %1 przerwał odpowiedź: %2</translation>
    </message>
    <message>
        <source>The default printer %1 set in %2 is not there</source>
        <extracomment>%1 is the printer&apos;s name, %2 where the user set it: an environment variable&apos;s name (LPDEST, PRINTER) or a settings file&apos;s path.</extracomment>
        <translation>Drukarka domyślna %1 ustawiona w %2 nie istnieje</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the job: the printer %2 may have taken it</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name.</extracomment>
        <translation>Połączenie z systemem drukowania pod adresem %1 zostało przerwane, zanim potwierdził on zadanie: drukarka %2 mogła je przyjąć</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: no such host is known</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>System drukowania pod adresem %1 jest nieosiągalny: taki host jest nieznany</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: the print system&apos;s answer gives it no number</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Drukarka %1 nie przyjęła zadania: odpowiedź systemu drukowania nie nadaje mu numeru</translation>
    </message>
</context>
<context>
    <name>pickora::PrinterSurface</name>
    <message>
        <source>The printer did not start a new page</source>
        <translation>Drukarka nie rozpoczęła nowej strony</translation>
    </message>
</context>
<context>
    <name>pickora::Printing</name>
    <message>
        <source>Cannot make the print file: the temporary folder %1 cannot be written to</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Nie można utworzyć pliku wydruku: nie można zapisywać w folderze tymczasowym %1</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Nie można zapisać pliku wydruku w %1: %2</translation>
    </message>
    <message>
        <source>Cannot make the print file: %1</source>
        <extracomment>%1 is the system&apos;s own reason.</extracomment>
        <translation>Nie można utworzyć pliku wydruku: %1</translation>
    </message>
    <message>
        <source>The printer did not finish the print-out</source>
        <translation>Drukarka nie ukończyła wydruku</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Trwa drukowanie</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: the file on disk is not what was written</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Nie można zapisać pliku wydruku w %1: plik na dysku nie zgadza się z zapisanymi danymi</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>Pomoc techniczna: zadzwoń pod %1 lub napisz na %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>pickora::TPickoraDialog</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The text was not added: its runs of characters without a space are too long for the list to show (the longest has %1).</source>
        <translation>Tekst nie został dodany: jego ciągi znaków bez spacji są za długie, by lista mogła je pokazać (najdłuższy ma %1).</translation>
    </message>
    <message>
        <source>Maximum Number is 48.</source>
        <translation>Maksymalna liczba to 48.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>You must generate some Numbers before Printing!</source>
        <translation>Przed drukowaniem wylosuj liczby!</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>Liczby wysłano do drukarki</translation>
    </message>
</context>
<context>
    <name>pickora::UpDown</name>
    <message>
        <source>Up</source>
        <extracomment>The arrow that steps the number up, as a screen reader names it.</extracomment>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The arrow that steps the number down, as a screen reader names it.</extracomment>
        <translation>W dół</translation>
    </message>
</context>
<context>
    <name>pickora::WinPageSurface</name>
    <message>
        <source>The font for the printer %1 could not be made: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Nie można utworzyć czcionki dla drukarki %1: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be drawn: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Nie można narysować tekstu dla drukarki %1: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be measured: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Nie można zmierzyć tekstu dla drukarki %1: %2</translation>
    </message>
</context>
<context>
    <name>pickora::WinPrintJob</name>
    <message>
        <source>The printer %1 did not start a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Drukarka %1 nie rozpoczęła strony: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Drukarka %1 nie przyjęła strony: %2</translation>
    </message>
    <message>
        <source>system error %1</source>
        <extracomment>%1 is the system&apos;s number for the error.</extracomment>
        <translation>błąd systemu %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be prepared for printing: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Nie można przygotować drukarki %1 do drukowania: %2</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason (the print spooler has stopped, access is denied, ...).</extracomment>
        <translation>Drukarka %1 jest nieosiągalna: %2</translation>
    </message>
    <message>
        <source>The printer %1 could not draw a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Drukarka %1 nie mogła narysować strony: %2</translation>
    </message>
    <message>
        <source>The job could not be released to the printer %1: %2</source>
        <extracomment>The job was held in the print queue until the printer had all of it, and the queue would not let it go to the printer; it is deleted. %1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Nie można zwolnić zadania do drukarki %1: %2</translation>
    </message>
    <message>
        <source>The job for the printer %1 was deleted in the print queue</source>
        <extracomment>Someone deleted the job in Windows&apos; print queue. %1 is the printer&apos;s name.</extracomment>
        <translation>Zadanie dla drukarki %1 zostało usunięte z kolejki wydruku</translation>
    </message>
    <message>
        <source>There is no room left on the disk to spool the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Na dysku brak miejsca na umieszczenie w kolejce zadania dla drukarki %1</translation>
    </message>
    <message>
        <source>The system ran out of memory while spooling the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>W systemie zabrakło pamięci podczas umieszczania w kolejce zadania dla drukarki %1</translation>
    </message>
    <message>
        <source>The job for the printer %1 was abandoned while it was spooled</source>
        <extracomment>The job was given up while it was being spooled. %1 is the printer&apos;s name.</extracomment>
        <translation>Zadanie dla drukarki %1 zostało anulowane podczas umieszczania w kolejce</translation>
    </message>
    <message>
        <source>The print spooler refused the job for the printer %1: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Bufor wydruku odrzucił zadanie dla drukarki %1: %2</translation>
    </message>
</context>
</TS>
