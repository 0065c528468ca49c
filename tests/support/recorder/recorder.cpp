// A program that only tells how it was started: into $RECORDER_DIR/<pid>.run it writes one
// "arg=" line per argument (the program's own name first) and one "fd=" line per open
// descriptor, then ends.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* folder = std::getenv("RECORDER_DIR");
    if (!folder) {
        return 2;
    }
    std::string text;
    for (int i = 0; i < argc; ++i) {
        text += std::string("arg=") + argv[i] + "\n";
    }
    if (DIR* fds = opendir("/proc/self/fd")) {
        const int own = dirfd(fds);
        while (const dirent* entry = readdir(fds)) {
            if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != own) {
                text += std::string("fd=") + entry->d_name + "\n";
            }
        }
        closedir(fds);
    }
    const std::string base = std::string(folder) + "/" + std::to_string(getpid());
    FILE* out = std::fopen((base + ".tmp").c_str(), "w");
    if (!out) {
        return 3;
    }
    std::fputs(text.c_str(), out);
    std::fclose(out);
    // Renamed whole, so a reader never sees half a run.
    return std::rename((base + ".tmp").c_str(), (base + ".run").c_str()) == 0 ? 0 : 4;
}
