#include "ClipboardWriter.h"

#include "DialogConstants.h"

#include "win/ClipboardOpen.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace {

struct GlobalFreeDeleter {
    void operator()(HGLOBAL block) const { ::GlobalFree(block); }
};
using GlobalBlock = std::unique_ptr<std::remove_pointer_t<HGLOBAL>, GlobalFreeDeleter>;

// A clipboard block: movable, shareable, zeroed, grown in whole steps, so a zero follows the text.
GlobalBlock MakeClipboardBlock(const CString& text)
{
    const SIZE_T length = static_cast<SIZE_T>(text.GetLength());
    const SIZE_T size = (length / Dravel::kClipboardBlockStep + 1) * Dravel::kClipboardBlockStep;
    GlobalBlock block(::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, size));
    if (block == nullptr)
        return nullptr;
    void* bytes = ::GlobalLock(block.get());
    if (bytes == nullptr)
        return nullptr;
    std::memcpy(bytes, text.GetString(), length);
    ::GlobalUnlock(block.get());
    return block;
}

// The rich text of an encoded string: every "\", "{" and "}" of it is escaped, so that a reader
// reads back exactly the string, start and stop characters included.
CString RichTextOf(const CString& text, const CString& faceName)
{
    CString escaped;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (ch == '\\' || ch == '{' || ch == '}')
            escaped += '\\';
        escaped += ch;
    }
    CString rich;
    rich.Format(Dravel::kRichTextFormat, faceName.GetString(), escaped.GetString());
    return rich;
}

}  // namespace

void CClipboardWriter::AddText(const CString& text)
{
    m_contents.push_back({CF_TEXT, text});
}

void CClipboardWriter::AddRichText(const CString& text, const CString& faceName)
{
    m_contents.push_back({::RegisterClipboardFormatA(Dravel::kRichTextFormatName), RichTextOf(text, faceName)});
}

BOOL CClipboardWriter::Write(CWnd* pOwner) const
{
    // Every block is made before the clipboard is touched: a block that cannot be made leaves
    // the clipboard as it was.
    std::vector<GlobalBlock> blocks;
    for (const Contents& contents : m_contents) {
        blocks.push_back(MakeClipboardBlock(contents.text));
        if (blocks.back() == nullptr)
            return FALSE;
    }
    CClipboardOpen clipboard(pOwner->GetSafeHwnd());
    if (!clipboard.IsOpen() || !::EmptyClipboard())
        return FALSE;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (::SetClipboardData(m_contents[i].format, blocks[i].get()) == nullptr) {
            // Not one format without the others.
            ::EmptyClipboard();
            return FALSE;
        }
        // The clipboard owns a block it accepted.
        blocks[i].release();
    }
    return TRUE;
}
