<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>Informazioni su Ordano</translation>
    </message>
    <message>
        <source>&amp;CONTACTING ME</source>
        <translation>&amp;CONTATTI</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>renames a block of files in one directory to sequential names</source>
        <translation>rinomina un blocco di file di una cartella con nomi in sequenza</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>non sostituisce mai un file esistente</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Copyright (C) 2026 gli sviluppatori di Ordano</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>software libero con licenza GNU General Public License,</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>versione 3 o successiva (GPL-3.0-or-later), senza alcuna garanzia</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>Problemi e suggerimenti vanno segnalati nel sistema di tracciamento</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>del repository dei sorgenti del progetto.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Maiusc+SELEZIONA, Maiusc+DESELEZIONA: tutti i file in una volta</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Su, Alt+Giù: sposta di una riga i file di destinazione selezionati</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Trascinamento: mette in ordine i file di destinazione o aggiunge file</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>dall&apos;elenco dei file o da un gestore di file</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Da Ctrl+1 a Ctrl+4: ordina i file di destinazione per data di scatto,</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>data di modifica, nome o dimensione; Ctrl+5: ne inverte l&apos;ordine; lo stesso</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>da un menu con il tasto destro, il tasto Menu o Maiusc+F10 sui file</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Ctrl+Z: annulla l&apos;ultima modifica, anche l&apos;ultima rinomina</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Ctrl+Y, Ctrl+Maiusc+Z: rifà la modifica</translation>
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
        <translation>Uso: ordano [CARTELLA | FILE...]
Rinomina un blocco di file di una cartella con nomi in sequenza.

Una cartella viene aperta per sfogliarne i file. I file di una cartella aprono
quella cartella ed entrano nell&apos;elenco di destinazione nell&apos;ordine dato, come
i file rilasciati da un gestore di file. Senza argomenti Ordano apre la
cartella corrente.

