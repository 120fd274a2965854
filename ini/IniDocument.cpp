#include "ini/IniDocument.h"

#include "framework/Text.h"
#include "ini/IniSyntax.h"
#include "ini/IniValues.h"

#include <algorithm>
#include <list>
#include <map>
#include <memory_resource>
#include <mutex>
#include <unordered_map>
#include <utility>

// The platform keeps a file as a list of sections, each a list of keys, and compares names
// one by one. We keep the same lists (they give the output order) plus a map from the folded
// name to the sections of that name in list order, so finding a section costs one hash.
// Most sections hold a few keys, and looking through those is quicker than building a map
// of them; a section that grows beyond kListedKeys keys gets a map of its keys too.
//
// A change rewrites the file, and the next operation parses the written file anew; the
// parse does not always give back the tree that was written (a key name with trailing
// blanks, for one, comes back trimmed). The written tree is therefore settled into its
// parsed form before the next operation. The parts a change wrote are settled in place;
// the rare trees whose parse would move lines between sections or drop lines are parsed
// again as a whole.
//
// A file of a few hundred partitions has thousands of sections and over ten thousand keys,
// and under Wine each heap allocation costs about 0.1-0.2 us: the tree's nodes, names and
// values therefore come from a pool of the document's own, which takes memory in large
// blocks, reuses what the tree frees, and gives it all back at once. Wine's heap hands
// freed memory of that size back to the system, and the next document then touches it
// page by page anew (about 3 us a page, a millisecond per document of that size): the
// blocks are kept for the next document instead, up to kKeptBytes.

namespace ini {

namespace {

constexpr size_t kKeptBytes = 16 * 1024 * 1024;

// The blocks the documents gave back, by size and alignment, for the next document to take
// again. One for the process, not one per thread: a thread's object with a destructor
// would keep a library that holds it (desk.dll) loaded.
class KeptBlocks : public std::pmr::memory_resource {
public:
    ~KeptBlocks() override
    {
        for (auto& [shape, blocks] : kept_)
            for (void* block : blocks)
                ::operator delete(block, std::align_val_t(shape.second));
    }

private:
    using Shape = std::pair<size_t, size_t>; // bytes, alignment

    void* do_allocate(size_t bytes, size_t alignment) override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        auto found = kept_.find({bytes, alignment});
        if (found == kept_.end() || found->second.empty())
            return ::operator new(bytes, std::align_val_t(alignment));
        void* block = found->second.back();
        found->second.pop_back();
        keptBytes_ -= bytes;
        return block;
    }

    void do_deallocate(void* block, size_t bytes, size_t alignment) override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (keptBytes_ + bytes > kKeptBytes) {
            ::operator delete(block, std::align_val_t(alignment));
            return;
        }
        kept_[{bytes, alignment}].push_back(block);
        keptBytes_ += bytes;
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::mutex mutex_;
    std::map<Shape, std::vector<void*>> kept_;
    size_t keptBytes_ = 0;
};

std::pmr::memory_resource* Blocks()
{
    static KeptBlocks blocks;
    return &blocks;
}

using Text = std::pmr::wstring;
using Memory = std::pmr::polymorphic_allocator<char>;

struct Key {
    Text name;
    Text value;
    bool hasValue = false;
};
using KeyList = std::pmr::list<Key>;
using KeyIt = KeyList::iterator;

constexpr size_t kListedKeys = 16;

struct Section {
    Text name;
    KeyList keys;
    // Whether `index` maps the folded names to the keys of that name in list order.
    bool indexed = false;
    std::pmr::unordered_map<Text, std::pmr::vector<KeyIt>> index;
};
using SectionList = std::pmr::list<Section>;
using SectionIt = SectionList::iterator;

// A section or key of the tree, its texts in the tree's memory.
Section NewSection(std::wstring_view name, const Memory& memory)
{
    return Section{Text(name, memory), KeyList(memory), false, decltype(Section::index)(memory)};
}

Key NewKey(std::wstring_view name, const Memory& memory)
{
    return Key{Text(name, memory), Text(memory), false};
}

} // namespace

