#pragma once

class FormatOffer;

// Fills Drives with the drives C: to Z: of the machine, runs the device search and sets
// DeviceDrive to the marked drive with the highest letter, or "Not Found".
void FindAllLogicalDisk(FormatOffer& formatDisk);
