<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>Om Ordano</translation>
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
        <translation>byter namn på ett block filer i en katalog till löpande namn</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>ersätter aldrig en befintlig fil</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Copyright (C) 2026 Ordanos utvecklare</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>fri programvara under GNU General Public License,</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>version 3 eller senare (GPL-3.0-or-later), utan garanti</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>Rapportera problem och förslag i ärendehanteringen</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>i projektets källkodsförråd.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Skift+MARKERA, Skift+AVMARKERA: alla filer på en gång</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Upp, Alt+Ned: flytta de markerade målfilerna en rad</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Dra och släpp: ordna målfilerna, eller hämta in filer</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>från fillistan eller från en filhanterare</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Ctrl+1 till Ctrl+4: sortera målfilerna efter tagningsdatum,</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>ändringsdatum, namn eller storlek; Ctrl+5: vänd på ordningen; samma</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>i en meny via höger musknapp, Menytangenten eller Skift+F10 på dem</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Ctrl+Z: ångra den senaste ändringen, även det senaste namnbytet</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Ctrl+Y, Ctrl+Skift+Z: gör om den</translation>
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
        <translation>Användning: ordano [KATALOG | FIL...]
Byt namn på ett block filer i en katalog till löpande namn.

En katalog öppnas för bläddring. Filer i en katalog öppnar den katalogen och
hamnar i mållistan i angiven ordning, som filer som släpps från en
filhanterare. Utan argument öppnar Ordano den aktuella katalogen.

