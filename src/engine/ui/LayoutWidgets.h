#pragma once

#include <span>

namespace engine {

class LayoutFields;
class Widget;

/// A kind of widget in a layout file.
struct WidgetKind {
    const char* key;
    /// Builds one from the fields that are the kind's own.
    Widget* (*build)(LayoutFields& fields);
};

std::span<const WidgetKind> widgetKinds();

/// Applies the fields that every kind has, but for its children.
void applyCommonFields(Widget& widget, LayoutFields& fields);

} // namespace engine
