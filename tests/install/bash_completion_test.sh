#!/usr/bin/env bash
# The installed bash completion offers what each word of a pellorin command line can be.
# Usage: bash_completion_test.sh ROOT
source "$(dirname "$0")/common.sh"
root=$1
source "$root/usr/local/share/bash-completion/completions/pellorin"

cd "$scratch"
mkdir 'My Forms' html
touch Orders.vbp STOCK.MAK Old.Vbp Shop.vbg notes.txt 'My Forms/About.frm' 'My Forms/Main.vbp'
HOME=$scratch

# The offers for a command line whose last word is the one being completed, one a line.
offers() {
    COMP_WORDS=(pellorin "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _pellorin || true  # as in an interactive shell, where errexit is off
    [[ ${#COMPREPLY[@]} == 0 ]] || printf '%s\n' "${COMPREPLY[@]}"
}

# complete_case NAME EXPECTED WORD... : EXPECTED lists the offers, sorted and separated by commas.
complete_case() {
    local name=$1 expected=$2
    shift 2
    local offered
    offered=$(offers "$@" | sort | paste -sd,)
    [[ $offered == "$expected" ]] || fail "$name: offers '$offered', expected '$expected'"
}

complete_case 'every option first'        '--charset,--help,--jobs,--quiet,--relative-links,--site,--version' --
complete_case 'options of the site'       '--codepage,--force,--jobs,--max-file-size,--quiet,--root' --site --
complete_case 'a folder for --root'       'My Forms,html'                                      --site --root ''
complete_case 'a size for --max-file-size' ''                                                  --site --max-file-size ''
complete_case 'options of the pages'      '--charset,--jobs,--quiet'                           --relative-links --
complete_case 'an option is offered once' '--charset,--relative-links,--site'                  --quiet --jobs 2 --
complete_case 'nothing after --help'      ''                                                   --help ''
complete_case 'a count after --jobs'      ''                                                   --jobs ''
complete_case 'auto for --charset'        'auto'                                               --charset a
complete_case 'code pages for --codepage' 'Shift_JIS'                                          --site --codepage Sh
complete_case 'projects and directories'  'My Forms,Old.Vbp,Orders.vbp,STOCK.MAK,html'         ''
complete_case 'a group for the site'      'My Forms,Old.Vbp,Orders.vbp,STOCK.MAK,Shop.vbg,html' --site ''
complete_case 'an option argument is no project' 'My Forms,Old.Vbp,Orders.vbp,STOCK.MAK,html'  --charset auto ''
complete_case 'a project by its prefix'   'Orders.vbp'                                         Or
complete_case 'a project in a directory'  'My Forms/Main.vbp'                                  'My Forms/'
complete_case 'a project under ~'         '~/Orders.vbp'                                       '~/Or'
complete_case 'a directory under ~'       '~/My Forms'                                         '~/My'
complete_case 'directories for OUTDIR'    'My Forms,html'                                      --jobs 2 Orders.vbp ''
complete_case 'nothing after OUTDIR'      ''                                                   Orders.vbp html ''

# Every option that --help names is offered in one mode or the other.
offered=$(offers --; offers --site --)
for option in $("$root/usr/local/bin/pellorin" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -qx -- "$option" <<<"$offered" || fail "--help names $option, which the completion never offers"
done
finish
