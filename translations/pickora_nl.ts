<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Pickora icon</source>
        <translation>Pickora-pictogram</translation>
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
        <translation>Uw getallen:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>Uw getallen</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Number Options</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source> Number Options </source>
        <translation> Getallen </translation>
    </message>
    <message>
        <source>Numbers Required:</source>
        <translation>Getallen per reeks:</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>Aantal reeksen:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>Getallen per reeks</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>Draaiveld voor getallen per reeks</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Aantal reeksen</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Draaiveld voor aantal reeksen</translation>
    </message>
    <message>
        <source>Sort Options</source>
        <translation>Sortering</translation>
    </message>
    <message>
        <source> Sort Options </source>
        <translation> Sortering </translation>
    </message>
    <message>
        <source>Display Sorted</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Aflopend</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source> Display Options </source>
        <translation> Weergave </translation>
    </message>
    <message>
        <source>Display Horizontally</source>
        <translation>Horizontaal tonen</translation>
    </message>
    <message>
        <source>Display Vertically</source>
        <translation>Verticaal tonen</translation>
    </message>
</context>
<context>
    <name>pickora::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>‘%1’ is geen getal van %2 tot %3</translation>
    </message>
</context>
<context>
    <name>pickora::HeaderLines</name>
    <message>
        <source>Printed: %1 at %2</source>
        <translation>Afgedrukt: %1 om %2</translation>
    </message>
    <message>
        <source>Your Ballpicks Are:</source>
        <translation>Uw getallen:</translation>
    </message>
</context>
<context>
    <name>pickora::PasswordBox</name>
    <message>
        <source>The print server %1 asks for the password of the user %2.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>De afdrukserver %1 vraagt om het wachtwoord van gebruiker %2.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
</context>
<context>
    <name>pickora::PrintFailures</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Er is momenteel geen standaardprinter geselecteerd</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>De geselecteerde printer is ongeldig</translation>
    </message>
    <message>
        <source>The print-out was abandoned</source>
        <translation>De afdruk is afgebroken</translation>
    </message>
    <message>
        <source>no reason given</source>
        <extracomment>Stands for the reason after a colon when the system gave none.</extracomment>
        <translation>geen reden opgegeven</translation>
    </message>
    <message>
        <source>The printer %1 is no longer there: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>Printer %1 bestaat niet meer: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>Printer %1 heeft de afdruktaak niet aangenomen: %2</translation>
    </message>
</context>
<context>
    <name>pickora::PrintSystem</name>
    <message>
        <source>The print system does not answer</source>
        <translation>Het afdruksysteem reageert niet</translation>
    </message>
    <message>
        <source>Cannot read the print file %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Het afdrukbestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Het afdruksysteem op %1 is niet bereikbaar: %2</translation>
    </message>
    <message>
        <source>The print system at %1 closed the connection without answering</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Het afdruksysteem op %1 heeft de verbinding verbroken zonder te antwoorden</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 failed: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>De verbinding met het afdruksysteem op %1 is mislukt: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the user %2 as the one printing</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Het afdruksysteem op %1 heeft gebruiker %2 niet toegestaan af te drukken</translation>
    </message>
    <message>
        <source>The print system at %1 refused the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Het afdruksysteem op %1 heeft het verzoek geweigerd: %2</translation>
    </message>
    <message>
        <source>The print system at %1 kept refusing the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Het afdruksysteem op %1 bleef het verzoek weigeren: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not name the default printer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Het afdruksysteem op %1 heeft de standaardprinter niet opgegeven: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not give the settings of the printer %2: %3</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name, %3 the system&apos;s own reason.</extracomment>
        <translation>Het afdruksysteem op %1 heeft de instellingen van printer %2 niet gegeven: %3</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the password of the user %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Het afdruksysteem op %1 heeft het wachtwoord van gebruiker %2 niet geaccepteerd</translation>
    </message>
    <message>
        <source>The print system at %1 asked for the password of the user %2, and none was given</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Het afdruksysteem op %1 vroeg om het wachtwoord van gebruiker %2, maar er is geen wachtwoord opgegeven</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the request</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>De verbinding met het afdruksysteem op %1 werd verbroken voordat het de aanvraag bevestigde</translation>
    </message>
    <message>
        <source>The print system at %1 broke off its answer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Het afdruksysteem op %1 heeft zijn antwoord afgebroken: %2</translation>
    </message>
    <message>
        <source>The default printer %1 set in %2 is not there</source>
        <extracomment>%1 is the printer&apos;s name, %2 where the user set it: an environment variable&apos;s name (LPDEST, PRINTER) or a settings file&apos;s path.</extracomment>
        <translation>De standaardprinter %1 die in %2 is ingesteld, bestaat niet</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the job: the printer %2 may have taken it</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name.</extracomment>
        <translation>De verbinding met het afdruksysteem op %1 werd verbroken voordat het de afdruktaak bevestigde: printer %2 heeft de afdruktaak mogelijk ontvangen</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: no such host is known</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Het afdruksysteem op %1 is niet bereikbaar: deze host is onbekend</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: the print system&apos;s answer gives it no number</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Printer %1 heeft de afdruktaak niet aangenomen: het antwoord van het afdruksysteem geeft er geen nummer aan</translation>
    </message>
