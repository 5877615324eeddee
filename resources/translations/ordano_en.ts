<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>SelectForm</name>
    <message numerus="yes">
        <source>Another file has taken the name of %n file(s) that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</source>
        <translation>
            <numerusform>Another file has taken the name of %n file that a stopped renaming had set aside; it is kept under a hidden name in this directory until its name is free:</numerusform>
            <numerusform>Other files have taken the names of %n files that a stopped renaming had set aside; each is kept under a hidden name in this directory until its name is free:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the renaming of %n file(s)?</source>
        <translation>
            <numerusform>Undo the renaming of %n file?</numerusform>
            <numerusform>Undo the renaming of %n files?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the adding of %n file(s)</source>
        <translation>
            <numerusform>the adding of %n file</numerusform>
            <numerusform>the adding of %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the move of %n file(s)</source>
        <translation>
            <numerusform>the move of %n file</numerusform>
            <numerusform>the move of %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) of the list that this directory no longer holds.</source>
        <translation>
            <numerusform>Left out %n file of the list that this directory no longer holds.</numerusform>
            <numerusform>Left out %n files of the list that this directory no longer holds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the renaming of %n file(s)</source>
        <translation>
            <numerusform>the renaming of %n file</numerusform>
            <numerusform>the renaming of %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the removal of %n file(s)</source>
        <translation>
            <numerusform>the removal of %n file</numerusform>
            <numerusform>the removal of %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>    and %n more</source>
        <translation>
            <numerusform>    and %n other</numerusform>
            <numerusform>    and %n others</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ordano was stopped while it renamed files in this directory. It has put right %n file(s), now named:</source>
        <translation>
            <numerusform>Ordano was stopped while it renamed files in this directory. It has put right %n file, now named:</numerusform>
            <numerusform>Ordano was stopped while it renamed files in this directory. It has put right %n files, now named:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Another program has changed %n name(s) that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</source>
        <translation>
            <numerusform>Another program has changed %n name that a stopped renaming was using here, so Ordano cannot tell what it should hold and has left it as it is:</numerusform>
            <numerusform>Another program has changed %n names that a stopped renaming was using here, so Ordano cannot tell what they should hold and has left them as they are:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</source>
        <translation>
            <numerusform>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n record alone until it has been still for %1 minutes, and puts the renaming right when the directory is shown after that:</numerusform>
            <numerusform>A renaming may still be under way here, from another computer or through another mount. Ordano leaves its %n records alone until they have been still for %1 minutes, and puts the renaming right when the directory is shown after that:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</source>
        <translation>
            <numerusform>%n file here carries the name of Ordano&apos;s record of a renaming, but Ordano did not write it, so it has left it alone:</numerusform>
            <numerusform>%n files here carry the name of Ordano&apos;s record of a renaming, but Ordano did not write them, so it has left them alone:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ordano::TargetOrdering</name>
    <message numerus="yes">
        <source>%n file(s) without a date taken are placed by their modification time.</source>
        <translation>
            <numerusform>%n file without a date taken is placed by its modification time.</numerusform>
            <numerusform>%n files without a date taken are placed by their modification time.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read and are placed last.</source>
        <translation>
            <numerusform>%n file could not be read and is placed last.</numerusform>
            <numerusform>%n files could not be read and are placed last.</numerusform>
        </translation>
    </message>
</context>
</TS>
