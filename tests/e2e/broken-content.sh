#!/usr/bin/env bash
# A broken content file stops the requested level with one line on stderr that names the file
# (relative to the assets folder) and the field, exit code 2, nothing on stdout and no picture;
# pipes and devices in place of content files do not hang the run. Each case breaks one file of
# a fresh copy of the assets and runs the game headless and as a screenshot.
#   broken-content.sh QUORB ASSETS
set -u
quorb=$1 assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME EXPECTED-LINE SETUP-COMMANDS… (run in the copy of the assets; EXPECTED is a grep -x pattern)
check() {
  local name=$1 expected=$2 setup=$3
  rm -rf "$work/assets" "$work/data" "$work/shot.png"
  cp -r "$assets" "$work/assets"
  (cd "$work/assets" && eval "$setup")
  for mode in headless screenshot; do
    local args=(--headless --frames 30)
    [ $mode = screenshot ] && args=(--screenshot "$work/shot.png" --frames 5)
    # Under LeakSanitizer a screenshot run reports the GL driver's own allocations, made in a
    # library that is unloaded before the report and so cannot be named in a suppression.
    local sanitizer="${ASAN_OPTIONS:-}"
    [ $mode = screenshot ] && sanitizer="${sanitizer:+$sanitizer:}detect_leaks=0"
    ASAN_OPTIONS="$sanitizer" timeout 60 "$quorb" "${args[@]}" --mode NewOrder --level 1 --seed 1 --data-dir "$work/data" \
      --assets "$work/assets" > "$work/out" 2> "$work/err"
    local code=$?
    local problem=""
    [ $code -eq 124 ] && problem="it hung"
    [ -z "$problem" ] && [ $code -ne 2 ] && problem="exit $code, not 2"
    [ -z "$problem" ] && [ -s "$work/out" ] && problem="it printed to stdout: $(head -c 200 "$work/out")"
    [ -z "$problem" ] && [ "$(wc -l < "$work/err")" -ne 1 ] && problem="stderr has $(wc -l < "$work/err") lines"
    [ -z "$problem" ] && ! grep -qx -- "$expected" "$work/err" && problem="stderr says: $(cat "$work/err")"
    [ -z "$problem" ] && [ -e "$work/shot.png" ] && problem="a picture was written"
    if [ -n "$problem" ]; then
      echo "FAIL $name ($mode): $problem"
      failures=$((failures + 1))
    else
      echo "ok   $name ($mode)"
    fi
  done
}

check "a level that does not exist" \
  "quorb: levels/NewOrder/1.json: there is no level 1 of NewOrder" \
  'rm levels/NewOrder/1.json'
check "a ball count a signed sum overflows" \
  "quorb: levels/NewOrder/1.json: field 'ballCount': 2147483647 is outside 1…1000" \
  'sed -i "s/\"ballCount\": *[0-9]*/\"ballCount\": 2147483647/" levels/NewOrder/1.json'
check "a template outside its folder" \
  "quorb: levels/NewOrder/1.json: field 'levelTemplate': '../levels/NewOrder/2' is not a plain name .*" \
  'sed -i "s|\"levelTemplate\": *\"[^\"]*\"|\"levelTemplate\": \"../levels/NewOrder/2\"|" levels/NewOrder/1.json'
check "a track point too large for a float" \
  "quorb: level_templates/neworder_01_serpentine.json: field 'tracks\[0\].points\[0\]': coordinate 1e+39 is outside -1000…1000" \
  'python3 -c "
import json; p=\"level_templates/neworder_01_serpentine.json\"; t=json.load(open(p)); t[\"tracks\"][0][\"points\"][0][0]=1e39; json.dump(t,open(p,\"w\"))"'
check "a ball table without rows" \
  "quorb: tables/ball_components.json: field 'ballColoredComponents': has 0 entries, needs at least 1" \
  'echo "{\"ballColoredComponents\": []}" > tables/ball_components.json'
check "a ball table short of a colour" \
  "quorb: tables/ball_components.json: field 'ballColoredComponents': no Common row with a ballVisualTemplate for Magenta, which levels/NewOrder/1.json may draw: its balls would have no colour" \
  'python3 -c "
import json; p=\"tables/ball_components.json\"; t=json.load(open(p)); t[\"ballColoredComponents\"]=[r for r in t[\"ballColoredComponents\"] if r.get(\"ballColor\")!=\"Magenta\"]; json.dump(t,open(p,\"w\"))"'
check "pool settings with a count beyond 32 bits" \
  "quorb: tables/pool_settings.json: field 'Entries\[0\].Count': 4294967296 is outside 0…1000" \
  'echo "{\"Entries\": [{\"Template\": \"Ball\", \"Count\": 4294967296}]}" > tables/pool_settings.json'
check "a named pipe in place of the level" \
  "quorb: levels/NewOrder/1.json: cannot be read: not a regular file (a folder, pipe or device)" \
  'rm levels/NewOrder/1.json && mkfifo levels/NewOrder/1.json'
check "a link to an endless device in place of the template" \
  "quorb: level_templates/neworder_01_serpentine.json: cannot be read: not a regular file (a folder, pipe or device)" \
  'rm level_templates/neworder_01_serpentine.json && ln -s /dev/zero level_templates/neworder_01_serpentine.json'
check "a template that is not JSON" \
  "quorb: level_templates/neworder_01_serpentine.json: not valid JSON: line 1, column 2: .*" \
  'echo "{,}" > level_templates/neworder_01_serpentine.json'

[ $failures -eq 0 ] || { echo "$failures failures"; exit 1; }
