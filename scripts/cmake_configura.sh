# Sourced by the scripts that configure a build: cmake_configura takes cmake's
# arguments. CMake learns the compiler's library folders by reading the link
# line the compiler prints, which names files in the temporary folder; a
# quote, a semicolon (a list separator to CMake) or another character its
# reading takes for a separator in that folder's name ends the reading early,
# no library folder is known, and GoogleTest and Qt are not found. The
# configure step always gets a temporary folder of its own, of a plain name;
# the build keeps the user's.
cmake_configura() {
  local t r=0
  t=$(TMPDIR=/tmp mktemp -d -t vlm-cmake.XXXXXX) || return
  TMPDIR="$t" cmake "$@" || r=$?
  rm -rf "$t"
  return "$r"
}
