/*
 * Splits marked-up text into runs of uniform style. The parser first collects recognised tags with
 * their byte ranges, then pairs openings with closings on a stack, then walks the paired tags and
 * cuts out the text between them under a stack of styles. Plain text is the runs joined together,
 * so it loses exactly the paired tags. Escaping wraps each '<' so that the parser hands it back as
 * text.
 */
#include "platform/RichText.h"

#include <charconv>
#include <optional>

namespace plat {

namespace {

enum class TagKind { Size, Color, Bold, Italic, NoParse };

struct Tag {
    TagKind kind;
    bool closing = false;
    int size = 0;
    Color color;
    std::size_t begin = 0, end = 0;  // byte range of the tag in the text
};

// Reads a tag starting at text[pos] == '<'; nothing when it is not one we know.
std::optional<Tag> readTag(std::string_view text, std::size_t pos) {
    std::size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    // In "<b <i>x</i>" the first '<' is refused here, which lets the scan go on and find <i> as a
    // tag of its own.
    if (body.find('<') != std::string_view::npos) return std::nullopt;
    Tag t;
    t.begin = pos;
    t.end = close + 1;
    if (!body.empty() && body[0] == '/') {
        t.closing = true;
        body.remove_prefix(1);
        if (body == "size") t.kind = TagKind::Size;
        else if (body == "color") t.kind = TagKind::Color;
        else if (body == "b") t.kind = TagKind::Bold;
        else if (body == "i") t.kind = TagKind::Italic;
        else if (body == "noparse") t.kind = TagKind::NoParse;
        else return std::nullopt;
        return t;
    }
    if (body == "b") t.kind = TagKind::Bold;
    else if (body == "i") t.kind = TagKind::Italic;
    else if (body == "noparse") t.kind = TagKind::NoParse;
    else if (body.starts_with("size=")) {
        std::string_view v = body.substr(5);
        int n = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The whole value must be a number from 1 to 1000, so "12px" and "0" leave the tag as
        // literal text.
        if (ec != std::errc() || p != v.data() + v.size() || n <= 0 || n > 1000) return std::nullopt;
        t.kind = TagKind::Size;
        t.size = n;
    } else if (body.starts_with("color=")) {
        std::string_view v = body.substr(6);
        // Quotes are removed when both ends match; the length test keeps a lone quote from
        // counting as both ends.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        auto c = Color::parse(v);
        if (!c) return std::nullopt;
        t.kind = TagKind::Color;
        t.color = *c;
    } else {
        return std::nullopt;
    }
    return t;
}

// The formatting in force at one point of the text. Size 0 means no size tag applies, and color
// counts when hasColor is set.
struct Style {
    int size = 0;
    Color color;
    bool hasColor = false;
    bool bold = false;
    bool italic = false;
};

void append(std::vector<TextRun>& runs, const Style& s, std::string_view text) {
    if (text.empty()) return;
    if (!runs.empty()) {
        TextRun& last = runs.back();
        // Text in the same style as the last run extends it, so "<b>a</b><b>b</b>" gives one bold
        // run "ab". Colours are compared only when both sides have one.
        if (last.size == s.size && last.hasColor == s.hasColor && (!s.hasColor || last.color == s.color) &&
            last.bold == s.bold && last.italic == s.italic) {
            last.text.append(text);
            return;
        }
    }
    runs.push_back({std::string(text), s.size, s.hasColor ? s.color : Color{}, s.hasColor, s.bold, s.italic});
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text) {
    // First pass: find the tags and pair them; an opening tag without its
    // closing one (or a closing one without an opening) stays literal.
    std::vector<Tag> tags;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        auto t = readTag(text, i);
        if (!t) continue;
        if (t->kind == TagKind::NoParse && !t->closing) {
            // The search jumps straight to the closing tag, so tags in between are never collected
            // and stay as text. The closing tag is 10 bytes long; setting i to its last byte lets
            // the loop's increment land just past it.
            std::size_t endTag = text.find("</noparse>", t->end);
            if (endTag == std::string_view::npos) continue;  // unclosed: literal
            tags.push_back(*t);
            tags.push_back({TagKind::NoParse, true, 0, {}, endTag, endTag + 10});
            i = endTag + 9;
            continue;
        }
        tags.push_back(*t);
        i = t->end - 1;
    }
    std::vector<bool> used(tags.size(), false);
    std::vector<std::size_t> stack;
    for (std::size_t k = 0; k < tags.size(); ++k) {
        if (!tags[k].closing) {
            stack.push_back(k);
            continue;
        }
        // Close the nearest open tag of the same kind; tags opened inside it
        // and not yet closed stay literal.
        for (std::size_t s = stack.size(); s-- > 0;) {
            if (tags[stack[s]].kind != tags[k].kind) continue;
            used[stack[s]] = used[k] = true;
            // Erasing everything from the match upwards keeps the pairs properly nested. In
            // "<b><i>x</b></i>" the </b> also discards <i>, so </i> finds no partner: the result
            // is a bold "<i>x" followed by a plain "</i>".
            stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(s), stack.end());
            break;
        }
    }

    std::vector<TextRun> runs;
    std::vector<Style> styles{Style{}};
    std::vector<TagKind> open;
    std::size_t cursor = 0;
    for (std::size_t k = 0; k < tags.size(); ++k) {
        if (!used[k]) continue;
        const Tag& t = tags[k];
        // Unpaired tags were skipped without moving the cursor, so their characters are part of
        // this slice.
        append(runs, styles.back(), text.substr(cursor, t.begin - cursor));
        cursor = t.end;
        if (t.closing) {
            // Because pairs nest, the top style belongs to the tag being closed, and popping
            // restores the one before it. The base style stays, since each paired closing follows
            // its opening.
            styles.pop_back();
            continue;
        }
        Style s = styles.back();
        switch (t.kind) {
            case TagKind::Size: s.size = t.size; break;
            case TagKind::Color:
                s.color = t.color;
                s.hasColor = true;
                break;
            case TagKind::Bold: s.bold = true; break;
            case TagKind::Italic: s.italic = true; break;
            // The style is pushed unchanged, so that the closing tag has one to pop.
            case TagKind::NoParse: break;
        }
        styles.push_back(s);
    }
    append(runs, styles.back(), text.substr(cursor));
    return runs;
}

std::string plainRichText(std::string_view text) {
    std::string out;
    for (auto& r : parseRichText(text)) out += r.text;
    return out;
}

std::string escapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // "a<b" becomes "a<noparse><</noparse>b", which parses back to the single run "a<b". A '>'
        // needs no wrapping, as a tag must start with '<'.
        if (c == '<') out += "<noparse><</noparse>";
        else out += c;
    }
    return out;
}

}  // namespace plat
