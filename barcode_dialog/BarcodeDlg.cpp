/*
 * Runs the Code 39 barcode dialog. It takes the data edit's text, checks it or converts it the
 * Full ASCII way, and frames it with the chosen start and stop characters. It can add a check
 * character, then shows the result in the display and preview and copies it to the clipboard.
 * Settings load into m_settings at initialisation, change with each option control and are saved
 * on close. The display's text is the encoded string that AddCheckCharacter, CopyToClipboard and
 * NextStepControl read back. A flashing frame and a timed notice point to the next control to use,
 * and both are driven through OnTimer by their timer ids.
 */
#include "BarcodeDlg.h"

#include "ClipboardWriter.h"
#include "Code39.h"
#include "DialogConstants.h"
#include "HelpViewer.h"
#include "SettingsFile.h"

#include "core/ResourceHandle.h"
#include "win/ColorDialog.h"
#include "win/PaintDC.h"

// The range handlers derive an index from the control id's offset, so the ids in each range must
// be consecutive and in the order of the settings' indexes.
BEGIN_MESSAGE_MAP(CBarcodeDlg, CDialog)
    ON_BN_CLICKED(IDC_HUMAN_READABLE, OnHumanReadable)
    ON_BN_CLICKED(IDC_CHECK_CHARACTER, OnCheckCharacter)
    ON_BN_CLICKED(IDC_FULL_ASCII, OnFullAscii)
    ON_COMMAND_RANGE(IDC_SIZE_XS, IDC_SIZE_XL, OnSizeRadio)
    ON_CBN_SELCHANGE(IDC_FONT_COMBO, OnFontChosen)
    ON_CBN_SELCHANGE(IDC_POINT_SIZE, OnPointSizeChosen)
    ON_COMMAND_RANGE(IDC_START_STOP_FIRST, IDC_START_STOP_LAST, OnStartStop)
    ON_BN_CLICKED(IDC_ENCODE_COPY, OnEncodeCopy)
    ON_EN_CHANGE(IDC_DATA_EDIT, OnDataChanged)
    ON_EN_MAXTEXT(IDC_DATA_EDIT, OnDataFull)
    ON_BN_CLICKED(IDC_COPY_FONT_INFO, OnCopyFontInfo)
    ON_BN_CLICKED(IDC_COPY_CLIPBOARD, CopyToClipboard)
    ON_CBN_SELCHANGE(IDC_CHAR_VIEW, UpdateCharButtons)
    ON_COMMAND_RANGE(IDC_CHAR_BUTTON_FIRST, IDC_CHAR_BUTTON_LAST, OnControlCharButton)
    ON_STN_CLICKED(IDC_COLOR_SWATCH, OnChooseColor)
    ON_BN_CLICKED(IDC_INSERT_BARCODE, OnInsertBarcode)
    ON_BN_CLICKED(IDC_FONT_HELP, OnFontHelp)
    ON_BN_CLICKED(IDC_START_STOP_HELP, OnStartStopHelp)
    ON_BN_CLICKED(IDC_WEB_LINK, OnWebLink)
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
    ON_MESSAGE(WM_QUERYDRAGICON, OnQueryDragIcon)
END_MESSAGE_MAP()

