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
        <translation>Vos numéros&#xa0;:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>Vos numéros</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Tirer&#xa0;!</translation>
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
        <translation>Numéros par grille&#xa0;:</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>Nombre de grilles&#xa0;:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>Numéros par grille</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>Compteur des numéros par grille</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>Nombre de grilles</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>Compteur du nombre de grilles</translation>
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
        <translation>Trier</translation>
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
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Display Vertically</source>
        <translation>Verticalement</translation>
    </message>
</context>
<context>
    <name>pickora::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre de %2 à %3</translation>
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
        <translation>Vos numéros&#xa0;:</translation>
    </message>
</context>
<context>
    <name>pickora::PasswordBox</name>
    <message>
        <source>The print server %1 asks for the password of the user %2.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Le serveur d’impression %1 demande le mot de passe de l’utilisateur %2.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>pickora::PrintFailures</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Aucune imprimante par défaut n’est sélectionnée</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>L’imprimante sélectionnée n’est pas valide</translation>
    </message>
    <message>
        <source>The print-out was abandoned</source>
        <translation>L’impression a été abandonnée</translation>
    </message>
    <message>
        <source>no reason given</source>
        <extracomment>Stands for the reason after a colon when the system gave none.</extracomment>
        <translation>aucune raison indiquée</translation>
    </message>
    <message>
        <source>The printer %1 is no longer there: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>L’imprimante %1 n’existe plus&#xa0;: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>L’imprimante %1 n’a pas accepté la tâche&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>pickora::PrintSystem</name>
    <message>
        <source>The print system does not answer</source>
        <translation>Le système d’impression ne répond pas</translation>
    </message>
    <message>
        <source>Cannot read the print file %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossible de lire le fichier d’impression %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Le système d’impression à l’adresse %1 est inaccessible&#xa0;: %2</translation>
    </message>
    <message>
        <source>The print system at %1 closed the connection without answering</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Le système d’impression à l’adresse %1 a fermé la connexion sans répondre</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 failed: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>La connexion au système d’impression à l’adresse %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the user %2 as the one printing</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Le système d’impression à l’adresse %1 n’a pas autorisé l’utilisateur %2 à imprimer</translation>
    </message>
    <message>
        <source>The print system at %1 refused the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Le système d’impression à l’adresse %1 a refusé la demande&#xa0;: %2</translation>
    </message>
    <message>
        <source>The print system at %1 kept refusing the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Le système d’impression à l’adresse %1 a refusé la demande à plusieurs reprises&#xa0;: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not name the default printer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>Le système d’impression à l’adresse %1 n’a pas indiqué l’imprimante par défaut&#xa0;: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not give the settings of the printer %2: %3</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name, %3 the system&apos;s own reason.</extracomment>
        <translation>Le système d’impression à l’adresse %1 n’a pas fourni les réglages de l’imprimante %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the password of the user %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Le système d’impression à l’adresse %1 n’a pas accepté le mot de passe de l’utilisateur %2</translation>
    </message>
    <message>
        <source>The print system at %1 asked for the password of the user %2, and none was given</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>Le système d’impression à l’adresse %1 a demandé le mot de passe de l’utilisateur %2, mais aucun n’a été saisi</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the request</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>La connexion au système d’impression à l’adresse %1 a été coupée avant qu’il ne confirme la demande</translation>
    </message>
    <message>
        <source>The print system at %1 broke off its answer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>Le système d’impression à l’adresse %1 a interrompu sa réponse&#xa0;: %2</translation>
    </message>
    <message>
        <source>The default printer %1 set in %2 is not there</source>
        <extracomment>%1 is the printer&apos;s name, %2 where the user set it: an environment variable&apos;s name (LPDEST, PRINTER) or a settings file&apos;s path.</extracomment>
        <translation>L’imprimante par défaut %1 définie dans %2 n’existe pas</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the job: the printer %2 may have taken it</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name.</extracomment>
        <translation>La connexion au système d’impression à l’adresse %1 a été coupée avant qu’il ne confirme la tâche&#xa0;: l’imprimante %2 l’a peut-être reçue</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: no such host is known</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>Le système d’impression à l’adresse %1 est inaccessible&#xa0;: cet hôte est inconnu</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: the print system&apos;s answer gives it no number</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>L’imprimante %1 n’a pas accepté la tâche&#xa0;: la réponse du système d’impression ne lui donne aucun numéro</translation>
    </message>
