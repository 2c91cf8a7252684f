<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Pickora icon</source>
        <translation>Pickora-Symbol</translation>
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
        <translation>Ihre Tipps:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>Ihre Tipps</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Number Options</source>
        <translation>Zahlenoptionen</translation>
    </message>
    <message>
        <source> Number Options </source>
        <translation> Zahlenoptionen </translation>
    </message>
    <message>
        <source>Numbers Required:</source>
        <translation>Zahlen pro Reihe:</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>Anzahl Reihen:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>Zahlen pro Reihe</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>Drehfeld für Zahlen pro Reihe</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Anzahl Reihen</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Drehfeld für die Anzahl der Reihen</translation>
    </message>
    <message>
        <source>Sort Options</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source> Sort Options </source>
        <translation> Sortierung </translation>
    </message>
    <message>
        <source>Display Sorted</source>
        <translation>Sortiert anzeigen</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source> Display Options </source>
        <translation> Anzeige </translation>
    </message>
    <message>
        <source>Display Horizontally</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Display Vertically</source>
        <translation>Untereinander</translation>
    </message>
</context>
<context>
    <name>pickora::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>„%1“ ist keine Zahl von %2 bis %3</translation>
    </message>
</context>
<context>
    <name>pickora::HeaderLines</name>
    <message>
        <source>Printed: %1 at %2</source>
        <translation>Gedruckt: %1 um %2</translation>
    </message>
    <message>
        <source>Your Ballpicks Are:</source>
        <translation>Ihre Tipps:</translation>
    </message>
</context>
<context>
    <name>pickora::PasswordBox</name>
    <message>
        <source>The print server %1 asks for the password of the user %2.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Der Druckserver %1 fragt nach dem Passwort des Benutzers %2.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
</context>
<context>
    <name>pickora::PrintFailures</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Zurzeit ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>The print-out was abandoned</source>
        <translation>Der Ausdruck wurde abgebrochen</translation>
    </message>
    <message>
        <source>no reason given</source>
        <extracomment>Stands for the reason after a colon when the system gave none.</extracomment>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>The printer %1 is no longer there: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>Der Drucker %1 ist nicht mehr vorhanden: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen: %2</translation>
    </message>
</context>
<context>
    <name>pickora::PrintSystem</name>
    <message>
        <source>The print system does not answer</source>
        <translation>Das Drucksystem antwortet nicht</translation>
    </message>
    <message>
        <source>Cannot read the print file %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Die Druckdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Das Drucksystem unter %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The print system at %1 closed the connection without answering</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Das Drucksystem unter %1 hat die Verbindung ohne Antwort geschlossen</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 failed: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Die Verbindung zum Drucksystem unter %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the user %2 as the one printing</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Das Drucksystem unter %1 hat den Benutzer %2 nicht zum Drucken zugelassen</translation>
    </message>
    <message>
        <source>The print system at %1 refused the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Das Drucksystem unter %1 hat die Anfrage abgelehnt: %2</translation>
    </message>
    <message>
        <source>The print system at %1 kept refusing the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Das Drucksystem unter %1 hat die Anfrage wiederholt abgelehnt: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not name the default printer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Das Drucksystem unter %1 hat den Standarddrucker nicht genannt: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not give the settings of the printer %2: %3</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name, %3 the system&apos;s own reason.</extracomment>
        <translation>Das Drucksystem unter %1 hat die Einstellungen des Druckers %2 nicht geliefert: %3</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the password of the user %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Das Drucksystem unter %1 hat das Passwort des Benutzers %2 nicht angenommen</translation>
    </message>
    <message>
        <source>The print system at %1 asked for the password of the user %2, and none was given</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Das Drucksystem unter %1 hat nach dem Passwort des Benutzers %2 gefragt, aber es wurde keines eingegeben</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the request</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Die Verbindung zum Drucksystem unter %1 ist abgebrochen, bevor es die Anfrage bestätigt hat</translation>
    </message>
    <message>
        <source>The print system at %1 broke off its answer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Das Drucksystem unter %1 hat seine Antwort abgebrochen: %2</translation>
    </message>
    <message>
        <source>The default printer %1 set in %2 is not there</source>
        <extracomment>%1 is the printer&apos;s name, %2 where the user set it: an environment variable&apos;s name (LPDEST, PRINTER) or a settings file&apos;s path.</extracomment>
        <translation>Der in %2 festgelegte Standarddrucker %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the job: the printer %2 may have taken it</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name.</extracomment>
        <translation>Die Verbindung zum Drucksystem unter %1 ist abgebrochen, bevor es den Auftrag bestätigt hat: Der Drucker %2 hat ihn möglicherweise angenommen</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: no such host is known</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Das Drucksystem unter %1 ist nicht erreichbar: Ein solcher Host ist nicht bekannt</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: the print system&apos;s answer gives it no number</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen: Die Antwort des Drucksystems enthält keine Auftragsnummer</translation>
    </message>
