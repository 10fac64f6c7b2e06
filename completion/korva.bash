# Bash completion for korva(1): the display options, --printer= and --print= with file names (and
# pdf:), --return= with file names, --columns= with the catalogue's keys, and the other options.
# Installed as share/bash-completion/completions/korva.

_korva() {
    # The whole argument up to the cursor: bash's own words break at = and :.
    local line=${COMP_LINE:0:COMP_POINT}
    local cur=${line##*[[:space:]]}
    local -a found=()
    case $cur in
    --printer=\|* | --print=\|*) ;; # a command: nothing to offer
    --printer=* | --print=*)
        local prefix=${cur%%=*}=
        local dest=${cur#*=}
        if [[ $dest == pdf:* ]]; then
            dest=${dest#pdf:}
            prefix+=pdf:
        elif [[ pdf: == "$dest"* ]]; then
            found+=("${prefix}pdf:")
        fi
        local file
        while IFS= read -r file; do
            [[ -d $file ]] && file+=/
            found+=("$prefix$file")
        done < <(compgen -f -- "$dest")
        ;;
    --return=*)
        local file
        while IFS= read -r file; do
            [[ -d $file ]] && file+=/
            found+=("--return=$file")
        done < <(compgen -f -- "${cur#--return=}")
        ;;
    --columns=*)
        # The keys after the last comma; the ones before it stay as they are.
        local typed=${cur#--columns=} done_keys=
        [[ $typed == *,* ]] && done_keys=${typed%,*},
        local key
        while IFS= read -r key; do
            found+=("--columns=$done_keys$key")
        done < <(compgen -W "help $(korva --batch --columns=help 2>/dev/null |
            awk '/^  [a-z]/ {print $1}')" -- "${typed##*,}")
        ;;
    -*)
        mapfile -t found < <(compgen -W '--printer= --return= --check --print --print= --summary
            --batch --columns= --help --version' -- "$cur")
        ;;
    *) mapfile -t found < <(compgen -W 'R: C: B N S: O:' -- "$cur") ;;
    esac

    # Bash replaces only what follows the last word-break character of the argument.
    local i keep=
    for ((i = ${#cur} - 1; i >= 0; i--)); do
        if [[ $COMP_WORDBREAKS == *"${cur:i:1}"* ]]; then
            keep=${cur:0:i+1}
            break
        fi
    done
    COMPREPLY=("${found[@]#"$keep"}")
    # An option that takes a value, or a directory, goes on without a blank.
    if [[ ${#found[@]} -eq 1 && ${found[0]} == *[=:/] ]]; then
        compopt -o nospace
    fi
}
complete -F _korva korva
