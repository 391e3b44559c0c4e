// Pictures that tests draw, kept for a person to look at when VEXEL_PICTURES names a folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"

namespace Engine {

inline bool IsKeepingPictures() {
    return std::getenv("VEXEL_PICTURES") != nullptr;
}

inline void KeepPicture(const Bitmap& picture, const std::string& name) {
    const char* folder = std::getenv("VEXEL_PICTURES");
    if (!folder)
        return;
    std::filesystem::create_directories(folder);
    picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace Engine
