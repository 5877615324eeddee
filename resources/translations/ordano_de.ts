<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>Über Ordano</translation>
    </message>
    <message>
        <source>&amp;CONTACTING ME</source>
        <translation>&amp;KONTAKT</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>renames a block of files in one directory to sequential names</source>
        <translation>benennt einen Block von Dateien eines Ordners fortlaufend um</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>es ersetzt nie eine vorhandene Datei</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Copyright (C) 2026 die Ordano-Entwickler</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>freie Software unter der GNU General Public License,</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>Version 3 oder später (GPL-3.0-or-later), ohne Gewährleistung</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>Fehler und Vorschläge melden Sie im Issue-Tracker</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>des Quellcode-Repositorys des Projekts.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Umschalt+AUSWÄHLEN, Umschalt+ABWÄHLEN: alle Dateien auf einmal</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Auf, Alt+Ab: markierte Zieldateien eine Zeile verschieben</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Ziehen und Ablegen: Zieldateien ordnen oder Dateien aus der</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>Dateiliste oder aus einer Dateiverwaltung hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Strg+1 bis Strg+4: die Zieldateien nach Aufnahmedatum,</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>Änderungsdatum, Namen oder Größe ordnen; Strg+5: umkehren;</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>dasselbe im Menü per rechter Maustaste, Menütaste, Umschalt+F10</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Strg+Z: letzte Änderung zurücknehmen, auch die Umbenennung</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Strg+Y, Strg+Umschalt+Z: wiederherstellen</translation>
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
        <translation>Aufruf: ordano [ORDNER | DATEI...]
Einen Block von Dateien eines Ordners fortlaufend umbenennen.

Ein Ordner wird im Browser geöffnet. Dateien eines Ordners öffnen diesen Ordner
und kommen in der angegebenen Reihenfolge in die Zielliste, wie aus einer
Dateiverwaltung abgelegte Dateien. Ohne Argumente öffnet Ordano den aktuellen
Ordner.

