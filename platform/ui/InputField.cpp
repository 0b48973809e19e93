/*
 * Edits a one-line text through a single gate: accept() judges one perceived character against the
 * text built so far and appends it if it passes. Typed characters go through it straight into
 * text_, while text set by code is first rebuilt in a fresh string by filtered(). Change handlers
 * run inside type()'s loop, once text_ already holds the new value.
 */
#include "platform/ui/InputField.h"

#include "platform/TextUnits.h"
#include "platform/ui/Font.h"

namespace plat {

namespace {
// Takes off the last character as a player sees it.
void popChar(std::string& s) {
    // Character ends are found from the front, so this steps through the whole string and keeps
    // the start of the last one. An empty string stays empty.
    std::size_t last = 0;
    for (std::size_t at = 0; at < s.size(); at = perceivedCharacterEnd(s, at)) last = at;
    s.erase(last);
}
}  // namespace

bool InputField::accept(std::string& into, std::string_view ch) const {
    if (ch.empty()) return false;
    for (std::size_t at = 0; at < ch.size();)
        if (isControlCharacter(Font::nextCodepoint(ch, at))) return false;  // one line, nothing unseen
    // `ch` is one character as a player sees it; a mark that joins the last
    // one goes in even at the limit, as it adds no character.
    if (characterLimit > 0 &&
        perceivedLength(std::string(into).append(ch)) > static_cast<std::size_t>(characterLimit))
        return false;
    if (contentType == ContentType::IntegerNumber) {
        if (ch.size() != 1) return false;
        char c = ch[0];
        // A minus passes only while nothing stands before it. filtered() skips what is refused and
        // goes on, so "1-2" becomes "12".
        bool ok = (c >= '0' && c <= '9') || (c == '-' && into.empty());
        if (!ok) return false;
    }
    into.append(ch);
    return true;
}

std::string InputField::filtered(std::string_view t) const {
    std::string out;
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t n = perceivedCharacterEnd(t, i) - i;
        accept(out, t.substr(i, n));
        i += n;
    }
    return out;
}

void InputField::setTextWithoutNotify(std::string_view t) { text_ = filtered(t); }

void InputField::setText(std::string_view t) {
    std::string next = filtered(t);
    // Compared after filtering, so a text that differs only by refused characters raises no event.
    if (next == text_) return;
    text_ = std::move(next);
    onValueChanged.invoke(gameObject(), text_);
}

bool InputField::type(std::string_view typed) {
    if (!isInteractable()) return false;
    focus();
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t n = perceivedCharacterEnd(typed, i) - i;
        std::string_view ch = typed.substr(i, n);
        i += n;
        if (ch == "\b") {
            if (text_.empty()) continue;
            popChar(text_);
            onValueChanged.invoke(gameObject(), text_);
        } else if (ch == "\n" || ch == "\r" || ch == "\r\n") {
            submit();
        } else if (accept(text_, ch)) {
            onValueChanged.invoke(gameObject(), text_);
        }
    }
    return true;
}

bool InputField::submit() {
    if (!isInteractable()) return false;
    // Unlike unfocus(), this reports the end of the edit even when the field had no focus.
    focused_ = false;
    onEndEdit.invoke(gameObject(), text_);
    return true;
}

void InputField::focus() { focused_ = true; }

void InputField::unfocus() {
    // onDisable() comes here too; without this check a field nobody was editing would report an
    // ended edit.
    if (!focused_) return;
    focused_ = false;
    onEndEdit.invoke(gameObject(), text_);
}

}  // namespace plat
