#pragma once
// The word splitter of point codes and vertex lists: words separated by
// blanks or commas, a word between double quotes may hold both, and commas
// beyond the first of a run mark empty words, as comma-separated fields do.
#include <cstdint>
#include <string>
#include <string_view>

#include "types/varray.h"

// words 0..count (element 0 empty, not a word). A text of blanks only gives
// count 0 and leaves words as they were.
void S_Palabras(std::string_view texto, std::int32_t& count, VArray<std::string>& words);
// The split itself: words 0..N; returns N.
std::int32_t S_Palabras0(std::string_view texto, VArray<std::string>& words);
