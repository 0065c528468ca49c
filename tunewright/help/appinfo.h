#pragma once

#include <QString>

// The program's title and version numbers, as the project names them to the build.
namespace App {

QString Title();
int Major();
int Minor();
int Revision();

}  // namespace App
