/*
 * Serialises diagnostic lines from many threads, with one mutex per sink held for the whole of
 * each write or read.
 */
#include "core/util/Log.h"

#include <iostream>

namespace orv {

void StandardOutputLog::write(std::string_view line) {
    std::lock_guard lock(mutex_);
    // The flush happens under the lock, so each line is out before another thread's begins.
    std::cout << line << std::endl;
}

Log& standardOutputLog() {
    static StandardOutputLog log;
    return log;
}

void CapturedLog::write(std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
}

std::vector<std::string> CapturedLog::lines() const {
    std::lock_guard lock(mutex_);
    // The copy is made before the lock is released.
    return lines_;
}

bool CapturedLog::contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

}  // namespace orv
