#pragma once

// Starts the system-information program that the registry names, with no arguments and no
// shell, or tells the user it is unavailable. The program's path is a drive-letter path or an
// absolute host path.
void StartSysInfo();
