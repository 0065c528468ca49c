#pragma once

// The values of the synchronisation options, as the settings file holds them.
enum ReplaceMode : int { AllFile = 0, ByDate = 1, ByManual = 2 };
enum SyncDirection : int { PcToUsb = 1, UsbToPc = 2, BothWays = 3 };
