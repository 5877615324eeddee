<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>Over Ordano</translation>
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
        <translation>hernoemt een blok bestanden in één map naar opeenvolgende namen</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>het vervangt nooit een bestaand bestand</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Copyright (C) 2026 de ontwikkelaars van Ordano</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>vrije software onder de GNU General Public License,</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>versie 3 of later (GPL-3.0-or-later), zonder enige garantie</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>Meld problemen en suggesties in de issuetracker</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>van de broncoderepository van het project.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Shift+SELECTEREN, Shift+DESELECTEREN: alle bestanden tegelijk</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Pijl omhoog, Alt+Pijl omlaag: geselecteerde doelbestanden één rij verplaatsen</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Slepen en neerzetten: de doelbestanden ordenen, of bestanden toevoegen</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>uit de bestandslijst of uit een bestandsbeheerder</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Ctrl+1 tot Ctrl+4: de doelbestanden sorteren op opnamedatum,</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>wijzigingsdatum, naam of grootte; Ctrl+5: de volgorde omkeren; hetzelfde</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>via een menu met de rechtermuisknop, de Menutoets of Shift+F10 erop</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Ctrl+Z: de laatste wijziging ongedaan maken, ook de laatste hernoeming</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Ctrl+Y, Ctrl+Shift+Z: opnieuw uitvoeren</translation>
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
        <translation>Gebruik: ordano [MAP | BESTAND...]
Een blok bestanden in één map hernoemen naar opeenvolgende namen.

Een map wordt geopend om erin te bladeren. Bestanden uit één map openen die
map en komen in de opgegeven volgorde in de doellijst, zoals bestanden die
vanuit een bestandsbeheerder worden neergezet. Zonder argumenten opent Ordano
de huidige map.

