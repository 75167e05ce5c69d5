#!/bin/sh
# check_layers.sh SRC: fails when a layer includes one that stands on it.
cd "$1" || exit 1
forbid() {
    if grep -rnE "#include [\"<](\.\./|($2)/)" "$1"; then
        echo "error: src/$1 may not include $2, nor by a relative path" >&2
        exit 1
    fi
}
forbid engine 'platform|game|app|art'
forbid platform 'game|app|art'
forbid game 'app'
