#pragma once

#include <memory>

class FrameBuffer;
class OSystem;
class Sound;

// Chooses the concrete outputs of the application object.
namespace BackendFactory {

std::unique_ptr<Sound> newAudioOutput(OSystem* host);
std::unique_ptr<FrameBuffer> newVideoOutput(OSystem* host);

} // namespace BackendFactory