struct IniDocument::Impl {
    // First, so that it outlives everything that lives in it.
    std::pmr::unsynchronized_pool_resource pool{Blocks()};
    Memory memory{&pool};
    SectionList sections{memory};
    std::pmr::unordered_map<Text, std::pmr::vector<SectionIt>> index{memory};
    ini::Encoding encoding = ini::Encoding::Ansi;
    std::string original;
    bool modified = false;
    // False when parsing the written file would not give this tree back apart from what the
    // last change wrote.
    bool regular = true;
    // What the last change wrote and has not been settled yet.
    bool pending = false;
    bool hasNewSection = false;
    SectionIt newSection;
    bool hasWrittenKey = false;
    SectionIt writtenKeySection;
    KeyIt writtenKey;
    bool hasRemoval = false;
    SectionIt removalSection;
    KeyIt afterRemoval;
    // The file keeps the bytes the last change wrote until the next change, while the tree
    // is settled: the written form of what settling altered, or, after a whole new parse,
    // the bytes themselves.
    bool hasRawSection = false;
    SectionIt rawSection;
    Text rawSectionName{memory};
    bool hasRawKey = false;
    KeyIt rawKey;
    Text rawKeyName{memory}, rawKeyValue{memory};
    bool hasWritten = false;
    std::string written;

    // The section the last read found, by the name its caller gave: consecutive reads
    // almost always ask the same section. Every change begins by forgetting it, and a read
    // settles the tree before it looks here, so it never outlives the tree it was found in.
    struct LastFound {
        bool valid = false;
        std::string section;
        SectionIt found;
    } lastRead;
    // The same for writes, which come in runs of keys of one section too. It holds a section
    // that exists, which only a removal, a rename or a new parse can make another section's
    // or none; those forget it.
    LastFound lastWritten;

    // Texts that every call converts its arguments into, so that a read allocates nothing
    // but its result. Documents are used by one thread at a time.
    std::wstring sectionText, keyText, valueText, lineText;
    Text lookupName{memory};

    void Parse(const std::string& bytes);
    void Reindex();
    Text Serialize() const;
    std::string Bytes() const { return ini::EncodeFile(Serialize(), encoding); }

    SectionIt AppendSection(std::wstring_view name);
    void EraseSection(SectionIt section);
    KeyIt AppendKey(Section& section, std::wstring_view name);
    void EraseKey(Section& section, KeyIt key);
    void RenameLastKey(Section& section, KeyIt key, std::wstring_view name);
    void RenameLastSection(SectionIt section, std::wstring_view name);
    void IndexKeys(Section& section);
    // The folded form of a name, as the key of an index.
    Text Folded(std::wstring_view name) const;

    // The folded form of a name a call looks up, in `lookupName`.
    const Text& LookupName(std::wstring_view name);
    SectionIt FindSection(const Text& foldedName);
    static KeyIt FindKey(Section& section, const Text& foldedName);
    const Key* Lookup(const std::string& section, const std::string& key);

    void BeginChange();
    void Changed();
    void Settle();
    void Reparse();
    bool FileWouldStartWithByteOrderMark() const;
};

void IniDocument::Impl::Parse(const std::string& bytes)
{
    lastWritten.valid = false;
    sections.clear();
    index.clear();
    regular = true;
    Text text(memory);
    ini::DecodeFile(bytes, &encoding, text);
    if (bytes.empty())
        return;
    if (text.find(L'\0') != std::wstring::npos)
        regular = false;

    // Lines before the first header belong to an unnamed section.
    Section* section = &*AppendSection({});
    const Key* previous = nullptr;
    const wchar_t* next = text.data();
    const wchar_t* const end = text.data() + text.size();
    while (next < end) {
        const wchar_t* begin = next;
        while (next < end && *next != L'\n' && *next != L'\r')
            ++next;
        const wchar_t* lineEnd = next;
        while (next < end && (*next == L'\n' || *next == L'\r'))
            ++next;

        const ini::Line line = ini::ParseLine(std::wstring_view(begin, static_cast<size_t>(lineEnd - begin)));
        if (line.kind == ini::Line::Header) {
            // An unnamed section is written without a header; its keys would join the one before.
            if (line.name.empty())
                regular = false;
            section = &*AppendSection(line.name);
            previous = nullptr;
        } else if (line.kind == ini::Line::Entry) {
            // A run of unnamed entries keeps only its first.
            if (line.writtenNameLength == 0 && previous && previous->name.empty())
                continue;
            KeyIt key = AppendKey(*section, line.name);
            key->value = line.value;
            key->hasValue = line.hasValue;
            previous = &*key;
        }
    }
}

void IniDocument::Impl::Reindex()
{
    index.clear();
    for (SectionIt s = sections.begin(); s != sections.end(); ++s) {
        index[Folded(s->name)].push_back(s);
        s->indexed = false;
        s->index.clear();
        if (s->keys.size() > kListedKeys)
            IndexKeys(*s);
    }
}

