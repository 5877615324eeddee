<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>Про Ordano</translation>
    </message>
    <message>
        <source>&amp;CONTACTING ME</source>
        <translation>&amp;КОНТАКТИ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>renames a block of files in one directory to sequential names</source>
        <translation>перейменовує групу файлів однієї теки на послідовні назви</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>ніколи не замінює наявний файл</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Copyright (C) 2026 розробники Ordano</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>вільне програмне забезпечення за ліцензією GNU General Public License</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>версії 3 або пізнішої (GPL-3.0-or-later), без жодних гарантій</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>Про проблеми та пропозиції повідомляйте у системі стеження за вадами</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>репозиторію вихідного коду проєкту.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Shift+ВИБРАТИ, Shift+ПРИБРАТИ: усі файли одразу</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Вгору, Alt+Вниз: пересунути вибрані цільові файли на рядок</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Перетягування: упорядкувати цільові файли або додати файли</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>зі списку файлів або з менеджера файлів</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Ctrl+1 – Ctrl+4: сортувати цільові файли за датою зйомки,</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>датою зміни, назвою або розміром; Ctrl+5: обернути порядок; те саме</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>у меню правої кнопки миші, клавіші Menu або Shift+F10 на них</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Ctrl+Z: скасувати останню зміну, зокрема перейменування</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Ctrl+Y, Ctrl+Shift+Z: повторити її</translation>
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
        <translation>Використання: ordano [ТЕКА | ФАЙЛ...]
Перейменовує групу файлів однієї теки на послідовні назви.

Теку буде відкрито для перегляду. Файли однієї теки відкривають цю теку
і потрапляють до цільового списку в заданому порядку, як файли, перетягнуті
з менеджера файлів. Без аргументів Ordano відкриває поточну теку.