</context>
<context>
    <name>pickora::PrinterSurface</name>
    <message>
        <source>The printer did not start a new page</source>
        <translation>L’imprimante n’a pas commencé de nouvelle page</translation>
    </message>
</context>
<context>
    <name>pickora::Printing</name>
    <message>
        <source>Cannot make the print file: the temporary folder %1 cannot be written to</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossible de créer le fichier d’impression&#xa0;: le dossier temporaire %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossible d’écrire le fichier d’impression dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot make the print file: %1</source>
        <extracomment>%1 is the system&apos;s own reason.</extracomment>
        <translation>Impossible de créer le fichier d’impression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The printer did not finish the print-out</source>
        <translation>L’imprimante n’a pas terminé l’impression</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: the file on disk is not what was written</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossible d’écrire le fichier d’impression dans %1&#xa0;: le fichier sur le disque ne correspond pas à ce qui a été écrit</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>Assistance technique&#xa0;: appelez le %1 ou écrivez à %2</translation>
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
        <translation>Le texte n’a pas été ajouté&#xa0;: ses suites de caractères sans espace sont trop longues pour la liste (la plus longue en compte %1).</translation>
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
        <translation>Vous devez générer des numéros avant d’imprimer&#xa0;!</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>Numéros envoyés à l’imprimante</translation>
    </message>
</context>
<context>
    <name>pickora::UpDown</name>
    <message>
        <source>Up</source>
        <extracomment>The arrow that steps the number up, as a screen reader names it.</extracomment>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The arrow that steps the number down, as a screen reader names it.</extracomment>
        <translation>Vers le bas</translation>
    </message>
</context>
<context>
    <name>pickora::WinPageSurface</name>
    <message>
        <source>The font for the printer %1 could not be made: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossible de créer la police pour l’imprimante %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be drawn: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossible de dessiner le texte pour l’imprimante %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be measured: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossible de mesurer le texte pour l’imprimante %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>pickora::WinPrintJob</name>
    <message>
        <source>The printer %1 did not start a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>L’imprimante %1 n’a pas commencé de page&#xa0;: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>L’imprimante %1 n’a pas accepté de page&#xa0;: %2</translation>
    </message>
    <message>
        <source>system error %1</source>
        <extracomment>%1 is the system&apos;s number for the error.</extracomment>
        <translation>erreur système %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be prepared for printing: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossible de préparer l’imprimante %1 pour l’impression&#xa0;: %2</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason (the print spooler has stopped, access is denied, ...).</extracomment>
        <translation>L’imprimante %1 est inaccessible&#xa0;: %2</translation>
    </message>
    <message>
        <source>The printer %1 could not draw a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>L’imprimante %1 n’a pas pu dessiner une page&#xa0;: %2</translation>
    </message>
    <message>
        <source>The job could not be released to the printer %1: %2</source>
        <extracomment>The job was held in the print queue until the printer had all of it, and the queue would not let it go to the printer; it is deleted. %1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Impossible de libérer la tâche pour l’imprimante %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The job for the printer %1 was deleted in the print queue</source>
        <extracomment>Someone deleted the job in Windows&apos; print queue. %1 is the printer&apos;s name.</extracomment>
        <translation>La tâche pour l’imprimante %1 a été supprimée de la file d’attente d’impression</translation>
    </message>
    <message>
        <source>There is no room left on the disk to spool the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Il n’y a plus de place sur le disque pour mettre en file d’attente la tâche pour l’imprimante %1</translation>
    </message>
    <message>
        <source>The system ran out of memory while spooling the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Le système a manqué de mémoire en mettant en file d’attente la tâche pour l’imprimante %1</translation>
    </message>
    <message>
        <source>The job for the printer %1 was abandoned while it was spooled</source>
        <extracomment>The job was given up while it was being spooled. %1 is the printer&apos;s name.</extracomment>
        <translation>La tâche pour l’imprimante %1 a été annulée pendant sa mise en file d’attente</translation>
    </message>
    <message>
        <source>The print spooler refused the job for the printer %1: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>Le spouleur d’impression a refusé la tâche pour l’imprimante %1&#xa0;: %2</translation>
    </message>
</context>
</TS>