Text IniDocument::Impl::Serialize() const
{
    size_t size = 0;
    for (const Section& s : sections) {
        size += s.name.size() + 4;
        for (const Key& k : s.keys)
            size += k.name.size() + k.value.size() + 3;
    }
    const Section* raw = hasRawSection ? &*rawSection : nullptr;
    const Key* rawK = hasRawKey ? &*rawKey : nullptr;
    Text text(memory);
    text.reserve(size);
    for (const Section& s : sections) {
        const Text& name = &s == raw ? rawSectionName : s.name;
        if (!name.empty()) {
            text += L'[';
            text += name;
            text += L"]\r\n";
        }
        for (const Key& k : s.keys) {
            text += &k == rawK ? rawKeyName : k.name;
            if (k.hasValue) {
                text += L'=';
                text += &k == rawK ? rawKeyValue : k.value;
            }
            text += L"\r\n";
        }
    }
    return text;
}

SectionIt IniDocument::Impl::AppendSection(std::wstring_view name)
{
    SectionIt s = sections.insert(sections.end(), NewSection(name, memory));
    index[Folded(s->name)].push_back(s);
    return s;
}

void IniDocument::Impl::EraseSection(SectionIt section)
{
    lastWritten.valid = false;
    auto& same = index[Folded(section->name)];
    for (auto it = same.begin(); it != same.end(); ++it)
        if (*it == section) {
            same.erase(it);
            break;
        }
    sections.erase(section);
}

KeyIt IniDocument::Impl::AppendKey(Section& section, std::wstring_view name)
{
    KeyIt k = section.keys.insert(section.keys.end(), NewKey(name, memory));
    if (section.indexed)
        section.index[Folded(k->name)].push_back(k);
    else if (section.keys.size() > kListedKeys)
        IndexKeys(section);
    return k;
}

void IniDocument::Impl::EraseKey(Section& section, KeyIt key)
{
    if (section.indexed) {
        auto& same = section.index[Folded(key->name)];
        for (auto it = same.begin(); it != same.end(); ++it)
            if (*it == key) {
                same.erase(it);
                break;
            }
    }
    section.keys.erase(key);
}

// Only the last key or section changes its name, so it stays last among its namesakes.
void IniDocument::Impl::RenameLastKey(Section& section, KeyIt key, std::wstring_view name)
{
    if (section.indexed)
        section.index[Folded(key->name)].pop_back();
    key->name = name;
    if (section.indexed)
        section.index[Folded(key->name)].push_back(key);
}

void IniDocument::Impl::RenameLastSection(SectionIt section, std::wstring_view name)
{
    lastWritten.valid = false;
    index[Folded(section->name)].pop_back();
    section->name = name;
    index[Folded(section->name)].push_back(section);
}

void IniDocument::Impl::IndexKeys(Section& section)
{
    for (KeyIt k = section.keys.begin(); k != section.keys.end(); ++k)
        section.index[Folded(k->name)].push_back(k);
    section.indexed = true;
}

Text IniDocument::Impl::Folded(std::wstring_view name) const
{
    Text folded(memory);
    ini::Fold(name, folded);
    return folded;
}

const Text& IniDocument::Impl::LookupName(std::wstring_view name)
{
    ini::Fold(name, lookupName);
    return lookupName;
}

SectionIt IniDocument::Impl::FindSection(const Text& foldedName)
{
    auto found = index.find(foldedName);
    return found == index.end() || found->second.empty() ? sections.end() : found->second.front();
}

KeyIt IniDocument::Impl::FindKey(Section& section, const Text& foldedName)
{
    if (!section.indexed)
        return std::find_if(section.keys.begin(), section.keys.end(),
                            [&](const Key& k) { return ini::FoldsTo(k.name, foldedName); });
    auto found = section.index.find(foldedName);
    return found == section.index.end() || found->second.empty() ? section.keys.end() : found->second.front();
}

// Reads trim the names they look for; the first section of the name is the only one
// searched.
const Key* IniDocument::Impl::Lookup(const std::string& section, const std::string& key)
{
    Settle();
    if (!lastRead.valid || lastRead.section != section) {
        ini::WrittenText(section, sectionText);
        lastRead.found = FindSection(LookupName(ini::Trim(sectionText)));
        lastRead.section = section;
        lastRead.valid = true;
    }
    const SectionIt s = lastRead.found;
    if (s == sections.end())
        return nullptr;
    ini::WrittenText(key, keyText);
    KeyIt k = FindKey(*s, LookupName(ini::Trim(keyText)));
    return k == s->keys.end() ? nullptr : &*k;
}

void IniDocument::Impl::BeginChange()
{
    Settle();
    lastRead.valid = false;
    hasNewSection = hasWrittenKey = hasRemoval = false;
}

