<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Pickora icon</source>
        <translation>Icona di Pickora</translation>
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
        <translation>I tuoi numeri:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>I tuoi numeri</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Via!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Number Options</source>
        <translation>Opzioni numeri</translation>
    </message>
    <message>
        <source> Number Options </source>
        <translation> Opzioni numeri </translation>
    </message>
    <message>
        <source>Numbers Required:</source>
        <translation>Numeri per serie:</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>Serie da estrarre:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>Numeri per serie</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>Selettore dei numeri per serie</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Serie da estrarre</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Selettore delle serie da estrarre</translation>
    </message>
    <message>
        <source>Sort Options</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source> Sort Options </source>
        <translation> Ordinamento </translation>
    </message>
    <message>
        <source>Display Sorted</source>
        <translation>Mostra ordinati</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source> Display Options </source>
        <translation> Visualizzazione </translation>
    </message>
    <message>
        <source>Display Horizontally</source>
        <translation>In orizzontale</translation>
    </message>
    <message>
        <source>Display Vertically</source>
        <translation>In verticale</translation>
    </message>
</context>
<context>
    <name>pickora::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>«%1» non è un numero da %2 a %3</translation>
    </message>
</context>
<context>
    <name>pickora::HeaderLines</name>
    <message>
        <source>Printed: %1 at %2</source>
        <translation>Stampato il %1 alle ore %2</translation>
    </message>
    <message>
        <source>Your Ballpicks Are:</source>
        <translation>I tuoi numeri:</translation>
    </message>
</context>
<context>
    <name>pickora::PasswordBox</name>
    <message>
        <source>The print server %1 asks for the password of the user %2.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Il server di stampa %1 chiede la password dell’utente %2.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
</context>
<context>
    <name>pickora::PrintFailures</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Nessuna stampante predefinita selezionata</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La stampante selezionata non è valida</translation>
    </message>
    <message>
        <source>The print-out was abandoned</source>
        <translation>La stampa è stata interrotta</translation>
    </message>
    <message>
        <source>no reason given</source>
        <extracomment>Stands for the reason after a colon when the system gave none.</extracomment>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>The printer %1 is no longer there: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>La stampante %1 non è più disponibile: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>La stampante %1 non ha accettato il lavoro: %2</translation>
    </message>
</context>
<context>
    <name>pickora::PrintSystem</name>
    <message>
        <source>The print system does not answer</source>
        <translation>Il sistema di stampa non risponde</translation>
    </message>
    <message>
        <source>Cannot read the print file %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossibile leggere il file di stampa %1: %2</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Il sistema di stampa all’indirizzo %1 non è raggiungibile: %2</translation>
    </message>
    <message>
        <source>The print system at %1 closed the connection without answering</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Il sistema di stampa all’indirizzo %1 ha chiuso la connessione senza rispondere</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 failed: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>La connessione al sistema di stampa all’indirizzo %1 non è riuscita: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the user %2 as the one printing</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Il sistema di stampa all’indirizzo %1 non ha autorizzato l’utente %2 a stampare</translation>
    </message>
    <message>
        <source>The print system at %1 refused the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Il sistema di stampa all’indirizzo %1 ha rifiutato la richiesta: %2</translation>
    </message>
    <message>
        <source>The print system at %1 kept refusing the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Il sistema di stampa all’indirizzo %1 ha rifiutato ripetutamente la richiesta: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not name the default printer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Il sistema di stampa all’indirizzo %1 non ha indicato la stampante predefinita: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not give the settings of the printer %2: %3</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name, %3 the system&apos;s own reason.</extracomment>
        <translation>Il sistema di stampa all’indirizzo %1 non ha fornito le impostazioni della stampante %2: %3</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the password of the user %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Il sistema di stampa all’indirizzo %1 non ha accettato la password dell’utente %2</translation>
    </message>
    <message>
        <source>The print system at %1 asked for the password of the user %2, and none was given</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Il sistema di stampa all’indirizzo %1 ha chiesto la password dell’utente %2, ma non è stata inserita</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the request</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>La connessione al sistema di stampa all’indirizzo %1 si è interrotta prima che confermasse la richiesta</translation>
    </message>
    <message>
        <source>The print system at %1 broke off its answer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Il sistema di stampa all’indirizzo %1 ha interrotto la risposta: %2</translation>
    </message>
    <message>
        <source>The default printer %1 set in %2 is not there</source>
        <extracomment>%1 is the printer&apos;s name, %2 where the user set it: an environment variable&apos;s name (LPDEST, PRINTER) or a settings file&apos;s path.</extracomment>
        <translation>La stampante predefinita %1 impostata in %2 non esiste</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the job: the printer %2 may have taken it</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name.</extracomment>
        <translation>La connessione al sistema di stampa all’indirizzo %1 si è interrotta prima che confermasse il lavoro: la stampante %2 potrebbe averlo ricevuto</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: no such host is known</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Il sistema di stampa all’indirizzo %1 non è raggiungibile: host sconosciuto</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: the print system&apos;s answer gives it no number</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>La stampante %1 non ha accettato il lavoro: la risposta del sistema di stampa non gli assegna alcun numero</translation>
    </message>
