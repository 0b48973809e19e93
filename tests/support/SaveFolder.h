#pragma once
// A fresh data folder for one test, with the file-backed save gateway on it
// installed (writes in the call); both gone when the test ends.
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "player/FileSaveGateway.h"

struct SaveFolder {
    explicit SaveFolder(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / ("vantorel-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        disk = std::make_shared<FileSaveGateway>(dir);
        SaveGateway::install(disk);
    }
    ~SaveFolder() {
        SaveGateway::install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    std::filesystem::path dir;
    std::shared_ptr<FileSaveGateway> disk;
};
