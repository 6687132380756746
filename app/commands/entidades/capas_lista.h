#pragma once
// The rename that the layer list's context menu runs on the layer of its
// selected row (the menu itself belongs to the list widget).
#include <cstdint>

// Asks the new name with the old one as preset; an empty answer keeps it.
// The name is taken as typed: the layer editor and the sort validate names.
void Capa_Renombra(std::int32_t& n);
