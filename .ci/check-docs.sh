#!/usr/bin/env bash
# Checks the pages a reader follows against what the project does, in a copy of the work tree as
# it stands (uncommitted edits included), made a git repository of its own. .ci/pages.mjs reads
# every block with a CommonMark parser; it checks the blocks for other systems, those marked
# "not run: <why>", and the inline paths and commands, and hands over the rest in page order:
# - ```sh: each line is run. A line that starts a program (./NAME, build/...) must exit 0, and
#   stack_demo must pass tests/check_transcript.cmake; the program is deleted after, so each run
#   needs a build before it. A ctest that runs no test fails. "sudo apt-get install" is not run:
#   each package it names must be known to apt-cache, which reads the package lists .ci/run's
#   install step refreshes. "sudo apt-get update" is not run. The placeholders <a folder of your
#   choice> and <the folder of GoogleTest's sources> become an install folder in the copy and
#   /usr/src/googletest, and a line that gives GoogleTest's sources hides the installed one.
# - ```text: what the program run last printed (stack_demo's as a terminal shows it), or, from
#   "a new stack:" on, the array as .ci/walkthrough_trace.h draws it while stack_demo runs.
# - ```cpp: saved as your_program.cpp, for the compiler line after it; it must compile without
#   a warning. The ```cmake blocks, projects of the reader's own built around it, are left to
#   tests/embedding (the ci-shared preset).
# The first run of stack_demo must give the README's walkthrough table in every column. The
# README's test command must run tests, and check_transcript must fail once main makes a stack
# of 2, as THINGS-TO-TRY.md says.
# .ci/run calls it; it runs on its own as well: bash .ci/check-docs.sh
set -euo pipefail
cd "$(dirname "$0")/.."
pages=(README.md BUILDING.md THINGS-TO-TRY.md)
work=$PWD/build/check-docs tree=$PWD/build/check-docs/tree
installed=$tree/build/installed
fail() { echo "check-docs: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$tree" "$work/blocks"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' path; do
    [[ ! -e $path ]] || printf '%s\0' "$path"
done | tar --null -T - -cf - | tar -xf - -C "$tree"
node .ci/pages.mjs "$work/blocks" "${pages[@]}" || fail "the blocks and inline code above"
cd "$tree"
git init -q && git add -A && git -c user.name=check -c user.email=check@localhost commit -qm copy

program="" commands=0 tests=""
run_program() {  # PATH
    local status=0
    [[ -x $1 ]] || fail "$1: no such program"
    if [[ $1 == *stack_demo ]]; then
        cmake -D "DEMO=$PWD/$1" -P tests/check_transcript.cmake || fail "$1: not the transcript"
        "$1" <<<7 >"$work/output" || status=$?
        if [[ ! -e $work/stack_demo-output ]]; then
            cp "$work/output" "$work/stack_demo-output"
            g++ -std=c++17 -Istack -include .ci/walkthrough_trace.h -c app/main.cpp -o "$work/main.o"
            g++ -std=c++17 -Istack "$work/main.o" stack/Stack.cpp -o "$work/traced"
            "$work/traced" <<<7 2>"$work/trace" >/dev/null
            grep -v '^`' "$work/trace" >"$work/picture" || true
            echo "--- the README's walkthrough table"
            diff <(awk -F'|' '$2 ~ /^ [0-9]+ +$/ { for (i = 2; i < NF; i++) {
                    gsub(/^ +| +$/, "", $i); printf "%s%s", $i, (i < NF - 1 ? "|" : "\n") } }' \
                README.md) <(grep '^`' "$work/trace" | awk -F'|' 'NR == FNR { line[NR] = $0; next }
                { printf "%d|%s|%s|`%s`|%s|%s\n", FNR, $1, $2, line[FNR], $3, $4 }' \
                "$work/output" -) || fail "the table is not the run's"
        fi
    else
        "$1" </dev/null >"$work/output" || status=$?
        cp "$work/output" "$work/$(basename "$1")-output"
    fi
    ((status == 0)) || fail "$1 exited with status $status"
    program=$1
    rm "$1"
}
run_command() {  # LINE
    local command=$1 folder
    printf -v folder %q "$installed"
    command=${command//<a folder of your choice>/$folder}
    command=${command//<the folder of GoogleTest\'s sources>//usr/src/googletest}
    # That route is for a machine without GoogleTest: the installed one is hidden, so that the
    # folder given is the one used.
    [[ $command != *FETCHCONTENT_SOURCE_DIR_GOOGLETEST=* ]] ||
        command+=" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON"
    echo "\$ $command"
    commands=$((commands + 1))
    if [[ $command == "sudo apt-get update" ]]; then
        echo "not run: it changes the machine's package lists"
    elif [[ $command == "sudo apt-get install "* ]]; then
        for package in ${command#sudo apt-get install }; do
            apt-cache show --no-all-versions "$package" >/dev/null 2>&1 || fail "no package $package"
        done
        echo "not run: each package is known to apt-cache"
    elif [[ $command =~ ^(\./|build/)[^[:space:]]*$ ]]; then
        run_program "$command"
    elif ! eval "$command" </dev/null >"$work/log" 2>&1; then
        tail -n 40 "$work/log"
        fail "failed: $command"
    elif grep -q 'No tests were found' "$work/log" || { [[ $command == ctest* ]] &&
        ! grep -q 'tests passed, 0 tests failed out of [1-9]' "$work/log"; }; then
        fail "ran no test: $command"
    elif [[ -z $tests && $name == *-README.md.sh ]] &&
        grep -q 'tests passed, 0 tests failed out of' "$work/log"; then
        tests=$(sed -n 's/.*tests passed, 0 tests failed out of //p' "$work/log")
    fi
}
for block in "$work"/blocks/*; do
    name=$(basename "$block")
    echo "--- $name"
    case $name in
    *.sh)
        while IFS= read -r line; do
            [[ -z $line || $line == \#* ]] || run_command "$line"
        done <"$block"
        ;;
    *.text)
        [[ -n $program ]] || fail "$name: no program ran before it"
        if [[ $(head -n 1 "$block") == "a new stack: "* ]]; then
            echo "the array in stack_demo's run"
            diff "$block" "$work/picture" || fail "$name: not the picture"
        else
            echo "what $program printed"
            sed 's/^Enter a number to Exit : /&7\n/' "$work/output" | diff "$block" - ||
                fail "$name: not what $program printed"
        fi
        ;;
    *.cpp)
        cp "$block" your_program.cpp
        g++ -std=c++17 -Wall -Wextra -Wconversion -Werror -fsyntax-only -Istack your_program.cpp
        ;;
    esac
done
echo "--- $commands commands run"
[[ -e $work/stack_demo-output ]] || fail "no block runs stack_demo"
[[ -n $tests ]] || fail "the README's test command did not run the tests"
sed -i 's/Stack stack(3);/Stack stack(2);/' app/main.cpp
cmake --build build/tests >/dev/null
! ctest --test-dir build/tests -R '^check_transcript$' >/dev/null || fail "stack(2) passes check_transcript"
echo "with a stack of 2, check_transcript fails, as THINGS-TO-TRY.md says"

# A user who only runs the program has no GoogleTest or Google Benchmark.
[[ -f build/plain/CMakeCache.txt ]] || fail "no page builds the program alone in build/plain"
! grep -E '^(GTest|benchmark)_DIR' build/plain/CMakeCache.txt ||
    fail "the program alone looked for a test or benchmark library"
echo "--- the pages are right"
