#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Holds the bash completion to the program's own --help: it offers every
# command the program lists and no other, and for each command every option
# its --help lists and no other; an option takes a value in the completion
# exactly when its --help shows one, and where --help names the choices
# ({a,b,c}) the completion offers those.
#   completion_matches_help.sh ZIGGURET_CLI COMPLETION_FILE
set -uo pipefail

cli=$1
# shellcheck disable=SC1090
source "$2"
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# What the completion offers for the words given, the last one being
# completed; one a line, sorted.
offered() {
  COMP_WORDS=(zigguret-cli "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _zigguret_cli
  ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort
}

# The lines of one section ("Options:", "Subcommands:") of a help text.
section() {
  awk -v name="$1" '$0 == name { inside = 1; next } /^[^ ]/ { inside = 0 } inside' <<< "$2"
}

help=$("$cli" --help) || fail "zigguret-cli --help"
commands=$(section "Subcommands:" "$help" | awk 'NF { print $1 }' | sort)
[ -n "$commands" ] || fail "no commands in zigguret-cli --help"
got=$(offered '' | grep -v '^-')
[ "$got" = "$commands" ] || fail "commands: completion offers [$(echo $got)], --help lists [$(echo $commands)]"

for command in $commands; do
  text=$("$cli" "$command" --help) || fail "zigguret-cli $command --help"
  expected=()
  # An option line: two blanks, the names joined by ",", then its value's
  # type when it takes one, up to the gap before the description.
  while IFS= read -r line; do
    head=${line#  }
    head=${head%%  *}
    read -r names kind _ <<< "$head"
    IFS=, read -r -a list <<< "$names"
    takes=no
    [[ -n ${kind:-} && $kind != REQUIRED ]] && takes=yes
    choices=
    [[ $head =~ :\{([^}]*)\} ]] && choices=$(tr , '\n' <<< "${BASH_REMATCH[1]}" | sort)
    for name in "${list[@]}"; do
      expected+=("$name")
      # After a flag the completion offers the options again; after an
      # option that takes a value, never them.
      after=$(offered "$command" "$name" -)
      if [ "$takes" = yes ] && grep -qx -- '--help' <<< "$after"; then
        fail "$command $name takes a value, but the completion treats it as a flag"
      elif [ "$takes" = no ] && ! grep -qx -- '--help' <<< "$after"; then
        fail "$command $name is a flag, but the completion waits for its value"
      fi
      if [ -n "$choices" ]; then
        got=$(offered "$command" "$name" '')
        [ "$got" = "$choices" ] ||
          fail "$command $name: completion offers [$(echo $got)], --help names [$(echo $choices)]"
      fi
    done
  done < <(section "Options:" "$text" | grep -E '^  -')
  want=$(printf '%s\n' "${expected[@]}" | sort)
  got=$(offered "$command" -)
  [ "$got" = "$want" ] || fail "$command options: completion offers [$(echo $got)], --help lists [$(echo $want)]"
done

if ((failures)); then exit 1; fi
echo "completion matches every command's --help"
