/*
 * Points the stderr descriptor at a temporary file until text() or the destructor restores it, so
 * a test can read what was printed.
 */
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

// What the process writes to stderr while it lives: the toolkit prints its warnings there.
class StderrCapture {
public:
    StderrCapture() : file(std::tmpfile()), saved(dup(STDERR_FILENO))
    {
        // Text buffered earlier still goes to the old stderr, not into the capture.
        std::fflush(stderr);
        dup2(fileno(file), STDERR_FILENO);
    }
    ~StderrCapture()
    {
        restore();
        std::fclose(file);
    }
    std::string text()
    {
        restore();
        std::string printed;
        std::rewind(file);
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
            printed += static_cast<char>(c);
        return printed;
    }

private:
    void restore()
    {
        // A saved of -1 marks the restore as done, so the destructor does nothing here after
        // text().
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    std::FILE* file;
    int saved;
};
