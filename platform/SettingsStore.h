#pragma once
// The key-value settings store: ints, floats and strings by key, one value
// per key (writing another type replaces the old value). Reads of a missing
// key or of a key holding another type give the caller's default.
//
// MemorySettingsStore keeps values only in memory (tests, headless runs);
// FileSettingsStore keeps them in a JSON file in the config folder, loaded at
// start and replaced atomically on save().
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "platform/OrderedDict.h"

namespace plat {

class SettingsStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    virtual ~SettingsStore() = default;

    void setInt(const std::string& key, int32_t value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    int32_t getInt(const std::string& key, int32_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = std::string()) const;

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes pending changes out; true when they are safe.
    virtual bool save() = 0;

    bool isDirty() const { return dirty_; }
    const OrderedDict<std::string, Value>& values() const { return values_; }

    // The store the game uses. Until one is installed it is an in-memory
    // store; nullptr puts a fresh in-memory store back.
    static SettingsStore& current();
    static void install(std::shared_ptr<SettingsStore> store);

protected:
    void put(const std::string& key, Value value);

    OrderedDict<std::string, Value> values_;
    bool dirty_ = false;
};

class MemorySettingsStore : public SettingsStore {
public:
    bool save() override;
    int saveCount() const { return saves_; }

private:
    int saves_ = 0;
};

class FileSettingsStore : public SettingsStore {
public:
    // Far above any real settings; a bigger file is kept aside unread.
    static constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;

    // Loads `file` at once. A missing file starts empty; an unreadable or
    // corrupt one is kept aside (logged) and the store starts empty.
    explicit FileSettingsStore(std::filesystem::path file = defaultFile());
    // Pending changes are saved, so quitting without a flush loses nothing.
    ~FileSettingsStore() override;

    bool save() override;

    const std::filesystem::path& file() const { return file_; }
    // False when the old file could be neither read nor moved aside; the
    // store then refuses to write over it.
    bool canWrite() const { return canWrite_; }

    static std::filesystem::path defaultFile();

private:
    void load();

    std::filesystem::path file_;
    bool canWrite_ = true;
};

}  // namespace plat
