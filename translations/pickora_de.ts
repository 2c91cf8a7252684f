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
        <translation>Ihre Ballpicks:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>Ihre Ballpicks</translation>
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
        <translation>Zahlen pro Reihe Drehfeld</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Anzahl Reihen</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Anzahl Reihen Drehfeld</translation>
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
        <translation>Ihre Ballpicks:</translation>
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
</TS>
