<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>Acerca de Ordano</translation>
    </message>
    <message>
        <source>&amp;CONTACTING ME</source>
        <translation>&amp;CONTACTO</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>renames a block of files in one directory to sequential names</source>
        <translation>renombra un bloque de archivos de un directorio con nombres en serie</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>nunca sustituye un archivo existente</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Copyright (C) 2026 los desarrolladores de Ordano</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>software libre bajo la GNU General Public License,</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>versión 3 o posterior (GPL-3.0-or-later), sin garantía</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>Comunique problemas y sugerencias en el gestor de incidencias</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>del repositorio de código del proyecto.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Mayús+ELEGIR, Mayús+QUITAR: todos los archivos a la vez</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Arriba, Alt+Abajo: mover los destinos seleccionados una fila</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Arrastrar y soltar: ordenar los archivos de destino, o traer</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>archivos de la lista o de un gestor de archivos</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Ctrl+1 a Ctrl+4: ordenar los archivos de destino por fecha</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>de captura, modificación, nombre o tamaño; Ctrl+5: invertir;</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>lo mismo en un menú: botón derecho, tecla Menú o Mayús+F10</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Ctrl+Z: deshacer el último cambio, también el renombrado</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Ctrl+Y, Ctrl+Mayús+Z: rehacer</translation>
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
        <translation>Uso: ordano [DIRECTORIO | ARCHIVO...]
Renombrar un bloque de archivos de un directorio con nombres en serie.

Un directorio se abre en el explorador. Los archivos de un directorio abren ese
directorio y entran en la lista de destino en el orden dado, como los archivos
soltados desde un gestor de archivos. Sin argumentos, Ordano abre el
directorio actual.

