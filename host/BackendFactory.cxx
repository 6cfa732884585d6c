/*
 * Creates the SDL sound and the software frame buffer, which the caller then owns. The host needs
 * its settings first, because the choice of video is stored there.
 */
#include "host/BackendFactory.hxx"

#include "common/SoundSDL.hxx"
#include "emucore/OSystem.hxx"
#include "emucore/Settings.hxx"
#include "host/FrameBufferSoft.hxx"

std::unique_ptr<Sound> BackendFactory::newAudioOutput(OSystem* host)
{
  return std::make_unique<SoundSDL>(host);
}

std::unique_ptr<FrameBuffer> BackendFactory::newVideoOutput(OSystem* host)
{
  auto output = std::make_unique<FrameBufferSoft>(host);
  host->myConfig->storeString("video", "soft");
  return output;
}
