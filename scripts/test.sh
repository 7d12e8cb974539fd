#!/usr/bin/env bash
# Installs what is missing, builds the strict and the sanitizer configurations, runs every test
# in both, runs the fuzz targets and ends with one line: "N passed, N failed, N skipped".
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test || { echo "0 passed, 1 failed"; exit 1; }

export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
jobs=$(nproc)
passed=0
failed=0
skipped=0

run_config() {  # name, cmake options...
  local name=$1; shift
  local dir=build/$name
  if ! cmake -S . -B "$dir" "$@" >"$dir.configure.log" 2>&1; then
    cat "$dir.configure.log"
    echo "[$name] configure failed"
    failed=$((failed + 1)); return
  fi
  if ! cmake --build "$dir" -j"$jobs" >"$dir.build.log" 2>&1; then
    tail -n 60 "$dir.build.log"
    echo "[$name] build failed"
    failed=$((failed + 1)); return
  fi
  local out
  out=$(cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 2400 2>&1)
  echo "$out" | tail -n 40
  local line
  line=$(echo "$out" | grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' | tail -n 1)
  if [ -z "$line" ]; then
    echo "[$name] no test summary"
    failed=$((failed + 1)); return
  fi
  local total fail skip
  total=$(echo "$line" | sed -E 's/.*out of ([0-9]+).*/\1/')
  fail=$(echo "$line" | sed -E 's/.* ([0-9]+) tests? failed.*/\1/')
  skip=$(echo "$out" | grep -c '(Skipped)$')
  passed=$((passed + total - fail - skip))
  failed=$((failed + fail))
  skipped=$((skipped + skip))
  echo "[$name] $((total - fail - skip)) passed, $fail failed, $skip skipped"
}

# The fuzz targets, built with clang's libFuzzer, each run for a fixed number of inputs from a
# copy of its checked-in corpus.
run_fuzz() {
  local dir=build/fuzz
  if ! cmake -S . -B "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
       -DNINESQUARE_FUZZ=ON -DNINESQUARE_WITH_SDL=OFF -DNINESQUARE_TESTS=OFF -DNINESQUARE_BENCHMARKS=OFF \
       >"$dir.configure.log" 2>&1 || ! cmake --build "$dir" -j"$jobs" --target fuzz_store fuzz_script >"$dir.build.log" 2>&1; then
    tail -n 40 "$dir.configure.log" "$dir.build.log" 2>/dev/null
    echo "[fuzz] build failed"
    failed=$((failed + 1)); return
  fi
  local target runs ok=0 bad=0
  for target in store:4000 script:4000; do
    runs=${target#*:}; target=${target%%:*}
    rm -rf "$dir/corpus-$target"; mkdir -p "$dir/corpus-$target"
    if "$dir/fuzz/fuzz_$target" -runs="$runs" -seed=1 -artifact_prefix="$dir/" "$dir/corpus-$target" "fuzz/corpus/$target" >"$dir/$target.log" 2>&1; then
      ok=$((ok + 1))
    else
      tail -n 40 "$dir/$target.log"
      echo "[fuzz] fuzz_$target failed; the input that shows it is in $dir"
      bad=$((bad + 1))
    fi
  done
  passed=$((passed + ok)); failed=$((failed + bad))
  echo "[fuzz] $ok passed, $bad failed"
}

mkdir -p build
run_config strict -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTRICT=ON
run_config sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNINESQUARE_SANITIZE=ON -DNINESQUARE_BENCHMARKS=OFF
run_fuzz

echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
