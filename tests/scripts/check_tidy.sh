#!/usr/bin/env bash
# check_tidy.sh TIDY: runs the script TIDY over a small tree again and again, and checks which sources clang-tidy
# analyses each time, and whether the run passes.
set -euo pipefail
tidy=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cd "$root"
mkdir -p src tools fuzz tests build bin
export XDG_CACHE_HOME=$root/cache PATH=$root/bin:$PATH
# clang-tidy-16 as it is, that notes each source it is given.
real=$(command -v clang-tidy-16)
printf '#!/bin/sh\necho "$2" >>%s/analysed\nexec %s "$@"\n' "$root" "$real" >bin/clang-tidy-16
chmod +x bin/clang-tidy-16

printf '%s\n' "Checks: '-*,modernize-use-nullptr'" "WarningsAsErrors: '*'" "HeaderFilterRegex: '/src/'" >.clang-tidy
echo 'int *shared = nullptr;' >src/shared.h
echo '#include "shared.h"' >src/a.cpp
printf '%s\n' 'int *b = nullptr;' 'const char *name = NAME;' >src/b.cpp
echo 'int *t = 0;' >tests/t.cpp
printf '#pragma once\nint *common = nullptr;\n' >src/common.h
echo 'int *c = common;' >src/c.cpp
pch="-Xclang -include-pch -Xclang $root/build/common.pch -Xclang -include -Xclang $root/src/common.h"
precompile() { clang++-16 -std=c++20 -x c++-header src/common.h -o build/common.pch; }
precompile
# As cmake writes it, with the quotes of a string define escaped; b.cpp is built twice, as the fuzz harness is.
# entry SOURCE [FLAGS]
entry() {
    printf '{\n  "directory": "%s",\n  "command": "clang++-16 -DNAME=\\\\\\"%s\\\\\\" -std=c++20 %s -o %s.o -c %s",\n' \
        "$root/build" "$1" "${2-}" "$1" "$root/$1"
    printf '  "file": "%s",\n  "output": "%s.o"\n},\n' "$root/$1" "$1"
}
{
    echo '['
    entry src/a.cpp
    entry src/b.cpp
    entry src/b.cpp
    entry src/c.cpp "$pch"
    entry tests/t.cpp
    echo '{}]'
} >build/compile_commands.json

failures=0
# expect STATUS SOURCES...: the run ends with STATUS, and analyses exactly SOURCES.
expect() {
    local status=0 want=$1
    shift
    : >analysed
    "$tidy" build >output 2>&1 || status=$?
    local analysed
    analysed=$(sort analysed | sed -n "s|^$root/||p" | tr '\n' ' ')
    if (((status == 0) != (want == 0))) || [[ $analysed != "$*${*:+ }" ]]; then
        echo "step $step: wanted status $want analysing '$*', got $status analysing '$analysed'" >&2
        cat output >&2
        failures=$((failures + 1))
    fi
    step=$((step + 1))
}

step=1
expect 0 src/a.cpp src/b.cpp src/c.cpp
expect 0
# The text of a precompiled header counts as well.
printf '#pragma once\nint *common = nullptr, *more = nullptr;\n' >src/common.h
precompile
expect 0 src/c.cpp
# A failure is shown, and not remembered.
echo 'int *shared = 0;' >src/shared.h
expect 1 src/a.cpp
grep -q modernize-use-nullptr output || { echo 'the failure is not shown' >&2 && failures=$((failures + 1)); }
expect 1 src/a.cpp
# The comment that silences a check counts.
echo 'int *shared = 0; // NOLINT' >src/shared.h
expect 0 src/a.cpp
expect 0
echo 'int *shared = 0;' >src/shared.h
expect 1 src/a.cpp
# Other checks, or other flags, analyse all again.
echo 'int *shared = nullptr;' >src/shared.h
sed -i "s/'-\*,/'-*,misc-unused-using-decls,/" .clang-tidy
expect 0 src/a.cpp src/b.cpp src/c.cpp
printf '%s\n' 'InheritParentConfig: true' "Checks: 'misc-redundant-expression'" >src/.clang-tidy
expect 0 src/a.cpp src/b.cpp src/c.cpp
sed -i 's/-std=c++20/-std=c++20 -DEXTRA/' build/compile_commands.json
expect 0 src/a.cpp src/b.cpp src/c.cpp
((failures == 0))
