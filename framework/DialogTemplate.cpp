#include "framework/DialogTemplate.h"

#include <cstring>
#include <iterator>

namespace fw {

namespace {

constexpr WORD kOrdinal = 0xFFFF;
// DLGTEMPLATEEX: dlgVer 1 and signature 0xFFFF, then help id, extended style, style.
constexpr size_t kItemCountOffset = 16;
constexpr size_t kMenuOffset = 26;

// Reads the template's bytes in order, and says so once anything asked for is not there.
class Reader {
public:
    Reader(const BYTE* bytes, size_t size) : bytes_(bytes), size_(size) {}

    bool Ok() const { return ok_; }
    size_t Offset() const { return at_; }

    template <typename T>
    T Read()
    {
        T value{};
        if (!Take(sizeof value))
            return value;
        memcpy(&value, bytes_ + at_ - sizeof value, sizeof value);
        return value;
    }

    // A class, title or menu field: 0, an ordinal, or a string with its zero.
    std::vector<WORD> ReadField()
    {
        std::vector<WORD> words{Read<WORD>()};
        if (words[0] == kOrdinal) {
            words.push_back(Read<WORD>());
        } else if (words[0] != 0) {
            while (ok_ && words.back() != 0)
                words.push_back(Read<WORD>());
        }
        return words;
    }

    std::vector<BYTE> ReadBytes(size_t count)
    {
        if (!Take(count))
            return {};
        return std::vector<BYTE>(bytes_ + at_ - count, bytes_ + at_);
    }

    void AlignToDword() { Take((4 - at_ % 4) % 4); }

private:
    bool Take(size_t count)
    {
        if (!ok_ || count > size_ - at_) {
            ok_ = false;
            return false;
        }
        at_ += count;
        return true;
    }

    const BYTE* bytes_;
    size_t size_;
    size_t at_ = 0;
    bool ok_ = true;
};

class Writer {
public:
    template <typename T>
    void Write(const T& value)
    {
        const auto* p = reinterpret_cast<const BYTE*>(&value);
        bytes_.insert(bytes_.end(), p, p + sizeof value);
    }
    void WriteWords(const std::vector<WORD>& words)
    {
        for (WORD w : words)
            Write(w);
    }
    void WriteBytes(const std::vector<BYTE>& bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void AlignToDword() { bytes_.resize((bytes_.size() + 3) / 4 * 4); }
    std::vector<BYTE>& Bytes() { return bytes_; }

private:
    std::vector<BYTE> bytes_;
};

} // namespace

std::wstring TemplateItem::ClassName() const
{
    if (windowClass.empty())
        return {};
    if (windowClass[0] != kOrdinal)
        return std::wstring(windowClass.begin(), windowClass.end() - 1);
    static const wchar_t* const kPredefined[] = {L"Button", L"Edit", L"Static", L"ListBox", L"ScrollBar", L"ComboBox"};
    const size_t index = windowClass.size() == 2 ? windowClass[1] - 0x0080u : std::size(kPredefined);
    return index < std::size(kPredefined) ? kPredefined[index] : std::wstring();
}

WORD TemplateItem::TitleOrdinal() const
{
    return title.size() == 2 && title[0] == kOrdinal ? title[1] : 0;
}

std::wstring TemplateItem::TitleText() const
{
    if (title.empty() || title[0] == kOrdinal)
        return {};
    return std::wstring(title.begin(), title.end() - 1);
}

std::optional<DialogTemplate> ReadDialogTemplate(const void* bytes, size_t size)
{
    Reader in(static_cast<const BYTE*>(bytes), size);
    if (in.Read<WORD>() != 1 || in.Read<WORD>() != kOrdinal)
        return std::nullopt;
    in.Read<DWORD>(); // help id
    in.Read<DWORD>(); // extended style
    const DWORD style = in.Read<DWORD>();
    const WORD count = in.Read<WORD>();
    for (int i = 0; i < 4; ++i)
        in.Read<short>(); // x, y, cx, cy
    in.ReadField(); // menu
    in.ReadField(); // class
    in.ReadField(); // caption
    if (style & DS_SETFONT) {
        in.Read<WORD>(); // point size
        in.Read<WORD>(); // weight
        in.Read<WORD>(); // italic and character set
        in.ReadField(); // typeface
    }
    if (!in.Ok() || in.Offset() < kMenuOffset)
        return std::nullopt;
    DialogTemplate dialog;
    dialog.header.assign(static_cast<const BYTE*>(bytes), static_cast<const BYTE*>(bytes) + in.Offset());
    for (WORD i = 0; i < count; ++i) {
        in.AlignToDword();
        TemplateItem item;
        item.helpId = in.Read<DWORD>();
        item.exStyle = in.Read<DWORD>();
        item.style = in.Read<DWORD>();
        item.x = in.Read<short>();
        item.y = in.Read<short>();
        item.cx = in.Read<short>();
        item.cy = in.Read<short>();
        item.id = in.Read<DWORD>();
        item.windowClass = in.ReadField();
        item.title = in.ReadField();
        item.creationData = in.ReadBytes(in.Read<WORD>());
        if (!in.Ok())
            return std::nullopt;
        dialog.items.push_back(std::move(item));
    }
    return dialog;
}

std::vector<DWORD> WriteDialogTemplate(const DialogTemplate& dialog)
{
    Writer out;
    out.WriteBytes(dialog.header);
    const WORD count = static_cast<WORD>(dialog.items.size());
    memcpy(out.Bytes().data() + kItemCountOffset, &count, sizeof count);
    for (const TemplateItem& item : dialog.items) {
        out.AlignToDword();
        out.Write(item.helpId);
        out.Write(item.exStyle);
        out.Write(item.style);
        out.Write(item.x);
        out.Write(item.y);
        out.Write(item.cx);
        out.Write(item.cy);
        out.Write(item.id);
        out.WriteWords(item.windowClass);
        out.WriteWords(item.title);
        out.Write(static_cast<WORD>(item.creationData.size()));
        out.WriteBytes(item.creationData);
    }
    out.AlignToDword();
    std::vector<DWORD> words(out.Bytes().size() / 4);
    memcpy(words.data(), out.Bytes().data(), out.Bytes().size());
    return words;
}

const DLGTEMPLATE* FindDialogTemplate(HINSTANCE module, UINT id, size_t& size)
{
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), RT_DIALOG);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    size = loaded ? SizeofResource(module, resource) : 0;
    return loaded ? static_cast<const DLGTEMPLATE*>(LockResource(loaded)) : nullptr;
}

std::optional<DialogTemplate> LoadDialogTemplate(HINSTANCE module, UINT id)
{
    size_t size = 0;
    const DLGTEMPLATE* bytes = FindDialogTemplate(module, id, size);
    if (!bytes)
        return std::nullopt;
    return ReadDialogTemplate(bytes, size);
}

} // namespace fw
