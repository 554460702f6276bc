#include "PlayerWindow.h"

#include <shellapi.h>

#include <optional>
#include <vector>

#include "AutorunInf.h"
#include "DiscPath.h"
#include "ScreenModel.h"
#include "WideNames.h"

namespace {

using namespace player_screen;

constexpr wchar_t kClassName[] = L"VarnadelPlayer";
constexpr int kSectionListId = 100;

COLORREF Colour(ColourValue value)
{
    if (value & kSystemColour)
        return GetSysColor(static_cast<int>(value & 0xFF));
    return value & 0xFFFFFF;
}

RECT RectOf(const ScreenRect& place)
{
    return {place.x, place.y, place.x + place.width, place.y + place.height};
}

bool Contains(const ScreenRect& place, POINT point)
{
    return point.x >= place.x && point.x < place.x + place.width && point.y >= place.y &&
           point.y < place.y + place.height;
}

class Player {
public:
    Player(std::string root, DiscDesign design) : root_(std::move(root)), design_(std::move(design)) {}

    bool Open(HINSTANCE instance, int show);
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void ShowScreen(int section);
    void Paint(HDC dc);
    void PaintControl(HDC dc, std::size_t index);
    int ControlAt(POINT point) const;
    void HoverOver(int index);
    void Press(std::size_t index);
    void StartEntry(const std::string& path);
    void MoveFocus(int step);
    void MakeSectionList();
    HFONT FontOf(Font font) const;

    std::string root_;
    DiscDesign design_;
    HWND window_ = nullptr;
    HWND sectionList_ = nullptr;
    HFONT fonts_[4] = {};
    int section_ = 0;  // 0 while the main screen shows
    std::vector<Control> controls_;
    std::string description_;
    std::string strip_;
    int hovered_ = -1;
    int focused_ = -1;
    int pressed_ = -1;
    bool tracking_ = false;
};

Player* The(HWND window)
{
    return reinterpret_cast<Player*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* player = static_cast<Player*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(player));
    }
    if (Player* player = The(window))
        return player->Handle(window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

HFONT MakeFont(int height, bool bold, const wchar_t* face)
{
    return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

bool Player::Open(HINSTANCE instance, int show)
{
    fonts_[static_cast<int>(Font::Plain)] = MakeFont(11, false, L"MS Sans Serif");
    fonts_[static_cast<int>(Font::Bold)] = MakeFont(11, true, L"MS Sans Serif");
    fonts_[static_cast<int>(Font::SmallTahomaBold)] = MakeFont(9, true, L"Tahoma");
    fonts_[static_cast<int>(Font::LargeTahomaBold)] = MakeFont(13, true, L"Tahoma");

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass))
        return false;

    // A normal window the user cannot resize or maximise.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT frame{0, 0, kWindowWidth, kWindowHeight};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int left = work.left + (work.right - work.left - width) / 2;
    const int top = work.top + (work.bottom - work.top - height) / 2;

    const AutorunInf autorun = ReadAutorunInf(AutorunInfFileName(root_)).value_or(AutorunInf());
    const std::wstring title = platform::Wide(WindowTitle(design_, autorun.Value("label")));
    window_ = CreateWindowExW(0, kClassName, title.c_str(), style, left, top, width, height, nullptr, nullptr,
                              instance, this);
    if (!window_)
        return false;
    ShowScreen(0);
    ShowWindow(window_, show);
    UpdateWindow(window_);
    return true;
}

HFONT Player::FontOf(Font font) const
{
    return fonts_[static_cast<int>(font)];
}

// Made when a section first shows: the list's class comes from the common
// controls, which the main screen need not wait for.
void Player::MakeSectionList()
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    sectionList_ = CreateWindowExW(0, L"COMBOBOX", L"",
                                   WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                                   section_screen::kList.x, section_screen::kList.y, section_screen::kList.width,
                                   200, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSectionListId)),
                                   instance, nullptr);
    SendMessageW(sectionList_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(Font::Bold)), FALSE);
    for (const ListedSection& listed : SectionList(design_)) {
        const std::wstring caption = platform::Wide(listed.caption);
        const LRESULT row = SendMessageW(sectionList_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(caption.c_str()));
        SendMessageW(sectionList_, CB_SETITEMDATA, static_cast<WPARAM>(row), listed.item);
    }
}