Opties:
  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten
  --             elk volgend argument is een pad, ook als het met - begint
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
Copyright (C) 2026 de ontwikkelaars van Ordano.
Licentie GPL-3.0-or-later: de GNU General Public License, versie 3 of later.
Dit is vrije software: u mag deze wijzigen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dat toestaat.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano: een leeg argument noemt geen bestand
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano: onbekende optie &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Gebruik: ordano [MAP | BESTAND...]
Probeer &apos;ordano --help&apos; voor meer informatie.
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano: kan geen display openen: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>Ordano is een desktopprogramma en DISPLAY en WAYLAND_DISPLAY zijn niet ingesteld: start het vanuit een grafische sessie.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Opeenvolgend hernoemen van bestanden</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Een blok bestanden in één map hernoemen naar opeenvolgende namen</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>hernoemen;batch;bestanden;nummer;volgorde;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>In deze volgorde nummeren met Ordano</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>EXTENSIE VAN DE BESTANDSNAAM</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>Wat te doen?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>De geselecteerde bestanden opeenvolgend hernoemen met de volgende tekst als hun extensie.   [tot 255 tekens]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>extensie</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Vul dit vak met een sterretje om de extensies van de bestanden ongewijzigd te laten.  Blijft het leeg, dan krijgen de doelbestanden geen extensie.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Uitvoeren</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>opeenvolgend hernoemen van bestanden</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>BRONBESTANDEN</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>DOELBESTANDEN &amp; NUMMERS</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>DOELPARAMETERS</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versie %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Geeft bestanden opeenvolgende namen</translation>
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
        <source>filter</source>
        <translation>filter</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>voorvoegsel</translation>
    </message>
    <message>
        <source>starting number</source>
        <translation>beginnummer</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>stapgrootte</translation>
    </message>
    <message>
        <source>RENAMING PUT RIGHT</source>
        <translation>HERNOEMING HERSTELD</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;SELECTEREN &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; &amp;DESELECTEREN &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>&amp;HERNOEMEN</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>&amp;AFSLUITEN</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>&amp;OVER HET PROGRAMMA</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>station</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>mappen</translation>
    </message>
    <message>
        <source>files</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Deselecteren</translation>
    </message>
    <message>
        <source>target numbers</source>
        <translation>doelnummers</translation>
    </message>
    <message>
        <source>target files</source>
        <translation>doelbestanden</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Over het programma</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Sleep de geselecteerde bestanden omhoog of omlaag om hun volgorde te wijzigen, of verplaats ze één rij met Alt+Pijl omhoog en Alt+Pijl omlaag. Bestanden die u hierheen sleept uit de bestandslijst of een bestandsbeheerder, worden toegevoegd waar u ze neerzet. Ctrl+Z maakt de laatste wijziging ongedaan, Ctrl+Y voert die opnieuw uit.</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    ONGELDIGE STAPGROOTTE</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        FOUT<byte value="xd"/><byte value="xd"/>    De STAPGROOTTE levert NEGATIEVE doelbestandsnamen op!       <byte value="xd"/>                 Wijzig deze of kies meer bestanden om te hernoemen!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, bewaard als %2</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>Een ander bestand heeft de naam overgenomen van %n bestand dat een gestopte hernoeming opzij had gezet; het blijft onder een verborgen naam in deze map tot de naam vrij is:</numerusform>
            <numerusform>Andere bestanden hebben de namen overgenomen van %n bestanden die een gestopte hernoeming opzij had gezet; elk blijft onder een verborgen naam in deze map tot de naam vrij is:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>De hernoeming van %n bestand ongedaan maken?</numerusform>
            <numerusform>De hernoeming van %n bestanden ongedaan maken?</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ONGEDAAN MAKEN</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>Onder de naam %1 staat nu een ander bestand dan het bestand dat de hernoeming daar achterliet, dus er is niets ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>%1 kon de nieuwe naam niet krijgen en ook niet terug naar de oude, en is in deze map bewaard als %2.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>Ongedaan ma&amp;ken: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ongedaan ma&amp;ken</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Herhalen: %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Herhalen</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>toevoegen van %n bestand</numerusform>
            <numerusform>toevoegen van %n bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>verplaatsen van %n bestand</numerusform>
            <numerusform>verplaatsen van %n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>sorteren op opnamedatum</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>sorteren op wijzigingsdatum</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>sorteren op naam</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>sorteren op grootte</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>omkeren van de volgorde</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>%n bestand van de lijst staat niet meer in deze map en is weggelaten.</numerusform>
            <numerusform>%n bestanden van de lijst staan niet meer in deze map en zijn weggelaten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>hernoeming van %n bestand</numerusform>
            <numerusform>hernoeming van %n bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>weghalen van %n bestand</numerusform>
            <numerusform>weghalen van %n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>opnieuw inlezen van de map</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>Het nummer van rij %1 is %2.</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    en nog %n naam</numerusform>
            <numerusform>    en nog %n namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Ordano is gestopt terwijl het bestanden in deze map hernoemde. Het heeft %n bestand hersteld, dat nu zo heet:</numerusform>
            <numerusform>Ordano is gestopt terwijl het bestanden in deze map hernoemde. Het heeft %n bestanden hersteld, die nu zo heten:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Een ander programma heeft %n naam gewijzigd die een gestopte hernoeming hier gebruikte, dus Ordano kan niet nagaan wat die zou moeten bevatten en heeft die gelaten zoals hij is:</numerusform>
            <numerusform>Een ander programma heeft %n namen gewijzigd die een gestopte hernoeming hier gebruikte, dus Ordano kan niet nagaan wat die zouden moeten bevatten en heeft ze gelaten zoals ze zijn:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Hier is misschien nog een hernoeming bezig, vanaf een andere computer of via een andere aankoppeling. Ordano laat het %n logboek ervan met rust tot het %1 minuten ongewijzigd is gebleven, en herstelt de hernoeming wanneer de map daarna wordt getoond:</numerusform>
            <numerusform>Hier is misschien nog een hernoeming bezig, vanaf een andere computer of via een andere aankoppeling. Ordano laat de %n logboeken ervan met rust tot ze %1 minuten ongewijzigd zijn gebleven, en herstelt de hernoeming wanneer de map daarna wordt getoond:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n bestand hier draagt de naam van het logboek van een hernoeming door Ordano, maar Ordano heeft het niet geschreven en heeft het daarom ongemoeid gelaten:</numerusform>
            <numerusform>%n bestanden hier dragen de naam van het logboek van een hernoeming door Ordano, maar Ordano heeft ze niet geschreven en heeft ze daarom ongemoeid gelaten:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>%1 kan zijn oude naam %2 niet terugkrijgen: een ander bestand heeft die naam nu. Er is niets ongedaan gemaakt; hernoem of verplaats dat bestand en maak het daarna opnieuw ongedaan.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>%1 kan zijn oude naam %2 niet terugkrijgen: een ander bestand heeft die naam nu. Het ongedaan maken is daar gestopt; hernoem of verplaats dat bestand en maak daarna de rest ongedaan.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Kies het station... Met de pijltjestoetsen of de muis</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Kies de map... Dubbelklik op een map, of gebruik de pijltjestoetsen om te bewegen en de spatiebalk om te kiezen.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Klik of dubbelklik op bestanden om ze te selecteren (meerdere met SHIFT of CTRL).  Met de pijltjestoetsen en SHIFT selecteert u er meerdere met het toetsenbord.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Klik hier om af te sluiten.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>Met een filter ziet u alleen de passende bestanden...   Klik in het vak, typ een patroon en klik nogmaals om het toe te passen</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Vul een naam in die als voorvoegsel van de doelbestanden dient...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Met welk nummer beginnen de doelbestanden...  Klik na een wijziging op het venster DOELBESTANDEN of DOELNUMMERS om de LIJST MET DOELNUMMERS bij te werken.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Lopen de nummers op of af?  Vul hier de stapgrootte in (positief of negatief)...  Klik na een wijziging op het venster DOELBESTANDEN of DOELNUMMERS om de LIJST MET DOELNUMMERS bij te werken.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Klik hier om de te hernoemen bestanden te selecteren...  SHIFT+klik selecteert alles.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Klik hier om de te hernoemen bestanden te deselecteren...  SHIFT+klik deselecteert alles.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Hier ziet u het nummer van elk doelbestand.  Klik na het schuiven van dit venster op een item om het venster DOELBESTANDEN bij te werken</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>In deze kolom ziet u de te hernoemen bestanden.  Klik na het schuiven van dit venster op een item om het venster DOELNUMMERS bij te werken</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Klik hier om het hernoemen te starten</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Hier ziet u korte hulp bij alles in dit programma; houd de muis gewoon boven het onderdeel</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Klik hier voor informatie over dit programma en hoe u de makers bereikt.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>SCHIJFFOUT</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Die bestandsnaam is ongeldig.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Het bestand kan niet worden geopend voor dat soort toegang.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Dit bestand is al geopend.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>Interne schijffout.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>Hernoemen zou twee bestanden met dezelfde naam in dezelfde map opleveren.  Wijzig het VOORVOEGSEL, het BEGINNUMMER of de STAPGROOTTE, zodat er geen DOELBESTANDEN binnen het bereik van de BRONBESTANDEN vallen!</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>Dit bestand heeft een afwijkende einde-bestandsmarkering, of er is geprobeerd voorbij de einde-bestandsmarkering te lezen</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>Dat apparaat lijkt niet beschikbaar.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Plaats een schijf in het station en sluit het klepje.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Dat pad bestaat niet.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>BESTANDEN NIET TOEGEVOEGD</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Alleen bestanden op deze computer kunnen worden toegevoegd. Dit is er geen van:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>De neergezette bestanden staan in meer dan één map. De doellijst bevat de bestanden van één map, die de bestandslijst toont: zet de bestanden van één map tegelijk neer.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>De bestanden op de opdrachtregel staan in meer dan één map. De doellijst bevat de bestanden van één map, die de bestandslijst toont: noem de bestanden van één map tegelijk.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>De neergezette bestanden staan in<byte value="xd"/>%1<byte value="xd"/>maar de doellijst bevat bestanden van de map die de bestandslijst toont,<byte value="xd"/>%2<byte value="xd"/>Hernoem of deselecteer die eerst, of zet bestanden van die map neer.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>De genoemde bestanden staan in<byte value="xd"/>%1<byte value="xd"/>maar de doellijst bevat bestanden van de map die de bestandslijst toont,<byte value="xd"/>%2<byte value="xd"/>Hernoem of deselecteer die eerst, of noem bestanden van die map.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>kan niet worden gevonden.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>is geen bestand, en alleen bestanden kunnen worden toegevoegd. Een map die alleen wordt neergezet, wordt geopend.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>is geen bestand, en alleen bestanden kunnen worden toegevoegd. Een map die alleen wordt genoemd, wordt geopend.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>Er is meer dan één map neergezet. De bestandenlijst toont één map tegelijk: zet één map neer, of bestanden uit één map.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>De opdrachtregel noemt meer dan één map. De bestandenlijst toont één map tegelijk: noem één map, of bestanden uit één map.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Opnamedatums worden gelezen…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Wijzigingsdatums worden gelezen…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Groottes worden gelezen…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>Sorteren op &amp;opnamedatum</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Sorteert de geselecteerde bestanden, of alle, op de datum waarop elke foto of video is opgenomen; een bestand zonder opnamedatum telt met zijn wijzigingstijd.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>Sorteren op &amp;wijzigingsdatum</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Sorteert de geselecteerde bestanden, of alle, op de datum van hun laatste wijziging.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>Sorteren op &amp;naam</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Sorteert de geselecteerde bestanden, of alle, op naam, zoals de bestandslijst ze toont.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>Sorteren op &amp;grootte</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Sorteert de geselecteerde bestanden, of alle, van klein naar groot.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>Volgorde o&amp;mkeren</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Keert de volgorde van de geselecteerde bestanden, of van alle, om.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v van %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>bestanden gelezen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n bestand zonder opnamedatum is geplaatst op zijn wijzigingstijd.</numerusform>
            <numerusform>%n bestanden zonder opnamedatum zijn geplaatst op hun wijzigingstijd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n bestand kon niet worden gelezen en staat achteraan.</numerusform>
            <numerusform>%n bestanden konden niet worden gelezen en staan achteraan.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Stopt het lezen; de volgorde blijft zoals ze is. De Escape-toets doet hetzelfde.</translation>
    </message>
</context>
</TS>
