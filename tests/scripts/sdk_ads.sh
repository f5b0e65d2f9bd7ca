#!/usr/bin/env bash
# Plays an interstitial and a rewarded ad through the desktop SDK stand-in on the
# sdk-debug scene, then saves and shares a picture: the overlay covers the game, the ad
# messages arrive in order, the analytics calls are written and the files land.
set -euo pipefail
program="$1"
modules="${3:-ads}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ "$modules" = "no-ads" ]; then
  # Without the ad module the game asks for ads and gets none: nothing opens.
  printf 'frames 5\nexpect-log SdkDebug: no ad module in this build\ntap-object Canvas/Button Interstitial\nframes 5\nexpect-log SdkDebug: no interstitial ready\n' > "$work/none.txt"
  "$program" --headless --scene sdk-debug --data-dir "$work/data" --script "$work/none.txt"
  echo "sdk ads (no ad module): ok"
  exit 0
fi

cat > "$work/ads.txt" <<SCRIPT
frames 5
screenshot $work/before.png
tap-object Canvas/Button Init ads
wait 1
expect-log SdkDebug: onInitAdsSucceed
tap-object Canvas/Button Interstitial
frames 10
expect-log SdkDebug: onInterstitialOpen
screenshot $work/interstitial.png
wait 3
# the close button sits in the top-right corner once the countdown is over
tap 490 48
frames 5
expect-log SdkDebug: onInterstitialClose
tap-object Canvas/Button Rewarded
frames 10
expect-log SdkDebug: onRewardOpen
wait 3
tap 490 48
frames 5
expect-log SdkDebug: onRewardComplete
tap-object Canvas/Button Save to album
wait 0.5
expect-log SdkDebug: SDK answered: 0
tap-object Canvas/Button Share
wait 0.5
SCRIPT
"$program" --headless --scene sdk-debug --sdk ad_seconds=2 --data-dir "$work/data" --script "$work/ads.txt"

# The ad drew over the whole screen.
if cmp -s "$work/before.png" "$work/interstitial.png"; then
  echo "the interstitial overlay was not drawn"; exit 1
fi
ls "$work/data/Pictures/" | grep -q . || { echo "nothing saved to the pictures folder"; exit 1; }
ls "$work/data/Shared/" | grep -q . || { echo "nothing shared"; exit 1; }
grep -q '"method":"logAdjustEvent"' "$work/data/analytics.jsonl" || {
  echo "the ad shows were not reported"; cat "$work/data/analytics.jsonl"; exit 1; }

# Without a rewarded ad ready the panel says so and no overlay opens.
printf 'frames 5\ntap-object Canvas/Button Init ads\nwait 1\ntap-object Canvas/Button Rewarded\nframes 5\nexpect-log SdkDebug: no rewarded ad ready\n' > "$work/none.txt"
"$program" --headless --scene sdk-debug --sdk reward=none --data-dir "$work/data2" --script "$work/none.txt"
echo "sdk ads: ok"
