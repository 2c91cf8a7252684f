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
        <translation>Twoje Ballpicks:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>Twoje Ballpicks</translation>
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
        <translation>Liczb w serii:</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>Liczba serii:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>Liczb w serii</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>Liczb w serii pokrętło</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Liczba serii</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Liczba serii pokrętło</translation>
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
        <translation>Twoje Ballpicks:</translation>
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
</TS>
