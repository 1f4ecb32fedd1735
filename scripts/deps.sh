# Installs, from Debian's packages, whatever Zarquel needs to build, test and run.
# Sourced by run.sh and test.sh. Quiet and quick when everything is already there.

ZARQUEL_PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6svg6 qt6-svg-dev qt6-l10n-tools
  qt6-translations-l10n
  libqt6sql6-sqlite
  libfluidsynth-dev timgm6mb-soundfont libpulse-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  appstream groff-base clang-format
  fonts-liberation fonts-dejavu-core
)

zarquel_install_deps() {
  local missing=()
  local pkg
  for pkg in "${ZARQUEL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Faltam pacotes (${missing[*]}) e não há sudo: instale-os como root." >&2
      return 1
    fi
  fi
  echo "Instalando: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Parallel jobs for builds and tests.
zarquel_jobs() { nproc 2>/dev/null || echo 2; }
