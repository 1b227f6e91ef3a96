/*
 * Holds the module's one application object. At load it fills three tables per topic (title,
 * keywords, address) and builds the contents image list, then answers callers from them. The Copy
 * methods copy one table entry into a caller's buffer, and Entry turns an index outside the table
 * into an empty string. LoadContents fills a caller's tree control with a root, folders and pages,
 * and stores each item's topic index in it. Icons are read from the resource data where possible,
 * otherwise loaded as icon objects and copied into the list.
 */
#include "HelpContentApp.h"

#include <iterator>
#include <memory>
#include <type_traits>

#include "IconResourceImage.h"
#include "TextCopy.h"
#include "win/TreeCtrl.h"

namespace {
CHelpContentApp theApp;
}

CHelpContentApp& HelpContentApp()
{
    return theApp;
}

CHelpContentApp::CHelpContentApp() = default;

BOOL CHelpContentApp::InitInstance()
{
    // Tables are filled before the images, and a failure in the images does not stop the start.
    LoadTables();
    CreateContentsImages();
    return CWinApp::InitInstance();
}

void CHelpContentApp::LoadTables()
{
    // Titles use consecutive string ids from IDS_TITLE_FIRST, keywords an id per topic, and
    // addresses the one-based index: topic 0 formats 1 into kAddressFormat.
    for (int e = 0; e < kTopicCount; ++e) {
        m_titles[e].LoadString(IDS_TITLE_FIRST + e);
        m_keywords[e].LoadString(kTopics[e].keywordsId);
        m_addresses[e].Format(kAddressFormat, e + 1);
    }
}

// Without these images the tree still lists every topic, so a failure here does not stop
// the module from loading.
void CHelpContentApp::CreateContentsImages()
{
    const int nIcons = static_cast<int>(std::size(kContentsIcons));
    // Sized up front for all icons, with no growth.
    if (!m_contentsImages.Create(kIconSize, kIconSize, ILC_COLOR16 | ILC_MASK, nIcons, 0))
        return;
    // Icons go in kContentsIcons order, so their positions are the image indexes; stopping at the
    // first failure means no icon lands at a later icon's index.
    for (UINT nIconId : kContentsIcons) {
        if (AddContentsImage(MAKEINTRESOURCEA(nIconId)) < 0)
            return;
    }
}

int CHelpContentApp::AddContentsImage(LPCSTR lpszIconId)
{
    // One module handle serves both reading paths below.
    const HINSTANCE hInst = FwFindResourceHandle(lpszIconId, RT_GROUP_ICON);
    // Read from the data where it can be: the module loads at every start of the viewer.
    CIconResourceImage image;
    if (image.Load(hInst, lpszIconId, kIconSize, kIconSize))
        return image.AddTo(m_contentsImages);
    // Loaded at the list's own size; the list keeps a copy of the image.
    const std::unique_ptr<std::remove_pointer_t<HICON>, decltype(&DestroyIcon)> icon(
        static_cast<HICON>(LoadImageA(hInst, lpszIconId, IMAGE_ICON, kIconSize, kIconSize, LR_DEFAULTCOLOR)),
        &DestroyIcon);
    // The icon object is destroyed on return in every case; -1 when it could not be loaded, the
    // same value a failed Add gives.
    return icon ? m_contentsImages.Add(icon.get()) : -1;
}

const CString* CHelpContentApp::Entry(const CString (&table)[kTopicCount], int nIndex)
{
    // Both -1 and kTopicCount give null, which the callers copy as "".
    return nIndex >= 0 && nIndex < kTopicCount ? &table[nIndex] : nullptr;
}

int CHelpContentApp::CopyTitle(int nIndex, LPSTR lpszBuffer) const
{
    const CString* pText = Entry(m_titles, nIndex);
    return CopyToViewerBuffer(pText ? pText->GetString() : "", lpszBuffer);
}

int CHelpContentApp::CopyKeywords(int nIndex, LPSTR lpszBuffer) const
{
    const CString* pText = Entry(m_keywords, nIndex);
    return CopyToViewerBuffer(pText ? pText->GetString() : "", lpszBuffer);
}

int CHelpContentApp::CopyAddress(int nIndex, LPSTR lpszBuffer) const
{
    const CString* pText = Entry(m_addresses, nIndex);
    return CopyToViewerBuffer(pText ? pText->GetString() : "", lpszBuffer);
}

BOOL CHelpContentApp::LoadContents(HWND hTree)
{
    // This module's own wrapper over the caller's window, let go before returning.
    CTreeCtrl tree;
    // Attached to the caller's control for this call only; Release detaches on every return path,
    // so the control is no longer tied to the wrapper when it goes.
    tree.Attach(hTree);
    struct Release {
        CTreeCtrl& tree;
        ~Release() { tree.Detach(); }
    } release {tree};

    tree.DeleteAllItems();
    // The app keeps owning the list; the tree only gets its handle.
    tree.SetImageList(m_contentsImages.GetSafeHandle(), TVSIL_NORMAL);

    HTREEITEM hRoot = tree.InsertItem(kRootText, kImageRoot, kImageRoot, TVI_ROOT, TVI_LAST);
    // Each topic item gets its index e as data, so a selected item maps back to a table entry; the
    // root gets kRootItemData.
    tree.SetItemData(hRoot, static_cast<DWORD_PTR>(kRootItemData));

    // Starts at the root, so a PageInFolder topic before any folder goes under the root.
    HTREEITEM hFolder = hRoot;
    for (int e = 0; e < kTopicCount; ++e) {
        const TopicPlace place = kTopics[e].place;
        // For example, topics placed FolderUnderRoot, PageInFolder, PageInFolder give one folder
        // under the root holding two pages; any other place puts a page under the root.
        const HTREEITEM hParent = place == TopicPlace::PageInFolder ? hFolder : hRoot;
        const int nImage = place == TopicPlace::FolderUnderRoot ? kImageFolder : kImagePage;
        HTREEITEM hItem = tree.InsertItem(m_titles[e], nImage, nImage, hParent, TVI_LAST);
        tree.SetItemData(hItem, static_cast<DWORD_PTR>(e));
        if (place == TopicPlace::FolderUnderRoot)
            hFolder = hItem;
    }
    return tree.Expand(hRoot, TVE_EXPAND);
}
