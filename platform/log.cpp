// The developer log and its test capture.
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ninesquare {
namespace {

// Sends each log line to one process-wide sink or, without one, optionally to stderr; a capture
// swaps itself in and later puts the former sink back.
Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

void Log::write(const std::string& line) {
    if (auto& sink = currentSink()) {
        sink(line);
        return;
    }
    // Read once, at the first line written without a sink.
    static const bool toStderr = std::getenv("NINESQUARE_LOG") != nullptr;
    if (toStderr) std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::setSink(Sink sink) { currentSink() = std::move(sink); }

LogCapture::LogCapture() : previous_(currentSink()) {
    Log::setSink([this](const std::string& line) { lines_.push_back(line); });
}

// Nested captures must end in reverse order, or a stale sink returns.
LogCapture::~LogCapture() { Log::setSink(std::move(previous_)); }

bool LogCapture::contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace ninesquare
