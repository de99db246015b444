#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it as a packager and a
# user would: its name, fields and files, lintian, and the programs run from
# the unpacked tree.
#
#   check_debian_package.sh BUILD_DIR VERSION APP_ID
set -euo pipefail

build=$1
version=$2
id=$3

work=$(mktemp -d /tmp/quorvel-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$work/quorvel_${version}_amd64.deb
[[ -f $deb ]] || { ls "$work"; echo "FAIL: no $deb"; exit 1; }

# Control fields: the libraries found by dpkg-shlibdeps and the window's font.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depends_names=" $(sed -E 's/ \([^)]*\)//g; s/,//g' <<<"$depends") "
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
  [[ $depends_names == *" $package "* ]] || fail "Depends lacks $package"
done
[[ $(dpkg-deb -f "$deb" Package) == quorvel ]] || fail "Package is not quorvel"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "Version is not $version"

# Every file a desktop and man expect, and no other.
expected=(
  ./usr/bin/quorvel
  ./usr/bin/quorvel-calc
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  ./usr/share/man/man1/quorvel.1.gz
  ./usr/share/man/man1/quorvel-calc.1.gz
  ./usr/share/doc/quorvel/copyright
  ./usr/share/doc/quorvel/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
if ! diff -u "$work/expected" "$work/files"; then
  fail "the package's files differ from the list above"
fi

# lintian: no errors; its warnings are printed for the log.
if command -v lintian >/dev/null; then
  lintian_status=0
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
  grep -v 'running with root privileges' "$work/lintian.log" || true
  [[ $lintian_status -eq 0 ]] || fail "lintian errors"
fi

root=$work/root
dpkg -x "$deb" "$root"

# Each PNG is the size its folder names, and every desktop reference resolves.
for size in 16 24 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] || fail "$png is not ${size}x${size}"
done
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "desktop entry names another icon"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
fi
zcat "$root/usr/share/man/man1/quorvel.1.gz" | grep -q '^\.TH QUORVEL "1"' || fail "quorvel.1 has no title"

# The unpacked programs run.
calc_out=$("$root/usr/bin/quorvel-calc" 0.004 0.009 0.003 0.9 0.005 0.01 0.005 0.001 0.0001 \
  1.67E-8 0.6 0 1) || fail "quorvel-calc exit status"
[[ $calc_out == $'status: Готов ...\nN: 1910\nRdif: 382.7\nLdif: 0.05518\nEdif: 5.531' ]] ||
  fail "quorvel-calc printed: $calc_out"
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/quorvel" --version) == "quorvel $version" ]] ||
  fail "quorvel --version"

# The window starts offscreen and runs until it is stopped.
status=0
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/quorvel" \
  >"$work/quorvel.log" 2>&1 || status=$?
if [[ $status -ne 124 ]]; then
  cat "$work/quorvel.log"
  fail "quorvel ended with status $status instead of running until stopped"
fi

if [[ $failures -ne 0 ]]; then
  exit 1
fi
echo "package $deb checked"
