#pragma once

class OSystem;

// The application object, for as long as emulator_main() runs.
extern OSystem* activeHost;
