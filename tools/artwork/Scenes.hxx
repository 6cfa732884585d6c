#pragma once

#include "tools/artwork/Canvas.hxx"

Canvas drawSplash();
Canvas drawMenuBackground();
// Text may stand anywhere on this one.
Canvas drawPlainBackground();
// Stands in for a save slot's thumbnail.
Canvas drawMissingThumbnail();
