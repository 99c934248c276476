#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// The process's umask for the life of the scope: files and folders made
// under it get what the code asks for, less what the mask takes away.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : previous_(::umask(mask)) {}
    ~UmaskScope() { ::umask(previous_); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t previous_;
};
