<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>О программе Ordano</translation>
    </message>
    <message>
        <source>&amp;CONTACTING ME</source>
        <translation>&amp;КОНТАКТЫ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>renames a block of files in one directory to sequential names</source>
        <translation>переименовывает группу файлов одной папки в последовательные имена</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>никогда не заменяет существующий файл</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Copyright (C) 2026 разработчики Ordano</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>свободное программное обеспечение по лицензии GNU General Public License</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>версии 3 или более поздней (GPL-3.0-or-later), без каких-либо гарантий</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>О проблемах и предложениях сообщайте в системе отслеживания ошибок</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>репозитория исходного кода проекта.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Shift+ВЫБРАТЬ, Shift+УБРАТЬ: все файлы сразу</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Вверх, Alt+Вниз: сдвинуть выбранные целевые файлы на строку</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Перетаскивание: упорядочить целевые файлы или добавить файлы</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>из списка файлов или из файлового менеджера</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Ctrl+1 – Ctrl+4: сортировать целевые файлы по дате съёмки,</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>дате изменения, имени или размеру; Ctrl+5: обратить порядок; то же</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>в меню правой кнопки мыши, клавиши Menu или Shift+F10 на них</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Ctrl+Z: отменить последнее изменение, в том числе переименование</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Ctrl+Y, Ctrl+Shift+Z: повторить его</translation>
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
        <translation>Использование: ordano [ПАПКА | ФАЙЛ...]
Переименовывает группу файлов одной папки в последовательные имена.

Папка открывается для просмотра. Файлы одной папки открывают эту папку
и попадают в целевой список в заданном порядке, как файлы, перетащенные
из файлового менеджера. Без аргументов Ordano открывает текущую папку.