</context>
<context>
    <name>pickora::PrinterSurface</name>
    <message>
        <source>The printer did not start a new page</source>
        <translation>De printer is niet aan een nieuwe pagina begonnen</translation>
    </message>
</context>
<context>
    <name>pickora::Printing</name>
    <message>
        <source>Cannot make the print file: the temporary folder %1 cannot be written to</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Het afdrukbestand kan niet worden gemaakt: er kan niet worden geschreven in de tijdelijke map %1</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Het afdrukbestand in %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Cannot make the print file: %1</source>
        <extracomment>%1 is the system&apos;s own reason.</extracomment>
        <translation>Het afdrukbestand kan niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>The printer did not finish the print-out</source>
        <translation>De printer heeft de afdruk niet voltooid</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Bezig met afdrukken</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: the file on disk is not what was written</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Het afdrukbestand in %1 kan niet worden geschreven: het bestand op schijf komt niet overeen met wat er is geschreven</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>Technische ondersteuning: bel %1 of mail naar %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>pickora::TPickoraDialog</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The text was not added: its runs of characters without a space are too long for the list to show (the longest has %1).</source>
        <translation>De tekst is niet toegevoegd: de reeksen tekens zonder spatie zijn te lang voor de lijst (de langste telt %1).</translation>
    </message>
    <message>
        <source>Maximum Number is 48.</source>
        <translation>Het hoogste aantal is 48.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>You must generate some Numbers before Printing!</source>
        <translation>Genereer eerst getallen voordat u afdrukt!</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>Getallen naar printer verzonden</translation>
    </message>
</context>
<context>
    <name>pickora::UpDown</name>
    <message>
        <source>Up</source>
        <extracomment>The arrow that steps the number up, as a screen reader names it.</extracomment>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The arrow that steps the number down, as a screen reader names it.</extracomment>
        <translation>Omlaag</translation>
    </message>
</context>
<context>
    <name>pickora::WinPageSurface</name>
    <message>
        <source>The font for the printer %1 could not be made: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Het lettertype voor printer %1 kon niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be drawn: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>De tekst voor printer %1 kon niet worden getekend: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be measured: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>De tekst voor printer %1 kon niet worden gemeten: %2</translation>
    </message>
</context>
<context>
    <name>pickora::WinPrintJob</name>
    <message>
        <source>The printer %1 did not start a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Printer %1 is niet aan een pagina begonnen: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Printer %1 heeft een pagina niet aangenomen: %2</translation>
    </message>
    <message>
        <source>system error %1</source>
        <extracomment>%1 is the system&apos;s number for the error.</extracomment>
        <translation>systeemfout %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be prepared for printing: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Printer %1 kan niet worden voorbereid om af te drukken: %2</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason (the print spooler has stopped, access is denied, ...).</extracomment>
        <translation>Printer %1 is niet bereikbaar: %2</translation>
    </message>
    <message>
        <source>The printer %1 could not draw a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Printer %1 kon een pagina niet tekenen: %2</translation>
    </message>
    <message>
        <source>The job could not be released to the printer %1: %2</source>
        <extracomment>The job was held in the print queue until the printer had all of it, and the queue would not let it go to the printer; it is deleted. %1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>De afdruktaak kon niet worden vrijgegeven voor printer %1: %2</translation>
    </message>
    <message>
        <source>The job for the printer %1 was deleted in the print queue</source>
        <extracomment>Someone deleted the job in Windows&apos; print queue. %1 is the printer&apos;s name.</extracomment>
        <translation>De afdruktaak voor printer %1 is uit de afdrukwachtrij verwijderd</translation>
    </message>
    <message>
        <source>There is no room left on the disk to spool the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Er is geen ruimte meer op de schijf om de afdruktaak voor printer %1 in de wachtrij te zetten</translation>
    </message>
    <message>
        <source>The system ran out of memory while spooling the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Het systeem had geen geheugen meer bij het in de wachtrij zetten van de afdruktaak voor printer %1</translation>
    </message>
    <message>
        <source>The job for the printer %1 was abandoned while it was spooled</source>
        <extracomment>The job was given up while it was being spooled. %1 is the printer&apos;s name.</extracomment>
        <translation>De afdruktaak voor printer %1 is afgebroken terwijl deze in de wachtrij werd gezet</translation>
    </message>
    <message>
        <source>The print spooler refused the job for the printer %1: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>De afdrukwachtrij heeft de afdruktaak voor printer %1 geweigerd: %2</translation>
    </message>
</context>
</TS>
