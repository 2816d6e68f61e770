# SPDX-License-Identifier: MIT
# bash completion for zigguret-cli

# Every command with every option its --help lists, one line a command. An
# option written NAME= takes a value: NAME=a|b|c offers those words,
# NAME=@ext|ext files with those endings (and folders), NAME= alone free
# text, where nothing is offered. A new command or option needs only its
# entry here; the tests hold the table to each command's --help.
declare -gA _zigguret_cli_options=(
  [new]="--top= --bottom= --left= --right= --from=- -o=@zgt --output=@zgt -h --help"
  [solve]="-o=@zgt --output=@zgt --json --compact -h --help"
  [show]="--json --compact -h --help"
  [export]="--format=sheet|url|id -o=@txt --output=@txt -h --help"
  [print]="-o=@pdf --output=@pdf --format=pdf --paper=a4|letter --force -h --help"
  [render]="-o=@png|jpg|jpeg|bmp|webp --output=@png|jpg|jpeg|bmp|webp --format=png|jpg|bmp|webp
            --force -h --help"
  [check]="--json --compact --clues --mark -o=@zgt --output=@zgt --time= -h --help"
  [generate]="--seed= --count= --grade=sweeps|trials|deep|beyond|any --level=1|2|3|4|5 --clues=all|minimal|minimal-unique|fewest --symmetry=none|rotational|mirror --time=
              --jobs= -o=@zgt --output=@zgt --book=@pdf --per-page=1|2|4|6|9|auto
              --solutions=end|after-each|none --title= --paper=a4|letter -h --help"
  [book]="-o=@pdf --output=@pdf --format=pdf|svg --per-page=1|2|4|6|9|auto
          --solutions=end|after-each|none --title= --paper=a4|letter --time= --force -h --help"
  [explain]="--json --steps= -h --help"
)
# What a word that is no option stands for, where it is not a puzzle file.
declare -gA _zigguret_cli_operands=([new]=size [generate]=size)

_zigguret_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()

  if ((COMP_CWORD == 1)); then
    local commands
    commands=$(printf '%s\n' "${!_zigguret_cli_options[@]}" | sort)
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

  local command=${COMP_WORDS[1]}
  [[ -n ${_zigguret_cli_options[$command]+set} ]] || return
  local entry names=() value= takes=
  for entry in ${_zigguret_cli_options[$command]}; do
    names+=("${entry%%=*}")
    if [[ $entry == "$prev="* ]]; then
      takes=yes value=${entry#*=}
    fi
  done

  if [[ -n $takes ]]; then
    if [[ $value == @* ]]; then
      local IFS='|'
      # shellcheck disable=SC2086
      _zigguret_cli_files ${value#@}
    elif [[ -n $value ]]; then
      _zigguret_cli_words "${value//|/ }"
    fi
    # A joined --opt=value word is replaced whole.
    [[ -n $joined ]] && COMPREPLY=("${COMPREPLY[@]/#/$joined}")
    return
  fi

  if [[ $cur == -* ]]; then
    _zigguret_cli_words "${names[*]}"
  elif [[ ${_zigguret_cli_operands[$command]:-} == size ]]; then
    _zigguret_cli_words "4 5 6 7 8 9 10 11 12"
  else
    _zigguret_cli_files zgt
  fi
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
