#pragma once
// The commands that open the survey and tool libraries' windows on the
// current drawing (field book, traverse, coordinate converters, text
// editor, shortcut list) and the configuration and quick-properties windows
// of the command tools, installed once by the composition root.
namespace vlm::topografia {

void Instala_Ordenes_Topografia();

}  // namespace vlm::topografia
