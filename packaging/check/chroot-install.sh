#!/usr/bin/env bash
# The Debian packages on a clean Debian 12, as a player's machine gets them:
# a fresh debootstrap chroot (bookworm, its default package set), the two
# packages installed with apt (which brings their dependencies), the game
# started by a player of its own (under Xvfb and on SDL's dummy drivers), then
# both packages purged: nothing of theirs may be left.
# With --play it then checks ./scripts/play.sh on another fresh chroot: the
# packages it installs (counted) and that it builds and starts the game; with
# --test, ./scripts/test.sh alone on a third (the whole suite: long).
# Run as root (debootstrap, chroot); mounts live in a private mount namespace
# and go with the script. The first run keeps a pristine chroot in
# build-chroot/base for the next ones.
#   packaging/check/chroot-install.sh [--play] [--test] [DEB_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
PLAY=0 TEST=0 ARGS=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    --play) PLAY=1 ;;
    --test) TEST=1 ;;
    *) break ;;
  esac
  shift
done
DEBS=$(realpath "${1:-build-deb}")
[ "$(id -u)" = 0 ] || { echo "chroot-install: run as root" >&2; exit 2; }
if [ -z "${DOME_CHROOT_NS:-}" ]; then
  DOME_CHROOT_NS=1 exec unshare --mount --propagation private "$0" "${ARGS[@]}"
fi
ls "$DEBS"/dome-escape_*.deb "$DEBS"/dome-escape-data_*_all.deb >/dev/null

BASE=build-chroot/base
if [ ! -x "$BASE/usr/bin/apt-get" ]; then
  rm -rf "$BASE"
  debootstrap bookworm "$BASE" http://deb.debian.org/debian
fi

# A fresh copy of the pristine chroot, with /proc, /dev and /sys.
fresh() {
  local dir=build-chroot/$1
  rm -rf "$dir"
  cp -a "$BASE" "$dir"
  mount -t proc proc "$dir/proc"
  mount --rbind /dev "$dir/dev"
  mount -t sysfs sys "$dir/sys"
  cp /etc/resolv.conf "$dir/etc/resolv.conf"
  echo "$dir"
}
in_root() { chroot "$1" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive bash -euo pipefail -c "$2"; }
# The installed packages, one "name size-in-KiB" a line.
installed() { in_root "$1" "dpkg-query -W -f='\${Status} \${Package} \${Installed-Size}\n' | awk '/install ok installed/ {print \$4, \$5}' | sort"; }
# How many packages, and how many MiB, are in the second list and not the first.
added() { comm -13 <(cut -d' ' -f1 <<<"$1") <(cut -d' ' -f1 <<<"$2") >"$WORK_LIST"
  awk 'NR==FNR {want[$1]; next} $1 in want {n++; kib += $2} END {printf "%d packages, %.0f MiB", n, kib / 1024}' \
    "$WORK_LIST" <(echo "$2"); }
WORK_LIST=$(mktemp)

echo "== the packages in a clean Debian 12 chroot"
R=$(fresh packages)
cp "$DEBS"/dome-escape_*.deb "$DEBS"/dome-escape-data_*_all.deb "$R/tmp/"
in_root "$R" "apt-get update -qq"
before=$(installed "$R")
in_root "$R" "apt-get install -y -q /tmp/dome-escape*.deb 2>&1 | grep -E '^(Need to get|After this|Setting up dome)' || true"
echo "installed: $(added "$before" "$(installed "$R")") (the game's two and their dependencies, with recommends)"
in_root "$R" "dpkg -L dome-escape dome-escape-data | sort > /tmp/owned.txt; wc -l < /tmp/owned.txt" | sed 's/^/paths owned: /'
in_root "$R" "ls -l /usr/games/dome-escape; dpkg -s dome-escape | grep -E '^(Version|Depends|Section)'"
in_root "$R" "useradd -m player"
in_root "$R" "apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null"
echo "-- started by the player: --version, then the window on Xvfb, then on SDL's dummy drivers"
in_root "$R" "su player -c 'dome-escape --version'"
in_root "$R" "su player -c 'cd; SDL_AUDIODRIVER=dummy xvfb-run -a dome-escape --exit-after-frames 30; echo \"window on Xvfb: exit \$?\"'"
in_root "$R" "su player -c 'cd; SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy dome-escape --exit-after-frames 30; echo \"window on the dummy driver: exit \$?\"'"
in_root "$R" "su player -c 'ls ~/.local/share/DomeEscape/dome-escape/ ~/.config/dome-escape/'"
in_root "$R" "printf 'tap 360 510\nwait 4.5\ndump\n' | su player -c 'dome-escape --headless -' | head -3"
echo "-- removed"
in_root "$R" "apt-get purge -y -q dome-escape dome-escape-data 2>&1 | grep -E '^(Removing|Purging)' || true"
in_root "$R" "left=0; while read -r p; do [ -f \"\$p\" ] || [ -L \"\$p\" ] && { echo \"left behind: \$p\"; left=1; }; done < /tmp/owned.txt
  for d in /usr/share/dome-escape /usr/lib/x86_64-linux-gnu/dome-escape /usr/share/doc/dome-escape /usr/share/doc/dome-escape-data; do
    [ -e \"\$d\" ] && { echo \"left behind: \$d\"; left=1; }; done
  dpkg -l 'dome-escape*' 2>/dev/null | grep -E '^(ii|rc)' && left=1
  [ \$left = 0 ] && echo 'nothing of the packages is left'; exit \$left"

# A fresh chroot with a copy of the source tree (the files git knows of).
with_source() {
  local dir
  dir=$(fresh "$1")
  mkdir -p "$dir/root/dome-escape"
  git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
    [ -e "$f" ] && cp --parents -P -t "$dir/root/dome-escape" "$f"
  done
  # Like a fresh machine: the package lists first, then nothing but the script.
  in_root "$dir" "apt-get update -qq" >&2
  echo "$dir"
}

if [ $PLAY = 1 ]; then
  echo "== ./scripts/play.sh alone on a clean Debian 12 chroot"
  P=$(with_source play)
  before=$(installed "$P")
  in_root "$P" "cd /root/dome-escape && JOBS=${JOBS:-4} SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ./scripts/play.sh --exit-after-frames 30 > /tmp/play.log 2>&1 && code=0 || code=\$?; echo \"play.sh: exit \$code\"; tail -3 /tmp/play.log"
  echo "./scripts/play.sh installed: $(added "$before" "$(installed "$P")")"
fi
if [ $TEST = 1 ]; then
  echo "== ./scripts/test.sh alone on a clean Debian 12 chroot"
  T=$(with_source test)
  before=$(installed "$T")
  in_root "$T" "cd /root/dome-escape && JOBS=${JOBS:-4} ./scripts/test.sh > /tmp/test.log 2>&1 && code=0 || code=\$?; echo \"test.sh: exit \$code\";
    grep -E 'tests passed|tests failed|^# (pass|fail)' /tmp/test.log || tail -20 /tmp/test.log"
  echo "./scripts/test.sh installed: $(added "$before" "$(installed "$T")")"
fi
echo "chroot-install: done"
