<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>O programu Ordano</translation>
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
        <translation>přejmenuje blok souborů v jedné složce na postupně číslované názvy</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>nikdy nenahradí existující soubor</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Copyright (C) 2026 vývojáři programu Ordano</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>svobodný software pod licencí GNU General Public License,</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>verze 3 nebo novější (GPL-3.0-or-later), bez jakékoli záruky</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>Problémy a návrhy hlaste v systému hlášení chyb</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>zdrojového repozitáře projektu.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Shift+VYBRAT, Shift+ODEBRAT: všechny soubory najednou</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Nahoru, Alt+Dolů: posune vybrané cílové soubory o řádek</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Přetažení myší: seřadí cílové soubory nebo přidá soubory</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>ze seznamu souborů nebo ze správce souborů</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Ctrl+1 až Ctrl+4: seřadí cílové soubory podle data pořízení,</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>data změny, názvu nebo velikosti; Ctrl+5: obrátí jejich pořadí; totéž</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>v nabídce pravého tlačítka myši, klávesy Menu nebo Shift+F10 na nich</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Ctrl+Z: vrátí poslední změnu, i poslední přejmenování</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Ctrl+Y, Ctrl+Shift+Z: provede ji znovu</translation>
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
        <translation>Použití: ordano [SLOŽKA | SOUBOR...]
Přejmenuje blok souborů v jedné složce na postupně číslované názvy.

Složka se otevře k procházení. Soubory z jedné složky otevřou tuto složku
a přejdou do cílového seznamu v zadaném pořadí, stejně jako soubory upuštěné
ze správce souborů. Bez argumentů Ordano otevře aktuální složku.

