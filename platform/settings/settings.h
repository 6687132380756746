#pragma once
// Per-user settings store: texts by application, section and key, as the
// system kept them in the registry. Sections and keys are free texts (blanks,
// accents, "/" and "\" are part of the name) and compare without regard to
// case; values are texts kept exactly as given.
//
// Each application has one INI file, <config>/Velmora/<app>.ini, where
// <config> is $XDG_CONFIG_HOME (default ~/.config). The variable is read on
// every call, so a process (or a test) that points it elsewhere gets that
// store. Every write is in the file before the call returns, for another
// process to read, and changes only the lines of the key written (or adds
// one, a new section at the end): comments, blank and key-less lines, and
// the other sections of a hand-edited file stay byte for byte.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlm::platform {

// The stored text, or nothing when the section or key does not exist.
std::optional<std::string> settings_get(std::string_view app, std::string_view section,
                                        std::string_view key);

// Writes (creates or replaces) one value. An existing key keeps the spelling
// it was first written with. Throws std::invalid_argument for an empty
// section or key and std::runtime_error when the file cannot be written.
void settings_save(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view value);

// Writes several values of one section and the file once: a window that
// keeps tens of keys would otherwise rewrite the whole file for each. Throws
// as settings_save, before writing anything when a key is empty.
void settings_save_all(std::string_view app, std::string_view section,
                       const std::vector<std::pair<std::string, std::string>>& valores);

// Removes one key; removing what does not exist does nothing. Throws
// std::runtime_error when the file cannot be written.
void settings_delete_key(std::string_view app, std::string_view section, std::string_view key);

// Removes a section with all its keys; as above.
void settings_delete_section(std::string_view app, std::string_view section);

// Every key of a section with its value, in the store's order (empty when the
// section does not exist). A hand-edited line with no key ("=5") is none:
// it is not listed, and it stays in the file through every write.
std::vector<std::pair<std::string, std::string>> settings_all(std::string_view app,
                                                              std::string_view section);

// Names of every section of an application (a hand-edited "[]" is none).
std::vector<std::string> settings_sections(std::string_view app);

// Every application with a settings file of its own in the user's
// settings folder: the program and each of its libraries' windows (the
// grid formats keep theirs as "<window>:<format>").
std::vector<std::string> settings_apps();

// What a call did with one key: read it (found or missing, the caller then
// taking its default), or wrote or removed it.
enum class SettingUse { found, missing, written, removed };

// Is told of every key read, written or removed through the calls above
// (after the call, outside the store's lock), so that a census can list the
// keys a program reads with no window that writes them. An empty function
// stops it. One observer for the process.
using SettingsObserver =
    std::function<void(std::string_view app, std::string_view section, std::string_view key, SettingUse use)>;
void settings_observe(SettingsObserver observer);

// The file that holds an application's settings now (it may not exist yet).
std::filesystem::path settings_file(std::string_view app);

}  // namespace vlm::platform
