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
        <translation>I tuoi Ballpicks:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>I tuoi Ballpicks</translation>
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
        <translation>Serie richieste:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>Numeri per serie</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>Numeri per serie selettore</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Serie richieste</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Serie richieste selettore</translation>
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
        <translation>Stampato: %1 alle %2</translation>
    </message>
    <message>
        <source>Your Ballpicks Are:</source>
        <translation>I tuoi Ballpicks:</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>Assistenza tecnica: chiamare il %1 o scrivere a %2</translation>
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
        <translation>Informazione</translation>
    </message>
    <message>
        <source>You must generate some Numbers before Printing!</source>
        <translation>Generare dei numeri prima di stampare!</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>Numeri inviati alla stampante</translation>
    </message>
</context>
</TS>
