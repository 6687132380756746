#pragma once
// Text for the XML files the program writes.
#include <string>
#include <string_view>

namespace vlm {

// A text made fit for XML element text and attribute values: the five
// reserved characters as entities; control characters other than the tab,
// which XML 1.0 does not allow, are dropped.
std::string Escapa_XML(std::string_view s);

}  // namespace vlm