Opzioni:
  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce
  --             ogni argomento seguente è un percorso, anche se inizia con -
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
Copyright (C) 2026 gli sviluppatori di Ordano.
Licenza GPL-3.0-or-later: GNU General Public License, versione 3 o successiva.
Questo è software libero: è possibile modificarlo e ridistribuirlo.
Non c&apos;è ALCUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano: un argomento vuoto non indica alcun file
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano: opzione sconosciuta &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Uso: ordano [CARTELLA | FILE...]
Usare &apos;ordano --help&apos; per ulteriori informazioni.
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano: impossibile aprire un display: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>Ordano è un programma per il desktop e DISPLAY e WAYLAND_DISPLAY non sono impostate: avviarlo da una sessione grafica.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Rinomina di file in sequenza</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Rinomina un blocco di file di una cartella con nomi in sequenza</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>rinomina;lotto;file;numero;sequenza;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>Numera in quest&apos;ordine con Ordano</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>ESTENSIONE DEL NOME FILE</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>Che cosa fare?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>Rinomina in sequenza i file selezionati usando il testo seguente come loro estensione.   [fino a 255 caratteri]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>estensione</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Inserire un asterisco in questa casella per lasciare invariate le estensioni dei file.  Se resta vuota, i file di destinazione non avranno estensione.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Procedi</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>rinomina di file in sequenza</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>FILE DI ORIGINE</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>FILE DI DESTINAZIONE E NUMERI</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>PARAMETRI DEI NOMI</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versione %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Rinomina un blocco di file con nomi in sequenza</translation>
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
        <translation>filtro</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>prefisso</translation>
    </message>
    <message>
        <source>starting number</source>
        <translation>numero iniziale</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>incremento</translation>
    </message>
    <message>
        <source>RENAMING PUT RIGHT</source>
        <translation>RINOMINA INTERROTTA RIPRISTINATA</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;SELEZIONA &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; &amp;DESELEZIONA &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>&amp;RINOMINA</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>&amp;ESCI</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>&amp;INFORMAZIONI SUL PROGRAMMA</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>unità</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>cartelle</translation>
    </message>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>target numbers</source>
        <translation>numeri di destinazione</translation>
    </message>
    <message>
        <source>target files</source>
        <translation>file di destinazione</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Trascinare i file selezionati in alto o in basso per cambiarne l&apos;ordine, oppure spostarli di una riga con Alt+Su e Alt+Giù. I file trascinati qui dall&apos;elenco dei file o da un gestore di file vengono aggiunti nel punto in cui sono rilasciati. Ctrl+Z annulla l&apos;ultima modifica e Ctrl+Y la rifà.</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    VALORE DI INCREMENTO NON VALIDO</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        ERRORE<byte value="xd"/><byte value="xd"/>    L&apos;INCREMENTO produrrebbe nomi di file di destinazione NEGATIVI!       <byte value="xd"/>                 Cambiarlo o scegliere più file da rinominare!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, conservato come %2</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>Un altro file ha preso il nome di %n file che una rinomina interrotta aveva messo da parte; resta con un nome nascosto in questa cartella finché il suo nome non sarà libero:</numerusform>
            <numerusform>Altri file hanno preso i nomi di %n file che una rinomina interrotta aveva messo da parte; ciascuno resta con un nome nascosto in questa cartella finché il suo nome non sarà libero:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>Annullare la rinomina di %n file?</numerusform>
            <numerusform>Annullare la rinomina dei %n file?</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>Con il nome %1 c&apos;è ora un file diverso da quello lasciato dalla rinomina, quindi non è stato annullato nulla.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>%1 non ha potuto né prendere il nuovo nome né tornare al vecchio, ed è conservato come %2 in questa cartella.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>aggiunta di %n file</numerusform>
            <numerusform>aggiunta dei %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>spostamento di %n file</numerusform>
            <numerusform>spostamento dei %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>ordinamento per data di scatto</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>ordinamento per data di modifica</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>ordinamento per nome</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>ordinamento per dimensione</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>inversione dell&apos;ordine</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>%n file dell&apos;elenco non si trova più in questa cartella ed è stato escluso.</numerusform>
            <numerusform>%n file dell&apos;elenco non si trovano più in questa cartella e sono stati esclusi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>rinomina di %n file</numerusform>
            <numerusform>rinomina dei %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>rimozione di %n file</numerusform>
            <numerusform>rimozione dei %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>rilettura della cartella</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>Il numero della riga %1 è %2.</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    e %n altro nome</numerusform>
            <numerusform>    e altri %n nomi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Ordano è stato interrotto mentre rinominava file in questa cartella. Ha ripristinato %n file, che ora si chiama:</numerusform>
            <numerusform>Ordano è stato interrotto mentre rinominava file in questa cartella. Ha ripristinato %n file, che ora si chiamano:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Un altro programma ha modificato %n nome che una rinomina interrotta usava qui, quindi Ordano non può sapere cosa dovrebbe contenere e l&apos;ha lasciato com&apos;è:</numerusform>
            <numerusform>Un altro programma ha modificato %n nomi che una rinomina interrotta usava qui, quindi Ordano non può sapere cosa dovrebbero contenere e li ha lasciati come sono:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Qui potrebbe essere ancora in corso una rinomina, da un altro computer o attraverso un altro punto di montaggio. Ordano lascia stare il suo %n registro finché non resta invariato per %1 minuti, e ripristina la rinomina quando la cartella viene mostrata in seguito:</numerusform>
            <numerusform>Qui potrebbe essere ancora in corso una rinomina, da un altro computer o attraverso un altro punto di montaggio. Ordano lascia stare i suoi %n registri finché non restano invariati per %1 minuti, e ripristina la rinomina quando la cartella viene mostrata in seguito:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n file qui porta il nome del registro di una rinomina di Ordano, ma Ordano non l&apos;ha scritto, quindi l&apos;ha lasciato intatto:</numerusform>
            <numerusform>%n file qui portano il nome del registro di una rinomina di Ordano, ma Ordano non li ha scritti, quindi li ha lasciati intatti:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>%1 non può riavere il suo vecchio nome %2: ora un altro file ha quel nome. Non è stato annullato nulla; rinominare o spostare quel file, poi annullare di nuovo.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>%1 non può riavere il suo vecchio nome %2: ora un altro file ha quel nome. L&apos;annullamento si è fermato lì; rinominare o spostare quel file, poi annullare di nuovo per il resto.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Scegliere l&apos;unità... Usare i tasti freccia o il mouse</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Scegliere la cartella... Doppio clic sulla cartella, oppure frecce per spostarsi e Spazio per selezionare.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Clic o doppio clic sui file per selezionarli (selezione multipla con MAIUSC o CTRL).  Dalla tastiera, frecce con MAIUSC per selezionarne più di uno.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Fare clic qui per uscire.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>Il filtro mostra solo i file corrispondenti...   Fare clic nella casella, digitare un modello e fare di nuovo clic per applicarlo</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Inserire un nome da usare come prefisso dei file di destinazione...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Numero iniziale dei file di destinazione...  Dopo averlo cambiato, fare clic sui FILE o sui NUMERI DI DESTINAZIONE per aggiornare l&apos;ELENCO DEI NUMERI.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>I numeri crescono o calano?  Inserire qui l&apos;incremento (positivo o negativo)...  Dopo averlo cambiato, fare clic sui FILE o sui NUMERI DI DESTINAZIONE per aggiornare l&apos;ELENCO DEI NUMERI.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Fare clic qui per selezionare i file da rinominare...  MAIUSC+clic li seleziona tutti.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Fare clic qui per deselezionare i file da rinominare...  MAIUSC+clic li deseleziona tutti.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Qui si vede il numero assegnato a ogni file di destinazione.  Dopo lo scorrimento, fare clic su una voce per aggiornare l&apos;elenco dei FILE DI DESTINAZIONE</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>In questa colonna si vedono i file da rinominare.  Dopo lo scorrimento, fare clic su una voce per aggiornare l&apos;elenco dei NUMERI DI DESTINAZIONE</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Fare clic qui per avviare la rinomina</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Qui compare un breve aiuto su ogni elemento del programma; basta portarvi sopra il mouse</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Fare clic qui per informazioni sul programma e su come contattarne gli autori.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>ERRORE DEL DISCO</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Il nome del file non è valido.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Impossibile aprire il file per questo tipo di accesso.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Il file è già aperto.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>Errore interno del disco.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>La rinomina produrrebbe due file con lo stesso nome nella stessa cartella.  Cambiare il PREFISSO, il NUMERO INIZIALE o l&apos;INCREMENTO perché i FILE DI DESTINAZIONE non ricadano fra i FILE DI ORIGINE!</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>Il file ha un indicatore di fine file non standard, oppure si è tentato di leggere oltre l&apos;indicatore di fine file</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>Il dispositivo sembra non disponibile.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Inserire un disco nell&apos;unità e chiudere lo sportello.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Il percorso non esiste.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>FILE NON AGGIUNTI</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Si possono aggiungere solo file di questo computer. Questo non lo è:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>I file rilasciati si trovano in più cartelle. L&apos;elenco di destinazione contiene i file di una sola cartella, quella mostrata dall&apos;elenco dei file: rilasciare i file di una cartella alla volta.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>I file indicati sulla riga di comando si trovano in più cartelle. L&apos;elenco di destinazione contiene i file di una sola cartella, quella mostrata dall&apos;elenco dei file: indicare i file di una cartella alla volta.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>I file rilasciati si trovano in<byte value="xd"/>%1<byte value="xd"/>ma l&apos;elenco di destinazione contiene file della cartella mostrata dall&apos;elenco dei file,<byte value="xd"/>%2<byte value="xd"/>Rinominare o deselezionare prima quelli, oppure rilasciare file di quella cartella.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>I file indicati si trovano in<byte value="xd"/>%1<byte value="xd"/>ma l&apos;elenco di destinazione contiene file della cartella mostrata dall&apos;elenco dei file,<byte value="xd"/>%2<byte value="xd"/>Rinominare o deselezionare prima quelli, oppure indicare file di quella cartella.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>non si trova.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>non è un file, e si possono aggiungere solo file. Una cartella rilasciata da sola viene aperta.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>non è un file, e si possono aggiungere solo file. Una cartella indicata da sola viene aperta.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>È stata rilasciata più di una cartella. L&apos;elenco dei file mostra una cartella alla volta: rilasciare una cartella o i file di una sola cartella.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>La riga di comando indica più di una cartella. L&apos;elenco dei file mostra una cartella alla volta: indicare una cartella o i file di una sola cartella.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Lettura delle date di scatto…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Lettura delle date di modifica…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Lettura delle dimensioni…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>Ordina per data di &amp;scatto</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Ordina i file selezionati, o tutti, per la data in cui è stata scattata ogni foto o girato ogni video; un file senza data di scatto conta per la data di modifica.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>Ordina per data di &amp;modifica</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Ordina i file selezionati, o tutti, per la data dell&apos;ultima modifica.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>Ordina per &amp;nome</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Ordina i file selezionati, o tutti, per nome, come li mostra l&apos;elenco dei file.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>Ordina per &amp;dimensione</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Ordina i file selezionati, o tutti, dal più piccolo al più grande.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>&amp;Inverti l&apos;ordine</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Inverte l&apos;ordine dei file selezionati, o di tutti.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v di %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>file letti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n file senza data di scatto è ordinato per data di modifica.</numerusform>
            <numerusform>%n file senza data di scatto sono ordinati per data di modifica.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n file non è stato letto ed è messo in fondo.</numerusform>
            <numerusform>%n file non sono stati letti e sono messi in fondo.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Interrompe la lettura; l&apos;ordine resta com&apos;è. Il tasto Esc fa lo stesso.</translation>
    </message>
</context>
</TS>
