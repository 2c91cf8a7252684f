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
        <translation>Uw Ballpicks:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>Uw Ballpicks</translation>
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
        <translation>Getallen per reeks draaiknop</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Aantal reeksen</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Aantal reeksen draaiknop</translation>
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
        <translation>Uw Ballpicks:</translation>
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
</TS>
