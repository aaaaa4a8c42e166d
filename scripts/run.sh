#!/usr/bin/env bash
# Builds the keyboard into build/ and starts it. Arguments go to the program (for example
# --fullscreen, or --headless --frames 600 --trace trace.jsonl).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target dokun
exec ./build/dokun "$@"
