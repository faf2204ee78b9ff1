#pragma once

#include "engine/ui/Layout.h"

#include <functional>
#include <string_view>

// Filling and wiring a layout's widgets by name. Each looks below `root`; a widget that is not there is logged and
// skipped.

/// Loads a layout into a touch group of its own on `screen`. Null when the file is missing or malformed.
engine::Layout* addLayout(engine::Node& screen, std::string_view file, int z = 0);

/// The same for a modal layer: the widgets are asked for a touch before the layer swallows it.
engine::Layout* addModalLayout(engine::Node& dialog, std::string_view file, int z = 0);

void setText(const engine::Widget& root, std::string_view name, std::string_view text);
void setNumber(const engine::Widget& root, std::string_view name, int number);
void setPercent(const engine::Widget& root, std::string_view name, int percent);
void setPicture(const engine::Widget& root, std::string_view name, std::string_view picture);
void setShown(const engine::Widget& root, std::string_view name, bool shown);
void setWidgetEnabled(const engine::Widget& root, std::string_view name, bool enabled);

/// Both return the widget, or null. The second also makes the button swell while it is pressed.
engine::Widget* bindTap(const engine::Widget& root, std::string_view name, std::function<void()> action);
engine::Widget* bindZoomingTap(const engine::Widget& root, std::string_view name, std::function<void()> action);

/// A button that is not available is dimmed and takes no touches.
void setAvailable(engine::Widget& button, bool available);

/// Fills the coin, completion and fighting-power labels that head several screens.
void showPlayerSummary(const engine::Widget& root);
