#!/usr/bin/env bash
# Builds the two Debian packages with cpack under a umask that lets the group
# write, unpacks both into a scratch root and checks what a desktop would find
# there, which package holds what and with which modes, then has lintian look
# them over as Debian would.
set -euo pipefail

cpack_command=$1
cpack_config=$2
scratch=$3
version=$4
bin_dir=$5
media_root=$6
data_dir=$7
app_id=$8
generator=$9

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for tool in dpkg-deb dpkg-parsechangelog desktop-file-validate appstreamcli lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; run scripts/install-deps" >&2; exit 1; }
done

rm -rf "$scratch"
mkdir -p "$scratch"
(umask 0002 && "$cpack_command" --config "$cpack_config" -B "$scratch/out") >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }

deb="$scratch/out/zorvik_${version}_$(dpkg --print-architecture).deb"
data_deb="$scratch/out/zorvik-data_${version}_all.deb"
for package in "$deb" "$data_deb"; do
  [ -f "$package" ] || { fail "no package named $(basename "$package")"; ls "$scratch/out" >&2; exit 1; }
done
root="$scratch/root"
dpkg -x "$deb" "$root"
dpkg -x "$data_deb" "$root"

# The control fields: found libraries, the fonts the window asks for by name,
# and the media pack at the program's own version.
depends=$(dpkg-deb --field "$deb" Depends)
for package in "$deb" "$data_deb"; do
  [ "$(dpkg-deb --field "$package" Section)" = games ] || fail "$(basename "$package"): section is not games"
  [ -n "$(dpkg-deb --field "$package" Maintainer)" ] || fail "$(basename "$package"): no maintainer"
  grep -q '^Description: .\+' <<<"$(dpkg-deb --field "$package")" || fail "$(basename "$package"): no description"
done
[ "$(dpkg-deb --field "$data_deb" Architecture)" = all ] || fail "zorvik-data is not for every architecture"
[ -z "$(dpkg-deb --field "$data_deb" Depends)" ] || fail "zorvik-data depends on $(dpkg-deb --field "$data_deb" Depends)"
grep -Eq "(^|, )zorvik-data \(= $version\)(,|$)" <<<"$depends" || fail "Depends lacks zorvik-data (= $version): $depends"
for package in fonts-liberation2 fonts-dejavu-core qt6-translations-l10n libqt6widgets6 libqt6multimedia6 \
  libjpeg62-turbo; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# Whatever the umask of the build, everything is root's, folders are 0755 and
# files 0644, but for the program.
for package in "$deb" "$data_deb"; do
  while read -r mode owner path; do
    case "$owner $mode ${path#.}" in
      "0/0 drwxr-xr-x "* | "0/0 -rw-r--r-- "* | "0/0 -rwxr-xr-x $bin_dir/zorvik") ;;
      *) fail "$(basename "$package"): $mode $owner $path" ;;
    esac
  done < <(dpkg-deb --fsys-tarfile "$package" | tar -tv --numeric-owner | awk '{print $1, $2, $6}')
done

# Which package holds what: the program and what starts it in zorvik, the rest in zorvik-data.
holds() {
  local paths
  paths=$(dpkg-deb --contents "$1" | awk '{print $6}' | sed 's,^\.,,')
  grep -qx "$2" <<<"$paths"
}
for path in "$bin_dir/zorvik" "$(dirname "$bin_dir")/lib/games/zorvik/zorvik-sound.so" \
  "$data_dir/applications/$app_id.desktop" "$data_dir/man/man6/zorvik.6.gz"; do
  holds "$deb" "$path" || fail "zorvik does not hold $path"
done
for path in "$media_root/Bin/Image/0.jpg" "$data_dir/icons/hicolor/scalable/apps/$app_id.svg"; do
  holds "$data_deb" "$path" || fail "zorvik-data does not hold $path"
done

expect_file() {
  [ -f "$root$1" ] || fail "missing $1"
}

