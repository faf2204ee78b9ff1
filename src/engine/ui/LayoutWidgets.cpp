/*
 * Creates widgets from layout fields in two steps. A builder from the `kKinds` table makes one
 * kind of widget and reads the fields of that kind; `applyCommonFields` then sets what the kinds
 * share. The second step needs a built widget, because it falls back on the anchor and touch
 * setting that the widget already has. Absent optional fields get their defaults here, while
 * pictures or fonts that cannot be loaded are reported through `LayoutFields::fail`.
 */
#include "engine/ui/LayoutWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextView.h"

#include <array>

namespace engine {

namespace {

constexpr float kDefaultFontSize = 24;
constexpr float kLargestFontSize = 200;
constexpr int kOutlineWidth = 2;

void requirePictures(bool loaded, const LayoutFields& fields)
{
    if (!loaded)
        fields.fail("picture", "one of the widget's pictures cannot be loaded");
}

// `T` needs a static `create`, `setSize` and `setFill`. Without a "fill" field, `setFill` is not
// called and the widget keeps the fill it was created with.
template <typename T>
T* buildBox(LayoutFields& fields)
{
    T* panel = T::create();
    panel->setSize(fields.size("size").value_or(Size()));
    if (const auto fill = fields.color("fill"))
        panel->setFill(*fill);
    return panel;
}

Widget* buildPanel(LayoutFields& fields)
{
    return buildBox<Panel>(fields);
}

Widget* buildPages(LayoutFields& fields)
{
    auto* view = buildBox<PageView>(fields);
    // `PageView` places its pages one width apart and divides by the width when a drag ends, so
    // zero must not get through.
    if (view->getSize().width == 0)
        fields.fail("size", "pages need a width");
    return view;
}

Widget* buildList(LayoutFields& fields)
{
    auto* list = buildBox<ListView>(fields);
    list->setDirection(fields.choice<Direction>("direction", {"vertical", "horizontal"}).value_or(Direction::Vertical));
    const float gap = fields.number("gap").value_or(0);
    list->setSpacing(gap, fields.number("padding").value_or(0));
    return list;
}

Widget* buildImage(LayoutFields& fields)
{
    ImageView* image = ImageView::create();
    const bool sliced = fields.flag("slice").value_or(false);
    // "slice" matters only together with a size, since only `stretch` takes it. The picture is
    // optional here, unlike that of a button, check box or bar.
    if (const auto size = fields.size("size"))
        image->stretch(*size, sliced);
    if (const auto picture = fields.text("picture"))
        requirePictures(image->loadTexture(*picture), fields);
    return image;
}

Widget* buildButton(LayoutFields& fields)
{
    Button* button = Button::create();
    const std::string normal = fields.requiredText("picture");
    const std::string pressed = fields.text("pressed").value_or("");
    const std::string dimmed = fields.text("dimmed").value_or("");
    requirePictures(button->loadTextures(normal, pressed, dimmed), fields);
    button->setPressedActionEnabled(fields.flag("zoom").value_or(false));
    return button;
}

Widget* buildCheck(LayoutFields& fields)
{
    CheckBox* box = CheckBox::create();
    // Read in a statement of its own, so "picture" is looked up before "selected"; C++ leaves the
    // order of arguments within one call open.
    const std::string unselected = fields.requiredText("picture");
    requirePictures(box->loadTextures(unselected, fields.requiredText("selected")), fields);
    return box;
}

Widget* buildBar(LayoutFields& fields)
{
    LoadingBar* bar = LoadingBar::create();
    requirePictures(bar->loadTexture(fields.requiredText("picture")), fields);
    return bar;
}

Widget* buildLabel(LayoutFields& fields)
{
    TextView* view = TextView::create("", fields.number("fontSize", 1, kLargestFontSize).value_or(kDefaultFontSize));
    // The lines below dereference `view`, so this relies on `fail` not returning.
    if (!view)
        fields.fail("text", "there is no font to draw it with");

    Label& label = view->label();
    label.setDimensions(fields.size("size").value_or(Size()));
    const auto align = fields.choice<TextAlign>("align", {"left", "center", "right"});
    const auto valign = fields.choice<VerticalAlign>("valign", {"top", "center", "bottom"});
    label.setAlignment(align.value_or(TextAlign::Centre), valign.value_or(VerticalAlign::Top));
    if (const auto outline = fields.color("outline"))
        label.setOutline(kOutlineWidth, outline->rgb());
    view->setText(fields.text("text").value_or(""));
    return view;
}

// A new kind needs a builder and an entry here. The array has static storage, so the span from
// `widgetKinds` stays valid.
constexpr std::array kKinds{
    WidgetKind{"panel", buildPanel}, WidgetKind{"image", buildImage}, WidgetKind{"button", buildButton},
    WidgetKind{"check", buildCheck}, WidgetKind{"label", buildLabel}, WidgetKind{"bar", buildBar},
    WidgetKind{"list", buildList},   WidgetKind{"pages", buildPages},
};

} // namespace

std::span<const WidgetKind> widgetKinds()
{
    return kKinds;
}

void applyCommonFields(Widget& widget, LayoutFields& fields)
{
    widget.setPosition(fields.point("at").value_or(Vec2()));
    // The anchor and, at the end, the touch setting default to the widget's present values, so a
    // kind can have its own. The other fields are set to fixed defaults when absent, whatever a
    // builder did before.
    widget.setAnchorPoint(fields.point("anchor").value_or(widget.getAnchorPoint()));
    // The cast drops the fraction: 2.9 becomes 2.
    widget.setZOrder(static_cast<int>(fields.number("z").value_or(0)));
    widget.setTag(static_cast<int>(fields.number("tag").value_or(kNoTag)));
    const Vec2 scale = fields.scale("scale").value_or(Vec2(1, 1));
    widget.setScaleX(scale.x);
    widget.setScaleY(scale.y);
    widget.setRotation(fields.number("rotation").value_or(0));
    widget.setOpacity(static_cast<std::uint8_t>(fields.number("opacity", 0, kOpaque).value_or(kOpaque)));
    widget.setColor(fields.color("color").value_or(Color4()).rgb());
    widget.setVisible(fields.flag("visible").value_or(true));
    widget.setTouchEnabled(fields.flag("touchable").value_or(widget.isTouchEnabled()));
}

} // namespace engine
