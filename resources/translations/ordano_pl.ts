<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>O programie Ordano</translation>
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
        <translation>nadaje blokowi plików w jednym katalogu kolejne numerowane nazwy</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>nigdy nie zastępuje istniejącego pliku</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Copyright (C) 2026 twórcy programu Ordano</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>wolne oprogramowanie na licencji GNU General Public License</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>w wersji 3 lub późniejszej (GPL-3.0-or-later), bez żadnej gwarancji</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>Problemy i sugestie prosimy zgłaszać w systemie zgłoszeń</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>repozytorium kodu źródłowego projektu.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Shift+ZAZNACZ, Shift+ODZNACZ: wszystkie pliki naraz</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Góra, Alt+Dół: przesuwa zaznaczone pliki docelowe o jeden wiersz</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Przeciąganie: ustawia kolejność plików docelowych lub dodaje pliki</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>z listy plików albo z menedżera plików</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Ctrl+1 do Ctrl+4: sortuje pliki docelowe według daty wykonania,</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>daty modyfikacji, nazwy lub rozmiaru; Ctrl+5: odwraca ich kolejność;</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>to samo w menu pod prawym przyciskiem, klawiszem Menu lub Shift+F10</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Ctrl+Z: cofa ostatnią zmianę, także ostatnią zmianę nazw</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Ctrl+Y, Ctrl+Shift+Z: przywraca ją</translation>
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
        <translation>Użycie: ordano [KATALOG | PLIK...]
Nadaje blokowi plików w jednym katalogu kolejne numerowane nazwy.

Katalog zostaje otwarty do przeglądania. Pliki z jednego katalogu otwierają ten
katalog i trafiają na listę docelową w podanej kolejności, tak jak pliki
upuszczone z menedżera plików. Bez argumentów Ordano otwiera bieżący katalog.