void Player::ShowScreen(int section)
{
    const int from = section_;
    section_ = section;
    controls_ = section == 0 ? MainScreen(design_) : SectionScreen(design_, section);
    description_.clear();
    strip_.clear();
    hovered_ = pressed_ = -1;
    for (const Control& control : controls_)
        if (control.part == Part::Strip)
            strip_ = control.text;
    // The focus lands on the first button, or back on the item the section came from.
    focused_ = -1;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].part == Part::Button && (controls_[i].number == (section == 0 && from != 0 ? from : 1))) {
            focused_ = static_cast<int>(i);
            break;
        }
    if (section != 0 && !sectionList_)
        MakeSectionList();
    if (section != 0) {
        const int rows = static_cast<int>(SendMessageW(sectionList_, CB_GETCOUNT, 0, 0));
        for (int row = 0; row < rows; ++row)
            if (SendMessageW(sectionList_, CB_GETITEMDATA, static_cast<WPARAM>(row), 0) == section)
                SendMessageW(sectionList_, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    }
    if (sectionList_)
        ShowWindow(sectionList_, section != 0 ? SW_SHOW : SW_HIDE);
    SetFocus(window_);
    InvalidateRect(window_, nullptr, FALSE);
}

void Player::Paint(HDC dc)
{
    SetBkMode(dc, TRANSPARENT);
    for (std::size_t i = 0; i < controls_.size(); ++i)
        PaintControl(dc, i);
}

void Player::PaintControl(HDC dc, std::size_t index)
{
    const Control& control = controls_[index];
    RECT rect = RectOf(control.place);
    if (control.part == Part::SectionList)
        return;  // a window of its own
    if (control.fill) {
        HBRUSH brush = CreateSolidBrush(Colour(*control.fill));
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }
    const bool boxed = control.part == Part::Screen || control.part == Part::Frame || control.part == Part::Description || control.part == Part::Strip;
    if (boxed)
        FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const bool hot = static_cast<int>(index) == hovered_ || static_cast<int>(index) == focused_;
    if (control.pressable && hot) {
        DrawEdge(dc, &rect, static_cast<int>(index) == pressed_ ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        if (static_cast<int>(index) == focused_) {
            RECT inner = rect;
            InflateRect(&inner, -2, -2);
            DrawFocusRect(dc, &inner);
        }
    }
    std::string text = control.text;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    if (control.part == Part::Description) {
        text = description_;
        format = DT_WORDBREAK | DT_NOPREFIX | DT_LEFT;
    } else if (control.part == Part::Strip) {
        text = strip_;
        format = DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_VCENTER;
    } else if (control.part == Part::Button) {
        format |= DT_NOPREFIX;  // captions are the user's own texts
    }
    if (text.empty())
        return;
    const std::wstring wide = platform::Wide(text);
    InflateRect(&rect, -2, -1);
    HGDIOBJ old = SelectObject(dc, FontOf(control.font));
    SetTextColor(dc, Colour(control.textColour));
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format);
    SelectObject(dc, old);
}

int Player::ControlAt(POINT point) const
{
    for (int i = static_cast<int>(controls_.size()) - 1; i >= 0; --i)
        if (Contains(controls_[static_cast<std::size_t>(i)].place, point))
            return i;
    return -1;
}

void Player::HoverOver(int index)
{
    if (index != hovered_) {
        hovered_ = index;
        InvalidateRect(window_, nullptr, FALSE);
    }
    if (index < 0)
        return;
    const Control& control = controls_[static_cast<std::size_t>(index)];
    const Hover hover = section_ == 0 ? MainHover(design_, control) : SectionHover(design_, section_, control);
    if (hover.description && *hover.description != description_) {
        description_ = *hover.description;
        InvalidateRect(window_, nullptr, FALSE);
    }
    if (hover.strip && *hover.strip != strip_) {
        strip_ = *hover.strip;
        InvalidateRect(window_, nullptr, FALSE);
    }
}

void Player::Press(std::size_t index)
{
    const Control& control = controls_[index];
    const Action action = section_ == 0 ? MainPress(design_, control) : SectionPress(design_, section_, control);
    switch (action.press) {
    case Press::Nothing:
        break;
    case Press::OpenSection:
        ShowScreen(action.section);
        break;
    case Press::StartEntry:
        StartEntry(action.path);
        break;
    case Press::Back:
        ShowScreen(0);
        break;
    case Press::Exit:
        DestroyWindow(window_);
        break;
    case Press::Browse: {
        const std::wstring root = platform::Wide(root_);
        ShellExecuteW(window_, L"explore", root.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        break;
    }
    }
}

void Player::StartEntry(const std::string& path)
{
    const DiscFile found = FindOnDisc(root_, path);
    if (found.outcome == DiscLookup::Found) {
        const std::wstring file = platform::Wide(found.file);
        const std::size_t cut = file.find_last_of(L'\\');
        const std::wstring folder = cut == std::wstring::npos ? std::wstring() : file.substr(0, cut);
        const auto started = reinterpret_cast<INT_PTR>(ShellExecuteW(
            window_, nullptr, file.c_str(), nullptr, folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL));
        if (started > 32)
            return;
    }
    const std::wstring message = platform::Wide(NotOnDiscMessage(path));
    std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(window_, title.data(), static_cast<int>(title.size()))));
    MessageBoxW(window_, message.c_str(), title.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void Player::MoveFocus(int step)
{
    std::vector<int> pressable;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].pressable && controls_[i].part != Part::SectionList)
            pressable.push_back(static_cast<int>(i));
    if (pressable.empty())
        return;
    std::size_t at = 0;
    for (std::size_t i = 0; i < pressable.size(); ++i)
        if (pressable[i] == focused_)
            at = (i + pressable.size() + static_cast<std::size_t>(step + static_cast<int>(pressable.size()))) %
                 pressable.size();
    focused_ = pressable[at];
    // The keyboard shows what the pointer would.
    HoverOver(focused_);
    InvalidateRect(window_, nullptr, FALSE);
}

