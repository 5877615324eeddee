<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>À propos d’Ordano</translation>
    </message>
    <message>
        <source>&amp;CONTACTING ME</source>
        <translation>&amp;CONTACT</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>renames a block of files in one directory to sequential names</source>
        <translation>renomme un bloc de fichiers d’un dossier avec des noms numérotés</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>il ne remplace jamais un fichier existant</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Copyright (C) 2026 les développeurs d’Ordano</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>logiciel libre sous la GNU General Public License,</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>version 3 ou ultérieure (GPL-3.0-or-later), sans garantie</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>Signalez problèmes et suggestions dans le suivi des tickets</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>du dépôt de sources du projet.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Maj+CHOISIR, Maj+RETIRER&#xa0;: tous les fichiers à la fois</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Haut, Alt+Bas&#xa0;: déplacer les cibles sélectionnées d’une ligne</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Glisser-déposer&#xa0;: ordonner les fichiers cibles, ou ajouter des</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>fichiers de la liste ou d’un gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Ctrl+1 à Ctrl+4&#xa0;: trier les fichiers cibles par date de</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>prise de vue, modification, nom ou taille&#xa0;; Ctrl+5&#xa0;: inverser&#xa0;;</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>de même par menu&#xa0;: bouton droit, touche Menu ou Maj+F10</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Ctrl+Z&#xa0;: annuler la dernière modification, renommage compris</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Ctrl+Y, Ctrl+Maj+Z&#xa0;: rétablir</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Rename a block of files in one directory to sequential names.

A directory opens in the browser. Files of one directory open that directory
and go into the target list in the order given, as files dropped from a file
manager do. Without arguments Ordano opens the current directory.

Options:
  -h, --help     print this help and exit
  -v, --version  print the version and exit
  --             take every later argument as a path, even one starting with -
</source>
        <translation>Usage&#xa0;: ordano [DOSSIER | FICHIER...]
Renommer un bloc de fichiers d’un dossier avec des noms numérotés.

Un dossier s’ouvre dans le navigateur. Des fichiers d’un même dossier ouvrent
ce dossier et entrent dans la liste cible dans l’ordre donné, comme des
fichiers déposés depuis un gestionnaire de fichiers. Sans argument, Ordano
ouvre le dossier courant.

Options&#xa0;:
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
  --             prendre chaque argument suivant comme chemin, même avec un -
</translation>
    </message>
    <message>
        <source>ordano %1