</context>
<context>
    <name>pickora::PrinterSurface</name>
    <message>
        <source>The printer did not start a new page</source>
        <translation>Der Drucker hat keine neue Seite begonnen</translation>
    </message>
</context>
<context>
    <name>pickora::Printing</name>
    <message>
        <source>Cannot make the print file: the temporary folder %1 cannot be written to</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Die Druckdatei kann nicht angelegt werden: In den temporären Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Die Druckdatei kann nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot make the print file: %1</source>
        <extracomment>%1 is the system&apos;s own reason.</extracomment>
        <translation>Die Druckdatei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The printer did not finish the print-out</source>
        <translation>Der Drucker hat den Ausdruck nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Es wird gerade gedruckt</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: the file on disk is not what was written</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Die Druckdatei kann nicht in %1 geschrieben werden: Die Datei auf dem Datenträger entspricht nicht dem Geschriebenen</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>Technischer Support: Tel. %1 oder E-Mail an %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>pickora::TPickoraDialog</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The text was not added: its runs of characters without a space are too long for the list to show (the longest has %1).</source>
        <translation>Der Text wurde nicht eingefügt: Er enthält Zeichenfolgen ohne Leerzeichen, die für die Liste zu lang sind (die längste hat %1).</translation>
    </message>
    <message>
        <source>Maximum Number is 48.</source>
        <translation>Die Höchstzahl ist 48.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>You must generate some Numbers before Printing!</source>
        <translation>Erzeugen Sie vor dem Drucken erst Zahlen!</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>Zahlen an den Drucker gesendet</translation>
    </message>
</context>
<context>
    <name>pickora::UpDown</name>
    <message>
        <source>Up</source>
        <extracomment>The arrow that steps the number up, as a screen reader names it.</extracomment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The arrow that steps the number down, as a screen reader names it.</extracomment>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>pickora::WinPageSurface</name>
    <message>
        <source>The font for the printer %1 could not be made: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Die Schrift für den Drucker %1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be drawn: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Der Text für den Drucker %1 konnte nicht gezeichnet werden: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be measured: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Der Text für den Drucker %1 konnte nicht vermessen werden: %2</translation>
    </message>
</context>
<context>
    <name>pickora::WinPrintJob</name>
    <message>
        <source>The printer %1 did not start a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Der Drucker %1 hat keine Seite begonnen: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Der Drucker %1 hat eine Seite nicht angenommen: %2</translation>
    </message>
    <message>
        <source>system error %1</source>
        <extracomment>%1 is the system&apos;s number for the error.</extracomment>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be prepared for printing: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Der Drucker %1 kann nicht zum Drucken vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason (the print spooler has stopped, access is denied, ...).</extracomment>
        <translation>Der Drucker %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The printer %1 could not draw a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Der Drucker %1 konnte eine Seite nicht zeichnen: %2</translation>
    </message>
    <message>
        <source>The job could not be released to the printer %1: %2</source>
        <extracomment>The job was held in the print queue until the printer had all of it, and the queue would not let it go to the printer; it is deleted. %1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Der Auftrag konnte nicht für den Drucker %1 freigegeben werden: %2</translation>
    </message>
    <message>
        <source>The job for the printer %1 was deleted in the print queue</source>
        <extracomment>Someone deleted the job in Windows&apos; print queue. %1 is the printer&apos;s name.</extracomment>
        <translation>Der Auftrag für den Drucker %1 wurde in der Druckwarteschlange gelöscht</translation>
    </message>
    <message>
        <source>There is no room left on the disk to spool the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Auf dem Datenträger ist kein Platz mehr, um den Auftrag für den Drucker %1 zwischenzuspeichern</translation>
    </message>
    <message>
        <source>The system ran out of memory while spooling the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Dem System ist beim Zwischenspeichern des Auftrags für den Drucker %1 der Arbeitsspeicher ausgegangen</translation>
    </message>
    <message>
        <source>The job for the printer %1 was abandoned while it was spooled</source>
        <extracomment>The job was given up while it was being spooled. %1 is the printer&apos;s name.</extracomment>
        <translation>Der Auftrag für den Drucker %1 wurde beim Zwischenspeichern abgebrochen</translation>
    </message>
    <message>
        <source>The print spooler refused the job for the printer %1: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Die Druckwarteschlange hat den Auftrag für den Drucker %1 abgelehnt: %2</translation>
    </message>
</context>
</TS>
