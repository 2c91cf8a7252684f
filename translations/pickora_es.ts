<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Pickora icon</source>
        <translation>Icono de Pickora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PickoraDialog</name>
    <message>
        <source>Your Ballpicks:</source>
        <translation>Sus Ballpicks:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>Sus Ballpicks</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>¡Ya!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Number Options</source>
        <translation>Opciones de números</translation>
    </message>
    <message>
        <source> Number Options </source>
        <translation> Opciones de números </translation>
    </message>
    <message>
        <source>Numbers Required:</source>
        <translation>Números por serie:</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>Número de series:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>Números por serie</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>Números por serie selector</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Número de series</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Número de series selector</translation>
    </message>
    <message>
        <source>Sort Options</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source> Sort Options </source>
        <translation> Orden </translation>
    </message>
    <message>
        <source>Display Sorted</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source> Display Options </source>
        <translation> Presentación </translation>
    </message>
    <message>
        <source>Display Horizontally</source>
        <translation>En horizontal</translation>
    </message>
    <message>
        <source>Display Vertically</source>
        <translation>En vertical</translation>
    </message>
</context>
<context>
    <name>pickora::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>«%1» no es un número de %2 a %3</translation>
    </message>
</context>
<context>
    <name>pickora::HeaderLines</name>
    <message>
        <source>Printed: %1 at %2</source>
        <translation>Impreso: %1 a las %2</translation>
    </message>
    <message>
        <source>Your Ballpicks Are:</source>
        <translation>Sus Ballpicks son:</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>Soporte técnico: llame al %1 o escriba a %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>pickora::TPickoraDialog</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The text was not added: its runs of characters without a space are too long for the list to show (the longest has %1).</source>
        <translation>El texto no se ha añadido: sus secuencias de caracteres sin espacios son demasiado largas para la lista (la más larga tiene %1).</translation>
    </message>
    <message>
        <source>Maximum Number is 48.</source>
        <translation>El número máximo es 48.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>You must generate some Numbers before Printing!</source>
        <translation>¡Genere números antes de imprimir!</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>Números enviados a la impresora</translation>
    </message>
</context>
</TS>