void IniDocument::Impl::Changed()
{
    modified = true;
    pending = true;
    hasRawSection = hasRawKey = hasWritten = false;
    written.clear();
}

bool IniDocument::Impl::FileWouldStartWithByteOrderMark() const
{
    if (sections.empty() || !sections.front().name.empty() || sections.front().keys.empty())
        return false;
    // A mark is at most three bytes, and every character is at least one.
    const Key& first = sections.front().keys.front();
    std::wstring start(std::wstring_view(first.name).substr(0, 3));
    if (start.size() < 3)
        start += (first.hasValue ? L"=" + std::wstring(std::wstring_view(first.value).substr(0, 2)) : std::wstring()) +
                 L"\r\n";
    size_t mark = 0;
    return ini::DetectEncoding(text::Narrow(start.substr(0, 3)), &mark) != ini::Encoding::Ansi;
}

void IniDocument::Impl::Reparse()
{
    written = Bytes();
    hasWritten = true;
    Parse(written);
    Reindex();
}

void IniDocument::Impl::Settle()
{
    if (!pending)
        return;
    pending = false;
    if (!regular || (encoding == ini::Encoding::Ansi && FileWouldStartWithByteOrderMark())) {
        Reparse();
        return;
    }

    // First decide, without changing anything, whether the written lines parse back in place.
    bool renameSection = false;
    std::wstring_view sectionName;
    if (hasNewSection) {
        if (newSection->name.empty() && newSection != sections.begin()) {
            Reparse();
            return;
        }
        sectionName = ini::Trim(newSection->name);
        renameSection = sectionName != newSection->name;
    }

    ini::Line keyLine;
    bool rewriteKey = false;
    if (hasWrittenKey && !ini::ParsesBackUnchanged(writtenKey->name, writtenKey->value)) {
        Section& s = *writtenKeySection;
        lineText.assign(writtenKey->name);
        lineText += L'=';
        lineText += writtenKey->value;
        keyLine = ini::ParseLine(lineText);
        const bool last = std::next(writtenKey) == s.keys.end();
        bool inPlace = keyLine.kind == ini::Line::Entry && (keyLine.name == writtenKey->name || last);
        if (inPlace && keyLine.writtenNameLength == 0) {
            const bool emptyBefore = writtenKey != s.keys.begin() && std::prev(writtenKey)->name.empty();
            const bool emptyAfter = !last && std::next(writtenKey)->name.empty();
            inPlace = !emptyBefore && !emptyAfter;
        }
        if (!inPlace) {
            Reparse();
            return;
        }
        rewriteKey = keyLine.name != writtenKey->name || keyLine.value != writtenKey->value;
    }

    if (hasRemoval) {
        Section& s = *removalSection;
        const bool emptyBefore = afterRemoval != s.keys.begin() && std::prev(afterRemoval)->name.empty();
        const bool emptyAfter = afterRemoval != s.keys.end() && afterRemoval->name.empty();
        if (emptyBefore && emptyAfter) {
            Reparse();
            return;
        }
    }

    if (renameSection) {
        hasRawSection = true;
        rawSection = newSection;
        rawSectionName = newSection->name;
        RenameLastSection(newSection, sectionName);
    }
    if (rewriteKey) {
        hasRawKey = true;
        rawKey = writtenKey;
        rawKeyName = writtenKey->name;
        rawKeyValue = writtenKey->value;
        if (keyLine.name != writtenKey->name)
            RenameLastKey(*writtenKeySection, writtenKey, keyLine.name);
        writtenKey->value = keyLine.value;
    }

    // A file with content starts with the unnamed section, even when nothing is in it.
    if (!sections.empty() && !sections.front().name.empty()) {
        lastWritten.valid = false;
        SectionIt unnamed = sections.insert(sections.begin(), NewSection({}, memory));
        auto& same = index[Text(memory)];
        same.insert(same.begin(), unnamed);
    }
}

IniDocument::IniDocument() : impl_(new Impl) {}

IniDocument::~IniDocument()
{
    delete impl_;
}

IniDocument::IniDocument(IniDocument&& other) noexcept : impl_(other.impl_)
{
    other.impl_ = nullptr;
}

IniDocument& IniDocument::operator=(IniDocument&& other) noexcept
{
    std::swap(impl_, other.impl_);
    return *this;
}

IniDocument::IniDocument(const IniDocument& other) : impl_(new Impl)
{
    other.impl_->Settle();
    const Impl& from = *other.impl_;
    impl_->sections = from.sections;
    impl_->Reindex();
    impl_->encoding = from.encoding;
    impl_->original = from.original;
    impl_->modified = from.modified;
    impl_->regular = from.regular;
    if (from.modified) {
        impl_->hasWritten = true;
        impl_->written = other.ToBytes();
    }
}

