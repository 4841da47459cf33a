#!/usr/bin/env bash
# The installed game as a child starts it from the menu: both packages are
# unpacked into a scratch root, the program from the menu entry's Exec starts in
# the entry's Path on the display xvfb-run gives, shows its window, uncovers a
# picture of the media pack when its cells are clicked, and closes the way the
# window's close button closes it.
set -euo pipefail

packages_dir=$1
scratch=$2
close_window=$3
app_id=$4
version=$5

rm -rf "$scratch"
root=$scratch/root
# Whatever the game writes for a player stays in the scratch folder.
export XDG_DATA_HOME="$scratch/data"
mkdir -p "$root"
for package in "$packages_dir"/zorvik*.deb; do dpkg -x "$package" "$root"; done

# The first Exec and Path of the entry itself, not of its actions.
entry_value() {
  awk -F= -v key="$1" '/^\[/ { group = $0 } group == "[Desktop Entry]" && $1 == key { print substr($0, length(key) + 2); exit }' \
    "$root/usr/share/applications/$app_id.desktop"
}
program=$root$(entry_value Exec | cut -d' ' -f1)
folder=$root$(entry_value Path)
[ -x "$program" ] || { echo "FAIL: the menu entry's Exec is not the installed program" >&2; exit 1; }

# Once the program answers --version (it prints and exits, no display needed),
# the installed one must name this release; until then it ignores --help and
# opens its window, which the time limit ends.
if help=$(cd "$folder" && QT_QPA_PLATFORM=offscreen timeout 5 "$program" --help 2>/dev/null) &&
  grep -q -- --version <<<"$help"; then
  reported=$(env -u DISPLAY "$program" --version)
  grep -qF "$version" <<<"$reported" || { echo "FAIL: --version says '$reported', not $version" >&2; exit 1; }
  echo "--version: $reported"
fi

cd "$folder"
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Zorvik 2\.0$' | head -n 1) ||
  { echo "FAIL: the game's window did not appear" >&2; exit 1; }
echo "window $window: $(xdotool getwindowname "$window")"

# The nine inner cells, each at its centre; the first question's answer is
# among them, so clicking each once uncovers at least one piece of the picture.
# Only a cell answered wrong blinks, and each cell is clicked once, so the
# clicks need not wait for the blinks.
cells=()
for y in 173 246 319; do
  for x in 116 189 262; do cells+=("$x $y"); done
done
crop_of_cell() { # screenshot, cell
  local x y
  read -r x y <<<"$2"
  convert "$1" -crop "60x60+$((x - 30))+$((y - 30))" +repage "$scratch/cell-$(basename "$1")"
  echo "$scratch/cell-$(basename "$1")"
}
# The pixels of a cell that changed, leaving out its number and its rim: a
# wrong answer's cell comes back with its number in another shade and the
# pointer's glow on its rim, but a right one's shows the picture in its place,
# and a pale part of a picture is close to a cell's own white face.
changed_inside() { # cell before, cell after
  convert "$1" -colorspace gray -threshold 50% -negate -morphology Dilate Disk:2 -negate \
    "$scratch/number-mask.png"
  convert "$1" "$2" -compose difference -composite -colorspace gray \
    "$scratch/number-mask.png" -compose multiply -composite -shave 5x5 -threshold 3% \
    -format '%[fx:round(mean*w*h)]' info:
}
import -window "$window" "$scratch/before.png"
for cell in "${cells[@]}"; do
  read -r x y <<<"$cell"
  xdotool mousemove --window "$window" "$x" "$y" click 1
done
# On a busy machine the clicks and the blinks run late: the cells are read once
# the window has stood still for a moment.
settled_screenshot() {
  import -window "$window" "$scratch/after.png"
  for _ in $(seq 60); do
    sleep 0.6
    import -window "$window" "$scratch/again.png"
    [ "$(compare -metric AE "$scratch/after.png" "$scratch/again.png" null: 2>&1 || true)" = 0 ] && return 0
    mv "$scratch/again.png" "$scratch/after.png"
  done
  return 1
}
count_uncovered() {
  local cell changed
  uncovered=0
  changes=()
  for cell in "${cells[@]}"; do
    changed=$(changed_inside "$(crop_of_cell "$scratch/before.png" "$cell")" \
      "$(crop_of_cell "$scratch/after.png" "$cell")")
    changes+=("$changed")
    if [ "$changed" -ge 600 ]; then uncovered=$((uncovered + 1)); fi
  done
}
for _ in $(seq 5); do
  settled_screenshot || { echo "FAIL: the window never stood still" >&2; exit 1; }
  count_uncovered
  [ "$uncovered" -gt 0 ] && break
done
echo "pixels changed inside each inner cell (of 2500): ${changes[*]}"
[ "$uncovered" -gt 0 ] || { echo "FAIL: no piece of a picture was uncovered" >&2; exit 1; }

"$close_window" "$window"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the game did not close when its window was asked to" >&2
  exit 1
fi
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the game ended with status $status" >&2; exit 1; }
echo "the installed game showed $uncovered piece(s) of a picture and closed"
