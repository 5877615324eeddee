#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations of the texts in ui/ and app/, and of those painted into the pictures (resources/artwork).
#   translations.sh update LUPDATE   brings every ordano_*.ts up to date with the texts: new texts come in
#                                    unfinished, texts gone from the code go out
#                                    and writes each language's texts of the desktop files (app/DesktopEntry.h)
#                                    into packaging/*.desktop
#                                    and brings the manual page's translations (packaging/man/po) up to date
#                                    with packaging/ordano.1.in
#   translations.sh check LUPDATE    fails on a text that has no finished translation, a translation of a text
#                                    that is gone from the code, a .ts or a desktop file that differs from
#                                    what update makes, or a paragraph of the manual page without its
#                                    finished translation
set -euo pipefail
cd "$(dirname "$0")/../.."
mode=$1
lupdate=$2
here=resources/translations

sources=()
while IFS= read -r -d '' file; do
    sources+=("$file")
done < <(find ui app resources/artwork \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | sort -z)
includes=(-I .)

run_lupdate() {  # lupdate options, then the .ts files
    "$lupdate" -silent -locations none -no-ui-lines "${includes[@]}" "${sources[@]}" "$@"
}

# English, the texts' own language, has a catalogue only of the texts with a count, for their plural forms.
update_all() {  # the directory of the .ts files, then lupdate options
    local dir=$1 translated=()
    shift
    for ts in "$dir"/ordano_*.ts; do
        [ "${ts##*/}" = ordano_en.ts ] || translated+=("$ts")
    done
    run_lupdate "$@" -ts "${translated[@]}"
    run_lupdate "$@" -pluralonly -ts "$dir"/ordano_en.ts
}

# A desktop file with each English Name, GenericName, Comment and Keywords followed by that key in every language
# whose catalogue translates it; a Name no catalogue translates is a proper name, the same in every language.
localized_desktop_file() {  # the desktop file
    local languages=()
    for ts in "$here"/ordano_*.ts; do
        [ "${ts##*/}" = ordano_en.ts ] || languages+=("$ts")
    done
    awk '
        function unescape(text) {
            gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&apos;/, "\047", text)
            gsub(/&quot;/, "\"", text); gsub(/&amp;/, "\\&", text)
            return text
        }
        FNR == 1 && FILENAME != ARGV[ARGC - 1] {
            language = FILENAME; sub(/^.*\/ordano_/, "", language); sub(/\.ts$/, "", language)
            languages[++count] = language
        }
        FILENAME != ARGV[ARGC - 1] {
            if ($0 ~ /<name>/) { context = $0; gsub(/^ *<name>|<\/name> *$/, "", context) }
            if (context != "DesktopEntry") next
            if ($0 ~ /<source>/) { source = $0; gsub(/^ *<source>|<\/source> *$/, "", source) }
            if ($0 ~ /<translation>.*<\/translation>/) {
                text = $0; gsub(/^ *<translation>|<\/translation> *$/, "", text)
                translated[language, unescape(source)] = unescape(text)
            }
            next
        }
        /^(Name|GenericName|Comment|Keywords)\[/ { next }
        {
            print
            if (match($0, /^(Name|GenericName|Comment|Keywords)=/)) {
                key = substr($0, 1, RLENGTH - 1); value = substr($0, RLENGTH + 1)
                for (i = 1; i <= count; ++i) {
                    if ((languages[i], value) in translated) print key "[" languages[i] "]=" translated[languages[i], value]
                    else if (key == "Name" && value !~ / /) print key "[" languages[i] "]=" value
                }
            }
        }' "${languages[@]}" "$1"
}

# The manual page's .pot and .po files in packaging/man/po up to date with the page, under the given tree.
update_manual() {  # the tree
    (cd "$1/packaging/man" && po4a --no-translations --porefs never po4a.cfg >/dev/null)
}

case "$mode" in
    update)
        update_all "$here" -no-obsolete
        for desktop in packaging/*.desktop; do
            localized_desktop_file "$desktop" >"$desktop.new" && mv "$desktop.new" "$desktop"
        done
        update_manual .
        ;;
    check)
        work=$(mktemp -d)
        trap 'rm -rf "$work"' EXIT
        cp "$here"/ordano_*.ts "$work"/
        update_all "$work"
        failed=0
        for ts in "$work"/ordano_*.ts; do
            name=${ts##*/}
            # Each message's source and whether its translation is unfinished, vanished, obsolete or empty.
            if ! awk -v file="$name" '
                /<source>/ { source = $0; sub(/^.*<source>/, "", source); sub(/<\/source>.*$/, "", source) }
                /<translation/ {
                    problem = ""
                    if ($0 ~ /type="unfinished"/) problem = "has no finished translation"
                    else if ($0 ~ /type="(vanished|obsolete)"/) problem = "is gone from the code"
                    else if ($0 ~ /<translation>(<\/translation>)?$/ || $0 ~ /<translation><\/translation>/) {
                        if ($0 !~ /<\/translation>/) numerus = 1
                        else problem = "has an empty translation"
                    }
                    if (problem != "") { printf "%s: \"%s\" %s\n", file, source, problem; bad = 1 }
                }
                numerus && /<numerusform><\/numerusform>/ {
                    printf "%s: \"%s\" has an empty plural form\n", file, source; bad = 1
                }
                /<\/translation>/ { numerus = 0 }
                END { exit bad }' "$ts"; then
                failed=1
            fi
            if [ $failed = 0 ] && ! diff -q "$ts" "$here/$name" >/dev/null; then
                diff -u "$here/$name" "$ts" | head -40
                echo "$name: differs from what lupdate makes of the code; run the update_translations target." >&2
                failed=1
            fi
        done
        for desktop in packaging/*.desktop; do
            if ! localized_desktop_file "$desktop" | diff -u "$desktop" - >&2; then
                echo "$desktop: differs from what the catalogues give; run the update_translations target." >&2
                failed=1
            fi
        done
        mkdir -p "$work/tree/packaging"
        cp -r packaging/man packaging/ordano.1.in "$work/tree/packaging/"
        update_manual "$work/tree"
        for po in "$work"/tree/packaging/man/po/*.po; do
            unfinished=$(msgattrib --no-wrap --untranslated "$po"; msgattrib --no-wrap --only-fuzzy "$po")
            if [ -n "$unfinished" ]; then
                echo "packaging/man/po/${po##*/}: paragraphs of the manual page without a finished translation:" >&2
                { grep '^msgid ' <<<"$unfinished" | grep -v '^msgid ""$' || true; } | cut -c1-100 >&2
                failed=1
            fi
        done
        if [ $failed = 1 ]; then
            echo "translations: the findings above; add the translations and rerun the update_translations target." >&2
            exit 1
        fi
        echo "translations: every text has a finished translation in each language."
        ;;
    *)
        echo "usage: $0 update|check LUPDATE" >&2
        exit 2
        ;;
esac
