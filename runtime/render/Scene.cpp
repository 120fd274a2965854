/*
 * Gathers what a desktop is drawn from into one Scene that holds its own copies. LoadScene reads
 * the file, finds the partition and hands it to MakeScene, which can also be called directly with
 * a configuration already in memory. CurrentFacts supplies the other half, the values that belong
 * to the moment rather than to the file.
 */
#include "runtime/render/Scene.h"

#include "framework/Text.h"

#include <windows.h>

namespace render {

namespace {

// The default is made only for an empty list; a guid that matches nothing falls back to the first
// entry.
template <typename Template, typename List>
Template Chosen(const List& list, const std::string& guid, Template (*makeDefault)())
{
    for (const Template& t : list)
        if (t.guid == guid)
            return t;
    return list.empty() ? makeDefault() : list.front();
}

} // namespace

// The first partition of that name is taken. `scene` is assigned only on success, so after false
// it still holds what it held before.
bool LoadScene(storage::DeskIni& ini, const std::string& partitionName, Scene& scene)
{
    storage::DeskSettings settings;
    storage::SharedLists lists;
    if (!ini.LoadEverything(settings, lists))
        return false;
    for (const auto& partition : settings.table.partitions) {
        if (partition->name != partitionName)
            continue;
        // The backslash is kept: C:\a\desk.ini gives C:\a\. A path without one gives an empty
        // directory.
        const size_t slash = text::FindLast(ini.Path(), '\\');
        scene = MakeScene(slash == std::string::npos ? std::string() : ini.Path().substr(0, slash + 1),
                          settings.global, *partition, lists);
        return true;
    }
    return false;
}

Scene MakeScene(const std::string& programDir, const storage::GlobalSettings& global,
                const storage::DesktopConfig& partition, const storage::SharedLists& lists)
{
    Scene scene;
    scene.programDir = programDir;
    scene.global = global;
    scene.partition = partition;
    scene.weatherTemplate = Chosen(lists.weatherTemplates, partition.weather.templateGuid, &storage::NewWeatherTemplate);
    scene.noticeTemplate = Chosen(lists.noticeTemplates, partition.notice.templateGuid, &storage::NewNoticeTemplate);
    return scene;
}

// The weather and markMissing keep their defaults here. The seed counts milliseconds since the
// system started, so two calls close together can get the same one.
RenderFacts CurrentFacts()
{
    RenderFacts facts;
    facts.today = Today();
    facts.machine = QueryMachineFacts();
    facts.seed = GetTickCount();
    return facts;
}

} // namespace render
