#!/usr/bin/env bash
# Instala o que falta, compila em Release e inicia o Zarquel.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zarquel_install_deps

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZARQUEL_BUILD_TESTS=OFF -DZARQUEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(zarquel_jobs)"

exec "$build/bin/zarquel" "$@"
