// The developer log: lines the game writes for whoever develops it. They carry no behaviour.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ninesquare {

class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    // Writes one line. With no sink installed the line goes to stderr when the environment
    // variable NINESQUARE_LOG is set, and is dropped otherwise.
    static void write(const std::string& line);

    // Installs a sink for every later line; an empty sink restores the default.
    static void setSink(Sink sink);
};

// Collects every line written while it lives (tests use it); restores the previous sink after.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& line) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace ninesquare