Параметры:
  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти
  --             все следующие аргументы — пути, даже начинающиеся с -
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
Copyright (C) 2026 разработчики Ordano.
Лицензия GPL-3.0-or-later: GNU General Public License версии 3 или новее.
Это свободная программа: вы можете изменять и распространять её.
НИКАКИХ ГАРАНТИЙ не предоставляется в пределах, допустимых законом.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano: пустой аргумент не указывает ни на какой файл
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano: неизвестный параметр «%1»
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Использование: ordano [ПАПКА | ФАЙЛ...]
Подробнее: «ordano --help».
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano: не удаётся открыть дисплей: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>Ordano — графическая программа, а переменные DISPLAY и WAYLAND_DISPLAY не заданы: запустите её из графического сеанса.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Последовательное переименование файлов</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Переименовать группу файлов одной папки в последовательные имена</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>переименовать;пакетно;файлы;номер;порядок;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>Пронумеровать в этом порядке с помощью Ordano</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>РАСШИРЕНИЕ ИМЕНИ ФАЙЛА</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>Что сделать?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>Последовательно переименовать выбранные файлы, используя следующую строку как их расширение.   [до 255 символов]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>расширение</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Звёздочка в этом поле сохранит расширения файлов без изменений.  Если оставить поле пустым, целевые файлы будут без расширения.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Выполнить</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>последовательное переименование файлов</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>ИСХОДНЫЕ ФАЙЛЫ</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>ЦЕЛЕВЫЕ ФАЙЛЫ И НОМЕРА</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>ПАРАМЕТРЫ ИМЁН</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версия %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Даёт файлам последовательные имена</translation>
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
        <translation>фильтр</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>префикс</translation>
    </message>
    <message>
        <source>starting number</source>
        <translation>начальный номер</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>шаг</translation>
    </message>
    <message>
        <source>RENAMING PUT RIGHT</source>
        <translation>ПЕРЕИМЕНОВАНИЕ ИСПРАВЛЕНО</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;ВЫБРАТЬ &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; &amp;УБРАТЬ &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>&amp;ПЕРЕИМЕНОВАТЬ</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>ВЫ&amp;ХОД</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>&amp;О ПРОГРАММЕ</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>диск</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>папки</translation>
    </message>
    <message>
        <source>files</source>
        <translation>файлы</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>target numbers</source>
        <translation>целевые номера</translation>
    </message>
    <message>
        <source>target files</source>
        <translation>целевые файлы</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Перетащите выбранные файлы вверх или вниз, чтобы изменить их порядок, или сдвиньте их на строку клавишами Alt+Вверх и Alt+Вниз. Файлы, перетащенные сюда из списка файлов или из файлового менеджера, добавляются туда, где их отпустили. Ctrl+Z отменяет последнее изменение, Ctrl+Y повторяет его.</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    НЕДОПУСТИМЫЙ ШАГ</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        ОШИБКА<byte value="xd"/><byte value="xd"/>    При таком ШАГЕ имена целевых файлов будут ОТРИЦАТЕЛЬНЫМИ!       <byte value="xd"/>                 Измените шаг или выберите больше файлов для переименования!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, сохранён как %2</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>%n файл, отложенный прерванным переименованием, не может вернуть своё имя: его занял другой файл. Он хранится под скрытым именем в этой папке, пока имя не освободится:</numerusform>
            <numerusform>%n файла, отложенных прерванным переименованием, не могут вернуть свои имена: их заняли другие файлы. Каждый хранится под скрытым именем в этой папке, пока его имя не освободится:</numerusform>
            <numerusform>%n файлов, отложенных прерванным переименованием, не могут вернуть свои имена: их заняли другие файлы. Каждый хранится под скрытым именем в этой папке, пока его имя не освободится:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>Отменить переименование? %n файл получит прежнее имя.</numerusform>
            <numerusform>Отменить переименование? %n файла получат прежние имена.</numerusform>
            <numerusform>Отменить переименование? %n файлов получат прежние имена.</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>Под именем %1 теперь другой файл, не тот, что оставило там переименование, поэтому ничего не отменено.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>Файл %1 не смог ни получить новое имя, ни вернуться к старому и сохранён в этой папке как %2.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>О&amp;тменить: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>О&amp;тменить</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>%n файл, добавленный в список</numerusform>
            <numerusform>%n файла, добавленных в список</numerusform>
            <numerusform>%n файлов, добавленных в список</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>%n перемещённый файл</numerusform>
            <numerusform>%n перемещённых файла</numerusform>
            <numerusform>%n перемещённых файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>сортировка по дате съёмки</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>сортировка по дате изменения</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>сортировка по имени</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>сортировка по размеру</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>обращение порядка</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>%n файл списка больше не находится в этой папке и пропущен.</numerusform>
            <numerusform>%n файла списка больше не находятся в этой папке и пропущены.</numerusform>
            <numerusform>%n файлов списка больше не находятся в этой папке и пропущены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>%n переименованный файл</numerusform>
            <numerusform>%n переименованных файла</numerusform>
            <numerusform>%n переименованных файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>%n файл, убранный из списка</numerusform>
            <numerusform>%n файла, убранных из списка</numerusform>
            <numerusform>%n файлов, убранных из списка</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>повторное чтение папки</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>Номер строки %1 — %2.</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    и ещё %n имя</numerusform>
            <numerusform>    и ещё %n имени</numerusform>
            <numerusform>    и ещё %n имён</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Работа Ordano была прервана во время переименования файлов в этой папке. Исправлен %n файл, теперь он называется так:</numerusform>
            <numerusform>Работа Ordano была прервана во время переименования файлов в этой папке. Исправлены %n файла, теперь они называются так:</numerusform>
            <numerusform>Работа Ordano была прервана во время переименования файлов в этой папке. Исправлено %n файлов, теперь они называются так:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Другая программа изменила %n имя, которое здесь использовало прерванное переименование, поэтому Ordano не может определить, что под ним должно быть, и оставляет его как есть:</numerusform>
            <numerusform>Другая программа изменила %n имени, которые здесь использовало прерванное переименование, поэтому Ordano не может определить, что под ними должно быть, и оставляет их как есть:</numerusform>
            <numerusform>Другая программа изменила %n имён, которые здесь использовало прерванное переименование, поэтому Ordano не может определить, что под ними должно быть, и оставляет их как есть:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Здесь, возможно, ещё идёт переименование — с другого компьютера или через другую точку монтирования. Ordano не трогает его %n журнал, пока он не останется неизменным %1 минут, и исправит переименование, когда папка будет показана после этого:</numerusform>
            <numerusform>Здесь, возможно, ещё идёт переименование — с другого компьютера или через другую точку монтирования. Ordano не трогает его %n журнала, пока они не останутся неизменными %1 минут, и исправит переименование, когда папка будет показана после этого:</numerusform>
            <numerusform>Здесь, возможно, ещё идёт переименование — с другого компьютера или через другую точку монтирования. Ordano не трогает его %n журналов, пока они не останутся неизменными %1 минут, и исправит переименование, когда папка будет показана после этого:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n файл здесь носит имя журнала переименования Ordano, но записан не программой Ordano, поэтому оставлен без изменений:</numerusform>
            <numerusform>%n файла здесь носят имя журнала переименования Ordano, но записаны не программой Ordano, поэтому оставлены без изменений:</numerusform>
            <numerusform>%n файлов здесь носят имя журнала переименования Ordano, но записаны не программой Ordano, поэтому оставлены без изменений:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>%1 не может получить обратно прежнее имя %2: теперь оно у другого файла. Ничего не отменено; переименуйте или переместите тот файл, затем отмените снова.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>%1 не может получить обратно прежнее имя %2: теперь оно у другого файла. Отмена остановилась на нём; переименуйте или переместите тот файл, затем отмените остальное.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Выберите диск... Клавишами со стрелками или мышью</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Выберите папку... Дважды щёлкните папку или перемещайтесь стрелками и выбирайте пробелом.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Щёлкните или дважды щёлкните файлы, чтобы выбрать их (несколько — с SHIFT или CTRL).  С клавиатуры несколько файлов выбираются стрелками с SHIFT.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Щёлкните здесь, чтобы выйти.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>Фильтр показывает только подходящие файлы...   Щёлкните поле, введите шаблон и щёлкните снова, чтобы применить его</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Введите имя, которое станет префиксом целевых файлов...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>С какого номера начинаются целевые файлы...  После изменения щёлкните окно ЦЕЛЕВЫЕ ФАЙЛЫ или ЦЕЛЕВЫЕ НОМЕРА, чтобы обновить СПИСОК НОМЕРОВ.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Номера растут или убывают?  Введите шаг (положительный или отрицательный)...  После изменения щёлкните окно ЦЕЛЕВЫЕ ФАЙЛЫ или ЦЕЛЕВЫЕ НОМЕРА, чтобы обновить СПИСОК НОМЕРОВ.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Щёлкните здесь, чтобы выбрать файлы для переименования...  SHIFT+щелчок выбирает все.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Щёлкните здесь, чтобы убрать файлы из переименования...  SHIFT+щелчок убирает все.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Здесь виден номер каждого целевого файла.  После прокрутки этого окна щёлкните элемент, чтобы обновить окно ЦЕЛЕВЫЕ ФАЙЛЫ</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>В этом столбце видны файлы для переименования.  После прокрутки этого окна щёлкните элемент, чтобы обновить окно ЦЕЛЕВЫЕ НОМЕРА</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Щёлкните здесь, чтобы начать переименование</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Здесь показывается краткая справка по всему в программе; просто наведите мышь на элемент</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Щёлкните здесь, чтобы узнать о программе и о том, как связаться с её авторами.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>ОШИБКА ДИСКА</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Недопустимое имя файла.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Не удаётся открыть файл для такого типа доступа.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Этот файл уже открыт.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>Внутренняя ошибка диска.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>После переименования в одной папке окажутся два файла с одинаковым именем.  Измените ПРЕФИКС, НАЧАЛЬНЫЙ НОМЕР или ШАГ, чтобы ЦЕЛЕВЫЕ ФАЙЛЫ не попадали в диапазон ИСХОДНЫХ ФАЙЛОВ!</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>У этого файла нестандартный маркер конца файла, или была попытка чтения за маркером конца файла</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>Это устройство, похоже, недоступно.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Вставьте диск в дисковод и закройте крышку.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Этот путь не существует.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>ФАЙЛЫ НЕ ДОБАВЛЕНЫ</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Добавлять можно только файлы на этом компьютере. Этот к ним не относится:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>Перетащенные файлы находятся в нескольких папках. Целевой список содержит файлы одной папки — той, что показывает список файлов: перетаскивайте файлы одной папки за раз.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>Файлы, указанные в командной строке, находятся в нескольких папках. Целевой список содержит файлы одной папки — той, что показывает список файлов: указывайте файлы одной папки за раз.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>Перетащенные файлы находятся в<byte value="xd"/>%1<byte value="xd"/>но целевой список содержит файлы папки, которую показывает список файлов,<byte value="xd"/>%2<byte value="xd"/>Сначала переименуйте или уберите их либо перетащите файлы из той папки.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>Указанные файлы находятся в<byte value="xd"/>%1<byte value="xd"/>но целевой список содержит файлы папки, которую показывает список файлов,<byte value="xd"/>%2<byte value="xd"/>Сначала переименуйте или уберите их либо укажите файлы из той папки.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>не удаётся найти.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>не является файлом, а добавлять можно только файлы. Папка, перетащенная отдельно, открывается.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>не является файлом, а добавлять можно только файлы. Папка, указанная отдельно, открывается.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>Перетащено больше одной папки. Список файлов показывает одну папку за раз: перетащите одну папку или файлы из одной папки.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>В командной строке указано больше одной папки. Список файлов показывает одну папку за раз: укажите одну папку или файлы из одной папки.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Чтение дат съёмки…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Чтение дат изменения…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Чтение размеров…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>Сортировать по дате &amp;съёмки</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Сортирует выбранные файлы или все по дате съёмки каждого фото или видео; файл без даты съёмки учитывается по времени изменения.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>Сортировать по дате &amp;изменения</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Сортирует выбранные файлы или все по дате последнего изменения.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>Сортировать по и&amp;мени</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Сортирует выбранные файлы или все по имени, как их показывает список файлов.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>Сортировать по &amp;размеру</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Сортирует выбранные файлы или все от наименьшего к наибольшему.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>&amp;Обратить порядок</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Меняет порядок выбранных файлов или всех на обратный.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v из %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>прочитано файлов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n файл без даты съёмки размещён по времени изменения.</numerusform>
            <numerusform>%n файла без даты съёмки размещены по времени изменения.</numerusform>
            <numerusform>%n файлов без даты съёмки размещены по времени изменения.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n файл не удалось прочитать, он помещён в конец.</numerusform>
            <numerusform>%n файла не удалось прочитать, они помещены в конец.</numerusform>
            <numerusform>%n файлов не удалось прочитать, они помещены в конец.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Прерывает чтение; порядок остаётся прежним. Клавиша Escape делает то же самое.</translation>
    </message>
</context>
</TS>
