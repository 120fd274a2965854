#include "storage/DisplaySections.h"

#include "storage/SectionValues.h"

namespace storage {

namespace {

const char* const kSkinSection = "Desk";
const char* const kSkinNameKey = "皮肤设置";
const char* const kStyleWidthKey = "风格宽度";
const char* const kShadowColourKey = "阴影颜色";
const char* const kTextEffectKey = "文字特效";
const char* const kShadowTransparencyKey = "阴影透明";
const char* const kOutlineText = "描边";

const char* const kWallpaperSection = "壁纸配置";
const char* const kRandomWallpaperKey = "随机壁纸";
const char* const kWallpaperDirectoryKey = "指定目录";
const char* const kFixedWallpaperKey = "固定壁纸";

} // namespace

void ReadSkinSections(const ini::IniDocument& doc, const std::string& partition, SkinSettings& skin,
                      WallpaperSettings& wallpaper)
{
    const std::string s = SectionName(kSkinSection, partition);
    skin.skinName = doc.Get(s, kSkinNameKey, "默认风格");
    skin.styleWidth = ReadInt(doc, s, kStyleWidthKey, "0");
    skin.shadowColour = doc.Get(s, kShadowColourKey, "#000000");
    skin.textEffect = doc.Get(s, kTextEffectKey, "阴影") == kOutlineText ? kOutlineEffect : kShadowEffect;
    skin.shadowTransparency = ReadInt(doc, s, kShadowTransparencyKey, "0");

    const std::string w = SectionName(kWallpaperSection, partition);
    wallpaper.randomWallpaper = ReadSwitch(doc, w, kRandomWallpaperKey, "-开");
    wallpaper.fixedWallpaper = doc.Get(w, kFixedWallpaperKey, "");
    wallpaper.wallpaperDirectory = doc.Get(w, kWallpaperDirectoryKey, "");
}

void WriteSkinSections(ini::IniDocument& doc, const std::string& partition, const SkinSettings& skin,
                       const WallpaperSettings& wallpaper)
{
    const std::string s = SectionName(kSkinSection, partition);
    doc.Set(s, kSkinNameKey, skin.skinName);
    doc.Set(s, kStyleWidthKey, IntText(skin.styleWidth));
    doc.Set(s, kShadowColourKey, skin.shadowColour);
    // Shadow is what a reader assumes without the key, so only Outline is written.
    if (skin.textEffect == kOutlineEffect)
        doc.Set(s, kTextEffectKey, kOutlineText);
    doc.Set(s, kShadowTransparencyKey, IntText(skin.shadowTransparency));

    const std::string w = SectionName(kWallpaperSection, partition);
    doc.Set(w, kRandomWallpaperKey, SwitchText(wallpaper.randomWallpaper));
    doc.Set(w, kWallpaperDirectoryKey, wallpaper.wallpaperDirectory);
    doc.Set(w, kFixedWallpaperKey, wallpaper.fixedWallpaper);
}

} // namespace storage