namespace {

// The first string id of each label set, indexed by the view index in the order of kCharViews;
// each set holds one string per button, at consecutive ids.
const UINT kCharLabelFirst[] = {IDS_CHAR_NAME_FIRST, IDS_CHAR_KEYBOARD_FIRST, IDS_CHAR_ASCII_FIRST};
// Counted from the id range, so the button ids must be contiguous.
constexpr int kCharButtonCount = IDC_CHAR_BUTTON_LAST - IDC_CHAR_BUTTON_FIRST + 1;
// Longest face name copied into the record's font field; the copy allows one more place for the
// terminating zero.
constexpr int kMaxFaceLength = 49;
// At most this many characters of the point-size text are read: "10.5" gives 10.
constexpr int kPointSizeChars = 5;
// Used when the point-size combo has no selection.
constexpr int kDefaultPoints = 12;
// Beside its buttons, the controls of the control-character panel, its group box with them, which
// the narrow layout cuts off.
constexpr int kCharPanelIds[] = {IDC_CHAR_PANEL_BOX, IDC_CHAR_VIEW, IDC_WEB_LINK};

// Fails the build unless the cursor resource id and the link button's cursor id agree.
static_assert(IDCUR_HAND == CHyperLinkButton::kHandCursorId, "the link button's cursor");
using Dravel::kCharViews;
using Dravel::kFaceNames;
using Dravel::kPointSizes;

// ASCII letters only, whatever the locale.
BOOL IsLower(char ch)
{
    return ch >= 'a' && ch <= 'z';
}

// Digits up to the first non-digit: "10.5" is 10.
int LeadingNumber(const CString& text)
{
    int value = 0;
    // A text that starts with a non-digit, such as " 12", yields 0.
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// True for every character button and for the panel's box, view combo and link.
BOOL IsCharPanelControl(int nID)
{
    if (nID >= IDC_CHAR_BUTTON_FIRST && nID <= IDC_CHAR_BUTTON_LAST)
        return TRUE;
    for (int panelId : kCharPanelIds) {
        if (nID == panelId)
            return TRUE;
    }
    return FALSE;
}

}  // namespace

CBarcodeDlg::CBarcodeDlg(InsertBarcodeData* pData, CWnd* pParent) : CDialog(IDD, pParent), m_pData(pData)
{
    // The icon is loaded from the module handle FwFindResourceHandle returns for the IDR_MAINFRAME
    // group icon.
    m_hIcon = ::LoadIconA(FwFindResourceHandle(MAKEINTRESOURCEA(IDR_MAINFRAME), RT_GROUP_ICON),
                          MAKEINTRESOURCEA(IDR_MAINFRAME));
}

// Binds the member wrappers to the template's controls, so the data edit's own limit and handlers
// take effect; the controls must already exist.
void CBarcodeDlg::SubclassControls()
{
    m_link.SubclassDlgItem(IDC_WEB_LINK, this);
    m_notice.SubclassDlgItem(IDC_COPIED_NOTICE, this);
    m_preview.SubclassDlgItem(IDC_PREVIEW, this);
    m_charView.SubclassDlgItem(IDC_CHAR_VIEW, this);
    m_display.SubclassDlgItem(IDC_ENCODED_DISPLAY, this);
    m_dataEdit.SubclassDlgItem(IDC_DATA_EDIT, this);
    m_pointSize.SubclassDlgItem(IDC_POINT_SIZE, this);
    m_fontCombo.SubclassDlgItem(IDC_FONT_COMBO, this);
}

// Entries go in table order and the settings select them by position, so the combos' order must
// match the tables.
void CBarcodeDlg::FillCombos()
{
    for (const char* size : kPointSizes)
        m_pointSize.AddString(size);
    for (const char* view : kCharViews)
        m_charView.AddString(view);
}

BOOL CBarcodeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SubclassControls();
    FillCombos();

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    m_display.SetColor(Dravel::kEncodedDisplayColour);
    // Settings must be loaded before any control below is set from them.
    CSettingsFile().Load(m_settings);

