# bash completion for zigguret-cli

_zigguret_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local commands="new solve show export print render check generate"
  COMPREPLY=()

  if ((COMP_CWORD == 1)); then
    mapfile -t COMPREPLY < <(compgen -W "$commands --help --version" -- "$cur")
    return
  fi

  local command=${COMP_WORDS[1]} options ext=zgt
  case $command in
    new) options="--top --bottom --left --right --from -o --output --help" ;;
    solve) options="-o --output --json --help" ;;
    show) options="--json --help" ;;
    export) options="--format -o --output --help" ext=txt ;;
    print) options="-o --output --help" ext=pdf ;;
    render) options="-o --output --help" ext=png ;;
    check) options="--json --mark -o --output --time --help" ;;
    generate) options="--seed --count --grade --clues --time -o --output --help" ;;
    *) return ;;
  esac

  case $prev in
    --top | --bottom | --left | --right | --seed | --count | --time) return ;;
    --from)
      mapfile -t COMPREPLY < <(compgen -W "-" -- "$cur")
      return
      ;;
    --format)
      mapfile -t COMPREPLY < <(compgen -W "sheet url id" -- "$cur")
      return
      ;;
    --grade)
      mapfile -t COMPREPLY < <(compgen -W "sweeps trials deep beyond any" -- "$cur")
      return
      ;;
    --clues)
      mapfile -t COMPREPLY < <(compgen -W "all minimal" -- "$cur")
      return
      ;;
    -o | --output)
      # new and solve write data files; the others their own kind.
      _zigguret_cli_files "$ext"
      return
      ;;
  esac

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
  elif [[ $command == new || $command == generate ]]; then
    mapfile -t COMPREPLY < <(compgen -W "4 5 6 7 8 9 10 11 12" -- "$cur")
  else
    _zigguret_cli_files zgt
  fi
}

# Folders, and files whose names end in .EXT.
_zigguret_cli_files() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  mapfile -t COMPREPLY < <(compgen -d -- "$cur"; compgen -f -X "!*.$1" -- "$cur")
}

complete -o filenames -F _zigguret_cli zigguret-cli
