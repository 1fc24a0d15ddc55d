// The title window's layout table.
#include "app/TitleLayout.h"

#include "toolkit/Pictures.h"

namespace titlelayout {
namespace {

using namespace toolkit;

// The table's single control is the OK button. Its name must stay "Cmdokay", because Frmfirst
// looks the button up by that string. It is square, 1335 by 1335, on the window's own yellow.
constexpr ControlSpec controls[] = {
    {.name = "Cmdokay", .kind = ControlKind::CommandButton, .left = 240, .top = 1320, .width = 1335,
     .height = 1335, .backColour = rgb(0xFFFF00), .flags = Graphical | DefaultButton | ParrotPointer,
     .tabIndex = 0, .picture = art::okPicture, .accessibleName = "OK"},
};

}  // namespace

// The composition of 12000 by 9000 keeps the title scene's 800 by 600 proportions, at 15 units to
// a pixel.
const Layout layout{
    .form =
        {
            .name = "Frmfirst",
            .caption = "SCALLYWISE",
            .border = Border::Sizable,
            .startMaximised = true,
            .clientLeft = 60,
            .clientTop = 90,
            .clientWidth = 11880,
            .clientHeight = 8595,
            .backColour = rgb(0xFFFF00),
            .picture = art::titleScene,
            .compositionWidth = 12000,  // the title scene, whole
            .compositionHeight = 9000,
        },
    .controls = controls,
    .menus = {},
};

}  // namespace titlelayout
