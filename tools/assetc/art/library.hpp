#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "assetc/art/scope.hpp"

namespace assetc::art {

inline constexpr std::array<std::string_view, 6> AtlasNames{"sprites", "hud", "intro", "intro2", "background", "map"};

/// A named picture: a frame, which goes into an atlas, or a part, which only other pictures use.
struct Drawing {
    std::string name;
    /// The prefix of the clip that it is a frame of, if any.
    std::string clip;
    bool isFrame = false;
    const Step* header = nullptr;
    Scope scope;
    std::optional<Box> size;

    /// It is drawn either by steps, or from one of the grids below its header, placed by the header's options.
    std::span<const Step> steps;
    std::optional<std::size_t> gridIndex;
    Words gridOptions;

    std::optional<Picture> picture;
    bool isBeingDrawn = false;
};

/// Everything that the art sources name. Pictures are drawn when first asked for, so the order of names is free.
class Library {
public:
    /// Takes the text of each source by its path. The colours of the one called palette.art are known to all.
    explicit Library(const std::map<std::string, std::string>& sources);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    static Library load(const std::filesystem::path& folder);

    std::deque<Drawing>& drawings() { return allDrawings; }
    /// The box of a frame's picture is its canvas.
    const Picture& pictureOf(Drawing& drawing);
    /// Draws all of these, and tells every fault among them at once.
    void drawAll(std::span<Drawing* const> wanted);

    /// The file that declares each picture, and each clip by its prefix.
    std::map<std::string, std::string, std::less<>> sourceFiles() const;

    Drawing& findDrawing(const std::string& name, const Scope& scope);
    std::optional<Template> findTemplate(const std::string& name, const Scope& scope);
    Scope sharedScope() const { return {.palette = palette, .atlas = std::string(AtlasNames.front())}; }

private:
    void declare(const Step& step, const Words& words, Scope& scope);
    void declareClip(const Step& step, const Words& words, const Scope& scope);
    void declareGrids(const Step& step, const Words& words, const Scope& scope);
    void add(Drawing drawing);
    Picture paint(const Drawing& drawing);
    /// The files to look in for a name that may start with "file.", and the name without that.
    std::pair<std::vector<SourceFile*>, std::string> resolve(const std::string& name, const Scope& scope);

    std::deque<SourceFile> files;
    std::multimap<std::string, SourceFile*> filesByStem;
    const SourceFile* palette = nullptr;
    std::deque<Drawing> allDrawings;
    std::multimap<std::string, Drawing*> frames;
    /// How many pictures are being drawn, each for the one before.
    int partsBeingDrawn = 0;
};

}  // namespace assetc::art
