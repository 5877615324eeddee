<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ordano</source>
        <translation>Ordano Hakkında</translation>
    </message>
    <message>
        <source>&amp;CONTACTING ME</source>
        <translation>İL&amp;ETİŞİM</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;TAMAM</translation>
    </message>
    <message>
        <source>renames a block of files in one directory to sequential names</source>
        <translation>bir klasördeki bir grup dosyayı sıralı adlarla yeniden adlandırır</translation>
    </message>
    <message>
        <source>it never replaces an existing file</source>
        <translation>var olan bir dosyanın üzerine asla yazmaz</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ordano developers</source>
        <translation>Telif Hakkı (C) 2026 Ordano geliştiricileri</translation>
    </message>
    <message>
        <source>free software under the GNU General Public License,</source>
        <translation>özgür yazılım; GNU General Public License,</translation>
    </message>
    <message>
        <source>version 3 or later (GPL-3.0-or-later), with no warranty</source>
        <translation>sürüm 3 veya sonrası (GPL-3.0-or-later) altında, garantisizdir</translation>
    </message>
    <message>
        <source>Report problems and suggestions in the issue tracker</source>
        <translation>Sorunları ve önerileri projenin kaynak deposundaki</translation>
    </message>
    <message>
        <source>of the project&apos;s source repository.</source>
        <translation>sorun izleyicisine bildirin.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Shift+SELECT, Shift+UNSELECT: all the files at once</source>
        <translation>Shift+SEÇ, Shift+ÇIKAR: tüm dosyalar bir kerede</translation>
    </message>
    <message>
        <source>Alt+Up, Alt+Down: move the selected target files one row</source>
        <translation>Alt+Yukarı, Alt+Aşağı: seçili hedef dosyaları bir satır taşır</translation>
    </message>
    <message>
        <source>Drag and drop: put the target files in order, or bring files</source>
        <translation>Sürükle ve bırak: hedef dosyaları sıralar veya dosya listesinden</translation>
    </message>
    <message>
        <source>in from the file list or from a file manager</source>
        <translation>ya da bir dosya yöneticisinden dosya ekler</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+4: order the target files by date taken, date</source>
        <translation>Ctrl+1 – Ctrl+4: hedef dosyaları çekim tarihine, değiştirilme</translation>
    </message>
    <message>
        <source>modified, name or size; Ctrl+5: reverse their order; the same</source>
        <translation>tarihine, ada veya boyuta göre sıralar; Ctrl+5: sırayı ters çevirir;</translation>
    </message>
    <message>
        <source>in a menu from the right button, Menu key or Shift+F10 on them</source>
        <translation>aynısı, sağ tuşla, Menü tuşuyla veya Shift+F10 ile açılan menüde</translation>
    </message>
    <message>
        <source>Ctrl+Z: take back the latest change, the last batch too</source>
        <translation>Ctrl+Z: son değişikliği, son yeniden adlandırmayı da geri alır</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z: make it again</source>
        <translation>Ctrl+Y, Ctrl+Shift+Z: değişikliği yineler</translation>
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
        <translation>Kullanım: ordano [KLASÖR | DOSYA...]
Bir klasördeki bir grup dosyayı sıralı adlarla yeniden adlandırır.

Bir klasör, gezinme listelerinde açılır. Tek bir klasörün dosyaları o klasörü
açar ve bir dosya yöneticisinden bırakılan dosyalar gibi, verilen sırayla
hedef listesine girer. Argüman verilmezse Ordano geçerli klasörü açar.

Seçenekler:
  -h, --help     bu yardımı gösterir ve çıkar
  -v, --version  sürümü gösterir ve çıkar
  --             sonraki her argümanı, - ile başlasa bile, yol olarak alır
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
Telif Hakkı (C) 2026 Ordano geliştiricileri.
Lisans GPL-3.0-or-later: GNU General Public License, sürüm 3 veya sonrası.
Bu özgür bir yazılımdır: değiştirip yeniden dağıtmakta özgürsünüz.
Yasaların izin verdiği ölçüde HİÇBİR GARANTİ yoktur.
</translation>
    </message>
    <message>
        <source>ordano: an empty argument names no file
</source>
        <translation>ordano: boş bir argüman hiçbir dosyayı belirtmez
