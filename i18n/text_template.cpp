// Filling the named placeholders of a catalogue template.
#include "i18n/text_template.h"

namespace ninesquare {

// Copies text into a new string in one pass from left to right. An inserted value is not scanned
// again, so braces inside it come out as plain text.
std::string fillTemplate(std::string_view text, const TemplateValues& values) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view name = text.substr(i + 1, close - i - 1);
                bool found = false;
                // If a name is listed twice, the first entry wins.
                for (const auto& [key, value] : values)
                    if (key == name) {
                        out += value;
                        found = true;
                        break;
                    }
                if (found) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // In "{{digit}" the first brace yields the unknown name "{digit", so just that brace is
        // copied and the search restarts at the second, which does match.
        out += text[i++];
    }
    return out;
}

}  // namespace ninesquare
