<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Pickora icon</source>
        <translation>Icône de Pickora</translation>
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
        <translation>Vos Ballpicks :</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>Vos Ballpicks</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Tirer !</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Number Options</source>
        <translation>Options des numéros</translation>
    </message>
    <message>
        <source> Number Options </source>
        <translation> Options des numéros </translation>
    </message>
    <message>
        <source>Numbers Required:</source>
        <translation>Numéros par grille :</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>Nombre de grilles :</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>Numéros par grille</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>Numéros par grille compteur</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Nombre de grilles</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Nombre de grilles compteur</translation>
    </message>
    <message>
        <source>Sort Options</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source> Sort Options </source>
        <translation> Tri </translation>
    </message>
    <message>
        <source>Display Sorted</source>
        <translation>Afficher trié</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Ordre croissant</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Ordre décroissant</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source> Display Options </source>
        <translation> Affichage </translation>
    </message>
    <message>
        <source>Display Horizontally</source>
        <translation>Afficher en ligne</translation>
    </message>
    <message>
        <source>Display Vertically</source>
        <translation>Afficher en colonne</translation>
    </message>
</context>
<context>
    <name>pickora::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>« %1 » n’est pas un nombre de %2 à %3</translation>
    </message>
</context>
<context>
    <name>pickora::HeaderLines</name>
    <message>
        <source>Printed: %1 at %2</source>
        <translation>Imprimé le %1 à %2</translation>
    </message>
    <message>
        <source>Your Ballpicks Are:</source>
        <translation>Vos Ballpicks :</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>Assistance technique : appelez le %1 ou écrivez à %2</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The text was not added: its runs of characters without a space are too long for the list to show (the longest has %1).</source>
        <translation>Le texte n’a pas été ajouté : ses suites de caractères sans espace sont trop longues pour la liste (la plus longue en compte %1).</translation>
    </message>
    <message>
        <source>Maximum Number is 48.</source>
        <translation>Le nombre maximum est 48.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>You must generate some Numbers before Printing!</source>
        <translation>Vous devez générer des numéros avant d’imprimer !</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>Numéros envoyés à l’imprimante</translation>
    </message>
</context>
</TS>
