#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace platform::text {

// Which characters a user may type into a field. The pattern lists
// characters and ranges ("0-9", "a-zA-Z"); "^" excludes what follows it, up to
// the next "^"; a backslash takes "-", "^" or "\" literally. A pattern that
// begins with "^" allows everything not excluded; no pattern allows all; an
// empty pattern allows nothing.
class CharacterFilter {
public:
    CharacterFilter() = default;
    explicit CharacterFilter(const std::optional<QString>& pattern);

    const std::optional<QString>& pattern() const { return pattern_; }
    bool allows(QChar c) const;
    QString filtered(const QString& text) const;

private:
    struct Range {
        char16_t first;
        char16_t last;
        bool allowed;
    };
    std::optional<QString> pattern_;
    std::vector<Range> ranges_;
    bool allowsByDefault_ = true;
};

}  // namespace platform::text
