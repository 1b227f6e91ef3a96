/*
 * Lets the user pick a colour in a dialog with a preview control and a two-page property sheet,
 * or, on a screen of at most kLowColorBits bits per pixel, hands the choice to the platform colour
 * dialog instead. The dialog keeps the starting colour and the new one separately. OnInitDialog
 * builds a palette from the system palette when none was given, hooks up the preview, creates the
 * sheet over a placeholder and seeds both pages with the starting RGB. A later system colour
 * change either rebuilds the dialog's own palette or, if the screen has dropped to low colour,
 * ends the dialog with the platform chooser's result.
 */
#include "customisation/ColorsDialog.h"

#include "customisation/WTKColorDialogSeam.h"
#include "customisation/res/WTKCustomisationRes.h"

#include "foundation/WTKGlobalData.h"

#include "gdi/DC.h"

#include <vector>

IMPLEMENT_DYNAMIC(CColorsDialog, CDialog)

BEGIN_MESSAGE_MAP(CColorsDialog, CDialog)
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

BOOL IsLowColorScreen()
{
    return WTKGetGlobalData().nBitsPerPixel <= CColorsDialog::kLowColorBits;
}

}  // namespace

CColorsDialog::CColorsDialog(COLORREF clrInit, CPalette* pPalette, CWnd* pParentWnd)
    : CDialog(IDD_WTK_COLORS_DIALOG, pParentWnd), m_CurrentColor(clrInit), m_NewColor(clrInit), m_pPalette(pPalette)
{
    // Each page gets a pointer back to this dialog before any window exists.
    m_wndPage1.SetDialog(this);
    m_wndPage2.SetDialog(this);
}

CColorsDialog::~CColorsDialog()
{
    // The sheet's window goes before the pages it shows.
    m_pPropSheet.reset();
}

INT_PTR CColorsDialog::DoModal()
{
    // The screen depth is checked at each DoModal call, not at construction.
    if (IsLowColorScreen())
        return RunPlatformChooser();
    return CDialog::DoModal();
}

INT_PTR CColorsDialog::RunPlatformChooser()
{
    COLORREF color = m_CurrentColor;
    // The chooser starts from m_CurrentColor; on cancel m_NewColor keeps its value and IDCANCEL is
    // the result.
    if (!WTKOpenColorDialog(m_pParentWnd, TRUE, m_CurrentColor, nullptr, color))
        return IDCANCEL;
    m_NewColor = color;
    return IDOK;
}

void CColorsDialog::RebuildPalette()
{
    // A palette supplied by the caller is never replaced; only a missing palette or the dialog's
    // own one is rebuilt.
    if (!m_bIsMyPalette && m_pPalette != nullptr)
        return;
    m_OwnPalette.DeleteObject();
    // The buffer holds the LOGPALETTE header plus kSystemPaletteEntries entries; 0x300 is the
    // version Windows expects in palVersion.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + kSystemPaletteEntries * sizeof(PALETTEENTRY));
    auto* pLogPalette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    pLogPalette->palVersion = 0x300;
    HDC hdcScreen = ::GetDC(nullptr);
    UINT nEntries = ::GetSystemPaletteEntries(hdcScreen, 0, kSystemPaletteEntries, pLogPalette->palPalEntry);
    ::ReleaseDC(nullptr, hdcScreen);
    if (nEntries == 0)  // no palette device: the stock palette's colours
        nEntries = ::GetPaletteEntries(static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), 0,
                                       kSystemPaletteEntries, pLogPalette->palPalEntry);
    pLogPalette->palNumEntries = static_cast<WORD>(nEntries);
    m_OwnPalette.CreatePalette(pLogPalette);
    // From here m_pPalette points at the member palette, and m_bIsMyPalette allows later rebuilds.
    m_pPalette = &m_OwnPalette;
    m_bIsMyPalette = TRUE;
}

BOOL CColorsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pPalette == nullptr)
        RebuildPalette();

    m_wndColors.SetType(CColorPickerCtrl::CURRENT);
    // The preview is subclassed only when the template has that control.
    if (HWND hWndPreview = ::GetDlgItem(m_hWnd, IDC_WTK_COLORS_PREVIEW))
        m_wndColors.SubclassWindow(hWndPreview);
    m_wndColors.SetPalette(m_pPalette);
    m_wndColors.SetOriginalColor(m_CurrentColor);
    m_wndColors.SetColor(m_NewColor);

    m_pPropSheet = std::make_unique<CPropertySheetCtrl>("");
    m_pPropSheet->AddPage(&m_wndPage1);
    m_pPropSheet->AddPage(&m_wndPage2);
    // If the sheet cannot be created, the dialog ends as cancelled, and TRUE is still returned
    // from initialisation.
    if (!m_pPropSheet->CreateOverPlaceholder(this, IDC_WTK_COLORS_SHEET_AREA)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Both pages start from the current colour, e.g. RGB(255, 128, 0) gives R 255, G 128, B 0 to
    // each.
    const BYTE R = GetRValue(m_CurrentColor);
    const BYTE G = GetGValue(m_CurrentColor);
    const BYTE B = GetBValue(m_CurrentColor);
    SetPageOne(R, G, B);
    SetPageTwo(R, G, B);
    return TRUE;
}

void CColorsDialog::SetNewColor(COLORREF rgb)
{
    m_NewColor = rgb;
    // Before the window exists the colour is only stored; OnInitDialog passes m_NewColor to the
    // preview.
    if (m_wndColors.GetSafeHwnd() != nullptr)
        m_wndColors.SetColor(rgb);
}

void CColorsDialog::SetPageOne(BYTE R, BYTE G, BYTE B)
{
    m_wndPage1.SetRGB(R, G, B);
}

void CColorsDialog::SetPageTwo(BYTE R, BYTE G, BYTE B)
{
    m_wndPage2.Setup(R, G, B);
}

void CColorsDialog::OnSysColorChange()
{
    // The default handling runs first, before the toolkit's colours are read.
    Default();
    // The toolkit's colours and the screen depth read afresh before the dialog decides.
    WTKGetGlobalData().UpdateSysColors();
    if (!IsLowColorScreen()) {
        // A caller's palette is left as it is; only the dialog's own palette follows the new
        // system palette.
        if (m_bIsMyPalette) {
            RebuildPalette();
            m_wndColors.SetPalette(m_pPalette);
            Invalidate();
        }
        return;
    }
    // The dialog is hidden and ends with the chooser's IDOK or IDCANCEL as its modal result.
    ShowWindow(SW_HIDE);
    EndDialog(static_cast<int>(RunPlatformChooser()));
}
