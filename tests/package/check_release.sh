#!/usr/bin/env bash
# Cuts the release twice, as two machines would: in other folders, under
# another umask, time zone and language, and compares what the two runs wrote
# byte for byte. The source tarball must hold exactly the files git tracks.
set -euo pipefail

source_dir=$1
scratch=$2

rm -rf "$scratch"
mkdir -p "$scratch/first-tmp" "$scratch/second-tmp-in-a-longer-folder"

cut_release() {
  local tmp=$1 umask_value=$2 zone=$3 language=$4 out=$5
  (umask "$umask_value" && cd "$source_dir" &&
    TMPDIR=$tmp TZ=$zone LANG=$language LC_ALL=$language scripts/release --uncommitted "$out") \
    >"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
}
# Both at once: each has steps on one core (packing, drawing, synthesising),
# which the other fills.
cut_release "$scratch/first-tmp" 0022 UTC C "$scratch/first" &
first_cut=$!
cut_release "$scratch/second-tmp-in-a-longer-folder" 0002 Asia/Tokyo C.UTF-8 "$scratch/second" &
second_cut=$!
cut_failed=0
wait "$first_cut" || cut_failed=1
wait "$second_cut" || cut_failed=1
[ "$cut_failed" -eq 0 ] || exit 1

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

first=$(cd "$scratch/first" && ls)
second=$(cd "$scratch/second" && ls)
[ "$first" = "$second" ] || fail "the two runs wrote different files: $first / $second"
for file in $first; do
  if ! cmp -s "$scratch/first/$file" "$scratch/second/$file"; then
    fail "$file differs between the two runs"
    # Which members differ, to start the search.
    if [[ $file == *.deb ]]; then
      for run in first second; do
        (cd "$scratch/$run" && ar tv "$file" && dpkg-deb --contents "$file") >"$scratch/$run-$file.list"
        mkdir -p "$scratch/$run-$file.root" && dpkg -x "$scratch/$run/$file" "$scratch/$run-$file.root"
      done
      diff "$scratch/first-$file.list" "$scratch/second-$file.list" >&2 || true
      diff -rq "$scratch/first-$file.root" "$scratch/second-$file.root" >&2 || true
    fi
  fi
done
(cd "$scratch/first" && sha256sum --check --quiet SHA256SUMS) || fail "SHA256SUMS does not match the files"

tarball=$(cd "$scratch/first" && ls zorvik-*.tar.xz)
if ! diff <(git -C "$source_dir" ls-files) \
  <(tar -tJf "$scratch/first/$tarball" | sed "s,^${tarball%.tar.xz}/,,") >"$scratch/tarball.diff"; then
  fail "the source tarball does not hold exactly the tracked files: $(cat "$scratch/tarball.diff")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "two runs wrote the same bytes: $(tr '\n' ' ' <"$scratch/first/SHA256SUMS")"
