#pragma once

#include <QString>

// Starts one command line: split as the system splits it, the program found by its drive-letter
// or host path or on PATH, and started with no shell between. A failure is ignored.
void StartProgram(const QString& commandLine);
