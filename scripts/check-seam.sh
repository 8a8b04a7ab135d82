#!/usr/bin/env bash
# Fails when a platform file includes a game header: the seam runs one way.
set -u
dir=${1:-src/platform}
hits=$(grep -rnE '#include +"(core|shooter|bonuses|scoring|progress|localization|presentation|ui|services|tools|app)/' "$dir" || true)
if [ -n "$hits" ]; then
  echo "platform code includes game headers:"; echo "$hits"; exit 1
fi
echo "seam ok"