Copyright (C) 2026 the Ordano developers.
License GPL-3.0-or-later: the GNU General Public License, version 3 or later.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>ordano %1
Copyright (C) 2026 les développeurs d’Ordano.
Licence GPL-3.0-or-later&#xa0;: GNU General Public License, version 3 ou ultérieure.
C’est un logiciel libre&#xa0;: vous pouvez le modifier et le redistribuer.
Il n’y a AUCUNE GARANTIE, dans la mesure permise par la loi.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano&#xa0;: un argument vide ne désigne aucun fichier
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano&#xa0;: option inconnue «&#xa0;%1&#xa0;»
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Usage&#xa0;: ordano [DOSSIER | FICHIER...]
Essayez «&#xa0;ordano --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano&#xa0;: impossible d’ouvrir un affichage&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>Ordano est un programme de bureau et DISPLAY et WAYLAND_DISPLAY ne sont pas définis&#xa0;: lancez-le depuis une session graphique.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Renommage de fichiers numérotés</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Renommer un bloc de fichiers d’un dossier avec des noms numérotés</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>renommer;lot;fichiers;numéro;séquence;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>Numéroter dans cet ordre avec Ordano</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>EXTENSION DU NOM DE FICHIER</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>Que faire&#xa0;?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>Renommer les fichiers choisis à la suite, avec le texte suivant comme extension de ces fichiers.   [255 caractères au plus]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>extension</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Un astérisque dans cette case garde les extensions des fichiers telles quelles.  Laissée vide, elle donne des fichiers cibles sans extension.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>&amp;Laissez tomber&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>renommage séquentiel de fichiers</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>FICHIERS SOURCES</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>FICHIERS CIBLES &amp; NUMÉROS</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>PARAMÈTRES CIBLES</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Renomme un bloc de fichiers en série</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>SelectForm</name>
    <message>
        <source>RENAMING PUT RIGHT</source>
        <translation>RENOMMAGE RÉPARÉ</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;CHOISIR &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; &amp;RETIRER &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>RE&amp;NOMMER</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>&amp;QUITTER</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>&amp;À PROPOS DU PROGRAMME</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>lecteur</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>dossiers</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filtre</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>préfixe</translation>
    </message>
    <message>
        <source>starting number</source>
        <translation>numéro de départ</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>target numbers</source>
        <translation>numéros cibles</translation>
    </message>
    <message>
        <source>target files</source>
        <translation>fichiers cibles</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    VALEUR DU PAS INVALIDE</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        ERREUR<byte value="xd"/><byte value="xd"/>    Le PAS produira des noms de fichiers cibles NÉGATIFS&#xa0;!       <byte value="xd"/>                 Changez-le ou choisissez plus de fichiers à renommer&#xa0;!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, gardé sous %2</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>Un autre fichier a pris le nom de %n fichier qu’un renommage arrêté avait mis de côté&#xa0;; il est gardé sous un nom caché dans ce dossier jusqu’à ce que son nom soit libre&#xa0;:</numerusform>
            <numerusform>D’autres fichiers ont pris le nom de %n fichiers qu’un renommage arrêté avait mis de côté&#xa0;; chacun est gardé sous un nom caché dans ce dossier jusqu’à ce que son nom soit libre&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>Annuler le renommage de %n fichier&#xa0;?</numerusform>
            <numerusform>Annuler le renommage de %n fichiers&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>%1 contient maintenant un autre fichier que celui laissé par le renommage&#xa0;; rien n’a donc été annulé.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>%1 n’a pu ni prendre son nouveau nom ni reprendre l’ancien, et est gardé sous %2 dans ce dossier.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Faites glisser les fichiers sélectionnés vers le haut ou vers le bas pour changer leur ordre, ou déplacez-les d’une ligne avec Alt+Haut et Alt+Bas. Les fichiers glissés ici depuis la liste des fichiers ou un gestionnaire de fichiers sont ajoutés là où ils sont déposés. Ctrl+Z annule la dernière modification, Ctrl+Y la rétablit.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>l’ajout de %n fichier</numerusform>
            <numerusform>l’ajout de %n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>le déplacement de %n fichier</numerusform>
            <numerusform>le déplacement de %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>le tri par date de prise de vue</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>le tri par date de modification</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>le tri par nom</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>le tri par taille</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>l’inversion de l’ordre</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>%n fichier de la liste n’est plus dans ce dossier et a été laissé de côté.</numerusform>
            <numerusform>%n fichiers de la liste ne sont plus dans ce dossier et ont été laissés de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>le renommage de %n fichier</numerusform>
            <numerusform>le renommage de %n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>le retrait de %n fichier</numerusform>
            <numerusform>le retrait de %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>la relecture du dossier</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>Le numéro de la ligne %1 est %2.</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    et %n autre</numerusform>
            <numerusform>    et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Ordano a été arrêté pendant qu’il renommait des fichiers de ce dossier. Il a réparé %n fichier, qui s’appelle maintenant&#xa0;:</numerusform>
            <numerusform>Ordano a été arrêté pendant qu’il renommait des fichiers de ce dossier. Il a réparé %n fichiers, qui s’appellent maintenant&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Un autre programme a modifié %n nom qu’un renommage interrompu utilisait ici&#xa0;; Ordano ne peut donc pas savoir ce qu’il devrait contenir et l’a laissé tel quel&#xa0;:</numerusform>
            <numerusform>Un autre programme a modifié %n noms qu’un renommage interrompu utilisait ici&#xa0;; Ordano ne peut donc pas savoir ce qu’ils devraient contenir et les a laissés tels quels&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Un renommage est peut-être encore en cours ici, depuis un autre ordinateur ou par un autre montage. Ordano laisse son %n journal en paix jusqu’à ce qu’il soit resté inchangé %1 minutes, puis répare le renommage quand le dossier est de nouveau affiché&#xa0;:</numerusform>
            <numerusform>Un renommage est peut-être encore en cours ici, depuis un autre ordinateur ou par un autre montage. Ordano laisse ses %n journaux en paix jusqu’à ce qu’ils soient restés inchangés %1 minutes, puis répare le renommage quand le dossier est de nouveau affiché&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n fichier ici porte le nom du journal d’un renommage d’Ordano, mais Ordano ne l’a pas écrit&#xa0;; il l’a donc laissé intact&#xa0;:</numerusform>
            <numerusform>%n fichiers ici portent le nom du journal d’un renommage d’Ordano, mais Ordano ne les a pas écrits&#xa0;; il les a donc laissés intacts&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>Le fichier %1 ne peut pas reprendre son ancien nom %2&#xa0;: un autre fichier porte maintenant ce nom. Rien n’a été annulé&#xa0;; renommez ou déplacez ce fichier, puis annulez de nouveau.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>Le fichier %1 ne peut pas reprendre son ancien nom %2&#xa0;: un autre fichier porte maintenant ce nom. L’annulation s’est arrêtée là&#xa0;; renommez ou déplacez ce fichier, puis annulez de nouveau pour le reste.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Choisissez le lecteur... Avec les flèches ou la souris</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Choisissez le dossier... Double-cliquez sur le dossier, ou flèches pour bouger et espace pour choisir.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Cliquez ou double-cliquez pour sélectionner des fichiers (plusieurs avec MAJ ou CTRL).  Flèches avec MAJ pour en sélectionner plusieurs au clavier.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Cliquez ici pour quitter.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>filtrez pour ne voir que les fichiers voulus...   Cliquez dans la case, tapez un motif et cliquez à nouveau pour l’appliquer</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Saisissez un nom servant de préfixe aux fichiers cibles...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Numéro de départ des fichiers cibles...  Après l’avoir changé, cliquez sur FICHIERS CIBLES ou NUMÉROS CIBLES pour mettre à jour la LISTE DES NUMÉROS.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Les numéros croissent ou décroissent&#xa0;?  Saisissez le pas (positif ou négatif)...  Ensuite, cliquez sur FICHIERS CIBLES ou NUMÉROS CIBLES pour mettre à jour la LISTE.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Cliquez ici pour choisir les fichiers à renommer...  MAJ+clic les choisit tous.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Cliquez ici pour retirer les fichiers à renommer...  MAJ+clic les retire tous.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Ici, le numéro de chaque fichier cible.  Après avoir fait défiler, cliquez sur un élément pour mettre à jour la FENÊTRE DES FICHIERS CIBLES</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>Cette colonne montre les fichiers à renommer.  Après avoir fait défiler, cliquez sur un élément pour mettre à jour la FENÊTRE DES NUMÉROS</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Cliquez ici pour lancer le renommage</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Ici, une aide rapide sur tout le programme&#xa0;; placez simplement la souris sur l’élément</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Cliquez ici pour en savoir plus sur ce programme et joindre ses auteurs.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>ERREUR DE DISQUE</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Ce nom de fichier n’est pas permis.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Impossible d’ouvrir votre fichier pour ce type d’accès.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Ce fichier est déjà ouvert.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>Erreur interne du disque.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>Le renommage donnerait deux fichiers du même nom dans le même dossier.  Veuillez changer le PRÉFIXE, le NUMÉRO DE DÉPART ou le PAS pour que les FICHIERS CIBLES ne tombent pas parmi les FICHIERS SOURCES&#xa0;!</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>Ce fichier a une marque de fin de fichier non standard, ou une lecture au-delà de la marque de fin de fichier a été tentée</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>Ce périphérique semble indisponible.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Insérez un disque dans le lecteur et fermez-le.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Ce chemin n’existe pas.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>FICHIERS NON AJOUTÉS</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Seuls les fichiers de cet ordinateur peuvent être ajoutés. Celui-ci n’en est pas un&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>Les fichiers déposés sont dans plusieurs dossiers. La liste cible contient les fichiers d’un seul dossier, celui de la liste des fichiers&#xa0;: déposez les fichiers d’un dossier à la fois.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>Les fichiers nommés sur la ligne de commande sont dans plusieurs dossiers. La liste cible contient les fichiers d’un seul dossier, celui de la liste des fichiers&#xa0;: nommez les fichiers d’un dossier à la fois.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>Les fichiers déposés sont dans<byte value="xd"/>%1<byte value="xd"/>mais la liste cible contient des fichiers du dossier de la liste des fichiers,<byte value="xd"/>%2<byte value="xd"/>Renommez-les ou retirez-les d’abord, ou déposez des fichiers de ce dossier.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>Les fichiers nommés sont dans<byte value="xd"/>%1<byte value="xd"/>mais la liste cible contient des fichiers du dossier de la liste des fichiers,<byte value="xd"/>%2<byte value="xd"/>Renommez-les ou retirez-les d’abord, ou nommez des fichiers de ce dossier.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>est introuvable.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>n’est pas un fichier, et seuls des fichiers peuvent être ajoutés. Un dossier déposé seul s’ouvre.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>n’est pas un fichier, et seuls des fichiers peuvent être ajoutés. Un dossier nommé seul s’ouvre.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>Plusieurs dossiers ont été déposés. La liste des fichiers montre un dossier à la fois&#xa0;: déposez un seul dossier, ou les fichiers d’un seul dossier.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>La ligne de commande nomme plusieurs dossiers. La liste des fichiers montre un dossier à la fois&#xa0;: nommez un seul dossier, ou les fichiers d’un seul dossier.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Lecture des dates de prise de vue…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Lecture des dates de modification…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Lecture des tailles…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>Trier par date de &amp;prise de vue</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Trie les fichiers sélectionnés, ou tous, par la date de prise de vue de chaque photo ou vidéo&#xa0;; un fichier sans date de prise de vue compte par sa date de modification.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>Trier par date de &amp;modification</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Trie les fichiers sélectionnés, ou tous, par la date de leur dernière modification.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>Trier par &amp;nom</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Trie les fichiers sélectionnés, ou tous, par nom, comme la liste des fichiers les montre.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>Trier par &amp;taille</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Trie les fichiers sélectionnés, ou tous, du plus petit au plus grand.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>&amp;Inverser l’ordre</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Inverse l’ordre des fichiers sélectionnés, ou de tous.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v sur %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>fichiers lus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n fichier sans date de prise de vue est placé selon sa date de modification.</numerusform>
            <numerusform>%n fichiers sans date de prise de vue sont placés selon leur date de modification.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être lu et est placé à la fin.</numerusform>
            <numerusform>%n fichiers n’ont pas pu être lus et sont placés à la fin.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Arrête la lecture ; l’ordre reste tel quel. La touche Échap fait de même.</translation>
    </message>
</context>
</TS>
