#pragma once

#include <optional>
#include <string>

#include "emucore/Event.hxx"

// The code whose enumerator is spelt so, such as "Stick0Fire".
std::optional<Event::Code> eventCodeNamed(const std::string& name);
