/*
 * Edits a line of UTF-8 text character by character. Typed, assigned and loaded text all go
 * through accept(), which holds the rules on length, line breaks and digits. type() changes text_
 * in place and notifies at each change, while setText() filters the whole text first and notifies
 * once at most. Both submit() and unfocus() end the edit.
 */
#include "platform/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "platform/PropReaders.h"

namespace plat {

namespace {
// The top bits of a lead byte give the length: 0xC3 is 110 followed by 00011, so two bytes.
std::size_t charLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts as one character
}
std::size_t countChars(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += charLength(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}
// Steps back over continuation bytes to the lead byte, so a whole character goes and no partial
// sequence stays.
void popChar(std::string& s) {
    if (s.empty()) return;
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}
}  // namespace

bool InputField::accept(std::string& into, std::string_view ch) const {
    if (characterLimit > 0 && countChars(into) >= static_cast<std::size_t>(characterLimit)) return false;
    if (ch.size() == 1 && (ch[0] == '\n' || ch[0] == '\r')) return false;  // one line only
    if (contentType == ContentType::IntegerNumber) {
        if (ch.size() != 1) return false;
        char c = ch[0];
        // The minus is judged against what has been accepted so far, so "-5-2" becomes "-52".
        bool ok = (c >= '0' && c <= '9') || (c == '-' && into.empty());
        if (!ok) return false;
    }
    into.append(ch);
    return true;
}

std::string InputField::filtered(std::string_view t) const {
    std::string out;
    for (std::size_t i = 0; i < t.size();) {
        // A character cut short at the end of the text must not reach past it.
        std::size_t n = std::min(charLength(static_cast<unsigned char>(t[i])), t.size() - i);
        accept(out, t.substr(i, n));
        i += n;
    }
    return out;
}

void InputField::setTextWithoutNotify(std::string_view t) { text_ = filtered(t); }

void InputField::setText(std::string_view t) {
    std::string next = filtered(t);
    // Compared after filtering: in integer mode, setting "12a" over "12" raises no event.
    if (next == text_) return;
    text_ = std::move(next);
    onValueChanged.invoke(gameObject(), text_);
}

bool InputField::type(std::string_view typed) {
    if (!isInteractable()) return false;
    focus();
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t n = std::min(charLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        std::string_view ch = typed.substr(i, n);
        i += n;
        if (ch == "\b") {
            if (text_.empty()) continue;
            popChar(text_);
            onValueChanged.invoke(gameObject(), text_);
        } else if (ch == "\n" || ch == "\r") {
            submit();
        } else if (accept(text_, ch)) {
            onValueChanged.invoke(gameObject(), text_);
        }
    }
    return true;
}

bool InputField::submit() {
    if (!isInteractable()) return false;
    // Cleared before the listeners run, so if one of them causes unfocus(), the edit is not ended
    // a second time.
    focused_ = false;
    onEndEdit.invoke(gameObject(), text_);
    return true;
}

void InputField::focus() { focused_ = true; }

void InputField::unfocus() {
    // Interactability is not asked here, so a field that is being disabled still ends its edit.
    if (!focused_) return;
    focused_ = false;
    onEndEdit.invoke(gameObject(), text_);
}

void InputField::load(const nlohmann::json& j) {
    Selectable::load(j);
    std::string ct;
    props::read(j, "contentType", ct);
    if (ct == "integerNumber") contentType = ContentType::IntegerNumber;
    else if (ct == "standard") contentType = ContentType::Standard;
    else if (!ct.empty()) throw std::invalid_argument("unknown contentType " + ct);
    props::read(j, "characterLimit", characterLimit);
    props::read(j, "placeholder", placeholder);
    std::string t;
    props::read(j, "text", t);
    // Comes after the content type and the limit, because the filter applies both to the loaded
    // text.
    setTextWithoutNotify(t);
    if (auto it = j.find("onValueChanged"); it != j.end())
        onValueChanged.persistent = detail::readPersistentCalls(*it, "onValueChanged");
    if (auto it = j.find("onEndEdit"); it != j.end())
        onEndEdit.persistent = detail::readPersistentCalls(*it, "onEndEdit");
}

}  // namespace plat