</translation>
    </message>
    <message>
        <source>ordano: unknown option &apos;%1&apos;
</source>
        <translation>ordano: bilinmeyen seçenek &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>Usage: ordano [DIRECTORY | FILE...]
Try &apos;ordano --help&apos; for more information.
</source>
        <translation>Kullanım: ordano [KLASÖR | DOSYA...]
Daha fazla bilgi için &apos;ordano --help&apos; komutunu deneyin.
</translation>
    </message>
    <message>
        <source>ordano: cannot open a display: %1
</source>
        <translation>ordano: ekran açılamıyor: %1
</translation>
    </message>
    <message>
        <source>Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.
</source>
        <translation>Ordano bir masaüstü programıdır ve DISPLAY ile WAYLAND_DISPLAY ayarlanmamış: onu grafik bir oturumdan başlatın.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Sequential File Renamer</source>
        <translation>Sıralı dosya adlandırma</translation>
    </message>
    <message>
        <source>Rename a block of files in one directory to sequential names</source>
        <translation>Bir klasördeki bir grup dosyayı sıralı adlarla yeniden adlandırın</translation>
    </message>
    <message>
        <source>rename;batch;files;number;sequence;</source>
        <translation>yeniden adlandır;toplu;dosyalar;numara;sıra;</translation>
    </message>
    <message>
        <source>Number in this order with Ordano</source>
        <translation>Ordano ile bu sırayla numaralandır</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>EXTENSION FILE NAME</source>
        <translation>DOSYA ADI UZANTISI</translation>
    </message>
    <message>
        <source>What To Do ?</source>
        <translation>Ne yapılsın?</translation>
    </message>
    <message>
        <source>Rename the selected files sequentially using the following string as the extension for that file(s).   [up to 255 characters long]</source>
        <translation>Seçili dosyalar, aşağıdaki metin uzantıları olarak kullanılarak sırayla yeniden adlandırılır.   [en çok 255 karakter]</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>uzantı</translation>
    </message>
    <message>
        <source>Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank will generate target file(s) with no extension.</source>
        <translation>Dosyaların uzantılarını değiştirmemek için bu kutuya bir yıldız yazın.  Boş bırakılırsa hedef dosyaların uzantısı olmaz.</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Devam</translation>
    </message>
    <message>
        <source>&amp;forget it!</source>
        <translation>İp&amp;tal</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>sequential file renamer</source>
        <translation>dosyaları sıralı yeniden adlandırma</translation>
    </message>
    <message>
        <source>SOURCE FILES</source>
        <translation>KAYNAK DOSYALAR</translation>
    </message>
    <message>
        <source>TARGET FILES &amp; NUMBERS</source>
        <translation>HEDEF DOSYA &amp; NUMARALAR</translation>
    </message>
    <message>
        <source>TARGET PARAMETERS</source>
        <translation>AD PARAMETRELERİ</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>sürüm %1</translation>
    </message>
    <message>
        <source>Renames a block of files to sequential names</source>
        <translation>Bir grup dosyayı sıralı adlarla yeniden adlandırır</translation>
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
        <translation>filtre</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>ön ek</translation>
    </message>
    <message>
        <source>starting number</source>
        <translation>başlangıç numarası</translation>
    </message>
    <message>
        <source>increment</source>
        <translation>artış</translation>
    </message>
    <message>
        <source>RENAMING PUT RIGHT</source>
        <translation>YENİDEN ADLANDIRMA ONARILDI</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;SELECT &gt;&gt;</source>
        <translation>&gt;&gt; &amp;SEÇ &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;UNSELECT &lt;&lt;</source>
        <translation>&lt;&lt; &amp;ÇIKAR &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;RENAME</source>
        <translation>&amp;ADLANDIR</translation>
    </message>
    <message>
        <source>&amp;QUIT</source>
        <translation>ÇI&amp;KIŞ</translation>
    </message>
    <message>
        <source>&amp;ABOUT THE PROGRAM</source>
        <translation>PROGRAM &amp;HAKKINDA</translation>
    </message>
    <message>
        <source>drive</source>
        <translation>sürücü</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>klasörler</translation>
    </message>
    <message>
        <source>files</source>
        <translation>dosyalar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>target numbers</source>
        <translation>hedef numaralar</translation>
    </message>
    <message>
        <source>target files</source>
        <translation>hedef dosyalar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Program hakkında</translation>
    </message>
    <message>
        <source>Drag the selected files up or down to change their order, or move them one row with Alt+Up and Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. Ctrl+Z takes the latest change back, and Ctrl+Y makes it again.</source>
        <translation>Seçili dosyaların sırasını değiştirmek için onları yukarı veya aşağı sürükleyin ya da Alt+Yukarı ve Alt+Aşağı ile bir satır taşıyın. Dosya listesinden veya bir dosya yöneticisinden buraya sürüklenen dosyalar bırakıldıkları yere eklenir. Ctrl+Z son değişikliği geri alır, Ctrl+Y yineler.</translation>
    </message>
    <message>
        <source>                    INVALID INCREMENT VALUE</source>
        <translation>                    GEÇERSİZ ARTIŞ DEĞERİ</translation>
    </message>
    <message>
        <source>                                        ERROR<byte value="xd"/><byte value="xd"/>    INCREMENT value will produce NEGATIVE target file names!       <byte value="xd"/>                 Change it or choose more files to rename!</source>
        <translation>                                        HATA<byte value="xd"/><byte value="xd"/>    Bu ARTIŞ değeri NEGATİF hedef dosya adları üretir!       <byte value="xd"/>                 Değiştirin veya yeniden adlandırılacak daha çok dosya seçin!</translation>
    </message>
    <message>
        <source>    %1, kept as %2</source>
        <translation>    %1, %2 olarak saklandı</translation>
    </message>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>Durdurulan bir yeniden adlandırmanın kenara koyduğu %n dosyanın adını başka bir dosya aldı; her biri, adı boşalana dek bu klasörde gizli bir adla saklanıyor:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>%n dosyanın yeniden adlandırılması geri alınsın mı?</numerusform>
        </translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>GERİ AL</translation>
    </message>
    <message>
        <source>%1 holds another file now than the one the renaming left there, so nothing was undone.</source>
        <translation>%1 adında artık yeniden adlandırmanın bıraktığı dosya değil, başka bir dosya var; bu yüzden hiçbir şey geri alınmadı.</translation>
    </message>
    <message>
        <source>%1 could neither take its new name nor go back to its old one, and is kept as %2 in this directory.</source>
        <translation>%1 ne yeni adını alabildi ne de eski adına dönebildi; bu klasörde %2 olarak saklanıyor.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Geri al: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Yinele: %1</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>%n dosyanın eklenmesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>%n dosyanın taşınması</numerusform>
        </translation>
    </message>
    <message>
        <source>the order by date taken</source>
        <translation>çekim tarihine göre sıralama</translation>
    </message>
    <message>
        <source>the order by date modified</source>
        <translation>değiştirilme tarihine göre sıralama</translation>
    </message>
    <message>
        <source>the order by name</source>
        <translation>ada göre sıralama</translation>
    </message>
    <message>
        <source>the order by size</source>
        <translation>boyuta göre sıralama</translation>
    </message>
    <message>
        <source>the reversal of the order</source>
        <translation>sıranın ters çevrilmesi</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>Listedeki %n dosya artık bu klasörde bulunmadığı için dışarıda bırakıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>%n dosyanın yeniden adlandırılması</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>%n dosyanın listeden çıkarılması</numerusform>
        </translation>
    </message>
    <message>
        <source>the re-reading of the directory</source>
        <translation>klasörün yeniden okunması</translation>
    </message>
    <message>
        <source>The number of row %1 is %2.</source>
        <translation>%1. satırın numarası %2.</translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    ve %n ad daha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Ordano, bu klasördeki dosyaları yeniden adlandırırken durduruldu. %n dosyayı onardı; dosyaların şimdiki adları:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Başka bir program, durdurulan bir yeniden adlandırmanın burada kullandığı %n adı değiştirdi; bu yüzden Ordano bu adların neyi tutması gerektiğini bilemiyor ve onları olduğu gibi bıraktı:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>Burada, başka bir bilgisayardan ya da başka bir bağlama noktası üzerinden hâlâ bir yeniden adlandırma sürüyor olabilir. Ordano, bu işlemin %n kaydına %1 dakika boyunca değişmeden kalana dek dokunmaz ve klasör bundan sonra gösterildiğinde yeniden adlandırmayı onarır:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>Buradaki %n dosya, Ordano’nun bir yeniden adlandırma kaydının adını taşıyor, ancak bunları Ordano yazmadı; bu yüzden onlara dokunmadı:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; rename or move that file, then undo again.</source>
        <translation>%1 eski adı olan %2 adını geri alamıyor: bu ad artık başka bir dosyanın. Hiçbir şey geri alınmadı; o dosyayı yeniden adlandırın veya taşıyın, sonra yeniden geri alın.</translation>
    </message>
    <message>
        <source>%1 cannot have its old name %2 back: another file has that name now. The undo stopped there; rename or move that file, then undo again for the rest.</source>
        <translation>%1 eski adı olan %2 adını geri alamıyor: bu ad artık başka bir dosyanın. Geri alma orada durdu; o dosyayı yeniden adlandırın veya taşıyın, sonra kalanı geri alın.</translation>
    </message>
