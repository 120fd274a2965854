#pragma once
// What one desktop is drawn from: a partition's configuration as desk.ini holds it, and
// the facts of the moment (the date, this PC, the random choices).
#include "runtime/render/Date.h"
#include "runtime/render/Variables.h"
#include "storage/DeskIni.h"
#include "storage/DesktopConfig.h"
#include "storage/SharedLists.h"
#include "storage/Templates.h"

#include <array>
#include <string>

namespace render {

struct Scene {
    std::string programDir; // where 数据\ and 壁纸\ are, ending with a backslash
    storage::GlobalSettings global;
    storage::DesktopConfig partition;
    storage::WeatherTemplate weatherTemplate;
    storage::NoticeTemplate noticeTemplate;
};

struct RenderFacts {
    Date today;
    MachineFacts machine;
    unsigned seed = 0; // the random wallpaper and illustrations
    std::array<DayWeather, 3> weather;
    // A picture that the configuration names and the program directory lacks is drawn as
    // a marked placeholder where it would be (the preview), rather than left out.
    bool markMissing = false;
};

// The partition named `partitionName` (compared byte for byte) of the file the accessor
// points at, with the templates it names: the one with its guid, else the file's first,
// else a new default one. The program directory is the file's directory. False when the
// file has no such partition.
bool LoadScene(storage::DeskIni& ini, const std::string& partitionName, Scene& scene);

// The scene of `partition` with the global values and the templates it names, as
// LoadScene chooses them. `programDir` ends with a backslash.
Scene MakeScene(const std::string& programDir, const storage::GlobalSettings& global,
                const storage::DesktopConfig& partition, const storage::SharedLists& lists);

// Today, this PC, and a seed from the clock.
RenderFacts CurrentFacts();

} // namespace render