IniDocument& IniDocument::operator=(const IniDocument& other)
{
    if (this != &other) {
        IniDocument copy(other);
        std::swap(impl_, copy.impl_);
    }
    return *this;
}

IniDocument IniDocument::FromBytes(std::string bytes)
{
    IniDocument document;
    document.impl_->Parse(bytes);
    document.impl_->original = std::move(bytes);
    return document;
}

std::string IniDocument::ToBytes() const
{
    if (!impl_->modified)
        return impl_->original;
    if (impl_->hasWritten)
        return impl_->written;
    return impl_->Bytes();
}

std::string IniDocument::Get(const std::string& section, const std::string& key, const std::string& fallback) const
{
    Impl& d = *impl_;
    const Key* k = d.Lookup(section, key);
    std::wstring_view value;
    if (k && k->hasValue) {
        value = k->value;
    } else {
        ini::ArgumentText(fallback, d.valueText);
        value = ini::DefaultText(d.valueText);
    }
    return text::Narrow(ini::CopiedEntry(value, value.size() + 1));
}

bool IniDocument::Has(const std::string& section, const std::string& key) const
{
    const Key* k = impl_->Lookup(section, key);
    return k && k->hasValue;
}

int IniDocument::GetInt(const std::string& section, const std::string& key, int fallback) const
{
    const Key* k = impl_->Lookup(section, key);
    if (!k || !k->hasValue)
        return fallback;
    const std::wstring_view digits = ini::CopiedEntry(k->value, ini::kIntBufferSize);
    return digits.empty() ? fallback : ini::ParseInteger(digits);
}

void IniDocument::Set(const std::string& section, const std::string& key, const std::string& value)
{
    Impl& d = *impl_;
    d.BeginChange();
    ini::WrittenText(key, d.keyText);
    ini::WrittenText(value, d.valueText);

    // Names are looked up trimmed but created with only their leading blanks removed.
    SectionIt s;
    if (d.lastWritten.valid && d.lastWritten.section == section) {
        s = d.lastWritten.found;
    } else {
        ini::WrittenText(section, d.sectionText);
        s = d.FindSection(d.LookupName(ini::Trim(d.sectionText)));
        if (s == d.sections.end()) {
            s = d.AppendSection(ini::TrimLeft(d.sectionText));
            d.hasNewSection = true;
            d.newSection = s;
        }
        d.lastWritten.valid = true;
        d.lastWritten.section = section;
        d.lastWritten.found = s;
    }
    KeyIt k = Impl::FindKey(*s, d.LookupName(ini::Trim(d.keyText)));
    if (k == s->keys.end())
        k = d.AppendKey(*s, ini::TrimLeft(d.keyText));

    const std::wstring_view newValue = ini::TrimLeft(d.valueText);
    if (k->hasValue && k->value == newValue)
        return;
    k->value = newValue;
    k->hasValue = true;
    d.hasWrittenKey = true;
    d.writtenKeySection = s;
    d.writtenKey = k;
    d.Changed();
}

// Deleting compares the names untrimmed, and looks through every section of the name.
void IniDocument::RemoveKey(const std::string& section, const std::string& key)
{
    Impl& d = *impl_;
    d.BeginChange();
    ini::WrittenText(section, d.sectionText);
    auto sameName = d.index.find(d.LookupName(d.sectionText));
    if (sameName == d.index.end())
        return;
    ini::WrittenText(key, d.keyText);
    const Text& foldedKey = d.LookupName(d.keyText);
    for (SectionIt s : sameName->second) {
        KeyIt k = Impl::FindKey(*s, foldedKey);
        if (k == s->keys.end())
            continue;
        d.afterRemoval = std::next(k);
        d.EraseKey(*s, k);
        d.hasRemoval = true;
        d.removalSection = s;
        d.Changed();
        return;
    }
}

void IniDocument::RemoveSection(const std::string& section)
{
    Impl& d = *impl_;
    d.BeginChange();
    ini::WrittenText(section, d.sectionText);
    SectionIt s = d.FindSection(d.LookupName(d.sectionText));
    if (s == d.sections.end())
        return;
    d.EraseSection(s);
    d.Changed();
}

std::vector<std::string> IniDocument::SectionNames() const
{
    impl_->Settle();
    std::vector<std::string> names;
    for (const Section& s : impl_->sections)
        if (!s.name.empty())
            names.push_back(text::Narrow(s.name));
    return names;
}

bool IniDocument::Modified() const
{
    return impl_->modified;
}

} // namespace ini
