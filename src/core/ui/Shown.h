#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "ui/Node.h"

namespace crown::ui {

// What one place in the code last wrote into one label, and for which values: screens refresh
// their numbers each time they open, and formatting a number again costs far more than seeing it
// has not moved. It trusts a label only while it still shows that very text, so that whoever
// else writes the label, or new words (a decimal separator, "Buy"), make it format afresh.
// Not stored: rebuilt as the screens are seen.
class Shown {
public:
    // Sets `label` to format() unless it still shows what this gave it for the same values
    // (compared by their bits) and the same `words`, whatever else its text is made from.
    template <class Format>
    void Set(Label* label, double a, double b, std::string_view words, Format&& format) {
        if (label == nullptr) return;
        const std::uint64_t ka = bits(a), kb = bits(b);
        if (label == label_ && ka == a_ && kb == b_ && words == words_ && label->text() == text_)
            return;
        label->SetText(format());
        label_ = label;
        a_ = ka;
        b_ = kb;
        if (words != words_) words_.assign(words);
        text_.assign(label->text());
    }
    template <class Format>
    void Set(Label* label, double a, Format&& format) {
        Set(label, a, 0.0, {}, std::forward<Format>(format));
    }

private:
    static std::uint64_t bits(double v) {
        std::uint64_t k = 0;
        std::memcpy(&k, &v, sizeof k);
        return k;
    }
    const Label* label_ = nullptr;
    std::uint64_t a_ = 0, b_ = 0;
    std::string words_, text_;
};

}  // namespace crown::ui
