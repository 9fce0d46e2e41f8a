#pragma once
// The one sink for diagnostic lines. Core code writes through a Log it was handed, never to
// standard output itself; the application passes one Log to every store, tests capture it.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class Log {
public:
    virtual ~Log() = default;
    // One line, without its line break; callable from any thread.
    virtual void write(std::string_view line) = 0;
};

// Standard output, one whole line at a time.
class StandardOutputLog final : public Log {
public:
    void write(std::string_view line) override;

private:
    std::mutex mutex_;
};

// The sink of code that was not handed a log of its own.
Log& standardOutputLog();

// Keeps every line, for tests.
class CapturedLog final : public Log {
public:
    void write(std::string_view line) override;
    std::vector<std::string> lines() const;
    // True when some line contains `text`.
    bool contains(std::string_view text) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace orv
