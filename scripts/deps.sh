#!/usr/bin/env bash
# Installs the Debian packages the client needs to build, run and test.
# Only what is missing is installed; a machine that has everything is left alone.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git lld clang-format
  qt6-base-dev qt6-base-dev-tools libqt6sql6-psql libqt6sql6-odbc qt6-multimedia-dev qt6-translations-l10n
  qt6-webengine-dev
  unixodbc unixodbc-dev tdsodbc odbc-postgresql
  postgresql postgresql-client libpq-dev
  libxlsxwriter-dev libfreexl-dev libminizip-dev zlib1g-dev libssl-dev
  xvfb xauth fonts-nanum
  python3 python3-openpyxl python3-xlwt poppler-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