Flaggor:
  -h, --help     visa denna hjälp och avsluta
  -v, --version  visa versionen och avsluta
  --             varje senare argument är en sökväg, även om det börjar med -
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
Copyright (C) 2026 Ordanos utvecklare.
Licens GPL-3.0-or-later: GNU General Public License, version 3 eller senare.
Detta är fri programvara: du får ändra och vidaredistribuera den.
Det finns INGEN GARANTI, så långt lagen tillåter.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano: ett tomt argument anger ingen fil
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano: okänd flagga ”%1”
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Användning: ordano [KATALOG | FIL...]
Försök med ”ordano --help” för mer information.
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano: kan inte öppna en skärm: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>Ordano är ett skrivbordsprogram och DISPLAY och WAYLAND_DISPLAY är inte satta: starta det från en grafisk session.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Löpande namnbyte av filer</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Byt namn på ett block filer i en katalog till löpande namn</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>byt namn;batch;filer;nummer;ordning;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>Numrera i den här ordningen med Ordano</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>FILÄNDELSE</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>Vad ska göras?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>Byt namn på de markerade filerna i följd, med följande text som deras filändelse.   [upp till 255 tecken]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>filändelse</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Skriv en asterisk i rutan för att behålla filernas ändelser oförändrade.  Lämnas den tom får målfilerna ingen ändelse.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Utför</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>löpande namnbyte av filer</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>KÄLLFILER</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>MÅLFILER &amp; NUMMER</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>MÅLPARAMETRAR</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Byter namn på ett block filer till löpande namn</translation>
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
        <translation>prefix</translation>
    </message>
    <message>
        <source>starting number</source>
        <translation>startnummer</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>steg</translation>
    </message>
    <message>
        <source>RENAMING PUT RIGHT</source>
        <translation>NAMNBYTE ÅTGÄRDAT</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;MARKERA &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; A&amp;VMARKERA &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>&amp;BYT NAMN</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>&amp;AVSLUTA</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>&amp;OM PROGRAMMET</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>enhet</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>kataloger</translation>
    </message>
    <message>
        <source>files</source>
        <translation>filer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Markera</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Avmarkera</translation>
    </message>
    <message>
        <source>target numbers</source>
        <translation>målnummer</translation>
    </message>
    <message>
        <source>target files</source>
        <translation>målfiler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Om programmet</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Dra de markerade filerna uppåt eller nedåt för att ändra deras ordning, eller flytta dem en rad med Alt+Upp och Alt+Ned. Filer som dras hit från fillistan eller en filhanterare läggs till där de släpps. Ctrl+Z ångrar den senaste ändringen och Ctrl+Y gör om den.</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    OGILTIGT STEG</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        FEL<byte value="xd"/><byte value="xd"/>    STEGET ger NEGATIVA målfilnamn!       <byte value="xd"/>                 Ändra det eller välj fler filer att byta namn på!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, sparad som %2</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>En annan fil har tagit namnet på %n fil som ett avbrutet namnbyte hade lagt undan; den ligger kvar under ett dolt namn i den här katalogen tills dess namn är ledigt:</numerusform>
            <numerusform>Andra filer har tagit namnen på %n filer som ett avbrutet namnbyte hade lagt undan; var och en ligger kvar under ett dolt namn i den här katalogen tills dess namn är ledigt:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>Ångra namnbytet av %n fil?</numerusform>
            <numerusform>Ångra namnbytet av %n filer?</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ÅNGRA</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>Under namnet %1 finns nu en annan fil än den som namnbytet lämnade där, så inget ångrades.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>%1 kunde varken få sitt nya namn eller återgå till sitt gamla, och sparas som %2 i den här katalogen.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ångra: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Gör om: %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>tillägg av %n fil</numerusform>
            <numerusform>tillägg av %n filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>flytt av %n fil</numerusform>
            <numerusform>flytt av %n filer</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>sortering efter tagningsdatum</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>sortering efter ändringsdatum</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>sortering efter namn</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>sortering efter storlek</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>omvändning av ordningen</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>%n fil i listan finns inte längre i den här katalogen och har utelämnats.</numerusform>
            <numerusform>%n filer i listan finns inte längre i den här katalogen och har utelämnats.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>namnbyte av %n fil</numerusform>
            <numerusform>namnbyte av %n filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>borttagning av %n fil ur listan</numerusform>
            <numerusform>borttagning av %n filer ur listan</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>omläsning av katalogen</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>Numret på rad %1 är %2.</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    och %n annat namn</numerusform>
            <numerusform>    och %n andra namn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Ordano stoppades medan det bytte namn på filer i den här katalogen. Det har åtgärdat %n fil, som nu heter:</numerusform>
            <numerusform>Ordano stoppades medan det bytte namn på filer i den här katalogen. Det har åtgärdat %n filer, som nu heter:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Ett annat program har ändrat %n namn som ett avbrutet namnbyte använde här, så Ordano kan inte avgöra vad det ska innehålla och har lämnat det som det är:</numerusform>
            <numerusform>Ett annat program har ändrat %n namn som ett avbrutet namnbyte använde här, så Ordano kan inte avgöra vad de ska innehålla och har lämnat dem som de är:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Ett namnbyte kan fortfarande pågå här, från en annan dator eller via en annan montering. Ordano låter dess %n logg vara tills den har varit oförändrad i %1 minuter, och åtgärdar namnbytet när katalogen visas efter det:</numerusform>
            <numerusform>Ett namnbyte kan fortfarande pågå här, från en annan dator eller via en annan montering. Ordano låter dess %n loggar vara tills de har varit oförändrade i %1 minuter, och åtgärdar namnbytet när katalogen visas efter det:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n fil här bär namnet på Ordanos logg över ett namnbyte, men Ordano har inte skrivit den, så den har lämnats orörd:</numerusform>
            <numerusform>%n filer här bär namnet på Ordanos logg över ett namnbyte, men Ordano har inte skrivit dem, så de har lämnats orörda:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>%1 kan inte få tillbaka sitt gamla namn %2: en annan fil har det namnet nu. Ingenting ångrades; byt namn på eller flytta den filen och ångra sedan igen.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>%1 kan inte få tillbaka sitt gamla namn %2: en annan fil har det namnet nu. Ångrandet stannade där; byt namn på eller flytta den filen och ångra sedan resten.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Välj enhet... Använd piltangenterna eller musen</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Välj katalog... Dubbelklicka på en katalog, eller flytta med piltangenterna och välj med mellanslag.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Klicka eller dubbelklicka på filer för att markera dem (flera med SKIFT eller CTRL).  Med tangentbordet markerar piltangenterna med SKIFT flera.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Klicka här för att avsluta.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>Filtret visar bara matchande filer...   Klicka i rutan, skriv ett mönster och klicka igen för att tillämpa det</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Skriv ett namn som ska användas som prefix för målfilerna...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Vilket är målfilernas startnummer...  Klicka efter en ändring på fönstret MÅLFILER eller MÅLNUMMER för att uppdatera MÅLNUMMERLISTAN.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Ska numren öka eller minska?  Skriv steget här (positivt eller negativt)...  Klicka efter en ändring på fönstret MÅLFILER eller MÅLNUMMER för att uppdatera MÅLNUMMERLISTAN.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Klicka här för att markera filerna att byta namn på...  SKIFT+klick markerar alla.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Klicka här för att avmarkera filerna att byta namn på...  SKIFT+klick avmarkerar alla.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Här ser du numret som varje målfil får.  Klicka efter rullning av fönstret på en post för att uppdatera fönstret MÅLFILER</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>I den här kolumnen ser du filerna att byta namn på.  Klicka efter rullning av fönstret på en post för att uppdatera fönstret MÅLNUMMER</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Klicka här för att starta namnbytet</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Här ser du en kort hjälp om allt i programmet; håll bara musen över objektet</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Klicka här för att läsa om programmet och hur du når dess upphovsmän.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>DISKFEL</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Filnamnet är ogiltigt.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Filen kan inte öppnas för den typen av åtkomst.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Filen är redan öppen.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>Internt diskfel.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>Namnbytet skulle ge två filer med samma namn i samma katalog.  Ändra PREFIX, STARTNUMMER eller STEG så att inga MÅLFILER hamnar inom KÄLLFILERNAS intervall!</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Disken är full.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>Filen har en avvikande filslutsmarkering, eller så gjordes ett försök att läsa förbi filslutsmarkeringen</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>Enheten verkar inte vara tillgänglig.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Sätt in en disk i enheten och stäng luckan.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Sökvägen finns inte.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>FILER INTE TILLAGDA</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Bara filer på den här datorn kan läggas till. Den här är inte en av dem:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>De släppta filerna ligger i mer än en katalog. Mållistan innehåller filerna från en katalog, den som fillistan visar: släpp filerna från en katalog i taget.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>Filerna som anges på kommandoraden ligger i mer än en katalog. Mållistan innehåller filerna från en katalog, den som fillistan visar: ange filerna från en katalog i taget.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>De släppta filerna ligger i<byte value="xd"/>%1<byte value="xd"/>men mållistan innehåller filer från katalogen som fillistan visar,<byte value="xd"/>%2<byte value="xd"/>Byt namn på eller avmarkera dem först, eller släpp filer från den katalogen.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>De angivna filerna ligger i<byte value="xd"/>%1<byte value="xd"/>men mållistan innehåller filer från katalogen som fillistan visar,<byte value="xd"/>%2<byte value="xd"/>Byt namn på eller avmarkera dem först, eller ange filer från den katalogen.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>kan inte hittas.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>är inte en fil, och bara filer kan läggas till. En katalog som släpps ensam öppnas.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>är inte en fil, och bara filer kan läggas till. En katalog som anges ensam öppnas.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>Mer än en katalog släpptes. Fillistan visar en katalog i taget: släpp en katalog, eller filer från en katalog.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>Kommandoraden anger mer än en katalog. Fillistan visar en katalog i taget: ange en katalog, eller filer från en katalog.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Läser tagningsdatum…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Läser ändringsdatum…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Läser storlekar…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>Sortera efter &amp;tagningsdatum</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Sorterar de markerade filerna, eller alla, efter när varje foto eller video togs; en fil utan tagningsdatum räknas efter sin ändringstid.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>Sortera efter &amp;ändringsdatum</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Sorterar de markerade filerna, eller alla, efter när var och en senast ändrades.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>Sortera efter &amp;namn</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Sorterar de markerade filerna, eller alla, efter namn, som fillistan visar dem.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>Sortera efter &amp;storlek</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Sorterar de markerade filerna, eller alla, från den minsta till den största.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>&amp;Vänd på ordningen</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Vänder på ordningen för de markerade filerna, eller för alla.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v av %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>filer lästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n fil utan tagningsdatum placeras efter sin ändringstid.</numerusform>
            <numerusform>%n filer utan tagningsdatum placeras efter sin ändringstid.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n fil kunde inte läsas och placeras sist.</numerusform>
            <numerusform>%n filer kunde inte läsas och placeras sist.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Avbryter läsningen; ordningen förblir som den är. Escape gör detsamma.</translation>
    </message>
</context>
</TS>
