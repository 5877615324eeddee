<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>Sobre o Ordano</translation>
    </message>
    <message>
        <source>&amp;CONTACTING ME</source>
        <translation>&amp;CONTATO</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>renames a block of files in one directory to sequential names</source>
        <translation>renomeia um bloco de arquivos de uma pasta com nomes em sequência</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>nunca substitui um arquivo existente</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Copyright (C) 2026 os desenvolvedores do Ordano</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>software livre sob a GNU General Public License,</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>versão 3 ou posterior (GPL-3.0-or-later), sem garantia</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>Relate problemas e sugestões no rastreador de issues</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>do repositório de código do projeto.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Shift+SELECIONAR, Shift+REMOVER: todos os arquivos de uma vez</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Cima, Alt+Baixo: move os destinos selecionados uma linha</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Arrastar e soltar: ordena os arquivos de destino, ou traz</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>arquivos da lista ou de um gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Ctrl+1 a Ctrl+4: ordenar os arquivos de destino por data</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>de captura, modificação, nome ou tamanho; Ctrl+5: inverter;</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>o mesmo num menu: botão direito, tecla Menu ou Shift+F10</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Ctrl+Z: desfazer a última alteração, também a renomeação</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Ctrl+Y, Ctrl+Shift+Z: refazer</translation>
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
        <translation>Uso: ordano [PASTA | ARQUIVO...]
Renomeia um bloco de arquivos de uma pasta com nomes em sequência.

Uma pasta abre no navegador. Arquivos de uma pasta abrem essa pasta e entram
na lista de destino na ordem dada, como arquivos soltos de um gerenciador de
arquivos. Sem argumentos, o Ordano abre a pasta atual.

