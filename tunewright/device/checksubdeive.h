#pragma once

class FormatOffer;

// The device search by the Windows family and version: marks the player's drive in Drives.
void CheckSubDeive(FormatOffer& formatDisk);
