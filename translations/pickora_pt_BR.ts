<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Pickora icon</source>
        <translation>Ícone do Pickora</translation>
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
        <translation>Seus Ballpicks:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>Seus Ballpicks</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Sortear!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Number Options</source>
        <translation>Opções de números</translation>
    </message>
    <message>
        <source> Number Options </source>
        <translation> Opções de números </translation>
    </message>
    <message>
        <source>Numbers Required:</source>
        <translation>Números por jogo:</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>Quantos jogos:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>Números por jogo</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>Números por jogo seletor</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Quantos jogos</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Quantos jogos seletor</translation>
    </message>
    <message>
        <source>Sort Options</source>
        <translation>Ordenação</translation>
    </message>
    <message>
        <source> Sort Options </source>
        <translation> Ordenação </translation>
    </message>
    <message>
        <source>Display Sorted</source>
        <translation>Exibir ordenado</translation>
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
        <translation>Exibição</translation>
    </message>
    <message>
        <source> Display Options </source>
        <translation> Exibição </translation>
    </message>
    <message>
        <source>Display Horizontally</source>
        <translation>Na horizontal</translation>
    </message>
    <message>
        <source>Display Vertically</source>
        <translation>Na vertical</translation>
    </message>
</context>
<context>
    <name>pickora::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>“%1” não é um número de %2 a %3</translation>
    </message>
</context>
<context>
    <name>pickora::HeaderLines</name>
    <message>
        <source>Printed: %1 at %2</source>
        <translation>Impresso: %1 às %2</translation>
    </message>
    <message>
        <source>Your Ballpicks Are:</source>
        <translation>Seus Ballpicks:</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>Suporte técnico: ligue para %1 ou escreva para %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>pickora::TPickoraDialog</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The text was not added: its runs of characters without a space are too long for the list to show (the longest has %1).</source>
        <translation>O texto não foi adicionado: suas sequências de caracteres sem espaço são longas demais para a lista (a mais longa tem %1).</translation>
    </message>
    <message>
        <source>Maximum Number is 48.</source>
        <translation>O número máximo é 48.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>You must generate some Numbers before Printing!</source>
        <translation>Gere alguns números antes de imprimir!</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>Números enviados para a impressora</translation>
    </message>
</context>
</TS>
