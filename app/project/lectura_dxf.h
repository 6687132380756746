#pragma once
#include <string>
// Reading a DXF file into the project: the file asked for, read by the DXF
// import library with the layers the user picks, and its plan drawing and
// block drawings appended to the store, the first one current and in view.
// A file that cannot be read adds nothing.
void Lee_DXF();

// The open dialog of the DXF import: it starts in the folder of the last
// DXF read, offers `nombre`, and returns in it the path chosen ("" when
// cancelled); the folder chosen is remembered.
void DXF_lee(std::string& nombre);
