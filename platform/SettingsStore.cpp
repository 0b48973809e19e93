/*
 * Keeps typed settings in memory and, in the file-backed store, carries them to and from a JSON
 * document. Changes only mark the store dirty; the file is written when save() is called or when a
 * dirty file store is destroyed. Callers share one installed store, which is a memory-only one
 * until another is installed. Damaged input costs as little as possible: a bad entry is skipped,
 * while an unusable file is moved aside and the store starts empty.
 */
#include "platform/SettingsStore.h"

#include <cerrno>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace plat {
namespace {

// Loading accepts this number and lower ones and turns away higher ones, so raise it when the
// layout changes in a way this reader would misread.
constexpr int kFormat = 1;

// Returned by reference so that install() can swap the pointer itself. It starts out filled and
// install() never leaves it null, so current() can dereference it unchecked.
std::shared_ptr<SettingsStore>& currentStore() {
    static std::shared_ptr<SettingsStore> store = std::make_shared<MemorySettingsStore>();
    return store;
}

// JSON has no NaN or infinity; those floats travel as text.
nlohmann::json floatToJson(float f) {
    // Left as a number, a NaN would be dumped as null, and loading would then skip the entry.
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);
}

// Any JSON number will do, so a whole 1 still loads as a float. On false, out is untouched.
bool floatFromJson(const nlohmann::json& j, float& out) {
    if (j.is_number()) {
        out = static_cast<float>(j.get<double>());
        return true;
    }
    if (!j.is_string()) return false;
    const auto& s = j.get_ref<const std::string&>();
    if (s == "nan") out = std::nanf("");
    else if (s == "inf") out = INFINITY;
    else if (s == "-inf") out = -INFINITY;
    else return false;
    return true;
}

std::string encode(const OrderedDict<std::string, SettingsStore::Value>& values) {
    // A list rather than one object keyed by name keeps the dictionary's order and leaves room for
    // the type: a float 0.5 under "volume" becomes key "volume", type "float", value 0.5. The type
    // is what tells a float 1 from an int 1 on the way back.
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [key, value] : values) {
        nlohmann::json e;
        e["key"] = key;
        if (auto* i = std::get_if<int32_t>(&value)) {
            e["type"] = "int";
            e["value"] = *i;
        } else if (auto* f = std::get_if<float>(&value)) {
            e["type"] = "float";
            e["value"] = floatToJson(*f);
        } else {
            e["type"] = "string";
            // Whatever is neither int nor float is taken for a string; another alternative in
            // Value needs its own branch above, or std::get throws here.
            e["value"] = std::get<std::string>(value);
        }
        entries.push_back(std::move(e));
    }
    nlohmann::json doc;
    doc["format"] = kFormat;
    doc["entries"] = std::move(entries);
    // Invalid UTF-8 in a value must not make the whole save fail.
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

// Marks the store dirty even when the value is the same as before.
void SettingsStore::put(const std::string& key, Value value) {
    values_.set(key, std::move(value));
    dirty_ = true;
}

void SettingsStore::setInt(const std::string& key, int32_t value) { put(key, value); }
void SettingsStore::setFloat(const std::string& key, float value) { put(key, value); }
void SettingsStore::setString(const std::string& key, const std::string& value) { put(key, value); }

int32_t SettingsStore::getInt(const std::string& key, int32_t fallback) const {
    const Value* v = values_.find(key);
    // Nothing is converted between types: after setInt("x", 3), getFloat("x", 1) returns 1, just
    // as for a missing key.
    const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
    return i ? *i : fallback;
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
    const Value* v = values_.find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    const Value* v = values_.find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : fallback;
}

bool SettingsStore::hasKey(const std::string& key) const { return values_.contains(key); }

void SettingsStore::deleteKey(const std::string& key) {
    // Removing a key that is not there leaves the store unchanged, so it causes no write.
    if (values_.remove(key)) dirty_ = true;
}

void SettingsStore::deleteAll() {
    // Has to be asked before clear(), after which the dictionary is always empty.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

SettingsStore& SettingsStore::current() { return *currentStore(); }

// Null puts back an empty memory store. The previous store is released here, and if this was its
// last owner, a file store with pending changes saves them as it goes. References taken from
// current() before then no longer hold.
void SettingsStore::install(std::shared_ptr<SettingsStore> store) {
    currentStore() = store ? std::move(store) : std::make_shared<MemorySettingsStore>();
}

bool MemorySettingsStore::save() {
    ++saves_;
    dirty_ = false;
    return true;
}

FileSettingsStore::FileSettingsStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

// The last chance for pending changes; a failure can only be logged here.
FileSettingsStore::~FileSettingsStore() {
    if (dirty_) save();
}

std::filesystem::path FileSettingsStore::defaultFile() { return Paths::configDir() / "settings.json"; }

void FileSettingsStore::load() {
    Files::removeStaleTemps(file_);
    // No file is the normal first start: empty settings, no warning, and saving stays allowed.
    if (!Files::exists(file_)) return;

    std::string error;
    std::optional<std::string> text = Files::read(file_, &error, kMaxFileBytes);
    std::string problem;
    nlohmann::json doc;
    if (!text) {
        problem = error;
    } else {
        doc = nlohmann::json::parse(*text, nullptr, false);
        // The order of the checks matters: each one relies on those before it, down to reading the
        // format as a number only once it is known to be a whole one.
        if (doc.is_discarded()) problem = "not valid JSON";
        else if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array()) problem = "no settings entries";
        else if (!doc.contains("format") || !doc["format"].is_number_integer() || doc["format"].get<int>() > kFormat)
            problem = "unknown settings format";
    }
    if (!problem.empty()) {
        Log::warning("Settings file " + file_.string() + " is unreadable (" + problem + "); starting with empty settings");
        // If the file cannot be moved aside it is still the only copy of the user's settings, so
        // this store gives up writing rather than replace it with near-empty ones.
        if (!Files::keepAside(file_, problem)) canWrite_ = false;
        return;
    }

    int skipped = 0;
    for (const auto& e : doc["entries"]) {
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || !e.contains("type") ||
            !e["type"].is_string() || !e.contains("value")) {
            ++skipped;
            continue;
        }
        const std::string key = e["key"].get<std::string>();
        const std::string type = e["type"].get<std::string>();
        const nlohmann::json& v = e["value"];
        float f = 0.0f;
        // Compared as 64 bits first, so 3000000000 is skipped instead of wrapping to a negative
        // int.
        if (type == "int" && v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
            values_.set(key, static_cast<int32_t>(v.get<int64_t>()));
        else if (type == "float" && floatFromJson(v, f))
            values_.set(key, f);
        else if (type == "string" && v.is_string())
            values_.set(key, v.get<std::string>());
        else
            ++skipped;
    }
    if (skipped > 0)
        Log::warning("Settings file " + file_.string() + ": skipped " + std::to_string(skipped) + " malformed entries");
    // Values went straight into values_, not through put(), so a store that was only read is not
    // written back on destruction.
    dirty_ = false;
}

bool FileSettingsStore::save() {
    if (!canWrite_) {
        Log::error("Settings not saved: " + file_.string() + " could not be read or moved aside");
        return false;
    }
    std::string error;
    // Owner-only: the settings may hold service codes.
    if (!Files::writeAtomic(file_, encode(values_), &error, 0600)) {
        Log::error("Settings not saved: " + error);
        return false;
    }
    // Cleared only after the write has succeeded; after a failure the store stays dirty and the
    // destructor tries once more.
    dirty_ = false;
    return true;
}

}  // namespace plat
