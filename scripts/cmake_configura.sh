# Sourced by the scripts that configure a build: cmake_configura takes cmake's
# arguments. CMake learns the compiler's library folders by reading the link
# line the compiler prints, which names files in the temporary folder; a
# quote in that folder's name ends the reading early, no library folder is
# known, and GoogleTest and Qt are not found. The configure step then gets a
# temporary folder of its own; the build keeps the user's.
cmake_configura() {
  case "${TMPDIR:-}" in
    *\'* | *\"*)
      local t r=0
      t=$(TMPDIR=/tmp mktemp -d -t vlm-cmake.XXXXXX)
      TMPDIR="$t" cmake "$@" || r=$?
      rm -rf "$t"
      return "$r"
      ;;
  esac
  cmake "$@"
}