</context>
<context>
    <name>pickora::PrinterSurface</name>
    <message>
        <source>The printer did not start a new page</source>
        <translation>La stampante non ha iniziato una nuova pagina</translation>
    </message>
</context>
<context>
    <name>pickora::Printing</name>
    <message>
        <source>Cannot make the print file: the temporary folder %1 cannot be written to</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossibile creare il file di stampa: la cartella temporanea %1 non è accessibile in scrittura</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossibile scrivere il file di stampa in %1: %2</translation>
    </message>
    <message>
        <source>Cannot make the print file: %1</source>
        <extracomment>%1 is the system&apos;s own reason.</extracomment>
        <translation>Impossibile creare il file di stampa: %1</translation>
    </message>
    <message>
        <source>The printer did not finish the print-out</source>
        <translation>La stampante non ha completato la stampa</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: the file on disk is not what was written</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossibile scrivere il file di stampa in %1: il file su disco non corrisponde a quanto scritto</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>Assistenza tecnica: chiama il %1 o scrivi a %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>pickora::TPickoraDialog</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The text was not added: its runs of characters without a space are too long for the list to show (the longest has %1).</source>
        <translation>Il testo non è stato aggiunto: contiene sequenze di caratteri senza spazi troppo lunghe per l’elenco (la più lunga ne ha %1).</translation>
    </message>
    <message>
        <source>Maximum Number is 48.</source>
        <translation>Il numero massimo è 48.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>You must generate some Numbers before Printing!</source>
        <translation>Genera dei numeri prima di stampare!</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>Numeri inviati alla stampante</translation>
    </message>
</context>
<context>
    <name>pickora::UpDown</name>
    <message>
        <source>Up</source>
        <extracomment>The arrow that steps the number up, as a screen reader names it.</extracomment>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The arrow that steps the number down, as a screen reader names it.</extracomment>
        <translation>Giù</translation>
    </message>
</context>
<context>
    <name>pickora::WinPageSurface</name>
    <message>
        <source>The font for the printer %1 could not be made: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossibile creare il carattere per la stampante %1: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be drawn: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossibile disegnare il testo per la stampante %1: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be measured: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossibile misurare il testo per la stampante %1: %2</translation>
    </message>
</context>
<context>
    <name>pickora::WinPrintJob</name>
    <message>
        <source>The printer %1 did not start a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>La stampante %1 non ha iniziato una pagina: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>La stampante %1 non ha accettato una pagina: %2</translation>
    </message>
    <message>
        <source>system error %1</source>
        <extracomment>%1 is the system&apos;s number for the error.</extracomment>
        <translation>errore di sistema %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be prepared for printing: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossibile preparare la stampante %1 per la stampa: %2</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason (the print spooler has stopped, access is denied, ...).</extracomment>
        <translation>La stampante %1 non è raggiungibile: %2</translation>
    </message>
    <message>
        <source>The printer %1 could not draw a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>La stampante %1 non è riuscita a disegnare una pagina: %2</translation>
    </message>
    <message>
        <source>The job could not be released to the printer %1: %2</source>
        <extracomment>The job was held in the print queue until the printer had all of it, and the queue would not let it go to the printer; it is deleted. %1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossibile rilasciare il lavoro alla stampante %1: %2</translation>
    </message>
    <message>
        <source>The job for the printer %1 was deleted in the print queue</source>
        <extracomment>Someone deleted the job in Windows&apos; print queue. %1 is the printer&apos;s name.</extracomment>
        <translation>Il lavoro per la stampante %1 è stato eliminato dalla coda di stampa</translation>
    </message>
    <message>
        <source>There is no room left on the disk to spool the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Non c’è più spazio sul disco per accodare il lavoro per la stampante %1</translation>
    </message>
    <message>
        <source>The system ran out of memory while spooling the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Il sistema ha esaurito la memoria mentre accodava il lavoro per la stampante %1</translation>
    </message>
    <message>
        <source>The job for the printer %1 was abandoned while it was spooled</source>
        <extracomment>The job was given up while it was being spooled. %1 is the printer&apos;s name.</extracomment>
        <translation>Il lavoro per la stampante %1 è stato annullato mentre veniva accodato</translation>
    </message>
    <message>
        <source>The print spooler refused the job for the printer %1: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Lo spooler di stampa ha rifiutato il lavoro per la stampante %1: %2</translation>
    </message>
</context>
</TS>