# The width and height of a PNG, read from its header.
png_size() {
  local bytes
  read -ra bytes <<<"$(od -An -tu1 -j16 -N8 "$1")"
  echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

# The whole package lies under /usr, the game in Debian's places for games.
top=$(cd "$root" && find . -mindepth 1 -maxdepth 1 -printf '%P ')
[ "$top" = "usr " ] || fail "the package installs outside /usr: $top"
[ -x "$root$bin_dir/zorvik" ] || fail "no executable $bin_dir/zorvik"
sound_module="$(dirname "$bin_dir")/lib/games/zorvik/zorvik-sound.so"
expect_file "$sound_module"

# The pack's files as the generator lists them, and nothing else.
mapfile -t media_files < <("$generator" --list)
[ "${#media_files[@]}" -gt 0 ] || fail "the generator lists no media files"
for file in "${media_files[@]}"; do expect_file "$media_root/$file"; done
shipped=$( (find "$root$media_root/Bin" -type f 2>/dev/null || true) | wc -l)
[ "$shipped" -eq "${#media_files[@]}" ] || fail "the media pack has $shipped files, not ${#media_files[@]}"

desktop_entry="$data_dir/applications/$app_id.desktop"
metainfo="$data_dir/metainfo/$app_id.metainfo.xml"
expect_file "$desktop_entry"
expect_file "$metainfo"
for side in 16 22 24 32 48 64 128 256; do
  icon="$data_dir/icons/hicolor/${side}x$side/apps/$app_id.png"
  expect_file "$icon"
  if [ -f "$root$icon" ]; then
    [ "$(png_size "$root$icon")" = "${side}x$side" ] || fail "$icon is $(png_size "$root$icon")"
  fi
done
expect_file "$data_dir/icons/hicolor/scalable/apps/$app_id.svg"
expect_file "$data_dir/man/man6/zorvik.6.gz"
expect_file "$data_dir/doc/zorvik-data/README.md.gz"
for package in zorvik zorvik-data; do
  expect_file "$data_dir/doc/$package/copyright"
  changelog="$data_dir/doc/$package/changelog.gz"
  expect_file "$changelog"
  if [ -f "$root$changelog" ]; then
    latest=$(zcat "$root$changelog" | dpkg-parsechangelog --file - --show-field Version)
    [ "$latest" = "$version" ] || fail "the changelog's latest entry is $latest, not $version"
  fi
done

# Hints (such as a game that is also educational sitting in two menus) are fine;
# errors and warnings are not.
if [ -f "$root$desktop_entry" ]; then
  report=$(desktop-file-validate "$root$desktop_entry" 2>&1 || true)
  grep -Eq ': (error|warning): ' <<<"$report" && fail "desktop-file-validate: $report"

  # A key of the entry's own group: each action's group has an Exec of its own.
  entry_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/ s/^$1=//p" "$root$desktop_entry"
  }
  [ "$(entry_value Exec)" = "$bin_dir/zorvik --language auto" ] ||
    fail "Exec is '$(entry_value Exec)', not $bin_dir/zorvik --language auto"
  [ "$(entry_value Path)" = "$media_root" ] || fail "Path is '$(entry_value Path)', not $media_root"
  [ -f "$root$(entry_value Path)/Bin/Image/0.jpg" ] || fail "Path does not lead to the media pack"
  [ "$(entry_value Icon)" = "$app_id" ] || fail "Icon is '$(entry_value Icon)'"
  [ "$(entry_value Categories)" = "Education;Game;KidsGame;" ] ||
    fail "Categories are '$(entry_value Categories)'"
fi

if [ -f "$root$metainfo" ]; then
  appstreamcli validate --no-net "$root$metainfo" >"$scratch/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$scratch/appstream.log")"
fi

# Debian's own judge: any error or warning fails.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" "$data_deb" >"$scratch/lintian.log" 2>&1; then
  fail "lintian: $(cat "$scratch/lintian.log")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb") and $(basename "$data_deb"): $(find "$root" -type f | wc -l) files, all in place"