LRESULT Player::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        // Drawn off screen first, so that a change never flickers.
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, kWindowWidth, kWindowHeight);
        HGDIOBJ old = SelectObject(memory, bitmap);
        Paint(memory);
        BitBlt(dc, 0, 0, kWindowWidth, kWindowHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEMOVE: {
        if (!tracking_) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
            tracking_ = TrackMouseEvent(&track) != FALSE;
        }
        HoverOver(ControlAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}));
        return 0;
    }
    case WM_MOUSELEAVE:
        tracking_ = false;
        hovered_ = -1;
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN: {
        const int at = ControlAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        if (at >= 0 && controls_[static_cast<std::size_t>(at)].pressable) {
            pressed_ = at;
            SetCapture(window);
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    }
    case WM_LBUTTONUP: {
        const int at = ControlAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        const int pressed = pressed_;
        pressed_ = -1;
        ReleaseCapture();
        InvalidateRect(window, nullptr, FALSE);
        if (pressed >= 0 && pressed == at)
            Press(static_cast<std::size_t>(at));
        return 0;
    }
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_ESCAPE:
            if (section_ != 0)
                ShowScreen(0);
            else
                DestroyWindow(window);
            return 0;
        case VK_LEFT:
        case VK_UP:
            MoveFocus(-1);
            return 0;
        case VK_RIGHT:
        case VK_DOWN:
            MoveFocus(1);
            return 0;
        case VK_TAB:
            MoveFocus(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
            return 0;
        case VK_RETURN:
        case VK_SPACE:
            if (focused_ >= 0)
                Press(static_cast<std::size_t>(focused_));
            return 0;
        default:
            break;
        }
        break;
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_MEASUREITEM:
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 15;
        return TRUE;
    case WM_DRAWITEM: {
        // The section list in the scheme's path box colours, as the Section editor shows it.
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const ScreenColours colours = ColoursOf(design_.colours);
        const bool selected = (item->itemState & ODS_SELECTED) != 0;
        HBRUSH brush = CreateSolidBrush(Colour(selected ? colours.pathFont : colours.pathBox));
        FillRect(item->hDC, &item->rcItem, brush);
        DeleteObject(brush);
        if (item->itemID != static_cast<UINT>(-1)) {
            const auto length = SendMessageW(item->hwndItem, CB_GETLBTEXTLEN, item->itemID, 0);
            std::wstring text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
            SendMessageW(item->hwndItem, CB_GETLBTEXT, item->itemID, reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
            RECT rect = item->rcItem;
            rect.left += 2;
            SetBkMode(item->hDC, TRANSPARENT);
            SetTextColor(item->hDC, Colour(selected ? colours.pathBox : colours.pathFont));
            HGDIOBJ old = SelectObject(item->hDC, FontOf(Font::Bold));
            DrawTextW(item->hDC, text.c_str(), static_cast<int>(text.size()), &rect,
                      DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            SelectObject(item->hDC, old);
        }
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == kSectionListId && HIWORD(wParam) == CBN_SELENDOK) {
            const auto row = SendMessageW(sectionList_, CB_GETCURSEL, 0, 0);
            if (row >= 0)
                ShowScreen(static_cast<int>(SendMessageW(sectionList_, CB_GETITEMDATA, static_cast<WPARAM>(row), 0)));
            return 0;
        }
        break;
    case WM_DESTROY:
        for (HFONT font : fonts_)
            DeleteObject(font);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool OpenPlayerWindow(HINSTANCE instance, const std::string& root, int show)
{
    static Player player(root, ReadDiscDesign(root));
    return player.Open(instance, show);
}
