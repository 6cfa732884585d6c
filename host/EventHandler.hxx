#pragma once

#include <memory>

#include "emucore/Event.hxx"
#include "emucore/OSystem.hxx"

// The host's input hub, as far as the Console uses it: the owner of the Event table.
class EventHandler : private NonCopyable
{
public:
  explicit EventHandler(OSystem* host) { host->myEvents = this; }
  virtual ~EventHandler() = default;

  const std::unique_ptr<Event> myEventTable = std::make_unique<Event>(nullptr);
};
