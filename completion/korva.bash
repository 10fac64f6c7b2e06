# Bash completion for korva(1): the display options, --printer= with file names (and pdf:), --help
# and --version. Installed as share/bash-completion/completions/korva.

_korva() {
    # The whole argument up to the cursor: bash's own words break at = and :.
    local line=${COMP_LINE:0:COMP_POINT}
    local cur=${line##*[[:space:]]}
    local -a found=()
    case $cur in
    --printer=\|*) ;; # a command: nothing to offer
    --printer=*)
        local dest=${cur#--printer=} prefix=--printer=
        if [[ $dest == pdf:* ]]; then
            dest=${dest#pdf:}
            prefix=--printer=pdf:
        elif [[ pdf: == "$dest"* ]]; then
            found+=(--printer=pdf:)
        fi
        local file
        while IFS= read -r file; do
            [[ -d $file ]] && file+=/
            found+=("$prefix$file")
        done < <(compgen -f -- "$dest")
        ;;
    -*) mapfile -t found < <(compgen -W '--printer= --help --version' -- "$cur") ;;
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