Opcje:
  -h, --help     wyświetla tę pomoc i kończy działanie
  -v, --version  wyświetla wersję i kończy działanie
  --             każdy dalszy argument jest ścieżką, nawet gdy zaczyna się od -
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
Copyright (C) 2026 twórcy programu Ordano.
Licencja GPL-3.0-or-later: GNU General Public License, wersja 3 lub nowsza.
To jest wolne oprogramowanie: można je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w granicach dozwolonych przez prawo.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano: pusty argument nie wskazuje żadnego pliku
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano: nieznana opcja „%1”
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Użycie: ordano [KATALOG | PLIK...]
Więcej informacji poda polecenie „ordano --help”.
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano: nie można otworzyć ekranu: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>Ordano jest programem graficznym, a zmienne DISPLAY i WAYLAND_DISPLAY nie są ustawione: uruchom go w sesji graficznej.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Numerowanie nazw plików</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Nadawanie plikom z jednego katalogu kolejnych numerowanych nazw</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>zmiana nazwy;wsadowo;pliki;numer;kolejność;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>Ponumeruj w tej kolejności programem Ordano</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>ROZSZERZENIE NAZWY PLIKU</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>Co zrobić?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>Kolejno zmienia nazwy zaznaczonych plików, używając poniższego tekstu jako ich rozszerzenia.   [do 255 znaków]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>rozszerzenie</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Gwiazdka w tym polu zachowa rozszerzenia plików bez zmian.  Puste pole da pliki docelowe bez rozszerzenia.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Wykonaj</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>numerowanie nazw plików</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>PLIKI ŹRÓDŁOWE</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>PLIKI DOCELOWE I NUMERY</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>PARAMETRY NAZW</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>wersja %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Nadaje plikom kolejne numerowane nazwy</translation>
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
        <translation>przedrostek</translation>
    </message>
    <message>
        <source>starting number</source>
        <translation>numer początkowy</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>przyrost</translation>
    </message>
    <message>
        <source>RENAMING PUT RIGHT</source>
        <translation>NAPRAWIONO ZMIANĘ NAZW</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;ZAZNACZ &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; &amp;ODZNACZ &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>ZMIEŃ &amp;NAZWY</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>ZA&amp;KOŃCZ</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>O &amp;PROGRAMIE</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>napęd</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>katalogi</translation>
    </message>
    <message>
        <source>files</source>
        <translation>pliki</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Odznacz</translation>
    </message>
    <message>
        <source>target numbers</source>
        <translation>numery docelowe</translation>
    </message>
    <message>
        <source>target files</source>
        <translation>pliki docelowe</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwy</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Przeciągnij zaznaczone pliki w górę lub w dół, aby zmienić ich kolejność, albo przesuń je o jeden wiersz klawiszami Alt+Góra i Alt+Dół. Pliki przeciągnięte tutaj z listy plików lub z menedżera plików zostają dodane w miejscu upuszczenia. Ctrl+Z cofa ostatnią zmianę, a Ctrl+Y ją przywraca.</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    NIEPRAWIDŁOWY PRZYROST</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        BŁĄD<byte value="xd"/><byte value="xd"/>    Ten PRZYROST da UJEMNE nazwy plików docelowych!       <byte value="xd"/>                 Zmień go lub wybierz więcej plików do zmiany nazw!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, zachowany jako %2</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>%n plik, który przerwana zmiana nazw odłożyła na bok, ma nazwę zajętą przez inny plik; pozostaje pod ukrytą nazwą w tym katalogu, dopóki jego nazwa nie będzie wolna:</numerusform>
            <numerusform>%n pliki, które przerwana zmiana nazw odłożyła na bok, mają nazwy zajęte przez inne pliki; każdy pozostaje pod ukrytą nazwą w tym katalogu, dopóki jego nazwa nie będzie wolna:</numerusform>
            <numerusform>%n plików, które przerwana zmiana nazw odłożyła na bok, ma nazwy zajęte przez inne pliki; każdy pozostaje pod ukrytą nazwą w tym katalogu, dopóki jego nazwa nie będzie wolna:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>Cofnąć zmianę nazwy? %n plik wróci do dawnej nazwy.</numerusform>
            <numerusform>Cofnąć zmianę nazw? %n pliki wrócą do dawnych nazw.</numerusform>
            <numerusform>Cofnąć zmianę nazw? %n plików wróci do dawnych nazw.</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>COFNIJ</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>Pod nazwą %1 jest teraz inny plik niż ten, który zostawiła tam zmiana nazw, więc niczego nie cofnięto.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>Plik %1 nie mógł przyjąć nowej nazwy ani wrócić do starej i został zachowany w tym katalogu jako %2.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>%n plik dodany do listy</numerusform>
            <numerusform>%n pliki dodane do listy</numerusform>
            <numerusform>%n plików dodanych do listy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>%n plik przesunięty na liście</numerusform>
            <numerusform>%n pliki przesunięte na liście</numerusform>
            <numerusform>%n plików przesuniętych na liście</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>sortowanie według daty wykonania</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>sortowanie według daty modyfikacji</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>sortowanie według nazwy</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>sortowanie według rozmiaru</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>odwrócenie kolejności</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>%n plik z listy nie znajduje się już w tym katalogu i został pominięty.</numerusform>
            <numerusform>%n pliki z listy nie znajdują się już w tym katalogu i zostały pominięte.</numerusform>
            <numerusform>%n plików z listy nie znajduje się już w tym katalogu i zostało pominiętych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>%n plik o zmienionej nazwie</numerusform>
            <numerusform>%n pliki o zmienionych nazwach</numerusform>
            <numerusform>%n plików o zmienionych nazwach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>%n plik usunięty z listy</numerusform>
            <numerusform>%n pliki usunięte z listy</numerusform>
            <numerusform>%n plików usuniętych z listy</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>ponowne odczytanie katalogu</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>Numer wiersza %1 to %2.</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    i %n kolejna nazwa</numerusform>
            <numerusform>    i %n kolejne nazwy</numerusform>
            <numerusform>    i %n kolejnych nazw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Program Ordano został zatrzymany podczas zmiany nazw plików w tym katalogu. Naprawił %n plik, który nazywa się teraz:</numerusform>
            <numerusform>Program Ordano został zatrzymany podczas zmiany nazw plików w tym katalogu. Naprawił %n pliki, które nazywają się teraz:</numerusform>
            <numerusform>Program Ordano został zatrzymany podczas zmiany nazw plików w tym katalogu. Naprawił %n plików, które nazywają się teraz:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Inny program zmienił %n nazwę, której używała tu przerwana zmiana nazw, więc Ordano nie może ustalić, co powinno się pod nią znajdować; pozostaje ona bez zmian:</numerusform>
            <numerusform>Inny program zmienił %n nazwy, których używała tu przerwana zmiana nazw, więc Ordano nie może ustalić, co powinno się pod nimi znajdować; pozostają one bez zmian:</numerusform>
            <numerusform>Inny program zmienił %n nazw, których używała tu przerwana zmiana nazw, więc Ordano nie może ustalić, co powinno się pod nimi znajdować; pozostają one bez zmian:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Być może trwa tu jeszcze zmiana nazw, z innego komputera lub przez inny punkt montowania. Jej %n dziennik pozostaje nietknięty, dopóki nie będzie niezmieniony przez %1 minut; Ordano naprawi zmianę nazw, gdy katalog zostanie potem wyświetlony:</numerusform>
            <numerusform>Być może trwa tu jeszcze zmiana nazw, z innego komputera lub przez inny punkt montowania. Jej %n dzienniki pozostają nietknięte, dopóki nie będą niezmienione przez %1 minut; Ordano naprawi zmianę nazw, gdy katalog zostanie potem wyświetlony:</numerusform>
            <numerusform>Być może trwa tu jeszcze zmiana nazw, z innego komputera lub przez inny punkt montowania. Jej %n dzienników pozostaje nietkniętych, dopóki nie będą niezmienione przez %1 minut; Ordano naprawi zmianę nazw, gdy katalog zostanie potem wyświetlony:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n plik nosi tu nazwę dziennika zmiany nazw programu Ordano, ale nie został przez niego zapisany, więc pozostał nietknięty:</numerusform>
            <numerusform>%n pliki noszą tu nazwę dziennika zmiany nazw programu Ordano, ale nie zostały przez niego zapisane, więc pozostały nietknięte:</numerusform>
            <numerusform>%n plików nosi tu nazwę dziennika zmiany nazw programu Ordano, ale nie zostały przez niego zapisane, więc pozostały nietknięte:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>%1 nie może odzyskać dawnej nazwy %2: ma ją teraz inny plik. Niczego nie cofnięto; należy zmienić nazwę tamtego pliku lub go przenieść, a potem cofnąć ponownie.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>%1 nie może odzyskać dawnej nazwy %2: ma ją teraz inny plik. Cofanie zatrzymało się w tym miejscu; należy zmienić nazwę tamtego pliku lub go przenieść, a potem cofnąć resztę.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Wybierz napęd... Klawiszami strzałek lub myszą</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Wybierz katalog... Kliknij dwukrotnie katalog albo poruszaj się strzałkami i wybieraj spacją.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Kliknij lub kliknij dwukrotnie pliki, aby je zaznaczyć (kilka naraz z SHIFT lub CTRL).  Z klawiatury kilka plików zaznaczają strzałki z SHIFT.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Kliknij tutaj, aby zakończyć.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>Filtr pokazuje tylko pasujące pliki...   Kliknij pole, wpisz wzorzec i kliknij ponownie, aby go zastosować</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Wpisz nazwę, która posłuży jako przedrostek plików docelowych...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Od jakiego numeru zaczynają się pliki docelowe...  Po zmianie kliknij okno PLIKI DOCELOWE lub NUMERY DOCELOWE, aby odświeżyć LISTĘ NUMERÓW DOCELOWYCH.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Numery mają rosnąć czy maleć?  Wpisz tu przyrost (dodatni lub ujemny)...  Po zmianie kliknij okno PLIKI DOCELOWE lub NUMERY DOCELOWE, aby odświeżyć LISTĘ NUMERÓW DOCELOWYCH.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Kliknij tutaj, aby zaznaczyć pliki do zmiany nazw...  SHIFT+kliknięcie zaznacza wszystkie.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Kliknij tutaj, aby odznaczyć pliki do zmiany nazw...  SHIFT+kliknięcie odznacza wszystkie.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Tu widać numer nadany każdemu plikowi docelowemu.  Po przewinięciu tego okna kliknij pozycję, aby odświeżyć okno PLIKI DOCELOWE</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>W tej kolumnie widać pliki do zmiany nazw.  Po przewinięciu tego okna kliknij pozycję, aby odświeżyć okno NUMERY DOCELOWE</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Kliknij tutaj, aby rozpocząć zmianę nazw</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Tu widać krótką pomoc do każdego elementu programu; wystarczy wskazać go myszą</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Kliknij tutaj, aby dowiedzieć się więcej o programie i o tym, jak skontaktować się z jego autorami.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>BŁĄD DYSKU</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Ta nazwa pliku jest niedozwolona.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Nie można otworzyć pliku dla tego rodzaju dostępu.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Ten plik jest już otwarty.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>Wewnętrzny błąd dysku.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>Zmiana nazw dałaby dwa pliki o tej samej nazwie w tym samym katalogu.  Zmień PRZEDROSTEK, NUMER POCZĄTKOWY lub PRZYROST, aby PLIKI DOCELOWE nie wpadały w zakres PLIKÓW ŹRÓDŁOWYCH!</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>Ten plik ma niestandardowy znacznik końca pliku albo próbowano czytać poza znacznikiem końca pliku</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>To urządzenie wydaje się niedostępne.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Włóż dysk do napędu i zamknij klapkę.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Ta ścieżka nie istnieje.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>NIE DODANO PLIKÓW</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Można dodać tylko pliki z tego komputera. Ten do nich nie należy:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>Upuszczone pliki znajdują się w więcej niż jednym katalogu. Lista docelowa zawiera pliki jednego katalogu, tego, który pokazuje lista plików: upuszczaj pliki z jednego katalogu naraz.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>Pliki podane w wierszu poleceń znajdują się w więcej niż jednym katalogu. Lista docelowa zawiera pliki jednego katalogu, tego, który pokazuje lista plików: podawaj pliki z jednego katalogu naraz.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>Upuszczone pliki znajdują się w<byte value="xd"/>%1<byte value="xd"/>ale lista docelowa zawiera pliki katalogu pokazywanego przez listę plików,<byte value="xd"/>%2<byte value="xd"/>Najpierw zmień ich nazwy lub je odznacz albo upuść pliki z tamtego katalogu.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>Podane pliki znajdują się w<byte value="xd"/>%1<byte value="xd"/>ale lista docelowa zawiera pliki katalogu pokazywanego przez listę plików,<byte value="xd"/>%2<byte value="xd"/>Najpierw zmień ich nazwy lub je odznacz albo podaj pliki z tamtego katalogu.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>nie istnieje.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>nie jest plikiem, a dodać można tylko pliki. Katalog upuszczony osobno zostaje otwarty.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>nie jest plikiem, a dodać można tylko pliki. Katalog podany osobno zostaje otwarty.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>Upuszczono więcej niż jeden katalog. Lista plików pokazuje jeden katalog naraz: należy upuścić jeden katalog albo pliki z jednego katalogu.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>Wiersz poleceń wskazuje więcej niż jeden katalog. Lista plików pokazuje jeden katalog naraz: należy wskazać jeden katalog albo pliki z jednego katalogu.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Odczytywanie dat wykonania…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Odczytywanie dat modyfikacji…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Odczytywanie rozmiarów…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>Sortuj według daty &amp;wykonania</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Sortuje zaznaczone pliki, albo wszystkie, według daty wykonania każdego zdjęcia lub filmu; plik bez daty wykonania liczy się według czasu modyfikacji.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>Sortuj według daty &amp;modyfikacji</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Sortuje zaznaczone pliki, albo wszystkie, według daty ostatniej modyfikacji.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>Sortuj według &amp;nazwy</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Sortuje zaznaczone pliki, albo wszystkie, według nazwy, tak jak pokazuje je lista plików.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>Sortuj według &amp;rozmiaru</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Sortuje zaznaczone pliki, albo wszystkie, od najmniejszego do największego.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>O&amp;dwróć kolejność</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Odwraca kolejność zaznaczonych plików albo wszystkich.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v z %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>odczytane pliki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n plik bez daty wykonania ustawiono według czasu modyfikacji.</numerusform>
            <numerusform>%n pliki bez daty wykonania ustawiono według czasu modyfikacji.</numerusform>
            <numerusform>%n plików bez daty wykonania ustawiono według czasu modyfikacji.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n plik nie dał się odczytać i stoi na końcu.</numerusform>
            <numerusform>%n pliki nie dały się odczytać i stoją na końcu.</numerusform>
            <numerusform>%n plików nie dało się odczytać i stoi na końcu.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Przerywa odczytywanie; kolejność pozostaje bez zmian. Klawisz Escape działa tak samo.</translation>
    </message>
</context>
</TS>