Opciones:
  -h, --help     mostrar esta ayuda y salir
  -v, --version  mostrar la versión y salir
  --             tomar cada argumento siguiente como ruta, aunque empiece por -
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
Copyright (C) 2026 los desarrolladores de Ordano.
Licencia GPL-3.0-or-later: la GNU General Public License, versión 3 o posterior.
Esto es software libre: puede modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida que lo permita la ley.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano: un argumento vacío no nombra ningún archivo
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano: opción desconocida «%1»
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Uso: ordano [DIRECTORIO | ARCHIVO...]
Pruebe «ordano --help» para más información.
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano: no se puede abrir una pantalla: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>Ordano es un programa de escritorio y DISPLAY y WAYLAND_DISPLAY no están definidas: inícielo desde una sesión gráfica.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Renombrador de archivos en serie</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Renombrar un bloque de archivos de un directorio con nombres en serie</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>renombrar;lote;archivos;número;secuencia;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>Numerar en este orden con Ordano</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>EXTENSIÓN DEL NOMBRE DE ARCHIVO</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>¿Qué hacer?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>Renombrar en serie los archivos elegidos con el texto siguiente como extensión de esos archivos.   [hasta 255 caracteres]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>extensión</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Un asterisco en esta casilla deja intactas las extensiones de los archivos.  Si queda en blanco, los archivos de destino no tendrán extensión.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>¡&amp;Olvídelo!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>renombrado secuencial de archivos</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>ARCHIVOS DE ORIGEN</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>ARCHIVOS DESTINO Y NÚMEROS</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>PARÁMETROS DESTINO</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Renombra un bloque de archivos en secuencia</translation>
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
        <translation>RENOMBRADO REPARADO</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;ELEGIR &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; &amp;QUITAR &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>&amp;RENOMBRAR</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>&amp;SALIR</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>ACERCA &amp;DEL PROGRAMA</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>unidad</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>directorios</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filtro</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>prefijo</translation>
    </message>
    <message>
        <source>starting number</source>
        <translation>número inicial</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>incremento</translation>
    </message>
    <message>
        <source>target numbers</source>
        <translation>números de destino</translation>
    </message>
    <message>
        <source>target files</source>
        <translation>archivos de destino</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    INCREMENTO NO VÁLIDO</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        ERROR<byte value="xd"/><byte value="xd"/>    ¡El INCREMENTO producirá nombres de destino NEGATIVOS!       <byte value="xd"/>                 ¡Cámbielo o elija más archivos para renombrar!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, guardado como %2</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>Otro archivo ha tomado el nombre de %n archivo que un renombrado detenido había apartado; se guarda con un nombre oculto en este directorio hasta que su nombre quede libre:</numerusform>
            <numerusform>Otros archivos han tomado el nombre de %n archivos que un renombrado detenido había apartado; cada uno se guarda con un nombre oculto en este directorio hasta que su nombre quede libre:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>¿Deshacer el renombrado de %n archivo?</numerusform>
            <numerusform>¿Deshacer el renombrado de %n archivos?</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>DESHACER</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>%1 contiene ahora otro archivo distinto del que dejó el renombrado, así que no se deshizo nada.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>%1 no pudo tomar su nombre nuevo ni volver al antiguo, y se guarda como %2 en este directorio.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Arrastre los archivos seleccionados hacia arriba o hacia abajo para cambiar su orden, o muévalos una fila con Alt+Arriba y Alt+Abajo. Los archivos arrastrados aquí desde la lista de archivos o un gestor de archivos se añaden donde se sueltan. Ctrl+Z deshace el último cambio y Ctrl+Y lo rehace.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>la adición de %n archivo</numerusform>
            <numerusform>la adición de %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>el movimiento de %n archivo</numerusform>
            <numerusform>el movimiento de %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>la ordenación por fecha de captura</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>la ordenación por fecha de modificación</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>la ordenación por nombre</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>la ordenación por tamaño</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>la inversión del orden</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>%n archivo de la lista ya no está en este directorio y se ha omitido.</numerusform>
            <numerusform>%n archivos de la lista ya no están en este directorio y se han omitido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>el cambio de nombre de %n archivo</numerusform>
            <numerusform>el cambio de nombre de %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>la retirada de %n archivo</numerusform>
            <numerusform>la retirada de %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>la nueva lectura del directorio</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>El número de la fila %1 es %2.</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    y %n nombre más</numerusform>
            <numerusform>    y %n nombres más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Ordano se detuvo mientras renombraba archivos en este directorio. Ha reparado %n archivo, que ahora se llama:</numerusform>
            <numerusform>Ordano se detuvo mientras renombraba archivos en este directorio. Ha reparado %n archivos, que ahora se llaman:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Otro programa ha cambiado %n nombre que una renombración detenida usaba aquí, así que Ordano no puede saber qué debería contener y lo ha dejado como está:</numerusform>
            <numerusform>Otro programa ha cambiado %n nombres que una renombración detenida usaba aquí, así que Ordano no puede saber qué deberían contener y los ha dejado como están:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Puede que aquí siga en curso una renombración, desde otro ordenador o a través de otro montaje. Ordano deja en paz su %n registro hasta que lleve %1 minutos sin cambios, y repara la renombración cuando el directorio se muestre después:</numerusform>
            <numerusform>Puede que aquí siga en curso una renombración, desde otro ordenador o a través de otro montaje. Ordano deja en paz sus %n registros hasta que lleven %1 minutos sin cambios, y repara la renombración cuando el directorio se muestre después:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n archivo de aquí lleva el nombre del registro de una renombración de Ordano, pero Ordano no lo escribió, así que lo ha dejado intacto:</numerusform>
            <numerusform>%n archivos de aquí llevan el nombre del registro de una renombración de Ordano, pero Ordano no los escribió, así que los ha dejado intactos:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>El archivo %1 no puede recuperar su nombre anterior, %2: ahora otro archivo tiene ese nombre. No se deshizo nada; renombre o mueva ese archivo y vuelva a deshacer.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>El archivo %1 no puede recuperar su nombre anterior, %2: ahora otro archivo tiene ese nombre. La acción de deshacer se detuvo ahí; renombre o mueva ese archivo y vuelva a deshacer para el resto.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Elija la unidad... Use las flechas o el ratón</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Elija el directorio... Doble clic en el directorio, o flechas para moverse y espacio para elegir.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Haga clic o doble clic para seleccionar archivos (varios con MAYÚS o CTRL).  Use las flechas con MAYÚS para seleccionar varios con el teclado.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Pulse aquí para salir.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>filtre para ver solo los archivos que coincidan...   Pulse en la casilla, escriba un patrón y pulse otra vez para aplicarlo</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Escriba un nombre que servirá de prefijo de los archivos de destino...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Número inicial de los archivos de destino...  Tras cambiarlo, pulse en ARCHIVOS o NÚMEROS DE DESTINO para actualizar la LISTA DE NÚMEROS.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>¿Los números crecen o decrecen?  Escriba el incremento (positivo o negativo)...  Luego pulse en ARCHIVOS o NÚMEROS DE DESTINO para actualizar la LISTA.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Pulse aquí para elegir los archivos a renombrar...  MAYÚS+clic los elige todos.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Pulse aquí para quitar los archivos a renombrar...  MAYÚS+clic los quita todos.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Aquí ve el número de cada archivo de destino.  Al desplazar esta ventana, pulse en un elemento para actualizar la VENTANA DE ARCHIVOS</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>En esta columna ve los archivos a renombrar.  Al desplazar esta ventana, pulse en un elemento para actualizar la VENTANA DE NÚMEROS</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Pulse aquí para empezar a renombrar</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Aquí ve una ayuda rápida sobre todo el programa; solo ponga el ratón sobre el elemento</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Pulse aquí para saber más de este programa y cómo contactar a sus autores.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>ERROR DE DISCO</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Ese nombre de archivo no es válido.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>No se puede abrir el archivo para ese tipo de acceso.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Este archivo ya está abierto.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>Error interno del disco.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>El renombrado daría dos archivos con el mismo nombre en el mismo directorio.  Cambie el PREFIJO, el NÚMERO INICIAL o el INCREMENTO para que los ARCHIVOS DE DESTINO no caigan entre los ARCHIVOS DE ORIGEN.</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>Este archivo tiene una marca de fin de archivo no estándar, o se intentó leer más allá de la marca de fin de archivo</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>Ese dispositivo no parece estar disponible.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Inserte un disco en la unidad y ciérrela.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Esa ruta no existe.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>ARCHIVOS NO AÑADIDOS</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Solo se pueden añadir archivos de este equipo. Este no es uno de ellos:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>Los archivos soltados están en más de un directorio. La lista de destino contiene los archivos de un directorio, el que muestra la lista de archivos: suelte los archivos de un directorio cada vez.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>Los archivos nombrados en la línea de órdenes están en más de un directorio. La lista de destino contiene los archivos de un directorio, el que muestra la lista de archivos: nombre los archivos de un directorio cada vez.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>Los archivos soltados están en<byte value="xd"/>%1<byte value="xd"/>pero la lista de destino contiene archivos del directorio que muestra la lista de archivos,<byte value="xd"/>%2<byte value="xd"/>Renómbrelos o quítelos primero, o suelte archivos de ese directorio.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>Los archivos nombrados están en<byte value="xd"/>%1<byte value="xd"/>pero la lista de destino contiene archivos del directorio que muestra la lista de archivos,<byte value="xd"/>%2<byte value="xd"/>Renómbrelos o quítelos primero, o nombre archivos de ese directorio.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>no se encuentra.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>no es un archivo, y solo se pueden añadir archivos. Un directorio soltado solo se abre.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>no es un archivo, y solo se pueden añadir archivos. Un directorio nombrado solo se abre.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>Se soltó más de un directorio. La lista de archivos muestra un directorio cada vez: suelte un directorio o los archivos de un directorio.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>La línea de órdenes nombra más de un directorio. La lista de archivos muestra un directorio cada vez: nombre un directorio o los archivos de un directorio.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Leyendo las fechas de captura…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Leyendo las fechas de modificación…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Leyendo los tamaños…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>Ordenar por fecha de &amp;captura</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Ordena los archivos seleccionados, o todos, por la fecha en que se tomó cada foto o vídeo; un archivo sin fecha de captura cuenta por su fecha de modificación.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>Ordenar por fecha de &amp;modificación</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Ordena los archivos seleccionados, o todos, por la fecha de su última modificación.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>Ordenar por &amp;nombre</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Ordena los archivos seleccionados, o todos, por nombre, como los muestra la lista de archivos.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>Ordenar por &amp;tamaño</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Ordena los archivos seleccionados, o todos, del más pequeño al más grande.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>&amp;Invertir el orden</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Invierte el orden de los archivos seleccionados, o de todos.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v de %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>archivos leídos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n archivo sin fecha de captura se coloca según su fecha de modificación.</numerusform>
            <numerusform>%n archivos sin fecha de captura se colocan según su fecha de modificación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n archivo no se pudo leer y se coloca al final.</numerusform>
            <numerusform>%n archivos no se pudieron leer y se colocan al final.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Detiene la lectura; el orden queda como está. La tecla Escape hace lo mismo.</translation>
    </message>
</context>
</TS>