Optionen:
  -h, --help     diese Hilfe ausgeben und beenden
  -v, --version  die Version ausgeben und beenden
  --             jedes weitere Argument als Pfad nehmen, auch mit - am Anfang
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
Copyright (C) 2026 die Ordano-Entwickler.
Lizenz GPL-3.0-or-later: die GNU General Public License, Version 3 oder später.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano: ein leeres Argument nennt keine Datei
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano: unbekannte Option „%1“
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Aufruf: ordano [ORDNER | DATEI...]
„ordano --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano: kann keine Anzeige öffnen: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>Ordano ist ein Desktop-Programm, und DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt: starten Sie es aus einer grafischen Sitzung.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Fortlaufendes Umbenennen von Dateien</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Einen Block von Dateien eines Ordners fortlaufend umbenennen</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>umbenennen;Stapel;Dateien;Nummer;Reihenfolge;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>Mit Ordano in dieser Reihenfolge nummerieren</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>DATEINAMENSERWEITERUNG</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>Was tun?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>Die ausgewählten Dateien fortlaufend umbenennen, mit folgendem Text als Erweiterung der Datei(en).   [bis zu 255 Zeichen]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Ein Sternchen in diesem Feld lässt die Erweiterung(en) der Datei(en) unverändert.  Bleibt es leer, erhalten die Zieldateien keine Erweiterung.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>&amp;Vergessen Sie es!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>fortlaufendes Umbenennen von Dateien</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>QUELLDATEIEN</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>ZIELDATEIEN &amp; NUMMERN</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>ZIELPARAMETER</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Benennt einen Block von Dateien fortlaufend um</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>SelectForm</name>
    <message>
        <source>RENAMING PUT RIGHT</source>
        <translation>UMBENENNUNG BEREINIGT</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;AUSWÄHLEN &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; AB&amp;WÄHLEN &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>&amp;UMBENENNEN</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>&amp;BEENDEN</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>ÜBER DAS &amp;PROGRAMM</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>starting number</source>
        <translation>Startnummer</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>target numbers</source>
        <translation>Zielnummern</translation>
    </message>
    <message>
        <source>target files</source>
        <translation>Zieldateien</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    UNGÜLTIGE SCHRITTWEITE</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        FEHLER<byte value="xd"/><byte value="xd"/>    Die SCHRITTWEITE ergibt NEGATIVE Zieldateinamen!       <byte value="xd"/>                 Ändern Sie sie oder wählen Sie mehr Dateien zum Umbenennen!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, aufbewahrt als %2</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>Eine andere Datei hat den Namen von %n Datei übernommen, die eine angehaltene Umbenennung beiseitegelegt hatte; sie bleibt unter einem versteckten Namen in diesem Ordner, bis ihr Name frei ist:</numerusform>
            <numerusform>Andere Dateien haben die Namen von %n Dateien übernommen, die eine angehaltene Umbenennung beiseitegelegt hatte; jede bleibt unter einem versteckten Namen in diesem Ordner, bis ihr Name frei ist:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>Die Umbenennung von %n Datei rückgängig machen?</numerusform>
            <numerusform>Die Umbenennung von %n Dateien rückgängig machen?</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>RÜCKGÄNGIG</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>Unter %1 liegt jetzt eine andere Datei als die, die die Umbenennung dort hinterließ; daher wurde nichts rückgängig gemacht.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>%1 konnte weder den neuen Namen annehmen noch zum alten zurückkehren und ist in diesem Ordner als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Ziehen Sie die markierten Dateien nach oben oder unten, um ihre Reihenfolge zu ändern, oder verschieben Sie sie mit Alt+Auf und Alt+Ab um eine Zeile. Aus der Dateiliste oder einer Dateiverwaltung hierher gezogene Dateien werden dort eingefügt, wo sie abgelegt werden. Strg+Z nimmt die letzte Änderung zurück, Strg+Y stellt sie wieder her.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>Hinzufügen von %n Datei</numerusform>
            <numerusform>Hinzufügen von %n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>Verschieben von %n Datei</numerusform>
            <numerusform>Verschieben von %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>Sortierung nach Aufnahmedatum</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>Sortierung nach Änderungsdatum</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>Sortierung nach Namen</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>Sortierung nach Größe</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>Umkehrung der Reihenfolge</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>%n Datei der Liste befindet sich nicht mehr in diesem Ordner und wurde ausgelassen.</numerusform>
            <numerusform>%n Dateien der Liste befinden sich nicht mehr in diesem Ordner und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>Umbenennen von %n Datei</numerusform>
            <numerusform>Umbenennen von %n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>Entfernen von %n Datei</numerusform>
            <numerusform>Entfernen von %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>Erneutes Einlesen des Ordners</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>Die Nummer der Zeile %1 lautet %2.</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    und %n weiterer Name</numerusform>
            <numerusform>    und %n weitere Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Ordano wurde beim Umbenennen von Dateien in diesem Ordner angehalten. Es hat %n Datei bereinigt, die jetzt so heißt:</numerusform>
            <numerusform>Ordano wurde beim Umbenennen von Dateien in diesem Ordner angehalten. Es hat %n Dateien bereinigt, die jetzt so heißen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Ein anderes Programm hat %n Namen verändert, den eine angehaltene Umbenennung hier verwendete. Ordano kann daher nicht erkennen, was er enthalten sollte, und hat ihn gelassen, wie er ist:</numerusform>
            <numerusform>Ein anderes Programm hat %n Namen verändert, die eine angehaltene Umbenennung hier verwendete. Ordano kann daher nicht erkennen, was sie enthalten sollten, und hat sie gelassen, wie sie sind:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Hier läuft vielleicht noch eine Umbenennung, von einem anderen Computer oder über eine andere Einbindung. Ordano lässt ihr %n Protokoll in Ruhe, bis es %1 Minuten lang unverändert war, und bereinigt die Umbenennung, wenn der Ordner danach wieder angezeigt wird:</numerusform>
            <numerusform>Hier läuft vielleicht noch eine Umbenennung, von einem anderen Computer oder über eine andere Einbindung. Ordano lässt ihre %n Protokolle in Ruhe, bis sie %1 Minuten lang unverändert waren, und bereinigt die Umbenennung, wenn der Ordner danach wieder angezeigt wird:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n Datei hier trägt den Namen von Ordanos Protokoll einer Umbenennung, wurde aber nicht von Ordano geschrieben und bleibt daher unberührt:</numerusform>
            <numerusform>%n Dateien hier tragen den Namen von Ordanos Protokoll einer Umbenennung, wurden aber nicht von Ordano geschrieben und bleiben daher unberührt:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>Die Datei %1 kann ihren alten Namen %2 nicht zurückerhalten: Eine andere Datei hat jetzt diesen Namen. Es wurde nichts rückgängig gemacht; benennen Sie jene Datei um oder verschieben Sie sie, und machen Sie die Umbenennung dann erneut rückgängig.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>Die Datei %1 kann ihren alten Namen %2 nicht zurückerhalten: Eine andere Datei hat jetzt diesen Namen. Das Rückgängigmachen hat dort angehalten; benennen Sie jene Datei um oder verschieben Sie sie, und machen Sie dann den Rest rückgängig.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Wählen Sie das Laufwerk... Mit Pfeiltasten oder Maus</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Wählen Sie den Ordner... Doppelklick auf den Ordner, oder Pfeiltasten zum Bewegen und Leertaste zum Wählen.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Klick oder Doppelklick markiert Dateien (mehrere mit UMSCHALT oder STRG).  Pfeiltasten mit UMSCHALT markieren mehrere mit der Tastatur.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Hier klicken zum Beenden.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>Filter zeigen nur passende Datei(en)...   Ins Feld klicken, ein Muster tippen und erneut klicken zum Anwenden</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Geben Sie einen Namen als Präfix der Zieldatei(en) ein...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Mit welcher Nummer beginnen die Zieldatei(en)...  Danach auf ZIELDATEIEN oder ZIELNUMMERN klicken, um die ZIELNUMMERN-LISTE zu aktualisieren.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Steigen oder fallen die Nummern?  Schrittweite eingeben (positiv oder negativ)...  Danach auf ZIELDATEIEN oder ZIELNUMMERN klicken, um die ZIELNUMMERN-LISTE zu aktualisieren.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Hier klicken, um die umzubenennende(n) Datei(en) zu wählen...  UMSCHALT+Klick wählt alle.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Hier klicken, um umzubenennende Datei(en) abzuwählen...  UMSCHALT+Klick wählt alle ab.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Hier steht die Nummer jeder Zieldatei.  Nach dem Rollen dieses Fensters auf einen Eintrag klicken, um das ZIELDATEIEN-FENSTER zu aktualisieren</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>In dieser Spalte stehen die umzubenennenden Datei(en).  Nach dem Rollen auf einen Eintrag klicken, um das ZIELNUMMERN-FENSTER zu aktualisieren</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Hier klicken, um das Umbenennen zu starten</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Hier steht eine kurze Hilfe zu allem in diesem Programm; zeigen Sie einfach mit der Maus darauf</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Hier klicken für mehr über dieses Programm und wie Sie seine Entwickler erreichen.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>DATENTRÄGERFEHLER</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Dieser Dateiname ist unzulässig.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Die Datei lässt sich für diese Zugriffsart nicht öffnen.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Diese Datei ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>Interner Datenträgerfehler.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>Die Umbenennung ergäbe zwei Dateien gleichen Namens im selben Ordner.  Bitte ändern Sie PRÄFIX, STARTNUMMER oder SCHRITTWEITE, damit keine ZIELDATEIEN in den Bereich der QUELLDATEIEN fallen!</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>Diese Datei hat eine ungewöhnliche Dateiende-Marke, oder es wurde versucht, über die Dateiende-Marke hinaus zu lesen</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>Dieses Gerät scheint nicht verfügbar zu sein.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Legen Sie einen Datenträger in das Laufwerk ein und schließen Sie es.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Dieser Pfad existiert nicht.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>DATEIEN NICHT HINZUGEFÜGT</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Nur Dateien auf diesem Computer können hinzugefügt werden. Dies ist keine davon:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>Die abgelegten Dateien liegen in mehr als einem Ordner. Die Zielliste enthält die Dateien eines Ordners, des Ordners der Dateiliste: legen Sie die Dateien je eines Ordners ab.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>Die auf der Befehlszeile genannten Dateien liegen in mehr als einem Ordner. Die Zielliste enthält die Dateien eines Ordners, des Ordners der Dateiliste: nennen Sie die Dateien je eines Ordners.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>Die abgelegten Dateien liegen in<byte value="xd"/>%1<byte value="xd"/>die Zielliste enthält aber Dateien des Ordners der Dateiliste,<byte value="xd"/>%2<byte value="xd"/>Benennen Sie diese zuerst um oder wählen Sie sie ab, oder legen Sie Dateien dieses Ordners ab.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>Die genannten Dateien liegen in<byte value="xd"/>%1<byte value="xd"/>die Zielliste enthält aber Dateien des Ordners der Dateiliste,<byte value="xd"/>%2<byte value="xd"/>Benennen Sie diese zuerst um oder wählen Sie sie ab, oder nennen Sie Dateien dieses Ordners.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>ist nicht zu finden.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>ist keine Datei, und nur Dateien können hinzugefügt werden. Ein allein abgelegter Ordner wird geöffnet.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>ist keine Datei, und nur Dateien können hinzugefügt werden. Ein allein genannter Ordner wird geöffnet.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>Es wurde mehr als ein Ordner abgelegt. Die Dateiliste zeigt jeweils einen Ordner: Legen Sie einen Ordner ab oder die Dateien eines Ordners.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>Die Befehlszeile nennt mehr als einen Ordner. Die Dateiliste zeigt jeweils einen Ordner: Nennen Sie einen Ordner oder die Dateien eines Ordners.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Aufnahmedaten werden gelesen…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Änderungsdaten werden gelesen…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Größen werden gelesen…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>Nach &amp;Aufnahmedatum ordnen</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Ordnet die markierten Dateien, oder alle, nach dem Aufnahmedatum jedes Fotos oder Videos; eine Datei ohne Aufnahmedatum zählt nach ihrem Änderungsdatum.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>Nach Änderungs&amp;datum ordnen</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Ordnet die markierten Dateien, oder alle, nach dem Datum ihrer letzten Änderung.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>Nach &amp;Namen ordnen</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Ordnet die markierten Dateien, oder alle, nach Namen, wie die Dateiliste sie zeigt.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>Nach &amp;Größe ordnen</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Ordnet die markierten Dateien, oder alle, von der kleinsten zur größten.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>Reihenfolge &amp;umkehren</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Kehrt die Reihenfolge der markierten Dateien, oder aller, um.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v von %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>Dateien gelesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n Datei ohne Aufnahmedatum wird nach ihrem Änderungsdatum eingeordnet.</numerusform>
            <numerusform>%n Dateien ohne Aufnahmedatum werden nach ihrem Änderungsdatum eingeordnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n Datei konnte nicht gelesen werden und steht am Ende.</numerusform>
            <numerusform>%n Dateien konnten nicht gelesen werden und stehen am Ende.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Bricht das Lesen ab; die Reihenfolge bleibt unverändert. Die Escape-Taste bewirkt dasselbe.</translation>
    </message>
</context>
</TS>