Volby:
  -h, --help     vypíše tuto nápovědu a skončí
  -v, --version  vypíše verzi a skončí
  --             každý další argument je cesta, i když začíná znakem -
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
Copyright (C) 2026 vývojáři programu Ordano.
Licence GPL-3.0-or-later: GNU General Public License, verze 3 nebo novější.
Toto je svobodný software: můžete jej měnit a šířit.
NEPOSKYTUJE se ŽÁDNÁ ZÁRUKA, v rozsahu povoleném zákonem.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano: prázdný argument neoznačuje žádný soubor
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano: neznámá volba „%1“
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Použití: ordano [SLOŽKA | SOUBOR...]
Více informací vypíše „ordano --help“.
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano: nelze otevřít displej: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>Ordano je grafický program a proměnné DISPLAY a WAYLAND_DISPLAY nejsou nastaveny: spusťte jej z grafického sezení.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Postupné přejmenování souborů</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Přejmenovat blok souborů v jedné složce na postupně číslované názvy</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>přejmenovat;dávka;soubory;číslo;pořadí;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>Očíslovat v tomto pořadí programem Ordano</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>PŘÍPONA NÁZVU SOUBORU</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>Co udělat?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>Postupně přejmenuje vybrané soubory a jako jejich příponu použije následující text.   [až 255 znaků]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>přípona</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Hvězdička v tomto poli ponechá přípony souborů beze změny.  Prázdné pole vytvoří cílové soubory bez přípony.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Provést</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>&amp;Zrušit</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>postupné přejmenování souborů</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>ZDROJOVÉ SOUBORY</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>CÍLOVÉ SOUBORY A ČÍSLA</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>PARAMETRY NÁZVŮ</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>verze %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Dá souborům postupně číslované názvy</translation>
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
        <translation>filtr</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>předpona</translation>
    </message>
    <message>
        <source>starting number</source>
        <translation>počáteční číslo</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>přírůstek</translation>
    </message>
    <message>
        <source>RENAMING PUT RIGHT</source>
        <translation>PŘEJMENOVÁNÍ NAPRAVENO</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;VYBRAT &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; &amp;ODEBRAT &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>&amp;PŘEJMENOVAT</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>&amp;KONEC</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>O P&amp;ROGRAMU</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>jednotka</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>složky</translation>
    </message>
    <message>
        <source>files</source>
        <translation>soubory</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>target numbers</source>
        <translation>cílová čísla</translation>
    </message>
    <message>
        <source>target files</source>
        <translation>cílové soubory</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Přetažením vybraných souborů nahoru nebo dolů změníte jejich pořadí; o řádek je posunete klávesami Alt+Nahoru a Alt+Dolů. Soubory přetažené sem ze seznamu souborů nebo ze správce souborů se přidají tam, kde je upustíte. Ctrl+Z vrátí poslední změnu a Ctrl+Y ji provede znovu.</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    NEPLATNÝ PŘÍRŮSTEK</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        CHYBA<byte value="xd"/><byte value="xd"/>    Tento PŘÍRŮSTEK by vytvořil ZÁPORNÉ názvy cílových souborů!       <byte value="xd"/>                 Změňte jej nebo vyberte více souborů k přejmenování!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, ponechán jako %2</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>%n soubor, který přerušené přejmenování odložilo stranou, má název obsazený jiným souborem; zůstává pod skrytým názvem v této složce, dokud se jeho název neuvolní:</numerusform>
            <numerusform>%n soubory, které přerušené přejmenování odložilo stranou, mají názvy obsazené jinými soubory; každý zůstává pod skrytým názvem v této složce, dokud se jeho název neuvolní:</numerusform>
            <numerusform>%n souborů, které přerušené přejmenování odložilo stranou, má názvy obsazené jinými soubory; každý zůstává pod skrytým názvem v této složce, dokud se jeho název neuvolní:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>Vrátit přejmenování? %n soubor dostane zpět svůj dřívější název.</numerusform>
            <numerusform>Vrátit přejmenování? %n soubory dostanou zpět své dřívější názvy.</numerusform>
            <numerusform>Vrátit přejmenování? %n souborů dostane zpět své dřívější názvy.</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ZPĚT</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>Pod názvem %1 je nyní jiný soubor než ten, který tam přejmenování zanechalo, proto nebylo nic vráceno.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>Soubor %1 nemohl získat nový název ani se vrátit ke starému a je v této složce ponechán jako %2.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>V&amp;rátit zpět: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>V&amp;rátit zpět</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>Provést znov&amp;u: %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>Provést znov&amp;u</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>%n soubor přidaný do seznamu</numerusform>
            <numerusform>%n soubory přidané do seznamu</numerusform>
            <numerusform>%n souborů přidaných do seznamu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>%n soubor přesunutý v seznamu</numerusform>
            <numerusform>%n soubory přesunuté v seznamu</numerusform>
            <numerusform>%n souborů přesunutých v seznamu</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>seřazení podle data pořízení</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>seřazení podle data změny</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>seřazení podle názvu</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>seřazení podle velikosti</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>obrácení pořadí</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>%n soubor ze seznamu už v této složce není, a byl proto vynechán.</numerusform>
            <numerusform>%n soubory ze seznamu už v této složce nejsou, a byly proto vynechány.</numerusform>
            <numerusform>%n souborů ze seznamu už v této složce není, a bylo proto vynecháno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>%n přejmenovaný soubor</numerusform>
            <numerusform>%n přejmenované soubory</numerusform>
            <numerusform>%n přejmenovaných souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>%n soubor odebraný ze seznamu</numerusform>
            <numerusform>%n soubory odebrané ze seznamu</numerusform>
            <numerusform>%n souborů odebraných ze seznamu</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>opětovné načtení složky</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>Číslo řádku %1 je %2.</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    a %n další název</numerusform>
            <numerusform>    a %n další názvy</numerusform>
            <numerusform>    a %n dalších názvů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Program Ordano byl zastaven, když v této složce přejmenovával soubory. Napravil %n soubor, který se nyní jmenuje:</numerusform>
            <numerusform>Program Ordano byl zastaven, když v této složce přejmenovával soubory. Napravil %n soubory, které se nyní jmenují:</numerusform>
            <numerusform>Program Ordano byl zastaven, když v této složce přejmenovával soubory. Napravil %n souborů, které se nyní jmenují:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Jiný program změnil %n název, který zde používalo přerušené přejmenování, takže Ordano nemůže určit, co by pod ním mělo být; zůstává beze změny:</numerusform>
            <numerusform>Jiný program změnil %n názvy, které zde používalo přerušené přejmenování, takže Ordano nemůže určit, co by pod nimi mělo být; zůstávají beze změny:</numerusform>
            <numerusform>Jiný program změnil %n názvů, které zde používalo přerušené přejmenování, takže Ordano nemůže určit, co by pod nimi mělo být; zůstávají beze změny:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Zde možná ještě probíhá přejmenování, z jiného počítače nebo přes jiné připojení. Ordano nechá jeho %n záznam na pokoji, dokud nezůstane %1 minut beze změny, a přejmenování napraví, až se pak složka zobrazí:</numerusform>
            <numerusform>Zde možná ještě probíhá přejmenování, z jiného počítače nebo přes jiné připojení. Ordano nechá jeho %n záznamy na pokoji, dokud nezůstanou %1 minut beze změny, a přejmenování napraví, až se pak složka zobrazí:</numerusform>
            <numerusform>Zde možná ještě probíhá přejmenování, z jiného počítače nebo přes jiné připojení. Ordano nechá jeho %n záznamů na pokoji, dokud nezůstanou %1 minut beze změny, a přejmenování napraví, až se pak složka zobrazí:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n soubor zde nese název záznamu přejmenování programu Ordano, ale program Ordano ho nevytvořil, proto zůstal nedotčen:</numerusform>
            <numerusform>%n soubory zde nesou název záznamu přejmenování programu Ordano, ale program Ordano je nevytvořil, proto zůstaly nedotčeny:</numerusform>
            <numerusform>%n souborů zde nese název záznamu přejmenování programu Ordano, ale program Ordano je nevytvořil, proto zůstaly nedotčeny:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>%1 nemůže dostat zpět svůj starý název %2: ten má nyní jiný soubor. Nic nebylo vráceno zpět; přejmenujte nebo přesuňte onen soubor a pak akci vraťte znovu.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>%1 nemůže dostat zpět svůj starý název %2: ten má nyní jiný soubor. Vracení se tam zastavilo; přejmenujte nebo přesuňte onen soubor a pak vraťte zbytek.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Vyberte jednotku... Šipkami nebo myší</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Vyberte složku... Dvakrát klikněte na složku, nebo se pohybujte šipkami a mezerníkem ji vyberte.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Kliknutím nebo dvojklikem vyberete soubory (více najednou se SHIFT nebo CTRL).  Z klávesnice vyberete více souborů šipkami se SHIFT.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Kliknutím sem program ukončíte.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>Filtr zobrazí jen odpovídající soubory...   Klikněte do pole, napište vzor a dalším kliknutím jej použijte</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Zadejte název, který bude předponou cílových souborů...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Jakým číslem začínají cílové soubory...  Po změně klikněte na okno CÍLOVÉ SOUBORY nebo CÍLOVÁ ČÍSLA, aby se obnovil SEZNAM CÍLOVÝCH ČÍSEL.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Mají čísla růst, nebo klesat?  Zadejte přírůstek (kladný nebo záporný)...  Po změně klikněte na okno CÍLOVÉ SOUBORY nebo CÍLOVÁ ČÍSLA, aby se obnovil SEZNAM CÍLOVÝCH ČÍSEL.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Kliknutím sem vyberete soubory k přejmenování...  SHIFT+kliknutí vybere všechny.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Kliknutím sem odeberete soubory k přejmenování...  SHIFT+kliknutí odebere všechny.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Zde vidíte číslo přidělené každému cílovému souboru.  Po posunutí tohoto okna klikněte na položku, aby se obnovilo okno CÍLOVÉ SOUBORY</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>V tomto sloupci vidíte soubory k přejmenování.  Po posunutí tohoto okna klikněte na položku, aby se obnovilo okno CÍLOVÁ ČÍSLA</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Kliknutím sem spustíte přejmenování</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Zde se zobrazuje stručná nápověda ke všemu v programu; stačí najet myší na položku</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Kliknutím sem se dozvíte o programu a o tom, jak kontaktovat jeho autory.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>CHYBA DISKU</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Tento název souboru není povolen.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Soubor nelze otevřít pro tento typ přístupu.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Tento soubor je již otevřen.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>Vnitřní chyba disku.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>Přejmenování by vytvořilo dva soubory se stejným názvem v téže složce.  Změňte PŘEDPONU, POČÁTEČNÍ ČÍSLO nebo PŘÍRŮSTEK, aby CÍLOVÉ SOUBORY nespadaly do rozsahu ZDROJOVÝCH SOUBORŮ!</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>Tento soubor má nestandardní značku konce souboru, nebo došlo k pokusu číst za značkou konce souboru</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>Toto zařízení se zdá být nedostupné.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Vložte disk do jednotky a zavřete dvířka.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Tato cesta neexistuje.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>SOUBORY NEBYLY PŘIDÁNY</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Přidat lze jen soubory na tomto počítači. Tento mezi ně nepatří:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>Upuštěné soubory leží ve více než jedné složce. Cílový seznam obsahuje soubory jedné složky, té, kterou ukazuje seznam souborů: upouštějte soubory vždy z jedné složky.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>Soubory zadané na příkazovém řádku leží ve více než jedné složce. Cílový seznam obsahuje soubory jedné složky, té, kterou ukazuje seznam souborů: zadávejte soubory vždy z jedné složky.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>Upuštěné soubory leží ve složce<byte value="xd"/>%1<byte value="xd"/>ale cílový seznam obsahuje soubory složky, kterou ukazuje seznam souborů,<byte value="xd"/>%2<byte value="xd"/>Nejprve je přejmenujte nebo odeberte, nebo upusťte soubory z této složky.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>Zadané soubory leží ve složce<byte value="xd"/>%1<byte value="xd"/>ale cílový seznam obsahuje soubory složky, kterou ukazuje seznam souborů,<byte value="xd"/>%2<byte value="xd"/>Nejprve je přejmenujte nebo odeberte, nebo zadejte soubory z této složky.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>nelze najít.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>není soubor a přidat lze jen soubory. Složka upuštěná samostatně se otevře.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>není soubor a přidat lze jen soubory. Složka zadaná samostatně se otevře.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>Bylo puštěno více než jedna složka. Seznam souborů ukazuje vždy jen jednu složku: pusťte jednu složku nebo soubory z jedné složky.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>Příkazový řádek uvádí více než jednu složku. Seznam souborů ukazuje vždy jen jednu složku: uveďte jednu složku nebo soubory z jedné složky.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Čtou se data pořízení…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Čtou se data změny…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Čtou se velikosti…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>Seřadit podle data &amp;pořízení</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Seřadí vybrané soubory, nebo všechny, podle data pořízení každé fotografie či videa; soubor bez data pořízení se řadí podle času změny.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>Seřadit podle data &amp;změny</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Seřadí vybrané soubory, nebo všechny, podle data poslední změny.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>Seřadit podle &amp;názvu</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Seřadí vybrané soubory, nebo všechny, podle názvu, jak je ukazuje seznam souborů.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>Seřadit podle &amp;velikosti</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Seřadí vybrané soubory, nebo všechny, od nejmenšího po největší.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>&amp;Obrátit pořadí</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Obrátí pořadí vybraných souborů, nebo všech.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v z %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>přečtené soubory</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n soubor bez data pořízení je seřazen podle času změny.</numerusform>
            <numerusform>%n soubory bez data pořízení jsou seřazeny podle času změny.</numerusform>
            <numerusform>%n souborů bez data pořízení je seřazeno podle času změny.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n soubor nelze přečíst a je zařazen na konec.</numerusform>
            <numerusform>%n soubory nelze přečíst a jsou zařazeny na konec.</numerusform>
            <numerusform>%n souborů nelze přečíst a jsou zařazeny na konec.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Zastaví čtení; pořadí zůstane beze změny. Klávesa Escape dělá totéž.</translation>
    </message>
</context>
</TS>