</context>
<context>
    <name>SharedCode</name>
    <message>
        <source>Choose the disk drive... Use arrow keys or mouse</source>
        <translation>Sürücüyü seçin... Ok tuşlarını veya fareyi kullanın</translation>
    </message>
    <message>
        <source>Choose the directory... Double click on directory or use arrows to move and space to select.</source>
        <translation>Klasörü seçin... Klasöre çift tıklayın ya da ok tuşlarıyla gezinip boşluk tuşuyla seçin.</translation>
    </message>
    <message>
        <source>Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard.</source>
        <translation>Seçmek için dosyalara tıklayın veya çift tıklayın (SHIFT veya CTRL ile birden çok).  Klavyeyle birden çok seçim için ok tuşlarını SHIFT ile kullanın.</translation>
    </message>
    <message>
        <source>Click here to quit.</source>
        <translation>Çıkmak için buraya tıklayın.</translation>
    </message>
    <message>
        <source>use filter parameters to see only matching file(s)...   Click on the box to type a pattern and click again to process</source>
        <translation>Filtre yalnızca eşleşen dosyaları gösterir...   Kutuya tıklayıp bir desen yazın ve uygulamak için yeniden tıklayın</translation>
    </message>
    <message>
        <source>Fill with a name to be used as a prefix on the target file(s)...</source>
        <translation>Hedef dosyalarda ön ek olarak kullanılacak bir ad girin...</translation>
    </message>
    <message>
        <source>What is the starting number for the target file(s)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Hedef dosyalar hangi numarayla başlasın...  Değiştirdikten sonra HEDEF NUMARA LİSTESİNİ güncellemek için HEDEF DOSYALAR veya HEDEF NUMARALAR penceresine tıklayın.</translation>
    </message>
    <message>
        <source>Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST.</source>
        <translation>Numaralar artsın mı, azalsın mı?  Artış değerini buraya girin (pozitif veya negatif)...  Değiştirdikten sonra HEDEF NUMARA LİSTESİNİ güncellemek için HEDEF DOSYALAR veya HEDEF NUMARALAR penceresine tıklayın.</translation>
    </message>
    <message>
        <source>Click here to select the file(s) to rename...  Use SHIFT click to select all.</source>
        <translation>Yeniden adlandırılacak dosyaları seçmek için buraya tıklayın...  SHIFT ile tıklamak tümünü seçer.</translation>
    </message>
    <message>
        <source>Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all.</source>
        <translation>Yeniden adlandırılacak dosyaları çıkarmak için buraya tıklayın...  SHIFT ile tıklamak tümünü çıkarır.</translation>
    </message>
    <message>
        <source>Here you see the number assigned to the target file(s).  When scrolling this window, click on an item to update the TARGET FILES WINDOW</source>
        <translation>Burada her hedef dosyaya verilen numarayı görürsünüz.  Bu pencereyi kaydırdıktan sonra HEDEF DOSYALAR PENCERESİNİ güncellemek için bir öğeye tıklayın</translation>
    </message>
    <message>
        <source>In this column you see the file(s) to rename.  When scrolling this window, click on an item to update the TARGET NUMBER WINDOW</source>
        <translation>Bu sütunda yeniden adlandırılacak dosyaları görürsünüz.  Bu pencereyi kaydırdıktan sonra HEDEF NUMARALAR PENCERESİNİ güncellemek için bir öğeye tıklayın</translation>
    </message>
    <message>
        <source>Click here to start renaming</source>
        <translation>Yeniden adlandırmayı başlatmak için buraya tıklayın</translation>
    </message>
    <message>
        <source>Here you see a quick help about everything in this program; just place the mouse above the item</source>
        <translation>Burada programdaki her şey için kısa bir yardım görürsünüz; fareyi öğenin üzerine getirmeniz yeterli</translation>
    </message>
    <message>
        <source>Click here to learn about this program and how to reach its makers.</source>
        <translation>Bu program ve yapımcılarına nasıl ulaşılacağı hakkında bilgi için buraya tıklayın.</translation>
    </message>
    <message>
        <source>DISK ERROR</source>
        <translation>DİSK HATASI</translation>
    </message>
    <message>
        <source>That filename is illegal.</source>
        <translation>Bu dosya adı geçersiz.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Dosya bu erişim türü için açılamıyor.</translation>
    </message>
    <message>
        <source>This file is already open.</source>
        <translation>Bu dosya zaten açık.</translation>
    </message>
    <message>
        <source>Internal disk error.</source>
        <translation>İç disk hatası.</translation>
    </message>
    <message>
        <source>Renaming the file will result in two files with the same name on the same directory.  Please, change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!</source>
        <translation>Yeniden adlandırma aynı klasörde aynı adlı iki dosya oluşturur.  HEDEF DOSYALARIN, KAYNAK DOSYALARIN aralığına düşmemesi için lütfen ÖN EKİ, BAŞLANGIÇ NUMARASINI veya ARTIŞ DEĞERİNİ değiştirin!</translation>
    </message>
    <message>
        <source>Disk is full.</source>
        <translation>Disk dolu.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file marker</source>
        <translation>Bu dosyada standart dışı bir dosya sonu işareti var veya dosya sonu işaretinin ötesi okunmaya çalışıldı</translation>
    </message>
    <message>
        <source>That device appears unavailable.</source>
        <translation>Bu aygıt kullanılamıyor gibi görünüyor.</translation>
    </message>
    <message>
        <source>Insert a disk in the drive and close the door.</source>
        <translation>Sürücüye bir disk takın ve kapağını kapatın.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist&apos;.</source>
        <translation>Bu yol yok.</translation>
    </message>
    <message>
        <source>FILES NOT ADDED</source>
        <translation>DOSYALAR EKLENMEDİ</translation>
    </message>
    <message>
        <source>Only files on this computer can be added. This is not one of them:<byte value="xd"/>%1</source>
        <translation>Yalnızca bu bilgisayardaki dosyalar eklenebilir. Bu onlardan biri değil:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The dropped files lie in more than one directory. The target list holds the files of one directory, the one the file list shows: drop the files of one directory at a time.</source>
        <translation>Bırakılan dosyalar birden çok klasörde bulunuyor. Hedef listesi, dosya listesinin gösterdiği tek bir klasörün dosyalarını tutar: dosyaları her seferinde tek bir klasörden bırakın.</translation>
    </message>
    <message>
        <source>The files named on the command line lie in more than one directory. The target list holds the files of one directory, the one the file list shows: name the files of one directory at a time.</source>
        <translation>Komut satırında belirtilen dosyalar birden çok klasörde bulunuyor. Hedef listesi, dosya listesinin gösterdiği tek bir klasörün dosyalarını tutar: dosyaları her seferinde tek bir klasörden belirtin.</translation>
    </message>
    <message>
        <source>The dropped files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or drop files of that directory.</source>
        <translation>Bırakılan dosyalar şurada:<byte value="xd"/>%1<byte value="xd"/>ancak hedef listesi, dosya listesinin gösterdiği klasörün dosyalarını tutuyor:<byte value="xd"/>%2<byte value="xd"/>Önce onları yeniden adlandırın veya çıkarın ya da o klasörün dosyalarını bırakın.</translation>
    </message>
    <message>
        <source>The named files lie in<byte value="xd"/>%1<byte value="xd"/>but the target list holds files of the directory the file list shows,<byte value="xd"/>%2<byte value="xd"/>Rename or unselect those first, or name files of that directory.</source>
        <translation>Belirtilen dosyalar şurada:<byte value="xd"/>%1<byte value="xd"/>ancak hedef listesi, dosya listesinin gösterdiği klasörün dosyalarını tutuyor:<byte value="xd"/>%2<byte value="xd"/>Önce onları yeniden adlandırın veya çıkarın ya da o klasörün dosyalarını belirtin.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>cannot be found.</source>
        <translation>%1<byte value="xd"/>bulunamıyor.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory dropped on its own opens it.</source>
        <translation>%1<byte value="xd"/>bir dosya değil ve yalnızca dosyalar eklenebilir. Tek başına bırakılan bir klasör açılır.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a file, and only files can be added. A directory named on its own opens it.</source>
        <translation>%1<byte value="xd"/>bir dosya değil ve yalnızca dosyalar eklenebilir. Tek başına belirtilen bir klasör açılır.</translation>
    </message>
    <message>
        <source>More than one directory was dropped. The file list shows one directory at a time: drop one directory, or files of one directory.</source>
        <translation>Birden çok klasör bırakıldı. Dosya listesi bir seferde tek bir klasör gösterir: tek bir klasör ya da tek bir klasörün dosyalarını bırakın.</translation>
    </message>
    <message>
        <source>The command line names more than one directory. The file list shows one directory at a time: name one directory, or files of one directory.</source>
        <translation>Komut satırında birden çok klasör belirtilmiş. Dosya listesi bir seferde tek bir klasör gösterir: tek bir klasör ya da tek bir klasörün dosyalarını belirtin.</translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message>
        <source>Reading the dates taken…</source>
        <translation>Çekim tarihleri okunuyor…</translation>
    </message>
    <message>
        <source>Reading the dates modified…</source>
        <translation>Değiştirilme tarihleri okunuyor…</translation>
    </message>
    <message>
        <source>Reading the sizes…</source>
        <translation>Boyutlar okunuyor…</translation>
    </message>
    <message>
        <source>Order by &amp;date taken</source>
        <translation>&amp;Çekim tarihine göre sırala</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each photo or video was taken; a file without a date taken counts by its modification time.</source>
        <translation>Seçili dosyaları ya da tümünü, her fotoğrafın veya videonun çekildiği tarihe göre sıralar; çekim tarihi olmayan bir dosya değiştirilme zamanıyla sayılır.</translation>
    </message>
    <message>
        <source>Order by date &amp;modified</source>
        <translation>&amp;Değiştirilme tarihine göre sırala</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by the date each was last modified.</source>
        <translation>Seçili dosyaları ya da tümünü, son değiştirildikleri tarihe göre sıralar.</translation>
    </message>
    <message>
        <source>Order by &amp;name</source>
        <translation>&amp;Ada göre sırala</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, by name, as the file list shows them.</source>
        <translation>Seçili dosyaları ya da tümünü, dosya listesinin gösterdiği gibi ada göre sıralar.</translation>
    </message>
    <message>
        <source>Order by &amp;size</source>
        <translation>&amp;Boyuta göre sırala</translation>
    </message>
    <message>
        <source>Orders the selected files, or all of them, from the smallest to the largest.</source>
        <translation>Seçili dosyaları ya da tümünü, en küçükten en büyüğe sıralar.</translation>
    </message>
    <message>
        <source>&amp;Reverse the order</source>
        <translation>Sırayı &amp;ters çevir</translation>
    </message>
    <message>
        <source>Turns the order of the selected files, or of all of them, round.</source>
        <translation>Seçili dosyaların ya da tümünün sırasını ters çevirir.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v / %m</translation>
    </message>
    <message>
        <source>files read</source>
        <translation>dosya okundu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>Çekim tarihi olmayan %n dosya değiştirilme zamanına göre yerleştirildi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>Okunamayan %n dosya sona yerleştirildi.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Stops the reading; the order stays as it is. Escape does the same.</source>
        <translation>Okumayı durdurur; sıra olduğu gibi kalır. Escape tuşu da aynı işi görür.</translation>
    </message>
</context>
</TS>