Параметри:
  -h, --help     показати цю довідку і вийти
  -v, --version  показати версію і вийти
  --             усі наступні аргументи — шляхи, навіть якщо починаються з -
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
Copyright (C) 2026 розробники Ordano.
Ліцензія GPL-3.0-or-later: GNU General Public License версії 3 або новішої.
Це вільна програма: ви можете змінювати і поширювати її.
НЕМАЄ ЖОДНИХ ГАРАНТІЙ у межах, дозволених законом.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano: порожній аргумент не вказує на жоден файл
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano: невідомий параметр «%1»
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Використання: ordano [ТЕКА | ФАЙЛ...]
Докладніше: «ordano --help».
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano: не вдалося відкрити дисплей: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>Ordano — графічна програма, а змінні DISPLAY і WAYLAND_DISPLAY не встановлено: запустіть її з графічного сеансу.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Послідовне перейменування файлів</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Перейменувати групу файлів однієї теки на послідовні назви</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>перейменувати;пакетно;файли;номер;порядок;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>Пронумерувати в цьому порядку за допомогою Ordano</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>РОЗШИРЕННЯ НАЗВИ ФАЙЛУ</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>Що зробити?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>Послідовно перейменувати вибрані файли, використавши наступний рядок як їхнє розширення.   [до 255 символів]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>розширення</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Зірочка в цьому полі збереже розширення файлів без змін.  Якщо залишити поле порожнім, цільові файли не матимуть розширення.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Виконати</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>послідовне перейменування файлів</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>ПОЧАТКОВІ ФАЙЛИ</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>ЦІЛЬОВІ ФАЙЛИ І НОМЕРИ</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>ПАРАМЕТРИ НАЗВ</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версія %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Перейменовує файли на послідовні назви</translation>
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
        <translation>фільтр</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>префікс</translation>
    </message>
    <message>
        <source>starting number</source>
        <translation>початковий номер</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>крок</translation>
    </message>
    <message>
        <source>RENAMING PUT RIGHT</source>
        <translation>ПЕРЕЙМЕНУВАННЯ ВИПРАВЛЕНО</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;ВИБРАТИ &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; П&amp;РИБРАТИ &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>&amp;ПЕРЕЙМЕНУВАТИ</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>ВИ&amp;ХІД</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>ПРО ПРО&amp;ГРАМУ</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>диск</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>теки</translation>
    </message>
    <message>
        <source>files</source>
        <translation>файли</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>target numbers</source>
        <translation>цільові номери</translation>
    </message>
    <message>
        <source>target files</source>
        <translation>цільові файли</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Перетягніть вибрані файли вгору або вниз, щоб змінити їхній порядок, або пересуньте їх на рядок клавішами Alt+Вгору і Alt+Вниз. Файли, перетягнуті сюди зі списку файлів або з менеджера файлів, додаються туди, де їх відпущено. Ctrl+Z скасовує останню зміну, а Ctrl+Y повторює її.</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    НЕПРИПУСТИМИЙ КРОК</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        ПОМИЛКА<byte value="xd"/><byte value="xd"/>    З таким КРОКОМ назви цільових файлів будуть ВІД&apos;ЄМНИМИ!       <byte value="xd"/>                 Змініть крок або виберіть більше файлів для перейменування!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, збережено як %2</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>%n файл, відкладений перерваним перейменуванням, не може повернути свою назву: її зайняв інший файл. Він зберігається під прихованою назвою в цій теці, доки назва не звільниться:</numerusform>
            <numerusform>%n файли, відкладені перерваним перейменуванням, не можуть повернути свої назви: їх зайняли інші файли. Кожен зберігається під прихованою назвою в цій теці, доки його назва не звільниться:</numerusform>
            <numerusform>%n файлів, відкладених перерваним перейменуванням, не можуть повернути свої назви: їх зайняли інші файли. Кожен зберігається під прихованою назвою в цій теці, доки його назва не звільниться:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>Скасувати перейменування? %n файл отримає попередню назву.</numerusform>
            <numerusform>Скасувати перейменування? %n файли отримають попередні назви.</numerusform>
            <numerusform>Скасувати перейменування? %n файлів отримають попередні назви.</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>СКАСУВАННЯ</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>Під назвою %1 тепер інший файл, ніж той, що залишило там перейменування, тому нічого не скасовано.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>Файл %1 не зміг ні отримати нову назву, ні повернутися до старої, тому його збережено в цій теці як %2.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Скасувати: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Повторити: %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>%n файл, доданий до списку</numerusform>
            <numerusform>%n файли, додані до списку</numerusform>
            <numerusform>%n файлів, доданих до списку</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>%n переміщений файл</numerusform>
            <numerusform>%n переміщені файли</numerusform>
            <numerusform>%n переміщених файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>сортування за датою зйомки</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>сортування за датою зміни</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>сортування за назвою</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>сортування за розміром</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>обернення порядку</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>%n файл списку більше не міститься в цій теці, і його пропущено.</numerusform>
            <numerusform>%n файли списку більше не містяться в цій теці, і їх пропущено.</numerusform>
            <numerusform>%n файлів списку більше не містяться в цій теці, і їх пропущено.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>%n перейменований файл</numerusform>
            <numerusform>%n перейменовані файли</numerusform>
            <numerusform>%n перейменованих файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>%n файл, прибраний зі списку</numerusform>
            <numerusform>%n файли, прибрані зі списку</numerusform>
            <numerusform>%n файлів, прибраних зі списку</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>повторне читання теки</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>Номер рядка %1 — %2.</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    і ще %n назва</numerusform>
            <numerusform>    і ще %n назви</numerusform>
            <numerusform>    і ще %n назв</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Роботу Ordano було перервано під час перейменування файлів у цій теці. Виправлено %n файл, тепер він має таку назву:</numerusform>
            <numerusform>Роботу Ordano було перервано під час перейменування файлів у цій теці. Виправлено %n файли, тепер вони мають такі назви:</numerusform>
            <numerusform>Роботу Ordano було перервано під час перейменування файлів у цій теці. Виправлено %n файлів, тепер вони мають такі назви:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Інша програма змінила %n назву, яку тут використовувало перерване перейменування, тож Ordano не може визначити, що під нею має бути, і залишає її як є:</numerusform>
            <numerusform>Інша програма змінила %n назви, які тут використовувало перерване перейменування, тож Ordano не може визначити, що під ними має бути, і залишає їх як є:</numerusform>
            <numerusform>Інша програма змінила %n назв, які тут використовувало перерване перейменування, тож Ordano не може визначити, що під ними має бути, і залишає їх як є:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Тут, можливо, ще триває перейменування — з іншого комп’ютера або через іншу точку монтування. Ordano не чіпає його %n журнал, доки він не пробуде незмінним %1 хвилин, і виправить перейменування, коли теку буде показано після цього:</numerusform>
            <numerusform>Тут, можливо, ще триває перейменування — з іншого комп’ютера або через іншу точку монтування. Ordano не чіпає його %n журнали, доки вони не пробудуть незмінними %1 хвилин, і виправить перейменування, коли теку буде показано після цього:</numerusform>
            <numerusform>Тут, можливо, ще триває перейменування — з іншого комп’ютера або через іншу точку монтування. Ordano не чіпає його %n журналів, доки вони не пробудуть незмінними %1 хвилин, і виправить перейменування, коли теку буде показано після цього:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n файл тут має назву журналу перейменування Ordano, але записаний не програмою Ordano, тому його залишено без змін:</numerusform>
            <numerusform>%n файли тут мають назву журналу перейменування Ordano, але записані не програмою Ordano, тому їх залишено без змін:</numerusform>
            <numerusform>%n файлів тут мають назву журналу перейменування Ordano, але записані не програмою Ordano, тому їх залишено без змін:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>%1 не може отримати назад попередню назву %2: тепер її має інший файл. Нічого не скасовано; перейменуйте або перемістіть той файл, потім скасуйте знову.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>%1 не може отримати назад попередню назву %2: тепер її має інший файл. Скасування зупинилося на ньому; перейменуйте або перемістіть той файл, потім скасуйте решту.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Виберіть диск... Клавішами зі стрілками або мишею</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Виберіть теку... Двічі клацніть теку або пересувайтеся стрілками і вибирайте пробілом.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Клацніть або двічі клацніть файли, щоб вибрати їх (кілька — з SHIFT або CTRL).  З клавіатури кілька файлів вибирають стрілками з SHIFT.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Клацніть тут, щоб вийти.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>Фільтр показує лише відповідні файли...   Клацніть поле, введіть шаблон і клацніть ще раз, щоб застосувати його</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Введіть назву, яка стане префіксом цільових файлів...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>З якого номера починаються цільові файли...  Після зміни клацніть вікно ЦІЛЬОВІ ФАЙЛИ або ЦІЛЬОВІ НОМЕРИ, щоб оновити СПИСОК НОМЕРІВ.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Номери зростають чи спадають?  Введіть крок (додатний або від&apos;ємний)...  Після зміни клацніть вікно ЦІЛЬОВІ ФАЙЛИ або ЦІЛЬОВІ НОМЕРИ, щоб оновити СПИСОК НОМЕРІВ.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Клацніть тут, щоб вибрати файли для перейменування...  SHIFT+клацання вибирає всі.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Клацніть тут, щоб прибрати файли з перейменування...  SHIFT+клацання прибирає всі.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Тут видно номер кожного цільового файлу.  Після гортання цього вікна клацніть елемент, щоб оновити вікно ЦІЛЬОВІ ФАЙЛИ</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>У цьому стовпчику видно файли для перейменування.  Після гортання цього вікна клацніть елемент, щоб оновити вікно ЦІЛЬОВІ НОМЕРИ</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Клацніть тут, щоб почати перейменування</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Тут показано коротку довідку щодо всього в програмі; просто наведіть мишу на елемент</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Клацніть тут, щоб дізнатися про програму і про те, як зв&apos;язатися з її авторами.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>ПОМИЛКА ДИСКА</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Неприпустима назва файлу.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Не вдалося відкрити файл для такого типу доступу.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Цей файл уже відкрито.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>Внутрішня помилка диска.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>Після перейменування в одній теці опинилися б два файли з однаковою назвою.  Змініть ПРЕФІКС, ПОЧАТКОВИЙ НОМЕР або КРОК, щоб ЦІЛЬОВІ ФАЙЛИ не потрапляли до діапазону ПОЧАТКОВИХ ФАЙЛІВ!</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Диск заповнено.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>Цей файл має нестандартний маркер кінця файлу, або була спроба читання за маркером кінця файлу</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>Схоже, цей пристрій недоступний.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Вставте диск у дисковод і закрийте кришку.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Цього шляху не існує.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>ФАЙЛИ НЕ ДОДАНО</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Додавати можна лише файли на цьому комп&apos;ютері. Цей до них не належить:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>Перетягнуті файли містяться в кількох теках. Цільовий список містить файли однієї теки — тієї, яку показує список файлів: перетягуйте файли однієї теки за раз.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>Файли, вказані в командному рядку, містяться в кількох теках. Цільовий список містить файли однієї теки — тієї, яку показує список файлів: вказуйте файли однієї теки за раз.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>Перетягнуті файли містяться в<byte value="xd"/>%1<byte value="xd"/>але цільовий список містить файли теки, яку показує список файлів,<byte value="xd"/>%2<byte value="xd"/>Спочатку перейменуйте або приберіть їх чи перетягніть файли з тієї теки.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>Вказані файли містяться в<byte value="xd"/>%1<byte value="xd"/>але цільовий список містить файли теки, яку показує список файлів,<byte value="xd"/>%2<byte value="xd"/>Спочатку перейменуйте або приберіть їх чи вкажіть файли з тієї теки.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>не вдалося знайти.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>не є файлом, а додавати можна лише файли. Теку, перетягнуту окремо, буде відкрито.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>не є файлом, а додавати можна лише файли. Теку, вказану окремо, буде відкрито.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>Перетягнуто більше однієї теки. Список файлів показує одну теку за раз: перетягніть одну теку або файли з однієї теки.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>У командному рядку вказано більше однієї теки. Список файлів показує одну теку за раз: вкажіть одну теку або файли з однієї теки.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Читання дат зйомки…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Читання дат зміни…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Читання розмірів…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>Сортувати за &amp;датою зйомки</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Сортує вибрані файли або всі за датою зйомки кожного фото чи відео; файл без дати зйомки враховується за часом зміни.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>Сортувати за датою &amp;зміни</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Сортує вибрані файли або всі за датою останньої зміни.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>Сортувати за &amp;назвою</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Сортує вибрані файли або всі за назвою, як їх показує список файлів.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>Сортувати за &amp;розміром</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Сортує вибрані файли або всі від найменшого до найбільшого.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>&amp;Обернути порядок</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Обертає порядок вибраних файлів або всіх.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v з %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>прочитано файлів</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n файл без дати зйомки розміщено за часом зміни.</numerusform>
            <numerusform>%n файли без дати зйомки розміщено за часом зміни.</numerusform>
            <numerusform>%n файлів без дати зйомки розміщено за часом зміни.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n файл не вдалося прочитати, його розміщено в кінці.</numerusform>
            <numerusform>%n файли не вдалося прочитати, їх розміщено в кінці.</numerusform>
            <numerusform>%n файлів не вдалося прочитати, їх розміщено в кінці.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Перериває читання; порядок залишається без змін. Клавіша Escape робить те саме.</translation>
    </message>
</context>
</TS>
