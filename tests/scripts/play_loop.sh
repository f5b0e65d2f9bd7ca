#!/usr/bin/env bash
# The whole loop of play through the real program, headless: launch onto the menu (the
# main scene directly, past the start-up), open the first catalogue picture, fill a piece,
# finish, save the picture to the album, and find the record in My works; a second launch
# finds it again.
set -euo pipefail
program="$1"
modules="${3:-ads}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/loop.txt" <<SCRIPT
frames 240
dump-state $work/menu.json
tap 137 365
wait 2
dump-state $work/open.json
tap 58 820
frames 5
tap 270 300
frames 5
tap 445 40
wait 2
screenshot $work/finished.png
tap-object EndAndCountineCanvas/Buttons/SaveButton
wait 3
dump-state $work/finished.json
SCRIPT
"$program" --headless --scene MainScene --data-dir "$work/data" --script "$work/loop.txt"

python3 - "$work" "$modules" <<'PY'
import json, os, sys
work, modules = sys.argv[1], sys.argv[2]
menu = json.load(open(f"{work}/menu.json"))["menu"]
assert menu["screen"] == "menu" and menu["page"] == "home", menu
assert len(menu["catalogue"]) >= 8, "the catalogue shows its pictures"
assert menu["myWorks"] == [] and menu["emptyGallery"], "a new player has no works"
opened = json.load(open(f"{work}/open.json"))
assert opened["playing"], "the first cell opens its picture"
record = opened["levelName"]
assert record.split("-")[0] in [e["template"] for e in menu["catalogue"]], record
finished = json.load(open(f"{work}/finished.json"))
assert record in finished["menu"]["myWorks"], "the finished picture is in My works"
if modules == "ads":
    pictures = os.listdir(f"{work}/data/Pictures")
    assert pictures, "the saved picture is in the album"
print("record", record)
PY

# A second launch lists the record in My works.
printf 'frames 240\ndump-state %s/again.json\n' "$work" > "$work/again.txt"
"$program" --headless --scene MainScene --data-dir "$work/data" --script "$work/again.txt"
python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
first = json.load(open(f"{work}/finished.json"))["menu"]["myWorks"]
again = json.load(open(f"{work}/again.json"))["menu"]["myWorks"]
assert again == first and again, (first, again)
PY
echo "play loop: ok"