    CheckDlgButton(IDC_HUMAN_READABLE, m_settings.humanReadable ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CHECK_CHARACTER, m_settings.checkCharacter ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FULL_ASCII, m_settings.fullAscii ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_COPY_FONT_INFO, m_settings.copyFontInfo ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(IDC_START_STOP_FIRST, IDC_START_STOP_LAST, IDC_START_STOP_FIRST + m_settings.startStopIndex);
    m_pointSize.SetCurSel(m_settings.pointSizeIndex);
    m_charView.SetCurSel(m_settings.viewIndex);

    FillFontList();
    // Applies the loaded mode: width, panel and the edit's counting. In standard mode the data is
    // still empty here, so the path ends in OnEncodeCopy, which clears the display and flashes the
    // data edit.
    OnFullAscii();
    UpdateCharButtons();
    // Last, because it reads both the font and the point-size selections set above.
    UpdatePreviewFont();
    // The template has no position, and the layout switch has just set the size.
    CenterWindow();
    return TRUE;
}

// In human-readable mode each face gets the suffix, so size index 2 lists as "TolvekVantrixMT".
// The selection and the size radio are restored from sizeIndex after the refill.
void CBarcodeDlg::FillFontList()
{
    m_fontCombo.ResetContent();
    for (const char* face : kFaceNames) {
        CString name(face);
        if (m_settings.humanReadable)
            name += Dravel::kHumanReadableSuffix;
        m_fontCombo.AddString(name);
    }
    m_fontCombo.SetCurSel(m_settings.sizeIndex);
    CheckRadioButton(IDC_SIZE_XS, IDC_SIZE_XL, IDC_SIZE_XS + m_settings.sizeIndex);
}

// "10.5" gives 10; no selection gives 12.
int CBarcodeDlg::SelectedPointSize() const
{
    const int selection = m_pointSize.GetCurSel();
    if (selection == CB_ERR)
        return kDefaultPoints;
    CString text;
    m_pointSize.GetLBText(selection, text);
    return LeadingNumber(text);
}

void CBarcodeDlg::UpdatePreviewFont()
{
    int selection = m_fontCombo.GetCurSel();
    // With no selection the second face is used.
    if (selection == CB_ERR)
        selection = 1;
    CString face;
    m_fontCombo.GetLBText(selection, face);
    m_preview.SetBarcodeFont(face, SelectedPointSize());
}

CString CBarcodeDlg::GetData() const
{
    CString data;
    m_dataEdit.GetWindowText(data);
    return data;
}

BOOL CBarcodeDlg::IsDataEmpty() const
{
    return m_dataEdit.GetWindowTextLength() == 0;
}

// Full ASCII mode lets everything through except "<" and ">". Standard mode drops characters from
// 0x80 up and turns 'b' (0x62) into 'B' (0x42). It keeps other characters only when they are
// backspace or a standard Code 39 character.
BOOL CBarcodeDlg::FilterChar(UINT& ch)
{
    if (m_settings.fullAscii) {
        // "<" and ">" only ever open and close tokens: their buttons write them.
        if (ch == '<' || ch == '>') {
            FlashControl(ch == '<' ? IDC_CHAR_BUTTON_LT : IDC_CHAR_BUTTON_GT);
            return FALSE;
        }
        return TRUE;
    }
    if (ch >= 0x80)
        return FALSE;
    if (IsLower(static_cast<char>(ch))) {
        ch = ch - 'a' + 'A';
        return TRUE;
    }
    // Backspace edits the data; it is no data itself.
    return ch == '\b' || CCode39::IsStandardChar(static_cast<char>(ch));
}

BOOL CBarcodeDlg::PreTranslateMessage(MSG* pMsg)
{
    // The edit must exist, since messages can arrive before the controls are subclassed.
    if (pMsg->message == WM_CHAR && m_dataEdit.m_hWnd != nullptr && pMsg->hwnd == m_dataEdit.m_hWnd) {
        UINT ch = static_cast<UINT>(pMsg->wParam);
        if (!FilterChar(ch))
            return TRUE;
        // The possibly uppercased character is written back, so the edit inserts that one.
        pMsg->wParam = ch;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// Lowercase passes here because it is then uppercased into the edit. Empty data passes too.
// Rewriting the text raises the edit's change notice, which stops any flash.
BOOL CBarcodeDlg::ValidateData()
{
    CString data = GetData();
    for (int i = 0; i < data.GetLength(); ++i) {
        if (!CCode39::IsStandardChar(data[i]) && !IsLower(data[i]))
            return FALSE;
    }
    data.MakeUpper();
    m_dataEdit.SetWindowText(data);
    return TRUE;
}

void CBarcodeDlg::ReportInvalidData()
{
    // Replaces the user's data with the message. This comes before the flash, because the change
    // notice would stop it.
    m_dataEdit.SetWindowText(Dravel::kInvalidDataText);
    m_dataEdit.SetFocus();
    FlashControl(IDC_DATA_EDIT);
}

// Data "AB" becomes four characters: the start character, A, B and the stop character.
CString CBarcodeDlg::Framed(const CString& data) const
{
    CString framed;
    framed.Format("%c%s%c", CCode39::kStartChars[m_settings.startStopIndex], data,
                  CCode39::kStopChars[m_settings.startStopIndex]);
    return framed;
}

void CBarcodeDlg::ShowEncoded(const CString& encoded)
{
    m_display.SetText(encoded);
    m_preview.SetText(encoded);
}

void CBarcodeDlg::OnEncodeCopy()
{
    m_flash.Stop();
    if (IsDataEmpty()) {
        m_display.Clear();
        m_preview.Clear();
        FlashControl(IDC_DATA_EDIT);
        return;
    }
    CString data;
    if (m_settings.fullAscii) {
        std::string form;
        // Rejects data the Full ASCII conversion cannot map.
        if (!CCode39::ToFullAscii(GetData().GetString(), form)) {
            ReportInvalidData();
            return;
        }
        data = form.c_str();
    } else {
        if (!ValidateData()) {
            ReportInvalidData();
            return;
        }
        data = GetData();
        data.MakeUpper();
        // A space is written as the font's space symbol.
        data.Replace(' ', CCode39::kSpaceSymbol);
    }
    ShowEncoded(Framed(data));
    // The check character is added after framing and taken from the display, so ShowEncoded must
    // have run first.
    if (m_settings.checkCharacter)
        AddCheckCharacter();
    CopyToClipboard();
}

// A display of four characters (start, A, B, stop) gives "AB", then "AB" plus its check character,
// framed again. Under two characters there is no frame to strip.
void CBarcodeDlg::AddCheckCharacter()
{
    const CString shown = m_display.GetText();
    if (shown.GetLength() < 2)
        return;
    CString data = shown.Mid(1, shown.GetLength() - 2);
    data += CCode39::CheckCharacterOf(data.GetString());
    ShowEncoded(Framed(data));
}

void CBarcodeDlg::CopyToClipboard()
{
    m_flash.Stop();
    const CString text = m_display.GetText();
    if (text.IsEmpty()) {
        // Points to the data when there is none, otherwise to "Encode & Copy".
        FlashControl(IsDataEmpty() ? IDC_DATA_EDIT : IDC_ENCODE_COPY);
        return;
    }
    CClipboardWriter clipboard;
    clipboard.AddText(text);
    if (IsDlgButtonChecked(IDC_COPY_FONT_INFO)) {
        CString face;
        // The combo's own text names the face, human-readable suffix included.
        m_fontCombo.GetWindowText(face);
        clipboard.AddRichText(text, face);
    }
    if (!clipboard.Write(this)) {
        // Stays until the next copy, which the flashing button offers.
        KillTimer(Dravel::kNoticeTimerId);
        ShowNotice(IDS_COPY_FAILED_NOTICE);
        FlashControl(IDC_COPY_CLIPBOARD);
        return;
    }
    ShowNotice(IDS_COPIED_NOTICE);
    // On success the notice hides after kNoticeTimerMs.
    SetTimer(Dravel::kNoticeTimerId, Dravel::kNoticeTimerMs, nullptr);
}

void CBarcodeDlg::ShowNotice(UINT nStringId)
{
    // The notice paints without a background: hidden first, the dialog paints over the old text.
    if (m_notice.LoadText(nStringId))
        m_notice.ShowWindow(SW_HIDE);
    m_notice.ShowWindow(SW_SHOW);
}

int CBarcodeDlg::NextStepControl() const
{
    if (IsDataEmpty())
        return IDC_DATA_EDIT;
    // More than the start and stop characters: there is a barcode to copy.
    return m_display.GetText().GetLength() > 2 ? IDC_COPY_CLIPBOARD : IDC_ENCODE_COPY;
}

// Only when font information goes with the copy, as only then does a font change alter what is
// copied.
void CBarcodeDlg::ShowCopyHint()
{
    if (IsDlgButtonChecked(IDC_COPY_FONT_INFO))
        FlashControl(NextStepControl());
}

void CBarcodeDlg::OnHumanReadable()
{
    // Refilling swaps the faces for or from their suffixed forms and keeps the size selection.
    m_settings.humanReadable = IsDlgButtonChecked(IDC_HUMAN_READABLE) ? 1 : 0;
    FillFontList();
    UpdatePreviewFont();
    ShowCopyHint();
}

void CBarcodeDlg::OnCheckCharacter()
{
    m_settings.checkCharacter = IsDlgButtonChecked(IDC_CHECK_CHARACTER) ? 1 : 0;
    // Unchecking, or checking with data present, encodes and copies at once. Checking with no data
    // points to the data edit instead.
    if (!m_settings.checkCharacter || !IsDataEmpty()) {
        OnEncodeCopy();
        return;
    }
    FlashControl(IDC_DATA_EDIT);
    m_dataEdit.SetFocus();
}

void CBarcodeDlg::OnFullAscii()
{
    // Stopped before the resize and panel change.
    m_flash.Stop();
    m_settings.fullAscii = IsDlgButtonChecked(IDC_FULL_ASCII) ? 1 : 0;
    const int width = m_settings.fullAscii ? Dravel::kWideWidth : Dravel::kNarrowWidth;
    SetWindowPos(nullptr, 0, 0, width, Dravel::kDialogHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowCharPanel(m_settings.fullAscii);
    if (m_settings.fullAscii) {
        // Standard data can take more places the Full ASCII way: "$" becomes "/D".
        m_dataEdit.SetFullAscii(TRUE);
        return;
    }
    // Counted the standard way only once validated: valid data never takes more places so, and
    // invalid data is emptied rather than cut.
    if (ValidateData()) {
        m_dataEdit.SetFullAscii(FALSE);
        OnEncodeCopy();
        return;
    }
    m_display.Clear();
    m_preview.Clear();
    // Emptied before the flash starts: the edit's change notice stops any flash.
    m_dataEdit.SetWindowText("");
    m_dataEdit.SetFullAscii(FALSE);
    FlashControl(IDC_DATA_EDIT);
    m_dataEdit.SetFocus();
}

void CBarcodeDlg::ShowCharPanel(BOOL bShow)
{
    // A control that is cut off must not take the focus or a key: hidden, the dialog manager
    // passes it by.
    CWnd* focus = GetFocus();
    if (!bShow && focus != nullptr && IsChild(focus) && IsCharPanelControl(focus->GetDlgCtrlID()))
        GotoDlgCtrl(&m_dataEdit);
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (IsCharPanelControl(::GetDlgCtrlID(child)))
            ::ShowWindow(child, bShow ? SW_SHOWNA : SW_HIDE);
    }
}

void CBarcodeDlg::OnSizeRadio(UINT nID)
{
    // The third size radio gives index 2, which selects the third face.
    m_settings.sizeIndex = static_cast<int32_t>(nID - IDC_SIZE_XS);
    m_fontCombo.SetCurSel(m_settings.sizeIndex);
    UpdatePreviewFont();
    ShowCopyHint();
}

void CBarcodeDlg::OnFontChosen()
{
    const int selection = m_fontCombo.GetCurSel();
    if (selection == CB_ERR)
        return;
    m_settings.sizeIndex = selection;
    // Keeps the size radio in step with the combo.
    CheckRadioButton(IDC_SIZE_XS, IDC_SIZE_XL, IDC_SIZE_XS + selection);
    UpdatePreviewFont();
    ShowCopyHint();
}

void CBarcodeDlg::OnPointSizeChosen()
{
    const int selection = m_pointSize.GetCurSel();
    if (selection == CB_ERR)
        return;
    m_settings.pointSizeIndex = selection;
    UpdatePreviewFont();
    ShowCopyHint();
}

void CBarcodeDlg::OnStartStop(UINT nID)
{
    // A new start and stop pair encodes and copies again at once.
    m_settings.startStopIndex = static_cast<int32_t>(nID - IDC_START_STOP_FIRST);
    OnEncodeCopy();
}

void CBarcodeDlg::OnDataChanged()
{
    // Every change stops the flash, including text set by the code itself.
    m_flash.Stop();
}

void CBarcodeDlg::OnDataFull()
{
    // The data edit keeps what the barcode holds and says why the rest did not go in.
    FlashControl(IDC_DATA_EDIT);
    ShowNotice(IDS_DATA_FULL_NOTICE);
    // The notice hides after kNoticeTimerMs.
    SetTimer(Dravel::kNoticeTimerId, Dravel::kNoticeTimerMs, nullptr);
}

void CBarcodeDlg::OnCopyFontInfo()
{
    m_settings.copyFontInfo = IsDlgButtonChecked(IDC_COPY_FONT_INFO) ? 1 : 0;
    // Flashes the next step whether the box was checked or cleared.
    FlashControl(NextStepControl());
}

void CBarcodeDlg::UpdateCharButtons()
{
    // With no selection the stored view stays.
    const int selection = m_charView.GetCurSel();
    if (selection != CB_ERR)
        m_settings.viewIndex = selection;
    for (int i = 0; i < kCharButtonCount; ++i) {
        CString label;
        // In view 1, button 3 shows string IDS_CHAR_KEYBOARD_FIRST + 3.
        label.LoadString(kCharLabelFirst[m_settings.viewIndex] + i);
        SetDlgItemText(IDC_CHAR_BUTTON_FIRST + i, label);
    }
}

void CBarcodeDlg::OnControlCharButton(UINT nID)
{
    // Always the name, whatever the labels show.
    CString name;
    // Each token is written as four characters: "ESC" becomes "<ES>", "DEL" becomes "<DE>" and ">"
    // becomes "< >>".
    name.LoadString(IDS_CHAR_NAME_FIRST + (nID - IDC_CHAR_BUTTON_FIRST));
    if (name == ">" || name == "<")
        name = " " + name;
    else if (name == "ESC")
        name = "ES";
    else if (name == "DEL")
        name = "DE";
    // Append refuses a token that would not fit and tells the dialog with EN_MAXTEXT.
    m_dataEdit.Append("<" + name + ">");
    m_dataEdit.SetFocus();
    // Moves the caret to the end of the appended text.
    m_dataEdit.SendMessage(WM_KEYDOWN, VK_END, 0);
}

void CBarcodeDlg::OnChooseColor()
{
    // The dialog opens on black, and every custom slot starts white each time.
    CColorDialog chooser(RGB(0, 0, 0), CC_FULLOPEN | CC_RGBINIT, this);
    COLORREF customColours[16];
    for (COLORREF& colour : customColours)
        colour = RGB(255, 255, 255);
    chooser.m_cc.lpCustColors = customColours;
    // A cancel keeps the old colour.
    if (chooser.DoModal() != IDOK)
        return;
    m_settings.colour = chooser.GetColor();
    if (CWnd* swatch = GetDlgItem(IDC_COLOR_SWATCH))
        swatch->Invalidate();
    m_preview.SetColor(m_settings.colour);
}

void CBarcodeDlg::OnInsertBarcode()
{
    CString text = m_preview.GetText();
    if (text.IsEmpty()) {
        if (IsDataEmpty()) {
            FlashControl(IDC_DATA_EDIT);
            return;
        }
        // Encodes first when nothing is shown. When the data stays invalid the preview is still
        // empty, and the dialog stays open.
        OnEncodeCopy();
        text = m_preview.GetText();
        if (text.IsEmpty())
            return;
    }
    if (m_pData != nullptr) {
        CString pointText;
        m_pointSize.GetWindowText(pointText);
        m_pData->colour = m_settings.colour;
        // The size is read from the point-size text, at most its first five characters, or is 12
        // with no selection.
        m_pData->size =
            m_pointSize.GetCurSel() == CB_ERR ? kDefaultPoints : LeadingNumber(pointText.Left(kPointSizeChars));
        ::lstrcpynA(m_pData->text, text, sizeof m_pData->text);
        CString face;
        m_fontCombo.GetWindowText(face);
        ::lstrcpynA(m_pData->font, face, kMaxFaceLength + 1);
    }
    // Settings are saved only by OnClose, not on this path.
    EndDialog(kLoadDialogInserted);
}

void CBarcodeDlg::OnFontHelp()
{
    Dravel::StartHelpViewer(Dravel::kHelpTopic1);
}

void CBarcodeDlg::OnStartStopHelp()
{
    Dravel::StartHelpViewer(Dravel::kHelpTopic5);
}

void CBarcodeDlg::OnWebLink()
{
    CHyperLinkButton::OpenURL(Dravel::kWebAddress);
}

void CBarcodeDlg::OnClose()
{
    // Enter and Esc do nothing, so this is where settings are saved before the dialog ends.
    CSettingsFile().Save(m_settings);
    EndDialog(kLoadDialogClosed);
}

void CBarcodeDlg::FlashControl(int nID)
{
    // A caller that changes the data edit's text must do so before this call, since the change
    // notice stops the flash.
    m_flash.Start(GetDlgItem(nID));
}

void CBarcodeDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == Dravel::kNoticeTimerId) {
        m_notice.ShowWindow(SW_HIDE);
        // Killed on its first tick, so the notice timer fires once for each SetTimer.
        KillTimer(Dravel::kNoticeTimerId);
    } else if (nIDEvent == Dravel::kFlashTimerId) {
        m_flash.OnTick();
    }
    CDialog::OnTimer(nIDEvent);
}

HBRUSH CBarcodeDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == IDC_COLOR_SWATCH)
        pDC->SetBkColor(m_settings.colour);
    return brush;
}

void CBarcodeDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    CRect rect;
    GetClientRect(&rect);
    // A 32×32 client area with a 32×32 icon gives (32 - 32 + 1) / 2 = 0.
    const int x = (rect.Width() - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (rect.Height() - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

LRESULT CBarcodeDlg::OnQueryDragIcon(WPARAM, LPARAM)
{
    // The same icon is shown while the minimised window is dragged.
    return reinterpret_cast<LRESULT>(m_hIcon);
}
