# bash completion for zigguret-cli

_zigguret_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local commands="new solve show export print render check generate book"
  COMPREPLY=()

  if ((COMP_CWORD == 1)); then
    mapfile -t COMPREPLY < <(compgen -W "$commands --help --version" -- "$cur")
    return
  fi

  # --opt=value: with "=" among the word breaks (the default) it comes as
  # "--opt" "=" "value"; without, as one word whose value part is completed.
  local joined=
  if [[ $cur == = ]]; then
    cur=
  elif [[ $prev == = ]] && ((COMP_CWORD > 2)); then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  elif [[ $cur == --*=* ]]; then
    prev=${cur%%=*} joined=${cur%%=*}= cur=${cur#*=}
  fi

  local command=${COMP_WORDS[1]} options exts=zgt formats=
  case $command in
    new) options="--top --bottom --left --right --from -o --output --help" ;;
    solve) options="-o --output --json --help" ;;
    show) options="--json --help" ;;
    export) options="--format -o --output --help" exts=txt formats="sheet url id" ;;
    print) options="-o --output --paper --format --force --help" exts=pdf formats=pdf ;;
    render)
      options="-o --output --format --force --help"
      exts="png jpg jpeg bmp webp" formats="png jpg bmp webp"
      ;;
    check) options="--json --clues --mark -o --output --time --help" ;;
    generate)
      options="--seed --count --grade --clues --time -o --output --book --per-page --solutions"
      options+=" --title --paper --help"
      ;;
    book)
      options="-o --output --format --per-page --solutions --title --paper --time --force --help"
      exts=pdf formats="pdf svg"
      ;;
    *) return ;;
  esac

  case $prev in
    --top | --bottom | --left | --right | --seed | --count | --time) return ;;
    --grade) _zigguret_cli_words "sweeps trials deep beyond any" ;;
    --clues) _zigguret_cli_words "all minimal" ;;
    --per-page) _zigguret_cli_words "auto 1 2 4 6 9" ;;
    --solutions) _zigguret_cli_words "end none after-each" ;;
    --paper) _zigguret_cli_words "a4 letter" ;;
    --title) return ;;
    --book) _zigguret_cli_files pdf ;;
    --format) _zigguret_cli_words "$formats" ;;
    --from) _zigguret_cli_words "-" ;;
    # new and solve write data files; the others their own kind.
    -o | --output) _zigguret_cli_files $exts ;;
    *)
      if [[ $cur == -* ]]; then
        _zigguret_cli_words "$options"
      elif [[ $command == new || $command == generate ]]; then
        _zigguret_cli_words "4 5 6 7 8 9 10 11 12"
      elif [[ $command == book ]]; then
        _zigguret_cli_files zgt
        [[ -z $cur ]] && COMPREPLY+=("-")
      else
        _zigguret_cli_files zgt
      fi
      return
      ;;
  esac
  # A joined --opt=value word is replaced whole.
  [[ -n $joined ]] && COMPREPLY=("${COMPREPLY[@]/#/$joined}")
}

# The words that start with the word being completed.
_zigguret_cli_words() {
  mapfile -t COMPREPLY < <(compgen -W "$1" -- "$cur")
}

# Folders, and files whose names end in one of the given endings.
_zigguret_cli_files() {
  local ext
  mapfile -t COMPREPLY < <(
    compgen -d -- "$cur"
    for ext; do compgen -f -X "!*.$ext" -- "$cur"; done
  )
}

complete -o filenames -F _zigguret_cli zigguret-cli