Opções:
  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai
  --             cada argumento seguinte é um caminho, mesmo começando com -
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
Copyright (C) 2026 os desenvolvedores do Ordano.
Licença GPL-3.0-or-later: a GNU General Public License, versão 3 ou posterior.
Este é um software livre: você pode alterá-lo e redistribuí-lo.
NÃO HÁ GARANTIA, na medida permitida pela lei.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano: um argumento vazio não nomeia nenhum arquivo
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano: opção desconhecida “%1”
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Uso: ordano [PASTA | ARQUIVO...]
Tente “ordano --help” para mais informações.
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano: não é possível abrir uma tela: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>O Ordano é um programa de desktop e DISPLAY e WAYLAND_DISPLAY não estão definidas: inicie-o a partir de uma sessão gráfica.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Renomeador de arquivos em sequência</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Renomear um bloco de arquivos de uma pasta com nomes em sequência</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>renomear;lote;arquivos;número;sequência;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>Numerar nesta ordem com o Ordano</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>EXTENSÃO DO NOME DE ARQUIVO</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>O que fazer?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>Renomear em sequência os arquivos selecionados com o texto a seguir como extensão desses arquivos.   [até 255 caracteres]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>extensão</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Um asterisco nesta caixa mantém as extensões dos arquivos intactas.  Deixada em branco, gera arquivos de destino sem extensão.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Prosseguir</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>&amp;Esqueça!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>renomeação sequencial de arquivos</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>ARQUIVOS DE ORIGEM</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>ARQUIVOS DESTINO E NÚMEROS</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>PARÂMETROS DESTINO</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versão %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Renomeia um bloco de arquivos em sequência</translation>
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
        <translation>RENOMEAÇÃO CORRIGIDA</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;SELECIONAR &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; RE&amp;MOVER &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>&amp;RENOMEAR</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>SA&amp;IR</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>SOBRE O PROGR&amp;AMA</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>unidade</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>pastas</translation>
    </message>
    <message>
        <source>files</source>
        <translation>arquivos</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filtro</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>prefixo</translation>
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
        <translation>arquivos de destino</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    INCREMENTO INVÁLIDO</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        ERRO<byte value="xd"/><byte value="xd"/>    O INCREMENTO vai gerar nomes de destino NEGATIVOS!       <byte value="xd"/>                 Mude-o ou escolha mais arquivos para renomear!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, guardado como %2</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>Outro arquivo tomou o nome de %n arquivo que uma renomeação interrompida havia deixado de lado; ele fica com um nome oculto nesta pasta até seu nome ficar livre:</numerusform>
            <numerusform>Outros arquivos tomaram o nome de %n arquivos que uma renomeação interrompida havia deixado de lado; cada um fica com um nome oculto nesta pasta até seu nome ficar livre:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>Desfazer a renomeação de %n arquivo?</numerusform>
            <numerusform>Desfazer a renomeação de %n arquivos?</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>DESFAZER</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>%1 agora contém outro arquivo que não o deixado pela renomeação, por isso nada foi desfeito.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>%1 não pôde receber o novo nome nem voltar ao antigo, e fica guardado como %2 nesta pasta.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Sobre o programa</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Arraste os arquivos selecionados para cima ou para baixo para mudar sua ordem, ou mova-os uma linha com Alt+Cima e Alt+Baixo. Arquivos arrastados para cá da lista de arquivos ou de um gerenciador de arquivos são adicionados onde forem soltos. Ctrl+Z desfaz a última alteração e Ctrl+Y a refaz.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>a adição de %n arquivo</numerusform>
            <numerusform>a adição de %n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>a movimentação de %n arquivo</numerusform>
            <numerusform>a movimentação de %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>a ordenação por data de captura</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>a ordenação por data de modificação</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>a ordenação por nome</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>a ordenação por tamanho</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>a inversão da ordem</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>%n arquivo da lista não está mais nesta pasta e foi deixado de fora.</numerusform>
            <numerusform>%n arquivos da lista não estão mais nesta pasta e foram deixados de fora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>a renomeação de %n arquivo</numerusform>
            <numerusform>a renomeação de %n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>a remoção de %n arquivo</numerusform>
            <numerusform>a remoção de %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>a releitura da pasta</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>O número da linha %1 é %2.</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    e mais %n nome</numerusform>
            <numerusform>    e mais %n nomes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>O Ordano foi interrompido enquanto renomeava arquivos nesta pasta. Ele corrigiu %n arquivo, que agora se chama:</numerusform>
            <numerusform>O Ordano foi interrompido enquanto renomeava arquivos nesta pasta. Ele corrigiu %n arquivos, que agora se chamam:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Outro programa alterou %n nome que uma renomeação interrompida usava aqui, então o Ordano não tem como saber o que ele deveria conter e o deixou como está:</numerusform>
            <numerusform>Outro programa alterou %n nomes que uma renomeação interrompida usava aqui, então o Ordano não tem como saber o que eles deveriam conter e os deixou como estão:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Talvez uma renomeação ainda esteja em andamento aqui, de outro computador ou por outra montagem. O Ordano deixa o seu %n registro em paz até ele ficar %1 minutos sem mudar, e corrige a renomeação quando a pasta for mostrada depois disso:</numerusform>
            <numerusform>Talvez uma renomeação ainda esteja em andamento aqui, de outro computador ou por outra montagem. O Ordano deixa os seus %n registros em paz até eles ficarem %1 minutos sem mudar, e corrige a renomeação quando a pasta for mostrada depois disso:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n arquivo aqui tem o nome do registro de uma renomeação do Ordano, mas o Ordano não o escreveu, então o deixou intacto:</numerusform>
            <numerusform>%n arquivos aqui têm o nome do registro de uma renomeação do Ordano, mas o Ordano não os escreveu, então os deixou intactos:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>O arquivo %1 não pode recuperar seu nome anterior, %2: outro arquivo tem esse nome agora. Nada foi desfeito; renomeie ou mova esse arquivo e desfaça novamente.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>O arquivo %1 não pode recuperar seu nome anterior, %2: outro arquivo tem esse nome agora. A operação de desfazer parou aí; renomeie ou mova esse arquivo e desfaça novamente para o restante.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Escolha a unidade... Use as setas ou o mouse</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Escolha a pasta... Clique duas vezes na pasta, ou use as setas para mover e espaço para escolher.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Clique ou clique duas vezes para selecionar arquivos (vários com SHIFT ou CTRL).  Setas com SHIFT selecionam vários pelo teclado.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Clique aqui para sair.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>filtre para ver só os arquivos que combinam...   Clique na caixa, digite um padrão e clique de novo para aplicar</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Digite um nome a usar como prefixo dos arquivos de destino...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Número inicial dos arquivos de destino...  Depois de mudá-lo, clique em ARQUIVOS ou NÚMEROS DE DESTINO para atualizar a LISTA DE NÚMEROS.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Os números crescem ou decrescem?  Digite o incremento (positivo ou negativo)...  Depois clique em ARQUIVOS ou NÚMEROS DE DESTINO para atualizar a LISTA.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Clique aqui para selecionar os arquivos a renomear...  SHIFT+clique seleciona todos.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Clique aqui para remover os arquivos a renomear...  SHIFT+clique remove todos.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Aqui você vê o número de cada arquivo de destino.  Ao rolar esta janela, clique num item para atualizar a JANELA DE ARQUIVOS</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>Nesta coluna você vê os arquivos a renomear.  Ao rolar esta janela, clique num item para atualizar a JANELA DE NÚMEROS</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Clique aqui para começar a renomear</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Aqui você vê uma ajuda rápida sobre tudo no programa; basta pôr o mouse sobre o item</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Clique aqui para saber sobre este programa e como falar com seus autores.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>ERRO DE DISCO</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Esse nome de arquivo não é permitido.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Não é possível abrir o arquivo para esse tipo de acesso.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Este arquivo já está aberto.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>Erro interno do disco.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>A renomeação daria dois arquivos com o mesmo nome na mesma pasta.  Mude o PREFIXO, o NÚMERO INICIAL ou o INCREMENTO para que os ARQUIVOS DE DESTINO não caiam entre os ARQUIVOS DE ORIGEM!</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>Este arquivo tem uma marca de fim de arquivo fora do padrão, ou houve uma tentativa de ler além da marca de fim de arquivo</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>Esse dispositivo parece indisponível.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Insira um disco na unidade e feche-a.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Esse caminho não existe.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>ARQUIVOS NÃO ADICIONADOS</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Só arquivos deste computador podem ser adicionados. Este não é um deles:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>Os arquivos soltos estão em mais de uma pasta. A lista de destino contém os arquivos de uma pasta, a que a lista de arquivos mostra: solte os arquivos de uma pasta por vez.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>Os arquivos nomeados na linha de comando estão em mais de uma pasta. A lista de destino contém os arquivos de uma pasta, a que a lista de arquivos mostra: nomeie os arquivos de uma pasta por vez.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>Os arquivos soltos estão em<byte value="xd"/>%1<byte value="xd"/>mas a lista de destino contém arquivos da pasta que a lista de arquivos mostra,<byte value="xd"/>%2<byte value="xd"/>Renomeie ou remova esses antes, ou solte arquivos dessa pasta.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>Os arquivos nomeados estão em<byte value="xd"/>%1<byte value="xd"/>mas a lista de destino contém arquivos da pasta que a lista de arquivos mostra,<byte value="xd"/>%2<byte value="xd"/>Renomeie ou remova esses antes, ou nomeie arquivos dessa pasta.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>não foi encontrado.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>não é um arquivo, e só arquivos podem ser adicionados. Uma pasta solta sozinha é aberta.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>não é um arquivo, e só arquivos podem ser adicionados. Uma pasta nomeada sozinha é aberta.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>Mais de uma pasta foi solta. A lista de arquivos mostra uma pasta por vez: solte uma pasta ou os arquivos de uma pasta.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>A linha de comando nomeia mais de uma pasta. A lista de arquivos mostra uma pasta por vez: nomeie uma pasta ou os arquivos de uma pasta.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Lendo as datas de captura…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Lendo as datas de modificação…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Lendo os tamanhos…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>Ordenar por data de &amp;captura</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Ordena os arquivos selecionados, ou todos, pela data em que cada foto ou vídeo foi feito; um arquivo sem data de captura conta pela data de modificação.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>Ordenar por data de &amp;modificação</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Ordena os arquivos selecionados, ou todos, pela data da última modificação.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>Ordenar por &amp;nome</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Ordena os arquivos selecionados, ou todos, por nome, como a lista de arquivos os mostra.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>Ordenar por &amp;tamanho</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Ordena os arquivos selecionados, ou todos, do menor para o maior.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>&amp;Inverter a ordem</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Inverte a ordem dos arquivos selecionados, ou de todos.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v de %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>arquivos lidos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n arquivo sem data de captura é posicionado pela data de modificação.</numerusform>
            <numerusform>%n arquivos sem data de captura são posicionados pela data de modificação.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n arquivo não pôde ser lido e fica no final.</numerusform>
            <numerusform>%n arquivos não puderam ser lidos e ficam no final.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Interrompe a leitura; a ordem permanece como está. A tecla Esc faz o mesmo.</translation>
    </message>
</context>
</TS>
