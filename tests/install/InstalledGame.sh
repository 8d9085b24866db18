#!/usr/bin/env bash
# Installs the built tree into a fresh prefix, checks what a desktop reads
# (entry, metainfo, icons, man page, licences) and plays Level01's best
# replay headless from the installed program with the source tree hidden.
# Usage: InstalledGame.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$(cd "$2" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/pranko-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

share=$prefix/share
[ -x "$prefix/bin/pranko" ] || fail "no bin/pranko"
[ -f "$share/pranko/content/BuildScenes.yaml" ] || fail "no content in share/pranko"
[ ! -e "$share/pranko/content/art" ] || fail "the art descriptions were installed"
[ -f "$share/pranko/generated/Textures/Menu/Logo.png" ] || fail "no generated art in share/pranko"
for size in 16 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/pranko.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done
desktop=$(ls "$share"/applications/*.desktop)
metainfo=$(ls "$share"/metainfo/*.metainfo.xml)
[ -f "$share/man/man6/pranko.6" ] || fail "no man page"
for f in LICENSE LICENSE-ART.md; do [ -f "$share/doc/pranko/$f" ] || fail "no $f"; done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$work/as.log" 2>&1 || { cat "$work/as.log"; fail "metainfo"; }
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop entry"
fi
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$share/man/man6/pranko.6" 2>&1 >/dev/null | grep . && fail "man page warnings"
fi

# The player's own folders: the run must leave them empty.
home=$work/home
mkdir -p "$home"
cp "$src/tests/replays/Level01/best.yaml" "$work/best.yaml"
run=("$prefix/bin/pranko" --headless --scene Level01 --seconds 69 --script "$work/best.yaml"
     --report "$work/report.json" --log-level debug)
env=(env -u XDG_DATA_DIRS HOME="$home" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state"
     XDG_CONFIG_HOME="$home/config")
# Sanitizer builds read suppression files from the source tree, which the
# run below hides: hand them copies.
for v in LSAN_OPTIONS TSAN_OPTIONS; do
  val=${!v:-}
  case "$val" in
    *"suppressions=$src/"*)
      supp=${val#*suppressions=}; supp=${supp%%:*}
      cp "$supp" "$work/$v.supp"
      export "$v=${val/"$supp"/"$work/$v.supp"}" ;;
  esac
done
# A mount namespace lays an empty folder over the source tree (and the build
# tree inside it); without one the log still has to name the installed data.
if unshare -m true 2>/dev/null; then
  "${env[@]}" unshare -m sh -c 'mount -t tmpfs none "$0" && [ -z "$(ls -A "$0")" ] && exec "$@"' \
    "$src" "${run[@]}" >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "the installed game did not run"; }
else
  echo "no mount namespace here: the source tree stays visible" >&2
  "${env[@]}" "${run[@]}" >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "the installed game did not run"; }
fi
grep -q "content from $share/pranko/content and $share/pranko/generated" "$work/run.log" ||
  { cat "$work/run.log"; fail "the installed game did not read its installed data"; }
grep -q '"result": *"won"' "$work/report.json" || { cat "$work/report.json"; fail "Level01 was not won"; }
grep -q '"rating": *100' "$work/report.json" || { cat "$work/report.json"; fail "Level01's rating is not 100"; }
[ -z "$(ls -A "$home")" ] || { find "$home"; fail "a headless run wrote into the player's folders"; }
